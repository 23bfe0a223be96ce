#pragma once
// Screen 9: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm9 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm9(Screens &screens) : PendingScreen(frameOf(9), screens) {}
};

} // namespace workbook
