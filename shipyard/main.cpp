/*
 * Starts the ship game; the application object must exist before the window's widgets.
 */
#include "shipyard/ShipyardWindow.h"
#include "ui/platform/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, shipyard::largestWindow, QStringLiteral("ru.informatika.Shipyard"));
    shipyard::ShipyardWindow window;
    return app.run();
}
