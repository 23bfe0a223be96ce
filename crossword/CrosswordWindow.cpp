#include "crossword/CrosswordWindow.h"

#include "ui/Announce.h"
#include "ui/FocusMark.h"

namespace crossword {

namespace {

using enum Direction;

// clang-format off
const CrosswordTable crossword1 = {
    .title = "Кроссворд №1", .panel = "crossword1", .rect = {56, 8, 553, 401},
    .color = ui::clGradientActiveCaption, .showHints = false,
    .labelColor = ui::clWindowText, .digitColor = ui::clWindowText, .letterColor = ui::clPurple,
    .words = {
        {.number = 1, .direction = Down,   .tileLeft = 352, .tileTop = 40,  .answer = "КЛАВИАТУРА", .cells = {3, 4, 5, 6, 11, 12, 13, 14, 15, 16}},
        {.number = 2, .direction = Across, .tileLeft = 320, .tileTop = 72,  .answer = "КЛАСС",      .cells = {3, 10, 9, 8, 7}},
        {.number = 3, .direction = Across, .tileLeft = 288, .tileTop = 200, .answer = "ЦИКЛ",       .cells = {20, 11, 17, 21}},
        {.number = 4, .direction = Across, .tileLeft = 160, .tileTop = 264, .answer = "ОБЪЕКТ",     .cells = {1, 2, 18, 19, 22, 13}},
    },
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
    .extras = {}, .buttonRect = {408, 296, 121, 41},
};

const CrosswordTable crossword2 = {
    .title = "Кроссворд №2", .panel = "crossword2", .rect = {56, 8, 552, 400},
    .color = ui::clMaroon, .showHints = true,
    .labelColor = ui::clWhite, .digitColor = ui::clBlue, .letterColor = ui::clRed,
    .words = {
        {.number = 1, .direction = Down,   .tileLeft = 152, .tileTop = 24,
             .hint = "1. Чёткое пошаговое описание действия.",
             .answer = "АЛГОРИТМ", .cells = {5, 13, 11, 9, 8, 22, 21, 23}},
        {.number = 2, .direction = Across, .tileLeft = 24,  .tileTop = 88,
             .hint = "2. Стандартный алгоритм, который можно применить в разных ситуациях.",
             .answer = "ШАБЛОН", .cells = {1, 2, 4, 13, 3, 6}},
        {.number = 3, .direction = Across, .tileLeft = 24,  .tileTop = 152,
             .hint = "3. Алгоритм действий объекта, описывающий, как выполняется действие.",
             .answer = "МЕТОД", .cells = {12, 15, 14, 9, 10}},
        {.number = 4, .direction = Across, .tileLeft = 24,  .tileTop = 216,
             .hint = "4. Устройство вывода.",
             .answer = "МОНИТОР", .cells = {18, 19, 7, 22, 17, 16, 20}},
    },
    .questions = {
        {.left = 240, .top = 64,  .caption = "1. Чёткое пошаговое описание действия."},
        {.left = 8,   .top = 320, .caption = "2. Стандартный алгоритм, который можно применить в разных ситуациях."},
        {.left = 8,   .top = 360, .caption = "3. Алгоритм действий объекта, описывающий, как выполняется действие."},
        {.left = 328, .top = 184, .caption = "4. Устройство вывода."},
    },
    // The last cell of МОНИТОР also takes the Latin "r".
    .extras = {{.cell = 20, .form = "r"}}, .buttonRect = {352, 256, 105, 41},
};

// Every letter of both crosswords: upper- and lower-case Cyrillic, and the Latin look-alikes of the
// letters that have them.
const std::vector<LetterForms> letters = {
    {.letter = u'А', .forms = {"а", "А", "a", "A"}},
    {.letter = u'Б', .forms = {"б", "Б"}},
    {.letter = u'В', .forms = {"в", "В", "b", "B"}},
    {.letter = u'Г', .forms = {"г", "Г"}},
    {.letter = u'Д', .forms = {"д", "Д"}},
    {.letter = u'Е', .forms = {"е", "Е", "e", "E"}},
    {.letter = u'И', .forms = {"и", "И", "n", "N"}},
    {.letter = u'К', .forms = {"к", "К", "k", "K"}},
    {.letter = u'Л', .forms = {"л", "Л"}},
    {.letter = u'М', .forms = {"м", "М", "m", "M"}},
    {.letter = u'Н', .forms = {"н", "Н", "h", "H"}},
    {.letter = u'О', .forms = {"о", "О", "o", "O"}},
    {.letter = u'Р', .forms = {"р", "Р", "p", "P"}},
    {.letter = u'С', .forms = {"с", "С", "c", "C"}},
    {.letter = u'Т', .forms = {"т", "Т", "t", "T"}},
    {.letter = u'У', .forms = {"у", "У", "y", "Y"}},
    {.letter = u'Ц', .forms = {"ц", "Ц"}},
    {.letter = u'Ш', .forms = {"ш", "Ш"}},
    {.letter = u'Ъ', .forms = {"ъ", "Ъ"}},
};

// clang-format on

} // namespace

CrosswordWindow::CrosswordWindow()
    : ui::Form(QStringLiteral("crosswordWindow")), menu(new ui::MainMenu(this, QStringLiteral("menu"))),
      first(client(), crossword1, letters), second(client(), crossword2, letters) {
    setWindowTitle(QStringLiteral("Разгадай кроссворд"));
    setColor(ui::clBtnFace);
    menu->addItem(QStringLiteral("crossword1Item"), QStringLiteral("Кроссворд №1"),
                  [this] { onShowFirst(); });
    menu->addItem(QStringLiteral("crossword2Item"), QStringLiteral("Кроссворд №2"),
                  [this] { onShowSecond(); });
    menu->addItem(QStringLiteral("clearItem"), QStringLiteral("Очистка"), [this] { onClear(); });
    menu->addItem(QStringLiteral("exitItem"), QStringLiteral("Выход"), [this] { onExit(); });
    setDesignedGeometry(179, 168, 696, 475); // at 179,168 on the screen, 696 x 475 with its frame
    first.checkButton()->onClick = [this] { onCheckFirst(); };
    second.checkButton()->onClick = [this] { onCheckSecond(); };
    setFirstFocus(menu); // the first thing to act on: choosing a crossword
}

namespace {

// Chosen by the keys (never by the mouse, whose play keeps the cells without a caret), the
// crossword takes the focus to its first cell.
void enter(const Crossword &c) {
    if (ui::keysInUse())
        c.firstCell()->setFocus(Qt::TabFocusReason);
}

// What a check found, said to a screen reader: the screen shows it only as purple squares.
QString checkResult(int wrong) {
    return wrong ? QStringLiteral("Неверных клеток: %1").arg(wrong) : QStringLiteral("Все клетки верны");
}

} // namespace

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

void CrosswordWindow::onClear() {
    for (Crossword *c : {&first, &second})
        c->uncolour();
    for (Crossword *c : {&first, &second})
        c->empty();
}

void CrosswordWindow::onExit() {
    closeForm();
}

void CrosswordWindow::onCheckFirst() {
    ui::announce(this, checkResult(first.check()));
}

void CrosswordWindow::onCheckSecond() {
    ui::announce(this, checkResult(second.check()));
}

} // namespace crossword
