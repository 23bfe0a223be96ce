#include "crossword/rules/Grids.h"

namespace crossword {

using enum Direction;

// A cell's number is its place in Tab order, which follows neither the words nor the rows (crossword
// 1 begins at ОБЪЕКТ's О): the order the crosswords have always had, kept for the children who know it.

// clang-format off
const Grid crossword1Grid = {
    .words = {
        {.number = 1, .direction = Down,   .tile = {352, 40},  .answer = "КЛАВИАТУРА", .cells = {3, 4, 5, 6, 11, 12, 13, 14, 15, 16}},
        {.number = 2, .direction = Across, .tile = {320, 72},  .answer = "КЛАСС",      .cells = {3, 10, 9, 8, 7}},
        {.number = 3, .direction = Across, .tile = {288, 200}, .answer = "ЦИКЛ",       .cells = {20, 11, 17, 21}},
        {.number = 4, .direction = Across, .tile = {160, 264}, .answer = "ОБЪЕКТ",     .cells = {1, 2, 18, 19, 22, 13}},
    },
    .extras = {},
};

const Grid crossword2Grid = {
    .words = {
        {.number = 1, .direction = Down,   .tile = {152, 24},  .answer = "АЛГОРИТМ", .cells = {5, 13, 11, 9, 8, 22, 21, 23}},
        {.number = 2, .direction = Across, .tile = {24, 88},   .answer = "ШАБЛОН",   .cells = {1, 2, 4, 13, 3, 6}},
        {.number = 3, .direction = Across, .tile = {24, 152},  .answer = "МЕТОД",    .cells = {12, 15, 14, 9, 10}},
        {.number = 4, .direction = Across, .tile = {24, 216},  .answer = "МОНИТОР",  .cells = {18, 19, 7, 22, 17, 16, 20}},
    },
    // The last cell of МОНИТОР also takes the Latin "r".
    .extras = {{.cell = 20, .form = "r"}},
};

// Every letter of both crosswords: upper- and lower-case Cyrillic, and the Latin look-alikes of the
// letters that have them.
const std::vector<LetterForms> letterForms = {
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

} // namespace crossword
