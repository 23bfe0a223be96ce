// The frame of every exercise screen: names and places of its titles, buttons and verdict label, the
// jump bar's button names, where Next leads, and the few ways the screens' frames differ.
#include "workbook/ExerciseScreen.h"

namespace workbook {

namespace {

// Passed as the sixth value of screen 1's row, right after the verdict label's name and place; the
// other rows pass sans there.
constexpr const char *century = "Century Gothic";
// Verdict face of screens 2 to 10. It has the same type as century, so a mix-up in a row still
// compiles and shows only on the screen.
constexpr const char *sans = "MS Sans Serif";

// First of the two title entries in rows 4 to 6. An entry is name, left, top, text, so {"Label8",
// 240, 0, figureTitle1} puts this line at left 240 and top 0.
const char *const figureTitle1 = "Дорисуй в пустых";
// Second title entry of the same rows, 40 units below the first and starting further left, at 64.
const char *const figureTitle2 = "клеточках нужные фигуры";
// The sole title of rows 7 to 9; sharing the constant keeps the three headings alike while each
// row sets its own place.
const char *const signTitle = "Поставь знаки \">\", \"<\" или \"=\".";

// clang-format off
const FrameTable frames[10] = {
    {1, 385, 289, {{"Label7", 64, 24, "Расшифруй слово"}},
     {"Label12", 200, 184}, century,
     {"BitBtn1", 320, 256}, {"BitBtn2", 240, 256}, {"BitBtn4", 128, 256}, {"BitBtn3", 216, 256}, 2,
     {nullptr, "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14"},
     true, false, false},
    {2, 577, 458, {{"Label7", 256, 0, "Расшифруй слова "}, {"Label8", 128, 40, "и прочти пословицу"}},
     {"Label33", 128, 424}, sans,
     {"BitBtn1", 512, 424}, {"BitBtn2", 440, 424}, {"BitBtn4", 328, 424}, {"BitBtn3", 416, 424}, 3,
     {"BitBtn5", nullptr, "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14"},
     false, false, false},
    {3, 550, 369, {{"Label8", 80, 24, "Прочитай пословицу"}},
     {"Label33", 80, 334}, sans,
     {"BitBtn1", 483, 336}, {"BitBtn2", 408, 336}, {"BitBtn4", 296, 336}, {"BitBtn3", 384, 336}, 4,
     {"BitBtn5", "BitBtn6", nullptr, "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14"},
     false, false, false},
    {4, 537, 361, {{"Label8", 240, 0, figureTitle1}, {"Label1", 64, 40, figureTitle2}},
     {"Label33", 328, 199}, sans,
     {"BitBtn1", 472, 328}, {"BitBtn10", 400, 328}, {"BitBtn12", 288, 328}, {"BitBtn11", 376, 328}, 5,
     {"BitBtn13", "BitBtn14", "BitBtn15", nullptr, "BitBtn17", "BitBtn18", "BitBtn19", "BitBtn20", "BitBtn21", "BitBtn22"},
     false, true, true},
    {5, 542, 362, {{"Label8", 248, 0, figureTitle1}, {"Label1", 64, 40, figureTitle2}},
     {"Label33", 328, 199}, sans,
     {"BitBtn1", 472, 328}, {"BitBtn11", 400, 328}, {"BitBtn13", 288, 328}, {"BitBtn12", 376, 328}, 6,
     {"BitBtn2", "BitBtn8", "BitBtn9", "BitBtn10", nullptr, "BitBtn15", "BitBtn16", "BitBtn17", "BitBtn18", "BitBtn19"},
     false, true, false},
    {6, 538, 361, {{"Label8", 240, 0, figureTitle1}, {"Label1", 64, 40, figureTitle2}},
     {"Label33", 328, 199}, sans,
     {"BitBtn1", 472, 328}, {"BitBtn11", 400, 328}, {"BitBtn13", 288, 328}, {"BitBtn12", 376, 328}, 7,
     {"BitBtn2", "BitBtn4", "BitBtn7", "BitBtn8", "BitBtn9", nullptr, "BitBtn14", "BitBtn15", "BitBtn16", "BitBtn17"},
     false, true, false},
    {7, 577, 297, {{"Label8", 32, 24, signTitle}},
     {"Label33", 120, 263}, sans,
     {"BitBtn1", 512, 264}, {"BitBtn2", 440, 264}, {"BitBtn4", 328, 264}, {"BitBtn3", 416, 264}, 8,
     {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", nullptr, "BitBtn13", "BitBtn14", "BitBtn15"},
     false, true, false},
    {8, 573, 298, {{"Label8", 32, 24, signTitle}},
     {"Label33", 120, 263}, sans,
     {"BitBtn1", 504, 264}, {"BitBtn2", 432, 264}, {"BitBtn4", 320, 264}, {"BitBtn3", 408, 264}, 9,
     {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", nullptr, "BitBtn14", "BitBtn15"},
     false, true, false},
    {9, 574, 297, {{"Label8", 32, 32, signTitle}},
     {"Label33", 120, 263}, sans,
     {"BitBtn1", 504, 264}, {"BitBtn2", 432, 264}, {"BitBtn4", 320, 264}, {"BitBtn3", 408, 264}, 10,
     {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", nullptr, "BitBtn15"},
     false, true, false},
    {10, 774, 413, {{"Label7", 224, 24, "Определи что это?"}},
     {"Label33", 56, 375}, sans,
     {"BitBtn1", 709, 376}, {"BitBtn2", 632, 376}, {"BitBtn4", 520, 376}, {nullptr, 0, 0}, 0,
     {"BitBtn15", "BitBtn16", "BitBtn17", "BitBtn18", "BitBtn19", "BitBtn20", "BitBtn21", "BitBtn22", "BitBtn23", nullptr},
     false, false, false},
};
// clang-format on

} // namespace

// Rows here are positional, so the order of the values carries their meaning: the four buttons
// after the verdict face are Exit, Done, Restart and Next, though on screen 1 their names run
// BitBtn1, BitBtn2, BitBtn4, BitBtn3. Swapping two of them still compiles. The number after Next
// is the screen it leads to; screen 10 has no Next and fills both places with nullptr and zeros.
const FrameTable &frameOf(int screen) {
    // Row n - 1 holds screen n: 10 gives frames[9], the last row, so screen must lie in 1 to 10.
    return frames[screen - 1];
}

} // namespace workbook
