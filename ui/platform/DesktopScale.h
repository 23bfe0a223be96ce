#pragma once
// The desktop's own scale, which Qt reads from the environment when the application object is made:
// QT_SCALE_FACTOR (one number), QT_SCREEN_SCALE_FACTORS (a number for each screen, plain or named
// "screen=number", ';' between them) and QT_FONT_DPI (the fonts' resolution, a whole number). A value
// that is not a finite number in its range (-1, 0, nan, 1e-9, 1e9, "large", "100" for 100 %) would draw
// no window, a window off the screen or one of gigabytes: such a variable is taken out of the
// environment before the application exists, with one line on the error output, and the program
// starts at its own scale.
#include <QByteArray>

namespace ui {

constexpr double minDesktopScale = 0.5; // below it no text could be read
constexpr double maxDesktopScale = 8;   // beyond every screen made (an 8K screen is 7.5 windows of 1024 wide)
constexpr int normalFontDpi = 96;       // the fonts' resolution at the scale of 1

// Whether a value of QT_SCALE_FACTOR is one to draw at.
bool isUsableDesktopScale(const QByteArray &value);

// Whether a value of QT_SCREEN_SCALE_FACTORS is: every screen's number one to draw at (empty entries
// between the ';' are none).
bool isUsableScreenScales(const QByteArray &value);

// Whether a value of QT_FONT_DPI is: a whole number from minDesktopScale to maxDesktopScale times
// normalFontDpi.
bool isUsableFontDpi(const QByteArray &value);

// Takes each unusable one of the three variables out of the environment and says so on the error
// output, in a line that begins with the program's name. An empty one is as good as none and is left
// as it is.
void ignoreUnusableDesktopScale(const char *program);

} // namespace ui
