#pragma once
// Screen 6: complete a figure grid.
#include "workbook/FigureGridScreen.h"

namespace workbook {

class TForm6 : public FigureGridScreen {
    Q_OBJECT
public:
    explicit TForm6(Screens &screens);
};

} // namespace workbook
