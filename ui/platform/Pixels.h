#pragma once
// Unscaled pixels: the pixels in which a program gives every rectangle, font height, picture size
// and offset, the windows' own pixels at factor 1. On a screen that holds a program's windows at
// that size they are drawn so. Where the windows would not fit (a netbook's 600 lines) or are asked
// to grow to the screen (a whiteboard), ui draws every window at one factor, the window scale: a
// control's rectangle, its font's pixel height, its pictures and its bevels are scaled when ui gives
// them to Qt, and a position Qt reports (the pointer in a drag) is scaled back. So a program speaks
// unscaled pixels only, and behaves the same at any scale; every control lies on whole pixels of the
// window, so a control moved leaves nothing of itself behind.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// A control's rectangle: left, top, width and height in unscaled pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The window scale: the windows' pixels an unscaled pixel. 1, less where the windows are drawn
// smaller, more where they are grown.
double windowScale();
// Set once, before any window is made (connectFitted does, and a test may).
void setWindowScale(double scale);

// A length in unscaled pixels in the windows' pixels, rounded.
int toWindow(int length);
// A line (a bevel, an outline) one unscaled pixel wide, in the windows' pixels: never less than one.
int lineWidth();
QPoint toWindow(QPoint point);
QSize toWindow(QSize size);
// A rectangle in the windows' pixels: its edges are scaled, so that controls that meet unscaled still
// meet, and controls of one size may differ by a pixel.
QRect toWindow(const Rect &rect);
// A point of the windows in unscaled pixels, rounded.
QPoint toUnscaled(QPoint point);

} // namespace ui
