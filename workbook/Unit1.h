#pragma once
// Screen 1: decode one word from a 3 x 3 letter grid.
#include "workbook/CipherScreen.h"

namespace workbook {

class TForm1 : public CipherScreen {
    Q_OBJECT
public:
    explicit TForm1(Screens &screens);
};

} // namespace workbook
