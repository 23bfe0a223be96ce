#include "workbook/Unit3.h"

namespace workbook {

namespace {
// Труд человека кормит, а лень портит; the other nine tiles are decoys.
// clang-format off
const CipherTable grid = {
    3, 5,
    {"Терпенье", "До",      "Всё",
     "Не",       "Труд",    "А",
     "Кормит",   "И",       "Перетрут",
     "Добра",    "Доводит", "Человека",
     "Лень",     "Но",      "Портит"},
    24, 80, 113, 41, 112, 40,
    {{"Label1", 72, 276}, {"Label3", 184, 276}, {"Label5", 296, 276}},
    {{"Label2", 6, 248}, {"Label4", 8, 208}, {"Label6", 8, 168}, {"Label11", 8, 128}, {"Label12", 8, 88}},
    {{"Edit1", 433, 70, "Label19", 376, 72, "(2,4)", 5},
     {"Edit2", 433, 113, "Label20", 376, 120, "(3,2)", 12},
     {"Edit3", 433, 158, "Label22", 376, 160, "(1,3)", 7},
     {"Edit4", 433, 203, "Label21", 376, 208, "(3,4)", 6},
     {"Edit5", 433, 247, "Label23", 376, 248, "(1,1)", 13},
     {"Edit6", 433, 292, "Label7", 376, 288, "(3,1)", 15}},
    113, CipherTable::Rule::Word,
};
// clang-format on
} // namespace

TForm3::TForm3(Screens &screens) : CipherScreen(frameOf(3), grid, screens) {}

} // namespace workbook
