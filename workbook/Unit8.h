#pragma once
// Screen 8: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm8 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm8(Screens &screens) : PendingScreen(frameOf(8), screens) {}
};

} // namespace workbook
