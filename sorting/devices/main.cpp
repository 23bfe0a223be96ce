/*
 * Builds one click-to-remove window from the devices table and returns run()'s result as the exit
 * code.
 */
#include "sorting/devices/Devices.h"
#include "ui/platform/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, devices::largestWindow, QStringLiteral("ru.informatika.Devices"));
    sorting::ClickToRemove window(devices::screenTable());
    return app.run();
}
