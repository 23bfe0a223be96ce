/*
 * Fills a 3 by 3 grid in which each row and column holds each figure once; the last row has circle
 * and square, leaving triangle.
 */
#include "workbook/Unit4.h"

namespace workbook {

namespace {
using enum Figure;
// clang-format off
const FigureGridTable grid = {{
    given("BitBtn2", Triangle), given("BitBtn3", Circle),   given("BitBtn4", Square),
    given("BitBtn5", Square),   given("BitBtn6", Triangle), given("BitBtn7", Circle),
    given("BitBtn8", Circle),   given("BitBtn9", Square),   slot("Panel1", Triangle),
}};
// clang-format on
} // namespace

TForm4::TForm4(Screens &screens) : FigureGridScreen(frameOf(4), grid, screens) {}

} // namespace workbook
