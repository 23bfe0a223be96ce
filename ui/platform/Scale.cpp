/*
 * Sets one scale for the program's windows at startup: connectFitted strips the program's own
 * options from the arguments, creates the application, then turns the primary screen's available
 * area into the window scale through fitFactor.
 */
#include "ui/platform/Scale.h"

#include "ui/access/Contrast.h"
#include "ui/controls/Window.h"
#include "ui/platform/Pixels.h"

#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

double fitFactor(QSize largestWindow, QSize available, bool large) {
    if (largestWindow.isEmpty() || available.isEmpty())
        return 1;
    // The desktop draws the frame at the screen's pixels, whatever the factor.
    const double across = double(available.width() - 2 * Window::frameBorder) / largestWindow.width();
    const double down =
        double(available.height() - 2 * Window::frameBorder - Window::frameTitleBar) / largestWindow.height();
    // In hundredths, down: a factor that fits, and one that reads plainly in a log.
    const double fits = std::floor(std::min(across, down) * 100) / 100;
    // With across 1.237 and down 1.5, fits is 1.23: kept for large, cut to 1 otherwise; a fit of
    // 0.3 is raised to 0.5.
    return std::clamp(fits, leastFactor, large ? maxLarge : 1.0);
}

bool takeOption(int &argc, char **argv, const char *option) {
    bool given = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        // Index 0 holds the program's name, so it is kept even where it equals the option.
        if (i > 0 && std::strcmp(argv[i], option) == 0)
            given = true;
        else
            argv[kept++] = argv[i];
    }
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
    return given;
}

bool takeLargeOption(int &argc, char **argv) {
    return takeOption(argc, argv, "--large");
}

std::unique_ptr<QApplication> connectFitted(int &argc, char **argv, QSize largestWindow) {
    const bool large = takeLargeOption(argc, argv);
    setHighContrast(takeContrastOption(argc, argv));
    // QApplication holds on to argc and argv, so both must outlive the returned object.
    auto app = std::make_unique<QApplication>(argc, argv);
    // This scale stays where there is no primary screen to measure.
    setWindowScale(1);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setWindowScale(fitFactor(largestWindow, screen->availableGeometry().size(), large));
    return app;
}

QSize desktopFrame() {
    return {2 * Window::frameBorder, 2 * Window::frameBorder + Window::frameTitleBar};
}

} // namespace ui
