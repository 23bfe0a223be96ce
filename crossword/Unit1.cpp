/*
 * Holds the word lists, clues and accepted letters of two crosswords as constant tables and builds
 * the window that shows them. The constructor hands each table to a Crossword member, together
 * with the one letter list and the one list of extra forms that both share. From then on the
 * window only forwards: menu items show, clear or close, and each Check button goes to its own
 * crossword. The handlers keep no state of their own; what is shown, typed or coloured is left to
 * the two Crossword objects.
 */
#include "crossword/Unit1.h"

namespace crossword {

namespace {

using enum Direction;

// clang-format off
const CrosswordTable crossword1 = {
    "Кроссворд №1", "Panel1", {56, 8, 553, 401}, ui::clGradientActiveCaption, false,
    ui::clWindowText, ui::clWindowText, ui::clPurple,
    {{1, Down,   "Panel7",  352,  40, nullptr, "КЛАВИАТУРА", {26, 27, 28, 29, 35, 36, 37, 38, 39, 40}},
     {2, Across, "Panel9",  320,  72, nullptr, "КЛАСС",      {26, 34, 33, 32, 31}},
     {3, Across, "Panel8",  288, 200, nullptr, "ЦИКЛ",       {44, 35, 41, 45}},
     {4, Across, "Panel10", 160, 264, nullptr, "ОБЪЕКТ",     {24, 25, 42, 43, 46, 37}}},
    {{"Label5",  16,  32, "1. Устройство ввода."},
     {"Label6",  16,  88, "2.Множество, которое имеет общий "},
     {"Label14", 24, 104, "набор характеристик."},
     {"Label7",   8, 304, "3. Повторяющееся исполнение одних и тех же "},
     {"Label13", 24, 320, "команд алгоритма."},
     {"Label8",   8, 152, "4. Любой предмет, явление, процесс "},
     {"Label9",  24, 168, "или состояние, которое воспринимается"},
     {"Label10", 24, 184, "нашим сознанием как некое целое,"},
     {"Label11", 24, 200, "характеризуется признаками"},
     {"Label12", 24, 216, "и имеет имя."}},
    "Button2", {408, 296, 121, 41},
};

// A number that stands in two words marks the cell where they cross, and both words must have the
// same letter there: 13 is the Л of АЛГОРИТМ and ШАБЛОН, 9 the О shared with МЕТОД, 22 the И
// shared with МОНИТОР. The positions must agree as well. They fit 32 pixels per letter after a
// lead of 32: the fourth letter of ШАБЛОН lies at 24 + 32 + 3 * 32 = 152, the left edge of word 1.
// No number is used in both tables, so an extra form for cell 20 concerns this crossword alone.
const CrosswordTable crossword2 = {
    "Кроссворд №2", "Panel2", {56, 8, 552, 400}, ui::clMaroon, true,
    ui::clWhite, ui::clBlue, ui::clRed,
    {{1, Down,   "Panel3", 152,  24, "1. Четкое пошаговое описние действия.",
      "АЛГОРИТМ", {5, 13, 11, 9, 8, 22, 21, 23}},
     {2, Across, "Panel4",  24,  88, "2. Стандартный алгоритм, который можно применить в разных ситуациях.",
      "ШАБЛОН",   {1, 2, 4, 13, 3, 6}},
     {3, Across, "Panel5",  24, 152, "3. Алгоритмы действий объектов, описывающих как сделано действие.",
      "МЕТОД",    {12, 15, 14, 9, 10}},
     {4, Across, "Panel6",  24, 216, "4. Устройство вывода.",
      "МОНИТОР",  {18, 19, 7, 22, 17, 16, 20}}},
    {{"Label1", 240,  64, "1. Четкое пошаговое описание действия."},
     {"Label2",   8, 320, "2. Стандартный алгоритм, который можно применить в разных ситуациях."},
     {"Label3",   8, 360, "3. Алгоритмы действий объектов,описывающие как сделано действие."},
     {"Label4", 328, 184, "4. Устройство вывода."}},
    "Button1", {352, 256, 105, 41},
};

// Every letter of both crosswords: upper- and lower-case Cyrillic, and the Latin look-alikes of the
// letters that have them.
const std::vector<LetterForms> letters = {
    {u'А', {"а", "А", "a", "A"}},
    {u'Б', {"б", "Б"}},
    {u'В', {"в", "В", "b", "B"}},
    {u'Г', {"г", "Г"}},
    {u'Д', {"д", "Д"}},
    {u'Е', {"е", "Е", "e", "E"}},
    {u'И', {"и", "И", "n", "N"}},
    {u'К', {"к", "К", "k", "K"}},
    {u'Л', {"л", "Л"}},
    {u'М', {"м", "М", "m", "M"}},
    {u'Н', {"н", "Н", "h", "H"}},
    {u'О', {"о", "О", "o", "O"}},
    {u'Р', {"р", "Р", "p", "P"}},
    {u'С', {"с", "С", "c", "C"}},
    {u'Т', {"т", "Т", "t", "T"}},
    {u'У', {"у", "У", "y", "Y"}},
    {u'Ц', {"ц", "Ц"}},
    {u'Ш', {"ш", "Ш"}},
    {u'Ъ', {"ъ", "Ъ"}},
};

// The last cell of МОНИТОР also takes the Latin "r".
const std::vector<ExtraForm> extras = {{20, "r"}};
// clang-format on

} // namespace

// The base form comes first because client() is called on it to give both crosswords their
// container. The members are then built in the order the class declares them, which the list here
// follows.
TForm1::TForm1()
    : ui::Form(QStringLiteral("Form1")), MainMenu1(new ui::MainMenu(this, QStringLiteral("MainMenu1"))),
      One(client(), crossword1, letters, extras), Two(client(), crossword2, letters, extras) {
    setWindowTitle(QStringLiteral("Разгадай кроссворд"));
    setColor(ui::clBtnFace);
    // The actions call members through this, so they hold good only as long as the window lives.
    MainMenu1->addItem(QStringLiteral("r11"), QStringLiteral("Кроссворд №1"), [this] { r11Click(); });
    MainMenu1->addItem(QStringLiteral("N21"), QStringLiteral("Кроссворд №2"), [this] { N21Click(); });
    MainMenu1->addItem(QStringLiteral("N2"), QStringLiteral("Очистка"), [this] { N2Click(); });
    MainMenu1->addItem(QStringLiteral("N1"), QStringLiteral("Выход"), [this] { N1Click(); });
    // The size counts the window's frame: 696 by 475 is 8 wider and 27 higher than largestWindow,
    // so the two have to change together.
    setDesignedGeometry(179, 168, 696, 475);
    // The numbers run crosswise: crossword 1 has the button named Button2, and crossword 2 has
    // Button1. Pairing them by number would check the wrong crossword.
    One.checkButton()->onClick = [this] { Button2Click(); };
    Two.checkButton()->onClick = [this] { Button1Click(); };
}

// Shows one and hides the other without asking what was visible, so it works from the start, when
// both are hidden, and choosing the same crossword again leaves it shown.
void TForm1::r11Click() {
    One.show();
    Two.hide();
}

void TForm1::N21Click() {
    Two.show();
    One.hide();
}

// Clears both crosswords, the hidden one too, and leaves the choice of the visible one as it was.
void TForm1::N2Click() {
    for (Crossword *c : {&One, &Two})
        c->uncolour();
    // A second loop, so that both crosswords have lost their colours before either is emptied.
    for (Crossword *c : {&One, &Two})
        c->empty();
}

void TForm1::N1Click() {
    closeForm();
}

void TForm1::Button2Click() {
    One.check();
}

void TForm1::Button1Click() {
    Two.check();
}

} // namespace crossword
