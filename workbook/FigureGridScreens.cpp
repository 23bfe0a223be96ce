// The tables of the figure-grid screens 4 to 6: each grid's given figures and its slots' answers,
// row by row from the top-left cell.
#include "workbook/FigureGridScreen.h"

namespace workbook {

namespace {

using enum Figure;

// clang-format off
const FigureGridTable screen4 = {{
    given("BitBtn2", Triangle), given("BitBtn3", Circle),   given("BitBtn4", Square),
    given("BitBtn5", Square),   given("BitBtn6", Triangle), given("BitBtn7", Circle),
    given("BitBtn8", Circle),   given("BitBtn9", Square),   slot("Panel1", Triangle),
}};
// clang-format on

// clang-format off
const FigureGridTable screen5 = {{
    given("BitBtn3", Triangle), given("BitBtn4", Square),   given("BitBtn5", Circle),
    given("BitBtn6", Square),   given("BitBtn7", Circle),   slot("Panel1", Triangle),
    slot("Panel2", Circle),     slot("Panel3", Triangle),   slot("Panel4", Square),
}};
// clang-format on

// clang-format off
const FigureGridTable screen6 = {{
    given("BitBtn3", Circle),   slot("Panel1", Square),     given("BitBtn5", Triangle),
    given("BitBtn6", Square),   slot("Panel2", Triangle),   slot("Panel3", Circle),
    slot("Panel4", Triangle),   slot("Panel5", Circle),     slot("Panel6", Square),
}};
// clang-format on

} // namespace

const FigureGridTable &figureGridTable(int screen) {
    static const FigureGridTable *const tables[3] = {&screen4, &screen5, &screen6};
    return *tables[screen - 4];
}

} // namespace workbook
