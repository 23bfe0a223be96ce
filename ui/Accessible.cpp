/*
 * Tells assistive technology what ui's own widgets are and lets it operate them. Qt asks the
 * installed factory, accessibleOf, for an interface by class name; windows and announcements get a
 * plain one with a fixed role, panels, pictures and shapes a ControlAccessible. That class stores
 * no play state: it looks up the click handler and the AutoDrag child at each query, so role and
 * actions follow changes made later. A press goes to the AutoDrag if there is one, otherwise to
 * the click handler.
 */
#include "ui/Accessible.h"

#include "ui/AutoDrag.h"
#include "ui/Control.h"
#include "ui/Hint.h"

#include <QAccessibleWidget>

#include <array>

namespace ui {

namespace {

// The actions of a control that is carried (AutoDrag::Play::Carry) besides the press, which picks it
// up and puts it down.
struct Move {
    const char *name, *spoken;          // the action's name, and what it is called in Russian (UTF-8)
    std::optional<Direction> direction; // none: putting back
};
// The order here is the order in which the actions are offered.
const std::array<Move, 5> moves = {{
    {.name = "move left", .spoken = "влево", .direction = Direction::Left},
    {.name = "move right", .spoken = "вправо", .direction = Direction::Right},
    {.name = "move up", .spoken = "вверх", .direction = Direction::Up},
    {.name = "move down", .spoken = "вниз", .direction = Direction::Down},
    {.name = "put back", .spoken = "вернуть на место", .direction = std::nullopt},
}};

// The plain role passed in is what the control reports while it has neither a click handler nor an
// AutoDrag.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget *control, QAccessible::Role plain) : QAccessibleWidget(control, plain) {}

    QAccessible::Role role() const override {
        return clickHandler() || drag() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        // A description set on the widget wins; the hint stands in only when there is none and the
        // hint is showing.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            showsHint(widget()))
            return hint(widget());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Walking backwards while prepending keeps the table's order: the list ends up as press,
        // left, right, up, down, put back, then Qt's own actions.
        if (carries())
            for (auto it = moves.rbegin(); it != moves.rend(); ++it)
                names.prepend(QString::fromLatin1(it->name));
        if (clickHandler() || drag())
            names.prepend(pressAction());
        return names;
    }

    QString localizedActionName(const QString &action) const override {
        // This test must come before the next one, which a carried control would also pass,
        // getting the plain word for a press.
        if (action == pressAction() && carries())
            return QStringLiteral("взять или положить");
        if (action == pressAction() && (clickHandler() || drag()))
            return QStringLiteral("нажать");
        for (const Move &m : moves)
            if (carries() && action == QLatin1String(m.name))
                return QString::fromUtf8(m.spoken);
        return QAccessibleWidget::localizedActionName(action);
    }

    void doAction(const QString &action) override {
        if (!widget()->isVisible() || !widget()->isEnabled())
            return;
        // The AutoDrag comes first, so a control that also has a click handler is pressed through
        // its drag, and the handler is not called from here.
        if (AutoDrag *dragged = drag()) {
            if (action == pressAction()) {
                if (dragged->play() == AutoDrag::Play::Click)
                    dragged->click();
                else if (dragged->carried())
                    dragged->putDown();
                else
                    dragged->pickUp();
                return;
            }
            for (const Move &m : moves) {
                if (carries() && action == QLatin1String(m.name)) {
                    // The cast drops the result of carry, so that both arms of the conditional are
                    // void; a move without a direction is the putting back.
                    m.direction ? void(dragged->carry(*m.direction)) : dragged->putBack();
                    return;
                }
            }
        }
        // Other actions, such as Qt's own for setting the focus, are left to the base class, for
        // draggable controls too.
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        const std::function<void()> *handler = clickHandler();
        if (!handler)
            return;
        const std::function<void()> run = *handler; // the handler may replace itself
        run();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Only direct children count, so a drag belonging to a control nested inside this one is not
    // taken for its own.
    AutoDrag *drag() const { return widget()->findChild<AutoDrag *>(QString(), Qt::FindDirectChildrenOnly); }
    // Whether the control is played by carrying it (its moves are offered whether it is carried now or not).
    bool carries() const {
        const AutoDrag *dragged = drag();
        return dragged && dragged->play() == AutoDrag::Play::Carry;
    }

    // Points at the widget's own onClick, or is null when the widget is not Clickable or its
    // handler is empty. It is good only as long as the widget lives.
    const std::function<void()> *clickHandler() const {
        const auto *control = dynamic_cast<const Clickable<QWidget> *>(widget());
        return control && control->onClick ? &control->onClick : nullptr;
    }
};

// Qt tries the class name first and then those of the base classes, so a subclass of ui::Panel is
// served as a panel. Null means the object is not handled here, and Qt looks further. Qt takes
// ownership of the interface returned.
QAccessibleInterface *accessibleOf(const QString &kind, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (kind == QLatin1String("ui::Form"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (kind == QLatin1String("ui::Announcement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (kind == QLatin1String("ui::Panel"))
        return new ControlAccessible(widget, QAccessible::Pane);
    if (kind == QLatin1String("ui::Image") || kind == QLatin1String("ui::Shape"))
        return new ControlAccessible(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The initialiser of a local static runs once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)installed;
}

} // namespace ui
