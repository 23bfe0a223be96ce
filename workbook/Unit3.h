#pragma once
// Screen 3: assemble a proverb from a 3 x 5 grid of word tiles by coordinates.
#include "workbook/CipherScreen.h"

namespace workbook {

class TForm3 : public CipherScreen {
    Q_OBJECT
public:
    explicit TForm3(Screens &screens);
};

} // namespace workbook
