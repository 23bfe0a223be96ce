#include "ui/Accessible.h"

#include "ui/Control.h"
#include "ui/Hint.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget *control, QAccessible::Role plain) : QAccessibleWidget(control, plain) {}

    QAccessible::Role role() const override {
        return clickHandler() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            showsHint(widget()))
            return hint(widget());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickHandler())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        const std::function<void()> *handler = clickHandler();
        if (!handler || !widget()->isVisible() || !widget()->isEnabled())
            return;
        const std::function<void()> run = *handler; // the handler may replace itself
        run();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const std::function<void()> *clickHandler() const {
        const auto *control = dynamic_cast<const Clickable<QWidget> *>(widget());
        return control && control->onClick ? &control->onClick : nullptr;
    }
};

QAccessibleInterface *accessibleOf(const QString &kind, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (kind == QLatin1String("ui::Form"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (kind == QLatin1String("ui::Panel"))
        return new ControlAccessible(widget, QAccessible::Pane);
    if (kind == QLatin1String("ui::Image") || kind == QLatin1String("ui::Shape"))
        return new ControlAccessible(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)installed;
}

} // namespace ui
