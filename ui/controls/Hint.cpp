/*
 * Shows tooltips from two dynamic properties on the widgets, a text and an on/off switch.
 * setHint() stores the text and installs one shared event filter, which looks up both properties
 * at each tooltip request, so later changes to either need no further call.
 */
#include "ui/controls/Hint.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
const char *const hintProperty = "uiHint";
const char *const showHintProperty = "uiShowHint";

// Answers the tooltip requests of the controls that have a hint.
class HintFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        const QString text = hint(control);
        if (!showsHint(control) || text.isEmpty()) {
            QToolTip::hideText();
            // An unhandled tooltip event would pass on to the parent widget, so it is consumed
            // even when the text is empty.
            return true; // nothing shows, neither this hint nor a container's
        }
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, control);
        return true;
    }
};

HintFilter &filter() {
    static HintFilter f;
    return f;
}
} // namespace

void setHint(QWidget *control, const QString &text) {
    control->setProperty(hintProperty, text);
    control->removeEventFilter(&filter());
    control->installEventFilter(&filter());
}

QString hint(const QWidget *control) {
    return control->property(hintProperty).toString();
}

void setShowHint(QWidget *control, bool on) {
    control->setProperty(showHintProperty, on);
}

bool showsHint(const QWidget *control) {
    // The nearest switch decides: a button without one, in a panel set to true within a window set
    // to false, shows its hint.
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const QVariant on = w->property(showHintProperty);
        if (on.isValid())
            return on.toBool();
        // The window's own switch has been read by now; a dialog does not take over its parent
        // window's.
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace ui
