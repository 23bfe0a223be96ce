#pragma once
// High contrast ("--contrast"): every text, and the mark of a wrong answer, drawn at least 7 : 1
// against its ground (the contrast ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05)), with the
// same controls in the same places and the same pictures. A ground of middle lightness, on which neither
// black nor white letters would reach it, is made darker or lighter, whichever changes it less; letters that
// fall short on their ground are made darker or lighter, by as little as reaches the ratio, so that they keep
// their hue where they can. Without the option every colour is drawn as it is given.
#include <QColor>

namespace ui {

// Relative luminance, 0 (black) to 1 (white), and the contrast ratio of two colours, 1 to 21.
double luminance(QColor c);
double contrastRatio(QColor a, QColor b);

// The ratio every text reaches in high contrast; the colours are chosen for a little more, so that
// the pixels of a screen reach it whole.
constexpr double highContrastRatio = 7;

bool highContrast();
// Set once, before any window is made (connectFitted does, and a test may).
void setHighContrast(bool on);

// Takes the option "--contrast" out of the arguments; whether it was given.
bool takeContrastOption(int &argc, char **argv);

// The colour a ground is drawn in: itself, or in high contrast a ground of middle lightness moved
// to where black or white letters reach the ratio.
QColor shownGround(QColor ground);
// The colour letters (or a mark) are drawn in on a ground as it is drawn: themselves, or in high
// contrast, where they fall short of the ratio on it, moved towards black or white until they reach it.
QColor shownText(QColor text, QColor shownGround);

} // namespace ui
