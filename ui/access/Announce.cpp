#include "ui/access/Announce.h"

#include "ui/access/Speech.h"

#include <QWidget>

namespace ui {

// Its accessible interface, of role notification, is ui's own (ui/access/Accessible.cpp).
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget *window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Just outside the window's corner: shown, but over nothing that its coming and going
        // would draw again.
        setGeometry(-1, -1, 1, 1);
        hide();
    }
};

void announce(QWidget *window, const QString &text) {
    if (!window || text.isEmpty())
        return;
    QWidget *a = announcementOf(window);
    if (!a)
        a = new Announcement(window);
    a->hide();
    a->setAccessibleName(text);
    a->show();
    speak(text); // read aloud too, where the program does
}

QWidget *announcementOf(const QWidget *window) {
    return window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace ui

#include "Announce.moc"
