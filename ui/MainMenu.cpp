/*
 * Builds a menu bar that places itself in its form: the constructor hands it over, and addItem
 * does so again, which makes the form measure the bar and move its client area.
 */
#include "ui/MainMenu.h"

#include "ui/Colors.h"
#include "ui/Form.h"

#include <QAction>

namespace ui {

MainMenu::MainMenu(Form *form, const QString &name, const Font &font) : QMenuBar(form), form_(form) {
    setObjectName(name);
    setNativeMenuBar(false);
    setFont(toQFont(font));
    QPalette p = palette();
    // The Disabled group keeps the colours it had.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, clMenuBar);
        p.setColor(group, QPalette::Button, clMenuBar);
        p.setColor(group, QPalette::ButtonText, font.color);
        p.setColor(group, QPalette::WindowText, font.color);
    }
    setPalette(p);
    form->setMenuBar(this);
}

QAction *MainMenu::addItem(const QString &name, const QString &caption, std::function<void()> onClick) {
    QAction *action = addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [handler = std::move(onClick)] {
        if (handler)
            handler();
    });
    form_->setMenuBar(this); // the bar may need another row
    return action;
}

// Looks the item up by the object name addItem gave it; null when there is none.
QAction *MainMenu::item(const QString &name) const {
    return findChild<QAction *>(name);
}

} // namespace ui
