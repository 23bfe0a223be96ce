/*
 * Describes the two crosswords as constant tables and runs them in one window, where the menu and
 * the two Check buttons drive everything. Both crosswords are built up front in the same client
 * area and start hidden, so the window opens with neither until the menu picks one. Switching just
 * changes which panel is visible, so letters and colours in the other are kept; clearing acts on
 * both.
 */
#include "crossword/CrosswordWindow.h"

#include "crossword/rules/Grids.h"
#include "ui/access/Announce.h"
#include "ui/access/FocusMark.h"

namespace crossword {

// clang-format off
const CrosswordTable crossword1Table = {
    .title = "Кроссворд №1", .panel = "crossword1", .rect = {56, 8, 553, 401},
    .color = ui::paleBlue, .showHints = false,
    .labelColor = ui::textColour, .digitColor = ui::textColour, .letterColor = ui::darkMagenta,
    .grid = &crossword1Grid,
    .questions = {
        {.left = 16,  .top = 32,  .caption = "1. Устройство ввода."},
        {.left = 16,  .top = 88,  .caption = "2. Множество, которое имеет общий "},
        {.left = 24,  .top = 104, .caption = "набор характеристик."},
        {.left = 8,   .top = 304, .caption = "3. Повторяющееся исполнение одних и тех же "},
        {.left = 24,  .top = 320, .caption = "команд алгоритма."},
        {.left = 8,   .top = 152, .caption = "4. Любой предмет, явление, процесс "},
        {.left = 24,  .top = 168, .caption = "или состояние, которое воспринимается"},
        {.left = 24,  .top = 184, .caption = "нашим сознанием как некое целое,"},
        {.left = 24,  .top = 200, .caption = "характеризуется признаками"},
        {.left = 24,  .top = 216, .caption = "и имеет имя."},
    },
    .buttonRect = {408, 296, 121, 41},
};

// Each caption here begins with a digit, so each is a whole clue on one line, unlike the first
// table's clues that run over several. With showHints on, a number tile also shows its clue as a
// tooltip.
const CrosswordTable crossword2Table = {
    .title = "Кроссворд №2", .panel = "crossword2", .rect = {56, 8, 552, 400},
    .color = ui::darkRed, .showHints = true,
    .labelColor = ui::white, .digitColor = ui::blue, .letterColor = ui::red,
    .grid = &crossword2Grid,
    .questions = {
        {.left = 240, .top = 64,  .caption = "1. Чёткое пошаговое описание действия."},
        {.left = 8,   .top = 320, .caption = "2. Стандартный алгоритм, который можно применить в разных ситуациях."},
        {.left = 8,   .top = 360, .caption = "3. Алгоритм действий объекта, описывающий, как выполняется действие."},
        {.left = 328, .top = 184, .caption = "4. Устройство вывода."},
    },
    .buttonRect = {352, 256, 105, 41},
};

// clang-format on

CrosswordWindow::CrosswordWindow()
    : ui::Window(QStringLiteral("crosswordWindow")), menu(new ui::MenuBar(this, QStringLiteral("menu"))),
      first(client(), crossword1Table, letterForms), second(client(), crossword2Table, letterForms) {
    setWindowTitle(QStringLiteral("Разгадай кроссворд"));
    setColor(ui::buttonFace);
    menu->addItem(QStringLiteral("crossword1Item"), QString::fromUtf8(crossword1Table.title),
                  [this] { onShowFirst(); });
    menu->addItem(QStringLiteral("crossword2Item"), QString::fromUtf8(crossword2Table.title),
                  [this] { onShowSecond(); });
    menu->addItem(QStringLiteral("clearItem"), QStringLiteral("Очистка"), [this] { onClear(); });
    menu->addItem(QStringLiteral("exitItem"), QStringLiteral("Выход"), [this] { onExit(); });
    setOuterGeometry(windowPlace.x(), windowPlace.y(), windowOuterSize.width(), windowOuterSize.height());
    first.checkButton()->onClick = [this] { onCheckFirst(); };
    second.checkButton()->onClick = [this] { onCheckSecond(); };
    setFirstFocus(menu); // the first thing to act on: choosing a crossword
}

namespace {

// Chosen by the keys (never by the mouse, whose play keeps the cells without a caret), the
// crossword takes the focus to its first cell.
void enter(const Crossword &c) {
    // With the mouse in use the focus is left where it is.
    if (ui::keysInUse())
        c.firstCell()->setFocus(Qt::TabFocusReason);
}

// What a check found, said to a screen reader: the screen shows it only as purple squares.
QString checkResult(int wrong) {
    // Zero is the all-correct case; 3 wrong cells give "Неверных клеток: 3".
    return wrong ? QStringLiteral("Неверных клеток: %1").arg(wrong) : QStringLiteral("Все клетки верны");
}

} // namespace

// The focus is set last: the cell must be visible to take it at once, and Qt moves the focus on by
// itself when the panel that holds it is hidden. Choosing the crossword already shown changes none
// of its letters or colours.
void CrosswordWindow::onShowFirst() {
    first.show();
    second.hide();
    enter(first);
}

void CrosswordWindow::onShowSecond() {
    second.show();
    first.hide();
    enter(second);
}

// Both crosswords are cleared, the hidden one too, and whichever is on the screen stays there.
// Both loops are needed: uncolour() leaves the letters, and empty() leaves the purple squares.
void CrosswordWindow::onClear() {
    for (Crossword *c : {&first, &second})
        c->uncolour();
    for (Crossword *c : {&first, &second})
        c->empty();
}

void CrosswordWindow::onExit() {
    closeByProgram();
}

// check() runs first, as the argument, so the wrong cells are already purple when their count is
// announced.
void CrosswordWindow::onCheckFirst() {
    ui::announce(this, checkResult(first.check()));
}

void CrosswordWindow::onCheckSecond() {
    ui::announce(this, checkResult(second.check()));
}

} // namespace crossword
