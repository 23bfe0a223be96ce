// The tables of the figure-grid screens 4 to 6: each grid's given figures and its slots' answers,
// row by row from the top-left cell.
#include "workbook/FigureGridScreen.h"

namespace workbook {

namespace {

using enum Figure;

// clang-format off
const FigureGridTable screen4 = {{
    given(Triangle), given(Circle),   given(Square),
    given(Square),   given(Triangle), given(Circle),
    given(Circle),   given(Square),   slot(Triangle),
}};
// clang-format on

// clang-format off
const FigureGridTable screen5 = {{
    given(Triangle), given(Square),   given(Circle),
    given(Square),   given(Circle),   slot(Triangle),
    slot(Circle),     slot(Triangle),   slot(Square),
}};
// clang-format on

// clang-format off
const FigureGridTable screen6 = {{
    given(Circle),   slot(Square),     given(Triangle),
    given(Square),   slot(Triangle),   slot(Circle),
    slot(Triangle),   slot(Circle),     slot(Square),
}};
// clang-format on

} // namespace

const FigureGridTable &figureGridTable(int screen) {
    static const FigureGridTable *const tables[3] = {&screen4, &screen5, &screen6};
    return *tables[screen - 4];
}

} // namespace workbook
