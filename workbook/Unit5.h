#pragma once
// Screen 5: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm5 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm5(Screens &screens) : PendingScreen(frameOf(5), screens) {}
};

} // namespace workbook
