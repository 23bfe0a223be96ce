#include "ui/Scale.h"

#include "ui/Form.h"
#include "ui/Layout.h"

#include <QByteArray>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ui {

namespace {
double qtFactor = 1; // Qt's part of the factor, which grows the windows
const char *const scaleVariable = "QT_SCALE_FACTOR";
} // namespace

double fitFactor(QSize largestWindow, QSize available, bool large) {
    if (largestWindow.isEmpty() || available.isEmpty())
        return 1;
    // The desktop draws the frame at the screen's pixels, whatever the factor.
    const double across = double(available.width() - 2 * Form::designedBorder) / largestWindow.width();
    const double down = double(available.height() - 2 * Form::designedBorder - Form::designedCaption) /
                        largestWindow.height();
    // In hundredths, down: a factor that fits, and one that reads plainly in a log.
    const double fits = std::floor(std::min(across, down) * 100) / 100;
    // With ratios of 1.267 across and 1.194 down, fits is 1.19: returned as it is for large, cut
    // to 1 otherwise.
    return std::clamp(fits, leastFactor, large ? maxLarge : 1.0);
}

bool takeLargeOption(int &argc, char **argv) {
    bool large = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--large") == 0)
            large = true;
        else
            argv[kept++] = argv[i];
    }
    // Clears the freed slots, so that argv[argc] is null as at a normal start.
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
    return large;
}

std::unique_ptr<QApplication> connectFitted(int &argc, char **argv, QSize largestWindow) {
    const bool large = takeLargeOption(argc, argv);
    // The application takes its own options out of argv: kept, to give them again.
    const std::vector<char *> given(argv, argv + argc);
    const int givenCount = argc;
    auto app = std::make_unique<QApplication>(argc, argv);
    qtFactor = 1;
    setLayoutScale(1);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return app;
    const double factor = fitFactor(largestWindow, screen->availableGeometry().size(), large);
    if (factor < 1) // ui draws the layouts smaller
        setLayoutScale(factor);
    if (factor <= 1)
        return app;
    app.reset();
    // Over the desktop's own factor, if one was set.
    bool set = false;
    const double desktop = qEnvironmentVariable(scaleVariable).toDouble(&set);
    qputenv(scaleVariable, QByteArray::number((set && desktop > 0 ? desktop : 1) * factor, 'g', 6));
    std::copy(given.begin(), given.end(), argv);
    argc = givenCount;
    qtFactor = factor;
    return std::make_unique<QApplication>(argc, argv);
}

double fittedFactor() {
    return qtFactor * layoutScale();
}

QSize frameAtFactor() {
    const int across = 2 * Form::designedBorder;
    const int down = 2 * Form::designedBorder + Form::designedCaption;
    return {int(std::ceil(across / qtFactor)), int(std::ceil(down / qtFactor))};
}

} // namespace ui
