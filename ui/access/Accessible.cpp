#include "ui/access/Accessible.h"

#include "ui/controls/Control.h"
#include "ui/controls/Hint.h"
#include "ui/input/AutoDrag.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <array>

namespace ui {

namespace {

// The actions of a control that is carried (AutoDrag::Play::Carry) besides the press, which picks it
// up and puts it down; named in Russian, as assistive technology shows and speaks the names.
struct Move {
    const char *name;                   // UTF-8
    std::optional<Direction> direction; // none: putting back
};
const std::array<Move, 5> moves = {{
    {.name = "передвинуть влево", .direction = Direction::Left},
    {.name = "передвинуть вправо", .direction = Direction::Right},
    {.name = "передвинуть вверх", .direction = Direction::Up},
    {.name = "передвинуть вниз", .direction = Direction::Down},
    {.name = "вернуть на место", .direction = std::nullopt},
}};
const QString pressName = QStringLiteral("нажать"), pickUpName = QStringLiteral("взять"),
              putDownName = QStringLiteral("поставить");

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget *control, QAccessible::Role plain) : QAccessibleWidget(control, plain) {}

    QAccessible::Role role() const override {
        return clickHandler() || drag() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            showsHint(widget()))
            return hint(widget());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (carries())
            for (auto it = moves.rbegin(); it != moves.rend(); ++it)
                names.prepend(QString::fromUtf8(it->name));
        if (clickHandler() || drag())
            names.prepend(ownPress());
        return names;
    }

    QString localizedActionName(const QString &action) const override {
        if (isPress(action))
            return ownPress();
        for (const Move &m : moves)
            if (carries() && action == QString::fromUtf8(m.name))
                return action;
        return QAccessibleWidget::localizedActionName(action);
    }

    void doAction(const QString &action) override {
        if (!widget()->isVisible() || !widget()->isEnabled())
            return;
        if (AutoDrag *dragged = drag()) {
            if (isPress(action)) {
                if (dragged->play() == AutoDrag::Play::Click)
                    dragged->click();
                else if (dragged->carried())
                    dragged->putDown();
                else
                    dragged->pickUp();
                return;
            }
            for (const Move &m : moves) {
                if (carries() && action == QString::fromUtf8(m.name)) {
                    m.direction ? void(dragged->carry(*m.direction)) : dragged->putBack();
                    return;
                }
            }
        }
        if (!isPress(action)) {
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
    // The press as this control names it now: "нажать", or "взять" and "поставить" for one carried.
    QString ownPress() const {
        if (!carries())
            return pressName;
        return drag()->carried() ? putDownName : pickUpName;
    }
    // Qt's own name of the press is taken too, and either name of a carried control's press.
    bool isPress(const QString &action) const {
        if (!clickHandler() && !drag())
            return false;
        return action == QAccessibleActionInterface::pressAction() || action == ownPress() ||
               (carries() && (action == pickUpName || action == putDownName));
    }
    AutoDrag *drag() const { return widget()->findChild<AutoDrag *>(QString(), Qt::FindDirectChildrenOnly); }
    // Whether the control is played by carrying it (its moves are offered whether it is carried now or not).
    bool carries() const {
        const AutoDrag *dragged = drag();
        return dragged && dragged->play() == AutoDrag::Play::Carry;
    }

    const std::function<void()> *clickHandler() const {
        const auto *control = dynamic_cast<const Clickable<QWidget> *>(widget());
        return control && control->onClick ? &control->onClick : nullptr;
    }
};

constexpr const char *lineOfProperty = "ui_lineOfText"; // a further line of another label's text

// Such a line: not shown to assistive technology, whose reading has it in the first line's text.
class LineAccessible : public QAccessibleWidget {
public:
    explicit LineAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *accessibleOf(const QString &kind, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (kind == QLatin1String("ui::Label") && widget->property(lineOfProperty).toBool())
        return new LineAccessible(widget);
    if (kind == QLatin1String("ui::Window"))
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

void joinLines(const std::vector<QLabel *> &lines) {
    QStringList text;
    for (QLabel *line : lines) {
        text << line->text().simplified();
        if (line == lines.front())
            continue;
        line->setProperty(lineOfProperty, true);
        // An interface made before (as the label took its text) is made again, of the line's kind.
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(line);
            made && !dynamic_cast<LineAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    if (!lines.empty())
        lines.front()->setAccessibleName(text.join(u' '));
}

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)installed;
}

} // namespace ui
