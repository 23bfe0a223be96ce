// The tables of the comparison-sign screens 7 to 9: each picture, its board and the right sign.
#include "workbook/SignScreen.h"

namespace workbook {

namespace {

const SignTable screen7 = {
    .panel = {0, 72, 577, 185},
    .image = {575, 185},
    .picture = ":/workbook/compare7.svg",
    .pictureSize = {576, 185},
    .button = {287, 89, 33, 33},
    .right = "<", // four cars against five aircraft
    .describe = "четыре машины и пять самолётов",
};

const SignTable screen8 = {
    .panel = {0, 72, 573, 183},
    .image = {571, 181},
    .picture = ":/workbook/compare8.svg",
    .pictureSize = {572, 181},
    .button = {266, 50, 40, 42},
    .right = "=", // three dolls against three teddy bears
    .describe = "три куклы и три мишки",
};

const SignTable screen9 = {
    .panel = {0, 80, 573, 183},
    .image = {571, 181},
    .picture = ":/workbook/compare9.svg",
    .pictureSize = {574, 182},
    .button = {281, 78, 40, 42},
    .right = ">", // seven balloons against four balls
    .describe = "семь воздушных шариков и четыре мяча",
};

} // namespace

const SignTable &signTable(int screen) {
    static const SignTable *const tables[3] = {&screen7, &screen8, &screen9};
    return *tables[screen - 7];
}

} // namespace workbook
