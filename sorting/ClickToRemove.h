#pragma once
// The click-to-remove screen: one main window with a title, an instruction, pictures and an Exit
// button. An odd picture vanishes on its click; a fitting one has no click reaction (it swallows its
// click). The only state is which odd pictures are still visible.
//
// Without a mouse: the pictures are one group of the keyboard (the arrows among them, Space or Return
// as a click), then Exit; the focus starts on the first picture. To assistive technology every
// picture is a button to press, named by what it shows, so that nothing tells the odd ones apart.
#include "ui/BitBtn.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <vector>

namespace sorting {

struct Text {
    ui::Rect rect; // width and height count only where the label is not sized to its text
    const char *text;
    ui::Font font;
};

struct Picture {
    enum class Role { Fitting, Odd };
    const char *name; // the control's, by what the picture shows
    ui::Rect rect;
    const char *path;        // a resource, drawn stretched to rect
    const char *description; // what a screen reader says of it
    Role role;
};

struct ScreenTable {
    const char *name; // what a screen reader calls the window (its title bar reads "Form1")
    int left, top, outerWidth, outerHeight; // the window on the screen, frame included
    QColor color;
    Text title;
    bool titleAcrossWindow; // the title keeps the rectangle given here, its text centred in it
    Text instruction;
    ui::Rect exit;
    ui::Font exitFont;
    std::vector<Picture> pictures; // in stacking order: later over earlier
};

class ClickToRemove : public ui::Form {
    Q_OBJECT
public:
    explicit ClickToRemove(const ScreenTable &table);

    // A click on an odd picture takes it away; Exit closes the window, which ends the program.
    void onOddPictureClick(ui::Image *image);
    void onExit();

    ui::Label *title;
    ui::Label *instruction;
    ui::BitBtn *exitButton;
    std::vector<ui::Image *> images; // in the table's order
};

} // namespace sorting
