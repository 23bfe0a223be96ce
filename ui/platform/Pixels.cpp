/*
 * Converts between a program's unscaled pixels and the windows' pixels by one factor shared by the
 * whole process. A conversion uses the factor of the moment, so results from before and after a
 * change do not match.
 */
#include "ui/platform/Pixels.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
double scale = 1;

int scaled(double length, double by) {
    return int(std::lround(length * by));
}
} // namespace

double windowScale() {
    return scale;
}

void setWindowScale(double s) {
    // A factor of 0 or less falls back to 1, which also keeps the division in toUnscaled() valid.
    scale = s > 0 ? s : 1;
}

int toWindow(int length) {
    return scaled(length, scale);
}

int lineWidth() {
    return std::max(toWindow(1), 1);
}

QPoint toWindow(QPoint point) {
    return {toWindow(point.x()), toWindow(point.y())};
}

QSize toWindow(QSize size) {
    return {toWindow(size.width()), toWindow(size.height())};
}

QRect toWindow(const Rect &rect) {
    const int left = toWindow(rect.left), top = toWindow(rect.top);
    // At 0.75, neighbours 10 wide at 0 and 10 get edges 0, 8 and 15: widths 8 and 7, with no gap.
    return {left, top, toWindow(rect.left + rect.width) - left, toWindow(rect.top + rect.height) - top};
}

QPoint toUnscaled(QPoint point) {
    return {scaled(point.x(), 1 / scale), scaled(point.y(), 1 / scale)};
}

} // namespace ui
