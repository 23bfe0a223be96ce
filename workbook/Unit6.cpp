/*
 * Gives just three figures, yet the no-repeat rule settles all six slots: Panel3 must be circle,
 * as its row has square and its column triangle.
 */
#include "workbook/Unit6.h"

namespace workbook {

namespace {
using enum Figure;
// clang-format off
const FigureGridTable grid = {{
    given("BitBtn3", Circle),   slot("Panel1", Square),     given("BitBtn5", Triangle),
    given("BitBtn6", Square),   slot("Panel2", Triangle),   slot("Panel3", Circle),
    slot("Panel4", Triangle),   slot("Panel5", Circle),     slot("Panel6", Square),
}};
// clang-format on
} // namespace

TForm6::TForm6(Screens &screens) : FigureGridScreen(frameOf(6), grid, screens) {}

} // namespace workbook
