#pragma once
// Screen 6: its frame; the puzzle comes later.
#include "workbook/PendingScreen.h"

namespace workbook {

class TForm6 : public PendingScreen {
    Q_OBJECT
public:
    explicit TForm6(Screens &screens) : PendingScreen(frameOf(6), screens) {}
};

} // namespace workbook
