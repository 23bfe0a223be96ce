/*
 * Runs the contrast test on the launcher's window, in its start state alone.
 */
#include "Contrast.h"
#include "launcher/LauncherWindow.h"

int main(int argc, char **argv) {
    return contrast::run(argc, argv, launcher::windowSize,
                         {"informatika", [] { return std::make_shared<launcher::LauncherWindow>(); }});
}
