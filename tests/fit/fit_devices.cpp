/*
 * Runs the shared fit tests on the ClickToRemove window built from devices::screenTable().
 */
#include "Fit.h"
#include "sorting/devices/Devices.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, devices::largestWindow,
                    [] { return std::make_shared<sorting::ClickToRemove>(devices::screenTable()); });
}
