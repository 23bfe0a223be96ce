#pragma once
// Fitting a program's windows to the screen: a screen too small for the layouts, a whiteboard on
// which they would be a small patch. One factor scales every window of the program, so the layouts
// keep their pixels, the layout pixels, while text and drawings are drawn sharp at the device's own.
//
// A factor above 1 is Qt's (its high-DPI scaling grows the whole application). A factor below 1 is
// ui's own layout scale (ui/Layout.h): Qt paints a widget at no fewer than one device pixel a layout
// pixel, and below that draws every control at its unscaled size, clipped to the scaled one.
#include <QApplication>
#include <QSize>

#include <memory>

namespace ui {

// The largest factor (in hundredths) at which a window of that size (in layout pixels, the
// desktop's frame left out) and its frame fit the available area (in the desktop's pixels): at most
// 1, so that a layout that fits stays as it is, or, for large, at most maxLarge; and at least
// leastFactor, below which no text could be read (the window is then cut instead).
double fitFactor(QSize largestWindow, QSize available, bool large);
constexpr double maxLarge = 3;
constexpr double leastFactor = 0.5;

// Takes the programs' one option, "--large" (grow the windows to the screen), out of the
// arguments; whether it was given.
bool takeLargeOption(int &argc, char **argv);

// The application made over argc and argv, with every window the program will show
// scaled to fit the screen: largestWindow is the program's largest window (a window's size, or for a
// window that opens maximized its layout's extent), in layout pixels. Where the windows fit or
// shrink, the application made first is the one returned; where they grow it is made again at the
// factor, which Qt takes only before an application connects to the display, and only once its
// screen is known.
std::unique_ptr<QApplication> connectFitted(int &argc, char **argv, QSize largestWindow);

// The factor connectFitted chose (1 where it changed nothing), over the desktop's own scale: Qt's
// factor where it grew the windows, the layout scale where it shrank them.
double fittedFactor();

// The frame that the desktop draws around a window (the designed one: borders left and right,
// caption and borders above and below), in the windows' pixels: the desktop draws it at its own
// scale, which the factor does not change.
QSize frameAtFactor();

} // namespace ui
