#pragma once
// A window's main menu: a bar of top-level items across the top of the window, above its client area.
// Each item acts when it is clicked; none opens a submenu. The bar lies in the window itself on every
// desktop (never in a desktop-wide global menu).
#include "ui/Fonts.h"

#include <QMenuBar>

#include <functional>

class QAction;

namespace ui {

class Form;

class MainMenu : public QMenuBar {
    Q_OBJECT
public:
    MainMenu(Form *form, const QString &name, const Font &font = {});

    // A top-level item, after those already there; onClick runs when it is clicked.
    QAction *addItem(const QString &name, const QString &caption, std::function<void()> onClick);
    QAction *item(const QString &name) const;

private:
    Form *form_;
};

} // namespace ui
