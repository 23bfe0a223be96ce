/*
 * Runs the contrast test on the journey screen, in its start state alone.
 */
#include "Contrast.h"
#include "sorting/journey/Journey.h"

int main(int argc, char **argv) {
    return contrast::run(
        argc, argv, journey::largestWindow,
        {"journey", [] { return std::make_shared<sorting::ClickToRemove>(journey::screenTable()); }});
}
