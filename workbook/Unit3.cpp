/*
 * Supplies the tiles, coordinate labels and clues from which the shared cipher screen builds a
 * word puzzle. A clue reads (column, row), with rows counted from the bottom: the row labels start
 * at top 248 and climb by 40, the tile pitch. Tiles are numbered from 1, left to right and top
 * down, so tile = (5 - row) * 3 + column. Clue (2,4) gives (5 - 4) * 3 + 2 = 5, "Труд".
 */
#include "workbook/Unit3.h"

namespace workbook {

namespace {
// Труд человека кормит, а лень портит; the other nine tiles are decoys.
// clang-format off
const CipherTable grid = {
    .columns = 3, .rows = 5,
    .captions = {"Терпенье", "До",      "Всё",
                 "Не",       "Труд",    "А",
                 "Кормит",   "И",       "Перетрут",
                 "Добра",    "Доводит", "Человека",
                 "Лень",     "Но",      "Портит"},
    .tileLeft = 24, .tileTop = 80, .tileWidth = 113, .tileHeight = 41, .pitchX = 112, .pitchY = 40,
    .columnNumbers = {{.name = "Label1", .left = 72, .top = 276},
                      {.name = "Label3", .left = 184, .top = 276},
                      {.name = "Label5", .left = 296, .top = 276}},
    .rowNumbers = {{.name = "Label2", .left = 6, .top = 248},
                   {.name = "Label4", .left = 8, .top = 208},
                   {.name = "Label6", .left = 8, .top = 168},
                   {.name = "Label11", .left = 8, .top = 128},
                   {.name = "Label12", .left = 8, .top = 88}},
    .clues = {
        {.cell = "Edit1", .left = 433, .top = 70,  .label = "Label19", .labelLeft = 376, .labelTop = 72,  .text = "(2,4)", .tile = 5},
        {.cell = "Edit2", .left = 433, .top = 113, .label = "Label20", .labelLeft = 376, .labelTop = 120, .text = "(3,2)", .tile = 12},
        {.cell = "Edit3", .left = 433, .top = 158, .label = "Label22", .labelLeft = 376, .labelTop = 160, .text = "(1,3)", .tile = 7},
        {.cell = "Edit4", .left = 433, .top = 203, .label = "Label21", .labelLeft = 376, .labelTop = 208, .text = "(3,4)", .tile = 6},
        {.cell = "Edit5", .left = 433, .top = 247, .label = "Label23", .labelLeft = 376, .labelTop = 248, .text = "(1,1)", .tile = 13},
        {.cell = "Edit6", .left = 433, .top = 292, .label = "Label7",  .labelLeft = 376, .labelTop = 288, .text = "(3,1)", .tile = 15},
    },
    .cellWidth = 113, .rule = CipherTable::Rule::Word,
};
// clang-format on
} // namespace

// The clue text and its tile number are stored separately, so moving a caption or editing a clue
// means updating both by the same formula.
TForm3::TForm3(Screens &screens) : CipherScreen(frameOf(3), grid, screens) {}

} // namespace workbook
