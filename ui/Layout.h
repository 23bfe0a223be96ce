#pragma once
// Layout pixels: the pixels in which the layouts give every rectangle, font height, picture size and
// offset. On a screen that holds a program's windows they are the windows' own pixels. On a screen
// too small for them (a netbook's 600 lines), ui draws every window smaller than its layout by one
// factor, the layout scale: a control's rectangle, its font's pixel height and its pictures are
// scaled when ui gives them to Qt, and a position Qt reports (the pointer in a drag) is scaled back.
// So a program speaks layout pixels only, and behaves the same at any scale. (Qt's own scaling
// grows the windows, but it draws nothing at less than one device pixel a layout pixel.)
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// A rectangle of a layout: left, top, width and height in layout pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The windows' pixels a layout pixel: 1, or less where the windows are drawn smaller.
double layoutScale();
// Set once, before any window is made (connectFitted does, and a test may).
void setLayoutScale(double scale);

// A layout length in the windows' pixels, rounded.
int toWindow(int length);
QPoint toWindow(QPoint point);
QSize toWindow(QSize size);
// A layout rectangle in the windows' pixels: its edges are scaled, so that controls that meet in the
// layout still meet, and controls of one size may differ by a pixel.
QRect toWindow(const Rect &rect);
// A point of the windows in layout pixels, rounded.
QPoint toLayout(QPoint point);

} // namespace ui
