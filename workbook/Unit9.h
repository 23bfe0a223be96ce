#pragma once
// Screen 9: put the sign between two pictured quantities.
#include "workbook/SignScreen.h"

namespace workbook {

class TForm9 : public SignScreen {
    Q_OBJECT
public:
    explicit TForm9(Screens &screens);
};

} // namespace workbook
