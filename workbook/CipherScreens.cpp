// The tables of the coordinate-cipher screens 1 to 3: their tiles, grid numbers and clues.
#include "workbook/CipherScreen.h"

namespace workbook {

namespace {

// Screen 1: one word (ВОЛК) from a 3 x 3 letter grid.
// clang-format off
const CipherTable wordGrid = {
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
    .cellWidth = 25, .rule = Cipher::Rule::Letter,
};
// clang-format on

// Screen 2: a three-word proverb (УЧЕНЬЕ ЛУЧШЕ БОГАТСТВА) from a 5 x 5 letter grid.
// clang-format off
const CipherTable proverbGrid = {
    .columns = 5, .rows = 5,
    .captions = {"Р", "Л", "И", "С", "В",
                 "Е", "Д", "Ю", "У", "М",
                 "К", "А", "Г", "Ь", "Ж",
                 "З", "О", "Б", "Ч", "Ы",
                 "Ш", "Т", "Я", "Н", "П"},
    .tileLeft = 24, .tileTop = 96, .tileWidth = 41, .tileHeight = 41, .pitchX = 40, .pitchY = 40,
    .columnNumbers = {{.name = "Label1", .left = 40, .top = 296},
                      {.name = "Label3", .left = 80, .top = 296},
                      {.name = "Label5", .left = 120, .top = 296},
                      {.name = "Label9", .left = 160, .top = 296},
                      {.name = "Label10", .left = 200, .top = 296}},
    .rowNumbers = {{.name = "Label2", .left = 6, .top = 264},
                   {.name = "Label4", .left = 8, .top = 224},
                   {.name = "Label6", .left = 8, .top = 184},
                   {.name = "Label11", .left = 8, .top = 144},
                   {.name = "Label12", .left = 8, .top = 104}},
    .clues = {
        // УЧЕНЬЕ
        {.cell = "Edit1",  .left = 259, .top = 175, .label = "Label13", .labelLeft = 240, .labelTop = 144, .text = "(4,4)", .tile = 9},
        {.cell = "Edit2",  .left = 313, .top = 175, .label = "Label14", .labelLeft = 296, .labelTop = 144, .text = "(4,2)", .tile = 19},
        {.cell = "Edit3",  .left = 366, .top = 175, .label = "Label16", .labelLeft = 352, .labelTop = 144, .text = "(1,4)", .tile = 6},
        {.cell = "Edit4",  .left = 420, .top = 175, .label = "Label15", .labelLeft = 408, .labelTop = 144, .text = "(4,1)", .tile = 24},
        {.cell = "Edit5",  .left = 472, .top = 175, .label = "Label18", .labelLeft = 464, .labelTop = 144, .text = "(4,3)", .tile = 14},
        {.cell = "Edit6",  .left = 527, .top = 175, .label = "Label17", .labelLeft = 520, .labelTop = 144, .text = "(1,4)", .tile = 6},
        // ЛУЧШЕ
        {.cell = "Edit7",  .left = 259, .top = 272, .label = "Label19", .labelLeft = 240, .labelTop = 240, .text = "(2,5)", .tile = 2},
        {.cell = "Edit8",  .left = 313, .top = 272, .label = "Label20", .labelLeft = 296, .labelTop = 240, .text = "(4,4)", .tile = 9},
        {.cell = "Edit9",  .left = 366, .top = 272, .label = "Label22", .labelLeft = 352, .labelTop = 240, .text = "(4,2)", .tile = 19},
        {.cell = "Edit10", .left = 420, .top = 272, .label = "Label21", .labelLeft = 408, .labelTop = 240, .text = "(1,1)", .tile = 21},
        {.cell = "Edit11", .left = 472, .top = 272, .label = "Label23", .labelLeft = 464, .labelTop = 240, .text = "(1,4)", .tile = 6},
        // БОГАТСТВА
        {.cell = "Edit12", .left = 93,  .top = 366, .label = "Label24", .labelLeft = 72,  .labelTop = 336, .text = "(3,2)", .tile = 18},
        {.cell = "Edit13", .left = 146, .top = 366, .label = "Label25", .labelLeft = 128, .labelTop = 336, .text = "(2,2)", .tile = 17},
        {.cell = "Edit14", .left = 200, .top = 366, .label = "Label27", .labelLeft = 184, .labelTop = 336, .text = "(3,3)", .tile = 13},
        {.cell = "Edit15", .left = 253, .top = 366, .label = "Label26", .labelLeft = 240, .labelTop = 336, .text = "(2,3)", .tile = 12},
        {.cell = "Edit16", .left = 307, .top = 366, .label = "Label28", .labelLeft = 296, .labelTop = 336, .text = "(2,1)", .tile = 22},
        {.cell = "Edit17", .left = 370, .top = 366, .label = "Label29", .labelLeft = 352, .labelTop = 336, .text = "(4,5)", .tile = 4},
        {.cell = "Edit18", .left = 423, .top = 366, .label = "Label30", .labelLeft = 408, .labelTop = 336, .text = "(2,1)", .tile = 22},
        {.cell = "Edit19", .left = 477, .top = 366, .label = "Label32", .labelLeft = 464, .labelTop = 336, .text = "(5,5)", .tile = 5},
        {.cell = "Edit20", .left = 530, .top = 366, .label = "Label31", .labelLeft = 520, .labelTop = 336, .text = "(2,3)", .tile = 12},
    },
    .cellWidth = 25, .rule = Cipher::Rule::Letter,
};
// clang-format on

// Screen 3: a proverb from a 3 x 5 grid of word tiles.
// Труд человека кормит, а лень портит; the other nine tiles are decoys.
// clang-format off
const CipherTable wordTileGrid = {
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
    .cellWidth = 113, .rule = Cipher::Rule::Word,
};
// clang-format on

} // namespace

const CipherTable &cipherTable(int screen) {
    static const CipherTable *const tables[3] = {&wordGrid, &proverbGrid, &wordTileGrid};
    return *tables[screen - 1];
}

} // namespace workbook
