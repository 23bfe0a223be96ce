/*
 * Runs the contrast test on the shipyard's window, in its start state alone.
 */
#include "Contrast.h"
#include "shipyard/ShipyardWindow.h"

int main(int argc, char **argv) {
    return contrast::run(argc, argv, shipyard::largestWindow,
                         {"shipyard", [] { return std::make_shared<shipyard::ShipyardWindow>(); }});
}
