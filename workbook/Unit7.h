#pragma once
// Screen 7: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm7 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm7(Screens &screens) : PendingScreen(frameOf(7), screens) {}
};

} // namespace workbook
