#pragma once
// Fitting a program's windows to the screen: a screen too small for the layouts, a whiteboard on
// which they would be a small patch. Qt scales the whole application by one factor (its high-DPI
// scaling), so the layouts keep their pixels, the layout pixels, while text and drawings are drawn
// sharp at the device's own pixels.
//
// Qt paints a widget at no fewer than one device pixel a layout pixel: below that it draws every
// control at its unscaled size and place, clipped to the scaled one. So the windows shrink only on a
// screen that the desktop already scales up (to 1.5, say), down to one device pixel a layout pixel.
#include <QApplication>
#include <QSize>

#include <memory>

namespace ui {

// The largest factor (in hundredths) at which a window of that size (in layout pixels, the
// desktop's frame left out) and its frame fit the available area (in the screen's pixels, of which
// the desktop gives devicePixelRatio a layout pixel): at most 1, so that a layout that fits stays
// as it is, or, for large, at most maxLarge; and at least what keeps one device pixel a layout pixel.
double fitFactor(QSize largestWindow, QSize available, qreal devicePixelRatio, bool large);
constexpr double maxLarge = 3;

// Takes the programs' one option, "--large" (grow the windows to the screen), out of the
// arguments; whether it was given.
bool takeLargeOption(int &argc, char **argv);

// The application made over argc and argv, with every window the program will show
// scaled to fit the screen: largestWindow is the program's largest window (a window's size, or for a
// window that opens maximized its layout's extent), in layout pixels. Where the windows fit, the
// application made first is the one returned; else it is made again at the factor, which can only
// be set before an application connects to the display, and only once its screen is known.
std::unique_ptr<QApplication> connectFitted(int &argc, char **argv, QSize largestWindow);

// The factor connectFitted chose (1 where it changed nothing), over the desktop's own scale.
double fittedFactor();

// The frame that the desktop draws around a window (the designed one: borders left and right,
// caption and borders above and below), in layout pixels at that factor: the desktop draws it at
// its own scale, which the factor does not change.
QSize frameAtFactor();

} // namespace ui
