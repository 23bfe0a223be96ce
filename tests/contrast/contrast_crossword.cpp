/*
 * Measures the crossword window's contrast at its start and then in four states, brought about in
 * this order on one and the same window, so each state builds on the one before.
 */
#include "Contrast.h"
#include "crossword/CrosswordWindow.h"

namespace {
// The pointer must be the one the build function below made, as the cast checks nothing.
crossword::CrosswordWindow *window(void *windows) {
    return static_cast<crossword::CrosswordWindow *>(windows);
}
} // namespace

int main(int argc, char **argv) {
    return contrast::run(argc, argv, crossword::largestWindow,
                         {"crossword",
                          [] { return std::make_shared<crossword::CrosswordWindow>(); },
                          {{"crossword 1", [](void *w) { window(w)->onShowFirst(); }},
                           {"crossword 1 checked", [](void *w) { window(w)->onCheckFirst(); }},
                           {"crossword 2", [](void *w) { window(w)->onShowSecond(); }},
                           {"crossword 2 checked", [](void *w) { window(w)->onCheckSecond(); }}}});
}
