/*
 * Sets up a comparison where the larger group comes first, so seven before four needs ">".
 */
#include "workbook/Unit9.h"

namespace workbook {

namespace {
// The picture size exceeds the image box by 3 by 1 pixels, so they are separate values.
const SignTable picture = {
    .panel = {0, 80, 573, 183},
    .image = {571, 181},
    .picture = ":/workbook/compare9.svg",
    .pictureSize = {574, 182},
    .button = {281, 78, 40, 42},
    .right = ">", // seven balloons against four balls
    .describe = "семь воздушных шариков и четыре мяча",
};
} // namespace

TForm9::TForm9(Screens &screens) : SignScreen(frameOf(9), picture, screens) {}

} // namespace workbook
