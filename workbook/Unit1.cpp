/*
 * Supplies the letter grid and its four clues as data and hands them to the CipherScreen
 * constructor. A clue reads (column, row) with rows counted from the bottom, while .tile counts
 * the captions from 1 at the top left, so (1,2) is (3 - 2) * 3 + 1 = 4, the letter В; the four
 * clues together spell ВОЛК.
 */
#include "workbook/Unit1.h"

namespace workbook {

namespace {
// clang-format off
const CipherTable grid = {
    .columns = 3, .rows = 3,
    .captions = {"У", "О", "Т",
                 "В", "С", "К",
                 "Л", "Б", "И"},
    .tileLeft = 24, .tileTop = 88, .tileWidth = 41, .tileHeight = 41, .pitchX = 40, .pitchY = 40,
    .columnNumbers = {{.name = "Label1", .left = 40, .top = 208},
                      {.name = "Label3", .left = 80, .top = 208},
                      {.name = "Label5", .left = 120, .top = 208}},
    .rowNumbers = {{.name = "Label2", .left = 6, .top = 176},
                   {.name = "Label4", .left = 8, .top = 136},
                   {.name = "Label6", .left = 8, .top = 96}},
    .clues = {
        {.cell = "Edit1", .left = 173, .top = 132, .label = "Label8",  .labelLeft = 160, .labelTop = 96, .text = "(1,2)", .tile = 4},
        {.cell = "Edit2", .left = 228, .top = 132, .label = "Label9",  .labelLeft = 216, .labelTop = 96, .text = "(2,3)", .tile = 2},
        {.cell = "Edit3", .left = 283, .top = 132, .label = "Label11", .labelLeft = 272, .labelTop = 96, .text = "(1,1)", .tile = 7},
        {.cell = "Edit4", .left = 339, .top = 132, .label = "Label10", .labelLeft = 328, .labelTop = 96, .text = "(3,2)", .tile = 6},
    },
    .cellWidth = 25, .rule = CipherTable::Rule::Letter,
};
// clang-format on
} // namespace

// The frame number and the grid must both belong to screen 1.
TForm1::TForm1(Screens &screens) : CipherScreen(frameOf(1), grid, screens) {}

} // namespace workbook
