/*
 * Leaves four slots in a grid with no figure repeated in a row or column; Panel1 follows from
 * square and circle beside it.
 */
#include "workbook/Unit5.h"

namespace workbook {

namespace {
using enum Figure;
// clang-format off
const FigureGridTable grid = {{
    given("BitBtn3", Triangle), given("BitBtn4", Square),   given("BitBtn5", Circle),
    given("BitBtn6", Square),   given("BitBtn7", Circle),   slot("Panel1", Triangle),
    slot("Panel2", Circle),     slot("Panel3", Triangle),   slot("Panel4", Square),
}};
// clang-format on
} // namespace

TForm5::TForm5(Screens &screens) : FigureGridScreen(frameOf(5), grid, screens) {}

} // namespace workbook
