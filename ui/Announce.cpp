#include "ui/Announce.h"

#include "ui/Speech.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

// Its accessible interface, of role notification, is ui's own (ui/Accessible.cpp).
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget *window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1); // within the window, so that it counts as shown
        hide();
    }
};

void announce(QWidget *window, const QString &text) {
    if (!window || text.isEmpty())
        return;
    speak(text); // read aloud too, where the program does
    QWidget *a = announcementOf(window);
    if (!a) {
        a = new Announcement(window);
        a->setAccessibleName(text);
        a->show(); // it comes into view, and stays: it draws nothing
        return;
    }
    a->setAccessibleName(text);
    // It comes into view again, to assistive technology: without hiding and showing it, which would
    // draw the window again there.
    QAccessibleEvent shown(a, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QWidget *announcementOf(const QWidget *window) {
    return window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace ui

#include "Announce.moc"
