#pragma once
// A screen whose puzzle is still to come: its frame only. Done always finds it wrong.
#include "workbook/ExerciseScreen.h"

namespace workbook {

class PendingScreen : public ExerciseScreen {
    Q_OBJECT
public:
    using ExerciseScreen::ExerciseScreen;

protected:
    bool answerIsRight() const override { return false; }
    void clearAnswer() override {}
};

} // namespace workbook
