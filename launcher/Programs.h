#pragma once
// The six programs the launcher starts, in the order of its tiles: each by the name of its command
// (installed as informatika-<name>), the name it has in the menu, its picture and its name on the
// desktop (of its desktop entry, and on the session bus while it runs).
#include <array>

namespace launcher {

struct Program {
    const char *name;    // workbook: the command informatika-workbook
    const char *title;   // as the menu names it
    const char *picture; // a resource: the program's icon
    const char *appId;   // ru.informatika.Workbook
};

inline constexpr std::array<Program, 6> programs = {{
    {"workbook", "Рабочая тетрадь", ":/icons/workbook.svg", "ru.informatika.Workbook"},
    {"crossword", "Кроссворд", ":/icons/crossword.svg", "ru.informatika.Crossword"},
    {"wordmaker", "Пиши-читай", ":/icons/wordmaker.svg", "ru.informatika.Wordmaker"},
    {"shipyard", "Кораблик", ":/icons/shipyard.svg", "ru.informatika.Shipyard"},
    {"devices", "Устройства компьютера", ":/icons/devices.svg", "ru.informatika.Devices"},
    {"journey", "В путешествие", ":/icons/journey.svg", "ru.informatika.Journey"},
}};

// The installed command of a program: informatika-workbook for workbook.
inline constexpr const char *commandPrefix = "informatika-";

// The launcher's own name on the desktop.
inline constexpr const char *launcherId = "ru.informatika.Launcher";

} // namespace launcher
