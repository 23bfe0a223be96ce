#pragma once
// Screen 8: put the sign between two pictured quantities.
#include "workbook/SignScreen.h"

namespace workbook {

class TForm8 : public SignScreen {
    Q_OBJECT
public:
    explicit TForm8(Screens &screens);
};

} // namespace workbook
