/*
 * Lets a window's row of actions be worked by keyboard as well as by mouse, and keeps the chosen
 * item in step with the focus. What the handlers share is the base class's active action: entering
 * by Tab sets it, the keys move or trigger it, and losing the focus to anything but a popup clears
 * it. A click and an act key both end in the action's triggered signal, which runs the handler
 * given to addItem.
 */
#include "ui/controls/MenuBar.h"

#include "ui/access/Contrast.h"
#include "ui/controls/Control.h"
#include "ui/controls/Window.h"
#include "ui/look/Colors.h"

#include <QAccessible>
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>

namespace ui {

MenuBar::MenuBar(Window *form, const QString &name, const Font &font) : QMenuBar(form), form_(form) {
    setObjectName(name);
    setNativeMenuBar(false);
    // The bar and its letters as high contrast draws them, in the enabled states: a disabled item
    // is greyed as the style greys it.
    const QColor bar = shownGround(menuBarGround);
    Font shown = font;
    shown.color = shownText(font.color, bar);
    setTextFont(this, shown, QPalette::WindowText, States::Enabled);
    setColorRole(this, QPalette::ButtonText, shown.color, States::Enabled);
    setColorRole(this, QPalette::Window, bar, States::Enabled);
    setColorRole(this, QPalette::Button, bar, States::Enabled);
    setFocusPolicy(Qt::TabFocus);
    form->setMenuBar(this);
}

void MenuBar::focusInEvent(QFocusEvent *e) {
    QMenuBar::focusInEvent(e);
    // Shift+Tab enters at the first item too, not at the last.
    if ((e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) && !actions().isEmpty())
        setActiveAction(actions().front());
}

void MenuBar::focusOutEvent(QFocusEvent *e) {
    QMenuBar::focusOutEvent(e);
    QAction *chosen = activeAction();
    if (!chosen || e->reason() == Qt::PopupFocusReason)
        return;
    setActiveAction(nullptr);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *item = bar ? bar->child(int(actions().indexOf(chosen))) : nullptr;
    if (item) {
        // A flag set in a state change event says that this state changed, not that it now holds,
        // so true reports the loss as well. The choice is cleared before this, so that a reader
        // asking the item for its state finds the new one.
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent changed(item, focused);
        QAccessible::updateAccessibility(&changed);
    }
}

void MenuBar::keyPressEvent(QKeyEvent *e) {
    const QList<QAction *> items = actions();
    // The calls to front() and the remainder by items.size() below need at least one item.
    if (items.isEmpty()) {
        QMenuBar::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) { // the bar keeps Tab to itself
        e->accept();
        setActiveAction(nullptr);
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held; both go back.
        focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    const qsizetype at = items.indexOf(activeAction()); // -1: none chosen
    qsizetype to = -1;
    if (isActKey(e)) {
        e->accept();
        // A key held down acts once; its repeats are swallowed.
        if (e->isAutoRepeat())
            return;
        QAction *item = at < 0 ? items.front() : items[at];
        setActiveAction(item);
        item->trigger();
        return;
    }
    if (const std::optional<Direction> d = arrowOf(e); d == Direction::Left || d == Direction::Right) {
        const qsizetype step = d == Direction::Right ? 1 : -1;
        // Adding the size keeps the sum from going negative: of 4 items, left from 0 gives (0 - 1
        // + 4) % 4 = 3. With none chosen, either arrow takes the first.
        to = at < 0 ? 0 : (at + step + items.size()) % items.size();
    } else if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Home) {
        to = 0;
    } else if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_End) {
        to = items.size() - 1;
    } else {
        QMenuBar::keyPressEvent(e);
        return;
    }
    e->accept();
    setActiveAction(items[to]);
}

QAction *MenuBar::addItem(const QString &name, const QString &caption, std::function<void()> onClick) {
    QAction *action = addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [handler = std::move(onClick)] {
        if (handler)
            handler();
    });
    form_->setMenuBar(this); // the bar may need another row
    return action;
}

QAction *MenuBar::item(const QString &name) const {
    // Null where no action has that name.
    return findChild<QAction *>(name);
}

} // namespace ui
