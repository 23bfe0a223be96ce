#pragma once
// The comparison-sign kind of screen: a wide picture of two framed groups with a child holding a
// blank board, and on the board a sign button. A click shows the next sign, ">", "<", "=", ">" ...;
// Done finds it right when the button shows the sign that compares the two groups' counts.
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Panel.h"
#include "workbook/ChoiceButton.h"
#include "workbook/ExerciseScreen.h"
#include "workbook/rules/Choices.h"

#include <vector>

namespace workbook {

// One thing in a group of the picture: what it is, and where it lies in the picture.
struct Thing {
    const char *name; // UTF-8: "машина"
    ui::Rect rect;
};

struct SignTable {
    ui::Rect panel;      // the page (Panel `page`), in the client area
    QSize image;         // the picture (Image `picture`) at 0,0 in the page
    const char *picture; // drawn unscaled and clipped, at its own size
    QSize pictureSize;
    ui::Rect button;      // the sign button (`signButton`), in the page
    const char *describe; // what the picture shows, for assistive technology (never how many)
    std::vector<Thing> leftGroup, rightGroup; // each thing of the group, row by row
};

// The tables of screens 7 to 9.
const SignTable &signTable(int screen);

class SignScreen : public ExerciseScreen {
    Q_OBJECT
public:
    SignScreen(const FrameTable &frame, const SignTable &table, const Screens &screens);

    void onSignClick(); // one sign step
    int choiceCursor() const { return answer_.cursor(0); }

protected:
    void makePuzzle() override;
    bool answerIsRight() const override;
    void clearAnswer() override;

private:
    const SignTable &table_;
    Choices answer_; // the one sign
    ChoiceButton sign_;
};

} // namespace workbook
