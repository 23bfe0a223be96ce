#pragma once
// Screen 7: put the sign between two pictured quantities.
#include "workbook/SignScreen.h"

namespace workbook {

class TForm7 : public SignScreen {
    Q_OBJECT
public:
    explicit TForm7(Screens &screens);
};

} // namespace workbook
