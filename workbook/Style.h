#pragma once
// The workbook's house style: fonts of its titles, buttons, tiles, cells and labels.
#include "ui/look/Fonts.h"

namespace workbook::style {

using ui::bold;

inline const QString comic = QStringLiteral("Comic Sans MS");
inline const QString sans = QStringLiteral("MS Sans Serif");

inline const ui::Font title = bold(comic, 32, ui::darkCyan);
inline const ui::Font exitButton = bold(comic, 19, ui::darkGreen);
inline const ui::Font doneButton = bold(comic, 19, ui::blue);
inline const ui::Font restartButton = bold(comic, 16, ui::darkBlue); // Restart and Next
inline const ui::Font jump = bold(sans, 13, ui::textColour);
inline const ui::Font verdict = bold(sans, 24, ui::darkMagenta);
inline const ui::Font tile = bold(comic, 24, ui::red);
inline const ui::Font cell = bold(comic, 21, ui::darkBlue);
inline const ui::Font gridLabel = bold(sans, 24, ui::textColour); // grid numbers and clues
inline const ui::Font window{sans, 11, ui::textColour};

} // namespace workbook::style
