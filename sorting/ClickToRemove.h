#pragma once
// The click-to-remove screen: one main window with a title, an instruction, pictures and an Exit
// button. It shows its SortingRule: a picture that the rule takes away on a press is hidden; the
// others stay where they are (a fitting picture swallows its click).
//
// Without a mouse: the pictures are one group of the keyboard (the arrows among them, Space or Return
// as a click), then Exit; the focus starts on the first picture. To assistive technology every
// picture is a button to press, named by what it shows, so that nothing tells the odd ones apart.
#include "sorting/SortingRule.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Window.h"

#include <vector>

namespace sorting {

struct Text {
    ui::Rect rect; // width and height count only where the label is not sized to its text
    const char *text;
    ui::Font font;
};

struct Picture {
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

// The client area of a window of this outer size (frame included) at factor 1.
constexpr QSize clientSizeOf(QSize outer) {
    return {outer.width() - 2 * ui::Window::frameBorder,
            outer.height() - ui::Window::frameTitleBar - 2 * ui::Window::frameBorder};
}

class ClickToRemove : public ui::Window {
    Q_OBJECT
public:
    explicit ClickToRemove(const ScreenTable &table);

    // A click (or a key, or a screen reader's press) on picture i: hidden if the rule takes it away.
    void onPictureClick(std::size_t i);
    // Exit closes the window, which ends the program.
    void onExit();

    const SortingRule &rule() const { return rule_; }

    ui::Label *title;
    ui::Label *instruction;
    ui::GlyphButton *exitButton;
    std::vector<ui::Image *> images; // in the table's order

private:
    SortingRule rule_;
};

} // namespace sorting
