/*
 * Runs the shared fit tests on a WordmakerWindow, with wordmaker::largestWindow as its size.
 */
#include "Fit.h"
#include "wordmaker/WordmakerWindow.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, wordmaker::largestWindow,
                    [] { return std::make_shared<wordmaker::WordmakerWindow>(); });
}
