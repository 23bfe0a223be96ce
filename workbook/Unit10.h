#pragma once
// Screen 10: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm10 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm10(Screens &screens) : PendingScreen(frameOf(10), screens) {}
};

} // namespace workbook
