// The frame of every exercise screen: names and places of its titles, buttons and verdict label, the
// jump bar's button names, where Next leads, and the few ways the screens' frames differ.
#include "workbook/ExerciseScreen.h"

namespace workbook {

namespace {

// Face of the verdict label on screen 1 alone; the other nine rows name sans. The row takes the
// face through this constant, so a change here reaches screen 1's verdict and nothing else in the
// table.
constexpr const char *century = "Century Gothic";
// Verdict face of screens 2 to 10. Each row names it in .verdictFace, so a screen that needs
// another face changes its own row, while editing the constant moves all nine verdicts at once. It
// is separate from style::sans in Style.h, which holds the same face name as a QString, so a
// change to one does not reach the other.
constexpr const char *sans = "MS Sans Serif";

// Upper line of the heading on screens 4, 5 and 6. The heading is split by hand over two title
// labels, each with its own place: this half sits at top 0 and starts at left 240, or 248 on
// screen 5, and figureTitle2 follows at top 40. The two halves read as one sentence, so reword
// them together.
const char *const figureTitle1 = "Дорисуй в пустых";
// Lower line, at left 64 and top 40 on all three figure screens. It starts well left of the upper
// line, so a longer text has more width to run into here: on screen 4 that is 537 - 64 = 473
// units, against 537 - 240 = 297 for figureTitle1.
const char *const figureTitle2 = "клеточках нужные фигуры";
// One-line heading of screens 7, 8 and 9, at left 32 on each and at top 24, except on screen 9,
// where the top is 32. The backslashes only keep the inner quotes from ending the literal. The
// three signs are the ones that SignScreen's button steps through, so a sign added there needs a
// change here too.
const char *const signTitle = "Поставь знаки \">\", \"<\" или \"=\".";

// .jump names the jump buttons captioned 1 to 10 in that order, nullptr for the screen's own number.
// clang-format off
const FrameTable frames[10] = {
    {.number = 1,  .clientWidth = 385, .clientHeight = 289,
     .titles  = {{.name = "Label7", .left = 64,  .top = 24, .text = "Расшифруй слово"}},
     .verdict = {.name = "Label12",  .left = 200, .top = 184}, .verdictFace = century,
     .exit    = {.name = "BitBtn1",  .left = 320, .top = 256},
     .done    = {.name = "BitBtn2",  .left = 240, .top = 256},
     .restart = {.name = "BitBtn4",  .left = 128, .top = 256},
     .next    = {.name = "BitBtn3",  .left = 216, .top = 256}, .nextLeadsTo = 2,
     .jump = {nullptr, "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14"},
     .timerStoppedAtCreation = true},

    {.number = 2,  .clientWidth = 577, .clientHeight = 458,
     .titles  = {{.name = "Label7", .left = 256, .top = 0,  .text = "Расшифруй слова "},
                 {.name = "Label8", .left = 128, .top = 40, .text = "и прочти пословицу"}},
     .verdict = {.name = "Label33",  .left = 128, .top = 424}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 512, .top = 424},
     .done    = {.name = "BitBtn2",  .left = 440, .top = 424},
     .restart = {.name = "BitBtn4",  .left = 328, .top = 424},
     .next    = {.name = "BitBtn3",  .left = 416, .top = 424}, .nextLeadsTo = 3,
     .jump = {"BitBtn5", nullptr, "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14"}},

    {.number = 3,  .clientWidth = 550, .clientHeight = 369,
     .titles  = {{.name = "Label8", .left = 80,  .top = 24, .text = "Прочитай пословицу"}},
     .verdict = {.name = "Label33",  .left = 80,  .top = 334}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 483, .top = 336},
     .done    = {.name = "BitBtn2",  .left = 408, .top = 336},
     .restart = {.name = "BitBtn4",  .left = 296, .top = 336},
     .next    = {.name = "BitBtn3",  .left = 384, .top = 336}, .nextLeadsTo = 4,
     .jump = {"BitBtn5", "BitBtn6", nullptr, "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14"}},

    {.number = 4,  .clientWidth = 537, .clientHeight = 361,
     .titles  = {{.name = "Label8", .left = 240, .top = 0,  .text = figureTitle1},
                 {.name = "Label1", .left = 64,  .top = 40, .text = figureTitle2}},
     .verdict = {.name = "Label33",  .left = 328, .top = 199}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 472, .top = 328},
     .done    = {.name = "BitBtn10", .left = 400, .top = 328},
     .restart = {.name = "BitBtn12", .left = 288, .top = 328},
     .next    = {.name = "BitBtn11", .left = 376, .top = 328}, .nextLeadsTo = 5,
     .jump = {"BitBtn13", "BitBtn14", "BitBtn15", nullptr, "BitBtn17", "BitBtn18", "BitBtn19", "BitBtn20", "BitBtn21", "BitBtn22"},
     .restartStartsTimer = true, .rightAnswerClears = true},

    {.number = 5,  .clientWidth = 542, .clientHeight = 362,
     .titles  = {{.name = "Label8", .left = 248, .top = 0,  .text = figureTitle1},
                 {.name = "Label1", .left = 64,  .top = 40, .text = figureTitle2}},
     .verdict = {.name = "Label33",  .left = 328, .top = 199}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 472, .top = 328},
     .done    = {.name = "BitBtn11", .left = 400, .top = 328},
     .restart = {.name = "BitBtn13", .left = 288, .top = 328},
     .next    = {.name = "BitBtn12", .left = 376, .top = 328}, .nextLeadsTo = 6,
     .jump = {"BitBtn2", "BitBtn8", "BitBtn9", "BitBtn10", nullptr, "BitBtn15", "BitBtn16", "BitBtn17", "BitBtn18", "BitBtn19"},
     .restartStartsTimer = true},

    {.number = 6,  .clientWidth = 538, .clientHeight = 361,
     .titles  = {{.name = "Label8", .left = 240, .top = 0,  .text = figureTitle1},
                 {.name = "Label1", .left = 64,  .top = 40, .text = figureTitle2}},
     .verdict = {.name = "Label33",  .left = 328, .top = 199}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 472, .top = 328},
     .done    = {.name = "BitBtn11", .left = 400, .top = 328},
     .restart = {.name = "BitBtn13", .left = 288, .top = 328},
     .next    = {.name = "BitBtn12", .left = 376, .top = 328}, .nextLeadsTo = 7,
     .jump = {"BitBtn2", "BitBtn4", "BitBtn7", "BitBtn8", "BitBtn9", nullptr, "BitBtn14", "BitBtn15", "BitBtn16", "BitBtn17"},
     .restartStartsTimer = true},

    {.number = 7,  .clientWidth = 577, .clientHeight = 297,
     .titles  = {{.name = "Label8", .left = 32,  .top = 24, .text = signTitle}},
     .verdict = {.name = "Label33",  .left = 120, .top = 263}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 512, .top = 264},
     .done    = {.name = "BitBtn2",  .left = 440, .top = 264},
     .restart = {.name = "BitBtn4",  .left = 328, .top = 264},
     .next    = {.name = "BitBtn3",  .left = 416, .top = 264}, .nextLeadsTo = 8,
     .jump = {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", nullptr, "BitBtn13", "BitBtn14", "BitBtn15"},
     .restartStartsTimer = true},

    {.number = 8,  .clientWidth = 573, .clientHeight = 298,
     .titles  = {{.name = "Label8", .left = 32,  .top = 24, .text = signTitle}},
     .verdict = {.name = "Label33",  .left = 120, .top = 263}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 504, .top = 264},
     .done    = {.name = "BitBtn2",  .left = 432, .top = 264},
     .restart = {.name = "BitBtn4",  .left = 320, .top = 264},
     .next    = {.name = "BitBtn3",  .left = 408, .top = 264}, .nextLeadsTo = 9,
     .jump = {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", nullptr, "BitBtn14", "BitBtn15"},
     .restartStartsTimer = true},

    {.number = 9,  .clientWidth = 574, .clientHeight = 297,
     .titles  = {{.name = "Label8", .left = 32,  .top = 32, .text = signTitle}},
     .verdict = {.name = "Label33",  .left = 120, .top = 263}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 504, .top = 264},
     .done    = {.name = "BitBtn2",  .left = 432, .top = 264},
     .restart = {.name = "BitBtn4",  .left = 320, .top = 264},
     .next    = {.name = "BitBtn3",  .left = 408, .top = 264}, .nextLeadsTo = 10,
     .jump = {"BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13", nullptr, "BitBtn15"},
     .restartStartsTimer = true},

    {.number = 10, .clientWidth = 774, .clientHeight = 413,
     .titles  = {{.name = "Label7", .left = 224, .top = 24, .text = "Определи, что это?"}},
     .verdict = {.name = "Label33",  .left = 56,  .top = 375}, .verdictFace = sans,
     .exit    = {.name = "BitBtn1",  .left = 709, .top = 376},
     .done    = {.name = "BitBtn2",  .left = 632, .top = 376},
     .restart = {.name = "BitBtn4",  .left = 520, .top = 376}, // no Next
     .jump = {"BitBtn15", "BitBtn16", "BitBtn17", "BitBtn18", "BitBtn19", "BitBtn20", "BitBtn21", "BitBtn22", "BitBtn23", nullptr}},
};
// clang-format on

} // namespace

// Gives the row of one screen and relies on the rows standing in number order, since nothing is
// looked up by .number. The reference is to a constant with static storage, so a screen may hold
// it for life. Rows name their fields, which must stay in the order of their declaration to
// compile; a field left out takes its default, as .next and .nextLeadsTo do on screen 10. In each
// row Exit, Done and Restart share one top, and Restart stands 112 units left of Done: 240 - 112 =
// 128 on screen 1.
const FrameTable &frameOf(int screen) {
    // Screen numbers start at 1 and array indexes at 0, so frameOf(4) reads frames[3], whose
    // .number is 4. The caller must pass 1 to 10, because 0 or 11 would index outside the array. A
    // row put in the middle would shift the screens after it.
    return frames[screen - 1];
}

} // namespace workbook
