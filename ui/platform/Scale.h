#pragma once
// Fitting a program's windows to the screen: a screen too small for them, a whiteboard on which
// they would be a small patch. One factor, ui's window scale (ui/platform/Pixels.h), scales every window of
// the program, smaller or larger, so the programs keep their own pixels, the unscaled pixels, while
// text and drawings are drawn sharp at the window's own. The desktop's own high-density
// scaling stays Qt's: the factor is chosen on the screen as the desktop scales it.
#include <QApplication>
#include <QSize>

#include <memory>

namespace ui {

// The largest factor (in hundredths) at which a window of that size (in unscaled pixels, the
// desktop's frame left out) and its frame fit the available area (in the desktop's pixels): at most
// 1, so that a window that fits stays as it is, or, for large, at most maxLarge; and at least
// leastFactor, below which no text could be read (the window is then cut instead).
double fitFactor(QSize largestWindow, QSize available, bool large);
constexpr double maxLarge = 3;
constexpr double leastFactor = 0.5;

// Takes an option of the programs out of the arguments (every time it is given); whether it was.
bool takeOption(int &argc, char **argv, const char *option);
// The option "--large": grow the windows to the screen.
bool takeLargeOption(int &argc, char **argv);

// The application made over argc and argv, with the window scale set so that every window the
// program will show fits the screen, and high contrast set where "--contrast" is given
// (ui/access/Contrast.h): largestWindow is the program's largest window (a window's
// size, or for a window that opens maximized the extent of its controls), in unscaled pixels.
std::unique_ptr<QApplication> connectFitted(int &argc, char **argv, QSize largestWindow);

// The frame that the desktop draws around a window (the one the windows' outer sizes assume,
// Window::frameBorder and frameTitleBar: borders left and right, title bar and borders above
// and below): the desktop draws it at its own scale, which the factor
// does not change.
QSize desktopFrame();

} // namespace ui
