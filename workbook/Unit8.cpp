#include "workbook/Unit8.h"

namespace workbook {

namespace {
const SignTable picture = {
    .panel = {0, 72, 573, 183},
    .image = {571, 181},
    .picture = ":/workbook/compare8.svg",
    .pictureSize = {572, 181},
    .button = {266, 50, 40, 42},
    .right = "=", // three dolls against three teddy bears
    .describe = "три куклы и три мишки",
};
} // namespace

TForm8::TForm8(Screens &screens) : SignScreen(frameOf(8), picture, screens) {}

} // namespace workbook
