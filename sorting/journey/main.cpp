/*
 * Runs the journey table's window; the application comes first, as Qt's widgets need one.
 */
#include "sorting/journey/Journey.h"
#include "ui/platform/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, journey::largestWindow, QStringLiteral("ru.informatika.Journey"));
    sorting::ClickToRemove window(journey::screenTable());
    return app.run();
}
