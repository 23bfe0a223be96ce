#pragma once
// The six programs the launcher starts, in the order of its tiles: each by the name of its command
// (installed as informatika-<name>), the name it has in the menu and its picture.
#include <array>

namespace launcher {

struct Program {
    const char *name;    // workbook: the command informatika-workbook
    const char *title;   // as the menu names it
    const char *picture; // a resource: the program's icon
};

inline constexpr std::array<Program, 6> programs = {{
    {"workbook", "Рабочая тетрадь", ":/icons/workbook.svg"},
    {"crossword", "Кроссворд", ":/icons/crossword.svg"},
    {"wordmaker", "Пиши-читай", ":/icons/wordmaker.svg"},
    {"shipyard", "Кораблик", ":/icons/shipyard.svg"},
    {"devices", "Устройства компьютера", ":/icons/devices.svg"},
    {"journey", "В путешествие", ":/icons/journey.svg"},
}};

// The installed command of a program: informatika-workbook for workbook.
inline constexpr const char *commandPrefix = "informatika-";

} // namespace launcher
