// The frame of every exercise screen: places of its titles, buttons and verdict label, where Next
// leads, and the few ways the screens' frames differ.
#include "workbook/ExerciseScreen.h"

namespace workbook {

namespace {

// The verdict face of screen 1 alone; the other nine rows use the sans face. The row stores the
// face as a plain name, so a misspelt name still compiles.
constexpr const char *century = "Century Gothic";
// The verdict face of screens 2 to 10. Style.h has a separate constant with the same text for its
// own fonts, so changing the face here leaves those fonts as they are.
constexpr const char *sans = "MS Sans Serif";

// First half of one sentence that the figure-grid screens 4 to 6 show on two lines. It stands at
// top 0, starting at 240 or 248 from the left, with the second half 40 below it.
const char *const figureTitle1 = "Дорисуй в пустых";
// Second half of that sentence, at left 64 and top 40 on all three screens. The break between the
// halves is fixed here, so rewording one half means checking that the two still read on.
const char *const figureTitle2 = "клеточках нужные фигуры";
// Shared by the comparison screens 7 to 9, which place it at left 32. Its three signs are the
// captions that the sign button steps through in SignScreen.cpp, so the two must stay in
// agreement.
const char *const signTitle = "Поставь знаки \">\", \"<\" или \"=\".";

// clang-format off
const FrameTable frames[10] = {
    {.number = 1,  .clientWidth = 385, .clientHeight = 289,
     .titles  = {{.left = 64,  .top = 24, .text = "Расшифруй слово"}},
     .verdict = {.left = 200, .top = 184}, .verdictFace = century,
     .exit    = {.left = 320, .top = 256},
     .done    = {.left = 240, .top = 256},
     .restart = {.left = 128, .top = 256},
     .next    = Placed{.left = 216, .top = 256}, .nextLeadsTo = 2,
     .timerStoppedAtCreation = true},

    {.number = 2,  .clientWidth = 577, .clientHeight = 458,
     .titles  = {{.left = 256, .top = 0,  .text = "Расшифруй слова "},
                 {.left = 128, .top = 40, .text = "и прочти пословицу"}},
     .verdict = {.left = 128, .top = 424}, .verdictFace = sans,
     .exit    = {.left = 512, .top = 424},
     .done    = {.left = 440, .top = 424},
     .restart = {.left = 328, .top = 424},
     .next    = Placed{.left = 416, .top = 424}, .nextLeadsTo = 3},

    {.number = 3,  .clientWidth = 550, .clientHeight = 369,
     .titles  = {{.left = 80,  .top = 24, .text = "Прочитай пословицу"}},
     .verdict = {.left = 80,  .top = 334}, .verdictFace = sans,
     .exit    = {.left = 483, .top = 336},
     .done    = {.left = 408, .top = 336},
     .restart = {.left = 296, .top = 336},
     .next    = Placed{.left = 384, .top = 336}, .nextLeadsTo = 4},

    {.number = 4,  .clientWidth = 537, .clientHeight = 361,
     .titles  = {{.left = 240, .top = 0,  .text = figureTitle1},
                 {.left = 64,  .top = 40, .text = figureTitle2}},
     .verdict = {.left = 328, .top = 199}, .verdictFace = sans,
     .exit    = {.left = 472, .top = 328},
     .done    = {.left = 400, .top = 328},
     .restart = {.left = 288, .top = 328},
     .next    = Placed{.left = 376, .top = 328}, .nextLeadsTo = 5,
     .restartStartsTimer = true, .rightAnswerClears = true},

    {.number = 5,  .clientWidth = 542, .clientHeight = 362,
     .titles  = {{.left = 248, .top = 0,  .text = figureTitle1},
                 {.left = 64,  .top = 40, .text = figureTitle2}},
     .verdict = {.left = 328, .top = 199}, .verdictFace = sans,
     .exit    = {.left = 472, .top = 328},
     .done    = {.left = 400, .top = 328},
     .restart = {.left = 288, .top = 328},
     .next    = Placed{.left = 376, .top = 328}, .nextLeadsTo = 6,
     .restartStartsTimer = true},

    {.number = 6,  .clientWidth = 538, .clientHeight = 361,
     .titles  = {{.left = 240, .top = 0,  .text = figureTitle1},
                 {.left = 64,  .top = 40, .text = figureTitle2}},
     .verdict = {.left = 328, .top = 199}, .verdictFace = sans,
     .exit    = {.left = 472, .top = 328},
     .done    = {.left = 400, .top = 328},
     .restart = {.left = 288, .top = 328},
     .next    = Placed{.left = 376, .top = 328}, .nextLeadsTo = 7,
     .restartStartsTimer = true},

    {.number = 7,  .clientWidth = 577, .clientHeight = 297,
     .titles  = {{.left = 32,  .top = 24, .text = signTitle}},
     .verdict = {.left = 120, .top = 263}, .verdictFace = sans,
     .exit    = {.left = 512, .top = 264},
     .done    = {.left = 440, .top = 264},
     .restart = {.left = 328, .top = 264},
     .next    = Placed{.left = 416, .top = 264}, .nextLeadsTo = 8,
     .restartStartsTimer = true},

    {.number = 8,  .clientWidth = 573, .clientHeight = 298,
     .titles  = {{.left = 32,  .top = 24, .text = signTitle}},
     .verdict = {.left = 120, .top = 263}, .verdictFace = sans,
     .exit    = {.left = 504, .top = 264},
     .done    = {.left = 432, .top = 264},
     .restart = {.left = 320, .top = 264},
     .next    = Placed{.left = 408, .top = 264}, .nextLeadsTo = 9,
     .restartStartsTimer = true},

    {.number = 9,  .clientWidth = 574, .clientHeight = 297,
     .titles  = {{.left = 32,  .top = 32, .text = signTitle}},
     .verdict = {.left = 120, .top = 263}, .verdictFace = sans,
     .exit    = {.left = 504, .top = 264},
     .done    = {.left = 432, .top = 264},
     .restart = {.left = 320, .top = 264},
     .next    = Placed{.left = 408, .top = 264}, .nextLeadsTo = 10,
     .restartStartsTimer = true},

    {.number = 10, .clientWidth = 774, .clientHeight = 413,
     .titles  = {{.left = 224, .top = 24, .text = "Определи, что это?"}},
     .verdict = {.left = 56,  .top = 375}, .verdictFace = sans,
     .exit    = {.left = 709, .top = 376},
     .done    = {.left = 632, .top = 376},
     .restart = {.left = 520, .top = 376}}, // no Next
};
// clang-format on

} // namespace

// Rows are found by position and the number field is not consulted, so the rows must stay in
// screen order. In all ten rows Restart lies 112 to the left of Done, and where there is a Next it
// lies 24 to the left of Done: on screen 4, Done is at 400, Restart at 288 and Next at 376. Moving
// Done therefore means moving the others too.
const FrameTable &frameOf(int screen) {
    // Screen 1 reads row 0 and screen 10 reads row 9. The number is not checked, so the caller
    // must pass 1 to 10.
    return frames[screen - 1];
}

} // namespace workbook
