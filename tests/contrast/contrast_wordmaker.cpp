/*
 * Runs the contrast test on the wordmaker's window, in its start state alone.
 */
#include "Contrast.h"
#include "wordmaker/WordmakerWindow.h"

int main(int argc, char **argv) {
    return contrast::run(argc, argv, wordmaker::largestWindow,
                         {"wordmaker", [] { return std::make_shared<wordmaker::WordmakerWindow>(); }});
}
