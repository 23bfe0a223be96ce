#pragma once
// The workbook's house style: fonts of its titles, buttons, tiles, cells and labels.
#include "ui/Fonts.h"

namespace workbook::style {

using ui::bold;

inline const QString comic = QStringLiteral("Comic Sans MS");
inline const QString sans = QStringLiteral("MS Sans Serif");

inline const ui::Font title = bold(comic, 32, ui::clTeal);
inline const ui::Font exitButton = bold(comic, 19, ui::clGreen);
inline const ui::Font doneButton = bold(comic, 19, ui::clBlue);
inline const ui::Font restartButton = bold(comic, 16, ui::clNavy); // Restart and Next
inline const ui::Font jump = bold(sans, 13, ui::clWindowText);
inline const ui::Font verdict = bold(sans, 24, ui::clPurple);
inline const ui::Font tile = bold(comic, 24, ui::clRed);
inline const ui::Font cell = bold(comic, 21, ui::clNavy);
inline const ui::Font gridLabel = bold(sans, 24, ui::clWindowText); // grid numbers and clues
inline const ui::Font window{sans, 11, ui::clWindowText};

} // namespace workbook::style
