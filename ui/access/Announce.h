#pragma once
// Announcements: a short text that a screen reader speaks at once, whatever has the focus (a
// verdict, the result of a check), where nothing on the screen takes the focus to say it.
//
// Each window has one announcement, a notification that assistive technology sees and the screen
// does not (it draws nothing and lets the pointer through). announce() names it with the text and
// shows it afresh: a screen reader (Orca) speaks a notification as it comes into view (AT-SPI's
// object:state-changed:showing, detail 1, on an object of role notification). A program that reads
// aloud (ui/access/Speech.h) speaks it too.
#include <QString>

class QWidget;

namespace ui {

void announce(QWidget *window, const QString &text);

// The window's announcement, once it has made one (for tests).
QWidget *announcementOf(const QWidget *window);

} // namespace ui
