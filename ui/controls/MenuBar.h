#pragma once
// A window's main menu: a bar of top-level items across the top of the window, above its client area.
// Each item acts when it is clicked; none opens a submenu. The bar lies in the window itself on every
// desktop (never in a desktop-wide global menu).
//
// The bar is a stop of Tab. While it has the focus, the left and right arrow keys (and Home and End)
// choose an item, and Space or Return acts as a click on the chosen item, or on the first where none
// is chosen yet; Tab chooses the first item as it enters the bar. Nothing shows chosen until a key
// has been used, so the bar may have the focus from the start and look as it does without it.
#include "ui/look/Fonts.h"

#include <QMenuBar>

#include <functional>

class QAction;

namespace ui {

class Window;

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    MenuBar(Window *form, const QString &name, const Font &font = {});

    // A top-level item, after those already there; onClick runs when it is clicked.
    QAction *addItem(const QString &name, const QString &caption, std::function<void()> onClick);
    QAction *item(const QString &name) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    // The chosen item goes out with the focus (a click elsewhere, Tab on): it no longer shows lit, nor
    // focused to assistive technology.
    void focusOutEvent(QFocusEvent *e) override;

private:
    Window *form_;
};

} // namespace ui
