#pragma once
// Screen 4: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm4 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm4(Screens &screens) : PendingScreen(frameOf(4), screens) {}
};

} // namespace workbook
