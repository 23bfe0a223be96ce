#pragma once
// The launcher's window: the six programs as large tiles, each with its picture and name, a switch
// that starts them large (for an interactive whiteboard), one that starts them in high contrast,
// Exit, and «Учителю», which opens the teacher's guide. A click, a tap, Space or Return on a tile
// starts its program; Tab and the arrow keys move between the tiles, the switches, Exit and
// «Учителю». The window starts nothing itself: it says which program to start, and how, through
// onStart, and that the switch «Крупно» turned, through onLargeChanged.
#include "launcher/ProgramButton.h"
#include "launcher/Starts.h"
#include "launcher/Table.h"
#include "launcher/TeacherGuide.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace launcher {

class LauncherWindow : public ui::Window {
    Q_OBJECT
public:
    LauncherWindow();

    // Runs when a tile is chosen: the program's name (workbook) and the options it is to start with,
    // as the switches have them ("--large", "--contrast", "--speak"). The tile then stays pressed, and the
    // pointer busy, until the program's window is up (or for startWaitMs at most).
    std::function<void(const QString &program, const QStringList &options)> onStart;
    static constexpr int startWaitMs = 10000;
    // Runs when the child turns the switch «Крупно»: whether it is on.
    std::function<void(bool large)> onLargeChanged;

    void onProgramClick(int index);
    void onExitClick();
    void onTeacherClick();

    // Whether the program of that tile is starting (its tile pressed, the pointer busy).
    bool isStarting(int index) const { return starts_.starting(index); }
    // How the switches stand; set, they show it (the window made again at another size keeps them).
    const Switches &switches() const { return switches_; }
    void setSwitches(const Switches &switches);

    ui::Label *title;
    std::vector<ProgramButton *> tiles; // in the order of programs
    ui::CheckBox *largeSwitch;
    ui::CheckBox *contrastSwitch;
    // "Читать задания вслух": the programs started read aloud (--speak). Greyed out, with a note,
    // where no Russian voice can be heard.
    ui::CheckBox *speakSwitch;
    ui::GlyphButton *exitButton;
    ui::GlyphButton *teacherButton;
    std::unique_ptr<TeacherGuide> guide; // made when first opened

private:
    void bindKeys();
    void showStarting(int index);

    Switches switches_;
    Starts starts_;
};

} // namespace launcher
