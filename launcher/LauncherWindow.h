#pragma once
// The launcher's one window: the six programs as large tiles, each with its picture and name, a switch
// that starts them large (for an interactive whiteboard), and Exit. A click, a tap, Space or Return on
// a tile starts its program; Tab and the arrow keys move between the tiles, the switch and Exit.
// The window starts nothing itself: it says which program to start, and how, through onStart.
#include "launcher/ProgramButton.h"
#include "ui/BitBtn.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"

#include <functional>
#include <vector>

namespace launcher {

// The window's size, frame left out, in layout pixels.
inline constexpr QSize windowSize{712, 588};

class LauncherWindow : public ui::Form {
    Q_OBJECT
public:
    LauncherWindow();

    // Runs when a tile is chosen: the program's name (workbook) and whether it is to start large.
    std::function<void(const QString &program, bool large)> onStart;

    void onProgramClick(int index);
    void onExitClick();

    ui::Label *title;
    std::vector<ProgramButton *> tiles; // in the order of programs
    ui::CheckBox *largeSwitch;
    // "Читать задания вслух": the programs started read aloud (--speak). Greyed out, with a note,
    // where no Russian voice can be heard.
    ui::CheckBox *speakSwitch;
    ui::BitBtn *exitButton;

protected:
    // The keys the focused tile, switch or Exit takes before the button itself: Return and Enter
    // press it as Space does; Up and Down move a row (Left and Right, as the buttons have them,
    // move along the row, and on from its end).
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The control the focus goes to from the focused one, a row up or down; none at the edge.
    QWidget *rowAbove(QWidget *from) const;
    QWidget *rowBelow(QWidget *from) const;
};

} // namespace launcher
