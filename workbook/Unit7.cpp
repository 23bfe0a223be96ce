/*
 * Sets up a comparison whose sign is read from left to right, so four before five needs "<".
 */
#include "workbook/Unit7.h"

namespace workbook {

namespace {
// Swapping the pictured groups would reverse `right` and the order in `describe`.
const SignTable picture = {
    .panel = {0, 72, 577, 185},
    .image = {575, 185},
    .picture = ":/workbook/compare7.svg",
    .pictureSize = {576, 185},
    .button = {287, 89, 33, 33},
    .right = "<", // four cars against five aircraft
    .describe = "четыре машины и пять самолётов",
};
} // namespace

TForm7::TForm7(Screens &screens) : SignScreen(frameOf(7), picture, screens) {}

} // namespace workbook
