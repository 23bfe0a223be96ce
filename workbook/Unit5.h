#pragma once
// Screen 5: complete a figure grid.
#include "workbook/FigureGridScreen.h"

namespace workbook {

class TForm5 : public FigureGridScreen {
    Q_OBJECT
public:
    explicit TForm5(Screens &screens);
};

} // namespace workbook
