/*
 * Runs the shared fit tests on a CrosswordWindow, given crossword::largestWindow as its size.
 */
#include "Fit.h"
#include "crossword/CrosswordWindow.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, crossword::largestWindow,
                    [] { return std::make_shared<crossword::CrosswordWindow>(); });
}
