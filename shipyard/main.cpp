/*
 * Runs the ship window; app is built first because widgets need it.
 */
#include "shipyard/ShipyardWindow.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, shipyard::largestWindow);
    shipyard::ShipyardWindow window;
    return app.run();
}
