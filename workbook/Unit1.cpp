#include "workbook/Unit1.h"

namespace workbook {

namespace {
// clang-format off
const CipherTable grid = {
    3, 3,
    {"У", "О", "Т",
     "В", "С", "К",
     "Л", "Б", "И"},
    24, 88, 41, 41, 40, 40,
    {{"Label1", 40, 208}, {"Label3", 80, 208}, {"Label5", 120, 208}},
    {{"Label2", 6, 176}, {"Label4", 8, 136}, {"Label6", 8, 96}},
    {{"Edit1", 173, 132, "Label8", 160, 96, "(1,2)", 4},
     {"Edit2", 228, 132, "Label9", 216, 96, "(2,3)", 2},
     {"Edit3", 283, 132, "Label11", 272, 96, "(1,1)", 7},
     {"Edit4", 339, 132, "Label10", 328, 96, "(3,2)", 6}},
    25, CipherTable::Rule::Letter,
};
// clang-format on
} // namespace

TForm1::TForm1(Screens &screens) : CipherScreen(frameOf(1), grid, screens) {}

} // namespace workbook
