/*
 * Checks the three environment variables by which Qt scales its drawing, and unsets those it could
 * not sensibly draw at. A table pairs each variable with its test and the words of its message,
 * and ignoreUnusableDesktopScale() walks it, then checks the two scale variables together. It has
 * to run before the QApplication is made, since Qt reads them then.
 */
#include "ui/platform/DesktopScale.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace ui {

bool isUsableDesktopScale(const QByteArray &value) {
    bool number = false;
    const double scale = value.toDouble(&number);
    return number && std::isfinite(scale) && scale >= minDesktopScale && scale <= maxDesktopScale;
}

bool isUsableScreenScales(const QByteArray &value) {
    for (const QByteArray &entry : value.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        // A screen's name may hold '=' itself: the number is what follows the last.
        const qsizetype named = entry.lastIndexOf('=');
        // An entry that begins with its only '=' names no screen and is refused. For "HDMI-1=1.5"
        // named is 6 and the number tested is "1.5"; without '=' the whole entry is the number.
        if (named == 0 || !isUsableDesktopScale(named < 0 ? entry : entry.mid(named + 1)))
            return false;
    }
    return true;
}

bool isUsableFontDpi(const QByteArray &value) {
    bool number = false;
    const int dpi = value.trimmed().toInt(&number);
    // With the present limits this allows 48 to 768, both included.
    return number && dpi >= minDesktopScale * normalFontDpi && dpi <= maxDesktopScale * normalFontDpi;
}

namespace {

struct Variable {
    const char *name;
    bool (*usable)(const QByteArray &);
    const char *kind; // what a value is to be, and what each of its numbers
    const char *number;
    double least, most;
    const char *form; // how the numbers are written, after the range
};

// The range printed in the message stands here apart from the test in usable, so a changed limit
// has to be changed in both.
const Variable variables[] = {
    {"QT_SCALE_FACTOR", isUsableDesktopScale, "a scale to draw at", "a number", minDesktopScale,
     maxDesktopScale, ""},
    {"QT_SCREEN_SCALE_FACTORS", isUsableScreenScales, "a list of scales to draw at", "numbers",
     minDesktopScale, maxDesktopScale, ", each plain or as screen=number, ';' between"},
    {"QT_FONT_DPI", isUsableFontDpi, "a resolution of fonts to draw at", "a whole number",
     minDesktopScale *normalFontDpi, maxDesktopScale *normalFontDpi, ""},
};

// The largest of the screens' scales, 0 for none.
double largestScreenScale(const QByteArray &value) {
    double largest = 0;
    // Meant for a list that has passed isUsableScreenScales(). Where an entry has no '=',
    // lastIndexOf() gives -1 and mid(0) takes it whole.
    for (const QByteArray &entry : value.split(';'))
        if (!entry.trimmed().isEmpty())
            largest = std::max(largest, entry.mid(entry.lastIndexOf('=') + 1).toDouble());
    return largest;
}

} // namespace

void ignoreUnusableDesktopScale(const char *program) {
    const char *name = program ? program : "";
    if (const char *slash = std::strrchr(name, '/'))
        name = slash + 1;
    for (const Variable &v : variables) {
        const QByteArray value = qgetenv(v.name);
        if (value.isEmpty() || v.usable(value))
            continue;
        std::fprintf(stderr, "%s: %s=%s is not %s (%s from %g to %g%s): ignored\n", name, v.name,
                     value.left(40).constData(), v.kind, v.number, v.least, v.most, v.form);
        // Unset here, the variable reads as empty below, so the product is made only of values
        // that passed their tests.
        qunsetenv(v.name);
    }
    // The two scales multiply: together they are to stay in the range too.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR"), screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    // An unset scale counts as 1, and an empty list gives 0, which cannot exceed the limit. A
    // scale of 4 with screens "1;3" gives 12, above 8: the screens' list is dropped and the 4
    // stays.
    const double both = (scale.isEmpty() ? 1 : scale.toDouble()) * largestScreenScale(screens);
    if (both > maxDesktopScale) {
        std::fprintf(stderr,
                     "%s: QT_SCREEN_SCALE_FACTORS=%s with QT_SCALE_FACTOR=%s scales beyond %g: ignored\n",
                     name, screens.left(40).constData(), scale.left(40).constData(), maxDesktopScale);
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }
}

} // namespace ui
