/*
 * Runs the shared fit tests on a ShipyardWindow, against shipyard::largestWindow.
 */
#include "Fit.h"
#include "shipyard/ShipyardWindow.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, shipyard::largestWindow,
                    [] { return std::make_shared<shipyard::ShipyardWindow>(); });
}
