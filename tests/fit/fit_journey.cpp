/*
 * Runs the shared fit tests on the ClickToRemove window that journey::screenTable() describes.
 */
#include "Fit.h"
#include "sorting/journey/Journey.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, journey::largestWindow,
                    [] { return std::make_shared<sorting::ClickToRemove>(journey::screenTable()); });
}
