#pragma once
// The workbook's windows: the ten exercise screens, each of its kind and made from its tables,
// created in order, screen 1 first: it is the main window.
// Screens 2 to 10 make their controls when first shown (ExerciseScreen.h).
#include "workbook/ExerciseScreen.h"

#include <memory>

namespace workbook {

// The program's largest window, for fitting the windows to the screen: screen 10's width (774) and
// screen 2's height (458).
inline constexpr QSize largestWindow{774, 458};

struct Workbook {
    Workbook();
    ~Workbook();

    ExerciseScreen &screen(int n) const { return screens.screen(n); }

    // Screens 1 to 3 decode by coordinates (CipherScreen), 4 to 6 complete figure grids
    // (FigureGridScreen), 7 to 9 compare quantities (SignScreen), 10 sorts clothes (ClothingScreen).
    Screens screens;
};

} // namespace workbook
