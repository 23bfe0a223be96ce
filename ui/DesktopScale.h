#pragma once
// The desktop's own scale, QT_SCALE_FACTOR, which Qt reads when the application object is made. A
// value that is not a finite number from minDesktopScale to maxDesktopScale (-1, 0, nan, 1e-9, 1e9,
// "large") would draw no window or a broken one: such a value is taken out of the environment before
// the application exists, with one line on the error output, and the program starts at its own scale.
#include <QByteArray>

namespace ui {

constexpr double minDesktopScale = 0.5; // below it no text could be read
constexpr double maxDesktopScale = 8;   // beyond every screen made (an 8K screen is 7.5 layouts wide)

// Whether a value of QT_SCALE_FACTOR is one to draw at.
bool isUsableDesktopScale(const QByteArray &value);

// Takes an unusable QT_SCALE_FACTOR out of the environment and says so on the error output, in a
// line that begins with the program's name. An empty one is as good as none and is left as it is.
void ignoreUnusableDesktopScale(const char *program);

} // namespace ui
