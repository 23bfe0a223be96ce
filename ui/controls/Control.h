#pragma once
// What every control kind shares: its object name, its rectangle in its container's client area, its
// place in the stacking order, and click routing.
//
// Stacking: within one container, controls with a window of their own (panels, edit boxes, buttons,
// text boxes) lie above the graphic ones (pictures, shapes, labels) drawn on the container's surface;
// within each group, later lies above earlier.
//
// Clicks go to the topmost visible control under the pointer. A hidden control gets none, and a
// control without a click handler swallows its click: nothing is passed on to its container.
#include "ui/look/Fonts.h"
#include "ui/platform/Pixels.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <type_traits>

namespace ui {

enum class Layer { Graphic, Windowed };

// Names the control, puts it at its rectangle (in unscaled pixels) and into its place in the
// container's stacking order.
void place(QWidget *control, const QString &name, const Rect &rect, Layer layer);

// Moves the control's top-left corner to a point of its container (in unscaled pixels).
void moveControl(QWidget *control, int left, int top);

// The states a colour is set for: every one (active, inactive, disabled: a disabled answer cell keeps
// its letter colour), or the enabled ones only (a disabled item greyed as the style greys it).
enum class States { All, Enabled };

// Sets a colour of the control in those states.
void setColorRole(QWidget *control, QPalette::ColorRole role, QColor color, States states = States::All);

// The one way a control takes a font: its Qt font (toQFont), and the font's colour for its letters in
// the given role. A control that draws its letters itself against a ground that changes (a panel, an
// edit box) keeps the colour itself and takes only toQFont.
void setTextFont(QWidget *control, const Font &font, QPalette::ColorRole letters,
                 States states = States::All);

// Whether the control lies in the windowed group of its container.
bool isWindowed(const QWidget *control);

// Whether the widget is a control (placed by place()), rather than a part of one.
bool isControl(const QWidget *widget);

// The keys of play without a mouse: Space and Return (or Enter) act as a click does; an arrow key
// names a direction.
enum class Direction { Left, Right, Up, Down };
bool isActKey(const QKeyEvent *e);
std::optional<Direction> arrowOf(const QKeyEvent *e);

// A left press and release over the same control is a click; so is Space or Return while the control
// has the keyboard focus (a key held down clicks once).
template <class Base> class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent *e) override {
        if (!onClick || !isActKey(e)) {
            Base::keyPressEvent(e);
            return;
        }
        e->accept();
        if (!e->isAutoRepeat()) {
            const std::function<void()> run = onClick; // the handler may replace itself
            run();
        }
    }
    void mousePressEvent(QMouseEvent *e) override {
        e->accept();
        if (e->button() == Qt::LeftButton)
            pressed_ = true;
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        e->accept();
        const bool click =
            pressed_ && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
        pressed_ = false;
        if (click && onClick)
            onClick();
    }
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }
    // A picture, a shape or a panel looks the same with the focus as without (the focus mark is a
    // widget of its own), so a change of focus does not draw it again, as a bare widget's would.
    void focusInEvent(QFocusEvent *e) override {
        if constexpr (!std::is_same_v<Base, QWidget>)
            Base::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent *e) override {
        if constexpr (!std::is_same_v<Base, QWidget>)
            Base::focusOutEvent(e);
    }

private:
    bool pressed_ = false;
};

} // namespace ui
