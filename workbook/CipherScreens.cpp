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
    .columnNumbers = {{.left = 40, .top = 208},
                      {.left = 80, .top = 208},
                      {.left = 120, .top = 208}},
    .rowNumbers = {{.left = 6, .top = 176},
                   {.left = 8, .top = 136},
                   {.left = 8, .top = 96}},
    .clues = {
        {.left = 173, .top = 132, .labelLeft = 160, .labelTop = 96, .text = "(1,2)", .tile = 4},
        {.left = 228, .top = 132, .labelLeft = 216, .labelTop = 96, .text = "(2,3)", .tile = 2},
        {.left = 283, .top = 132, .labelLeft = 272, .labelTop = 96, .text = "(1,1)", .tile = 7},
        {.left = 339, .top = 132, .labelLeft = 328, .labelTop = 96, .text = "(3,2)", .tile = 6},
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
    .columnNumbers = {{.left = 40, .top = 296},
                      {.left = 80, .top = 296},
                      {.left = 120, .top = 296},
                      {.left = 160, .top = 296},
                      {.left = 200, .top = 296}},
    .rowNumbers = {{.left = 6, .top = 264},
                   {.left = 8, .top = 224},
                   {.left = 8, .top = 184},
                   {.left = 8, .top = 144},
                   {.left = 8, .top = 104}},
    .clues = {
        // УЧЕНЬЕ
        {.left = 259, .top = 175, .labelLeft = 240, .labelTop = 144, .text = "(4,4)", .tile = 9},
        {.left = 313, .top = 175, .labelLeft = 296, .labelTop = 144, .text = "(4,2)", .tile = 19},
        {.left = 366, .top = 175, .labelLeft = 352, .labelTop = 144, .text = "(1,4)", .tile = 6},
        {.left = 420, .top = 175, .labelLeft = 408, .labelTop = 144, .text = "(4,1)", .tile = 24},
        {.left = 472, .top = 175, .labelLeft = 464, .labelTop = 144, .text = "(4,3)", .tile = 14},
        {.left = 527, .top = 175, .labelLeft = 520, .labelTop = 144, .text = "(1,4)", .tile = 6},
        // ЛУЧШЕ
        {.left = 259, .top = 272, .labelLeft = 240, .labelTop = 240, .text = "(2,5)", .tile = 2},
        {.left = 313, .top = 272, .labelLeft = 296, .labelTop = 240, .text = "(4,4)", .tile = 9},
        {.left = 366, .top = 272, .labelLeft = 352, .labelTop = 240, .text = "(4,2)", .tile = 19},
        {.left = 420, .top = 272, .labelLeft = 408, .labelTop = 240, .text = "(1,1)", .tile = 21},
        {.left = 472, .top = 272, .labelLeft = 464, .labelTop = 240, .text = "(1,4)", .tile = 6},
        // БОГАТСТВА
        {.left = 93,  .top = 366, .labelLeft = 72,  .labelTop = 336, .text = "(3,2)", .tile = 18},
        {.left = 146, .top = 366, .labelLeft = 128, .labelTop = 336, .text = "(2,2)", .tile = 17},
        {.left = 200, .top = 366, .labelLeft = 184, .labelTop = 336, .text = "(3,3)", .tile = 13},
        {.left = 253, .top = 366, .labelLeft = 240, .labelTop = 336, .text = "(2,3)", .tile = 12},
        {.left = 307, .top = 366, .labelLeft = 296, .labelTop = 336, .text = "(2,1)", .tile = 22},
        {.left = 370, .top = 366, .labelLeft = 352, .labelTop = 336, .text = "(4,5)", .tile = 4},
        {.left = 423, .top = 366, .labelLeft = 408, .labelTop = 336, .text = "(2,1)", .tile = 22},
        {.left = 477, .top = 366, .labelLeft = 464, .labelTop = 336, .text = "(5,5)", .tile = 5},
        {.left = 530, .top = 366, .labelLeft = 520, .labelTop = 336, .text = "(2,3)", .tile = 12},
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
    .columnNumbers = {{.left = 72, .top = 276},
                      {.left = 184, .top = 276},
                      {.left = 296, .top = 276}},
    .rowNumbers = {{.left = 6, .top = 248},
                   {.left = 8, .top = 208},
                   {.left = 8, .top = 168},
                   {.left = 8, .top = 128},
                   {.left = 8, .top = 88}},
    .clues = {
        {.left = 433, .top = 70,  .labelLeft = 376, .labelTop = 72,  .text = "(2,4)", .tile = 5},
        {.left = 433, .top = 113, .labelLeft = 376, .labelTop = 120, .text = "(3,2)", .tile = 12},
        {.left = 433, .top = 158, .labelLeft = 376, .labelTop = 160, .text = "(1,3)", .tile = 7},
        {.left = 433, .top = 203, .labelLeft = 376, .labelTop = 208, .text = "(3,4)", .tile = 6},
        {.left = 433, .top = 247, .labelLeft = 376, .labelTop = 248, .text = "(1,1)", .tile = 13},
        {.left = 433, .top = 292, .labelLeft = 376, .labelTop = 288, .text = "(3,1)", .tile = 15},
    },
    .cellWidth = 113, .rule = Cipher::Rule::Word,
};
// clang-format on

} // namespace

// Gives a cipher screen its table by the screen's number. It returns a reference because
// CipherScreen keeps only a reference and reads the table again in makePuzzle, which may run long
// after the constructor; the tables have static storage, so the reference stays good. They hold
// vectors that are filled in during start-up, so a global object in another source file must not
// call this from its own initialiser. In each table the number of captions has to equal columns
// times rows (9, 25 and 15 here), since makePuzzle lays out one tile per caption and starts a new
// row after every `columns` tiles.
const CipherTable &cipherTable(int screen) {
    // The order here is the screen order. In each table a clue's text and its tile say the same
    // thing twice: the text is shown and spoken, the tile is what the answer is checked against,
    // and no code derives one from the other, so change both together. Clue rows count from the
    // bottom and tiles from the top, hence tile = (rows - row) * columns + column. On screen 2
    // "(4,2)" gives (5 - 2) * 5 + 4 = 19, the letter "Ч"; on screen 3 "(3,4)" gives (5 - 4) * 3 +
    // 3 = 6, the word "А".
    static const CipherTable *const tables[3] = {&wordGrid, &proverbGrid, &wordTileGrid};
    // Screen 1 is at index 0 and screen 3 at index 2. The index is not checked, so the caller must
    // pass 1, 2 or 3. The lists inside a table are ordered too: rowNumbers runs from the bottom
    // row up (on screen 1 label "1" is at top 176 and "3" at 96), and the clues run in the order
    // in which their cells are numbered. Clues may share a tile, as tile 6 does three times on
    // screen 2, because a click does not use the tile up.
    return *tables[screen - 1];
}

} // namespace workbook
