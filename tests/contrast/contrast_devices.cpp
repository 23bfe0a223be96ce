/*
 * Runs the contrast test on the devices screen, in its start state alone.
 */
#include "Contrast.h"
#include "sorting/devices/Devices.h"

int main(int argc, char **argv) {
    return contrast::run(
        argc, argv, devices::largestWindow,
        {"devices", [] { return std::make_shared<sorting::ClickToRemove>(devices::screenTable()); }});
}
