#pragma once
// Screen 4: complete a figure grid.
#include "workbook/FigureGridScreen.h"

namespace workbook {

class TForm4 : public FigureGridScreen {
    Q_OBJECT
public:
    explicit TForm4(Screens &screens);
};

} // namespace workbook
