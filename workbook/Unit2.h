#pragma once
// Screen 2: decode a three-word proverb from a 5 x 5 letter grid.
#include "workbook/CipherScreen.h"

namespace workbook {

class TForm2 : public CipherScreen {
    Q_OBJECT
public:
    explicit TForm2(Screens &screens);
};

} // namespace workbook
