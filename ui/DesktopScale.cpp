/*
 * Tests the scale variable and, for a bad value, prints one line and unsets it; a usable value
 * leaves the environment untouched.
 */
#include "ui/DesktopScale.h"

#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ui {

namespace {
const char *const scaleVariable = "QT_SCALE_FACTOR";
} // namespace

bool isUsableDesktopScale(const QByteArray &value) {
    bool number = false;
    const double scale = value.toDouble(&number);
    // Both limits count as usable: 0.5 and 8 pass, 0.4 and 8.5 do not.
    return number && std::isfinite(scale) && scale >= minDesktopScale && scale <= maxDesktopScale;
}

void ignoreUnusableDesktopScale(const char *program) {
    const QByteArray value = qgetenv(scaleVariable);
    if (value.isEmpty() || isUsableDesktopScale(value))
        return;
    const char *name = program ? program : "";
    // Keeps what follows the last slash: "/usr/bin/play" is reported as "play".
    if (const char *slash = std::strrchr(name, '/'))
        name = slash + 1;
    std::fprintf(stderr,
                 "%s: QT_SCALE_FACTOR=%s is not a scale to draw at (a number from %g to %g): ignored\n", name,
                 value.left(40).constData(), minDesktopScale, maxDesktopScale);
    qunsetenv(scaleVariable);
}

} // namespace ui
