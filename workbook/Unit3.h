#pragma once
// Screen 3: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm3 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm3(Screens &screens) : PendingScreen(frameOf(3), screens) {}
};

} // namespace workbook
