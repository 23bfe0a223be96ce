#include "ui/access/Contrast.h"

#include "ui/platform/Scale.h"

#include <cmath>

namespace ui {

namespace {

bool on = false;

// A little more than the ratio, so that rounding to the screen's pixels keeps it.
constexpr double aimedRatio = highContrastRatio + 0.5;
// The lightest ground on which white letters reach the aimed ratio, and the darkest on which
// black ones do, with room for letters of a little colour.
constexpr double darkGround = 1.05 / (aimedRatio + 0.5) - 0.05;
constexpr double lightGround = (aimedRatio + 0.5) * 0.05 - 0.05;

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour moved a part (0 to 1) of the way towards black or white.
QColor mixed(QColor c, bool towardsWhite, double part) {
    const auto channel = [&](int v) {
        return int(std::lround(towardsWhite ? v + (255 - v) * part : v * (1 - part)));
    };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()), c.alpha());
}

// The least part of the way towards black or white at which the colour meets the test.
template <class Test> QColor leastMixed(QColor c, bool towardsWhite, Test meets) {
    double low = 0, high = 1;
    for (int step = 0; step < 20; ++step) {
        const double middle = (low + high) / 2;
        (meets(mixed(c, towardsWhite, middle)) ? high : low) = middle;
    }
    return mixed(c, towardsWhite, high);
}

} // namespace

double luminance(QColor c) {
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastRatio(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool highContrast() {
    return on;
}

void setHighContrast(bool high) {
    on = high;
}

bool takeContrastOption(int &argc, char **argv) {
    return takeOption(argc, argv, "--contrast");
}

QColor shownGround(QColor ground) {
    const double l = luminance(ground);
    if (!on || l <= darkGround || l >= lightGround)
        return ground;
    // Whichever of the two moves the luminance by the smaller factor.
    const bool lighter = lightGround + 0.05 < (l + 0.05) * (l + 0.05) / (darkGround + 0.05);
    if (lighter)
        return leastMixed(ground, true, [](QColor c) { return luminance(c) >= lightGround; });
    return leastMixed(ground, false, [](QColor c) { return luminance(c) <= darkGround; });
}

QColor shownText(QColor text, QColor ground) {
    if (!on || contrastRatio(text, ground) >= aimedRatio)
        return text;
    const bool towardsWhite = contrastRatio(Qt::white, ground) > contrastRatio(Qt::black, ground);
    if (contrastRatio(towardsWhite ? Qt::white : Qt::black, ground) < aimedRatio)
        return towardsWhite ? Qt::white : Qt::black; // a ground no letters reach the ratio on
    return leastMixed(text, towardsWhite, [&](QColor c) { return contrastRatio(c, ground) >= aimedRatio; });
}

} // namespace ui
