#include "workbook/Workbook.h"

#include "workbook/CipherScreen.h"
#include "workbook/ClothingScreen.h"
#include "workbook/FigureGridScreen.h"
#include "workbook/SignScreen.h"

namespace workbook {

Workbook::Workbook() {
    for (int n = 1; n <= 3; ++n)
        screens[n - 1] = std::make_unique<CipherScreen>(frameOf(n), cipherTable(n), screens);
    for (int n = 4; n <= 6; ++n)
        screens[n - 1] = std::make_unique<FigureGridScreen>(frameOf(n), figureGridTable(n), screens);
    for (int n = 7; n <= 9; ++n)
        screens[n - 1] = std::make_unique<SignScreen>(frameOf(n), signTable(n), screens);
    screens[9] = std::make_unique<ClothingScreen>(screens);
    // The main window is shown at once; the other screens make their controls when the child opens them.
    screen(1).ensureControls();
}

// Screen 10 goes first ... screen 1, the main window, last.
Workbook::~Workbook() = default;

} // namespace workbook
