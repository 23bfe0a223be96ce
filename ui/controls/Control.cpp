/*
 * Places controls, sets their fonts and colours, and sorts keys into acts and arrows. place()
 * records the layer in a dynamic property, which isWindowed() and isControl() read back; stacking
 * later siblings depends on it, so a widget never placed counts as neither windowed nor a control.
 */
#include "ui/controls/Control.h"

namespace ui {

namespace {
const char *const windowedProperty = "uiWindowed";
}

bool isActKey(const QKeyEvent *e) {
    // Keys on the number pad carry the keypad flag, which must not count as a modifier; with Shift
    // or Ctrl held the key does not act.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier &&
           (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
}

std::optional<Direction> arrowOf(const QKeyEvent *e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (e->key()) {
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

void setColorRole(QWidget *control, QPalette::ColorRole role, QColor color, States states) {
    QPalette p = control->palette();
    // The groups are set one by one, so that States::Enabled leaves the disabled colour as it was.
    p.setColor(QPalette::Active, role, color);
    p.setColor(QPalette::Inactive, role, color);
    if (states == States::All)
        p.setColor(QPalette::Disabled, role, color);
    control->setPalette(p);
}

void setTextFont(QWidget *control, const Font &font, QPalette::ColorRole letters, States states) {
    control->setFont(toQFont(font));
    setColorRole(control, letters, font.color, states);
}

bool isWindowed(const QWidget *control) {
    return control->property(windowedProperty).toBool();
}

bool isControl(const QWidget *widget) {
    // A graphic control stores false, which is still a valid value; only a missing property means
    // no control.
    return widget->property(windowedProperty).isValid();
}

void place(QWidget *control, const QString &name, const Rect &rect, Layer layer) {
    control->setObjectName(name);
    control->setGeometry(toWindow(rect));
    control->setProperty(windowedProperty, layer == Layer::Windowed);
    QWidget *container = control->parentWidget();
    if (!container || layer == Layer::Windowed) {
        control->raise();
        return;
    }
    // A graphic control goes above the graphic ones before it and below every windowed one.
    for (QObject *o : container->children()) {
        auto *sibling = qobject_cast<QWidget *>(o);
        if (sibling && sibling != control && !sibling->isWindow() && isWindowed(sibling)) {
            control->stackUnder(sibling);
            return;
        }
    }
    control->raise();
}

void moveControl(QWidget *control, int left, int top) {
    control->move(toWindow(left), toWindow(top));
}

} // namespace ui
