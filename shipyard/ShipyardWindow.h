#pragma once
// The ship game's one window: nine ship parts scattered on a sky-blue ground, each dragged about by
// the child, where the yard (rules/Yard.h) says they lie. The program only moves parts; it never tests
// where they lie.
#include "shipyard/rules/Yard.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Shape.h"
#include "ui/controls/Window.h"
#include "ui/input/AutoDrag.h"

#include <array>

namespace shipyard {

// The program's largest window, for fitting it to the screen: what the maximized window must hold at
// factor 1, from the top-left corner to the right and foot of "выход".
inline constexpr QSize largestWindow{1017, 697};
// Where the window stands and how large it is, its frame included, when it is not maximized.
inline constexpr ui::Rect normalPlace{231, 149, 696, 480};

// One ship part and where it lies at the start, in stacking order: later rows lie above earlier ones.
struct Part {
    const char *name;
    ui::Rect rect;
    const char *picture = nullptr; // a picture stretched to the box; a part without one is a shape
    ui::Shape::Kind shape = ui::Shape::Kind::Rectangle; // a shape's kind
    QColor fill = {};                                   // the shape's fill
    const char *shows;                                  // what a screen reader says of it
    const char *ending = "";                            // of a word said of it: "" (взят), "а", "о"
};

inline constexpr int partCount = 9;
extern const std::array<Part, partCount> partTable;

class ShipyardWindow : public ui::Window {
    Q_OBJECT
public:
    ShipyardWindow();

    // The pointer is over the window's uncovered ground during a drag (source: the dragged control).
    bool onGroundDragOver(QWidget *source, QPoint at, ui::DragState state);
    void onExit(); // выход
    // Part n (of the table) picked up, moved, put down or back without the mouse: the yard follows a
    // part put back, and a screen reader is told.
    void onPartCarrying(int n, ui::AutoDrag::Carrying what, ui::Direction direction);

    const Yard &yard() const { return yard_; }

    std::array<QWidget *, partCount> parts{}; // in the table's order
    ui::GlyphButton *exitButton;              // выход

private:
    void showPlace(int n); // part n where the yard has it

    Yard yard_;
};

} // namespace shipyard
