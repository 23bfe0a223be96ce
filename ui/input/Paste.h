#pragma once
// Pasting into the editable controls (edit boxes, text boxes). The controls take no paste through Qt:
// each reads the text once, here, and inserts it itself, so that nothing reads the clipboard a second
// time (the program that owns it may be gone by then, and Qt 6.4's text boxes crash on a clipboard
// that has nothing).
//
// The clipboard that another X client owns is read by a request of our own on a connection of its
// own, which waits for the owner at most pasteWaitMs: an owner that is slow, hung, gone or that
// answers with what is not text brings nothing, and the program goes on at once (Qt's own reading
// waits for it up to five seconds, twice). A text longer than the box could ever hold is refused
// unread. The clipboard that this program owns, and every clipboard on another platform (Wayland,
// offscreen), is read through Qt, once.
//
// A paste that brings no text does nothing at all: the clipboard empty (on a fresh login no program
// owns the X clipboard), holding only what is not text, or too long; an edit box keeps its selected
// text then.
#include <QClipboard>
#include <QString>

#include <optional>

class QEvent;
class QMimeData;

namespace ui {

// How long a paste may wait for the program that owns the clipboard: less than a child notices.
constexpr int pasteWaitMs = 300;

// Whether the data holds text to paste.
bool holdsText(const QMimeData *data);

// The clipboard an event pastes from, if it is a paste: Ctrl+V or Shift+Insert from the clipboard,
// the middle button's release from the selection (where the desktop has one).
std::optional<QClipboard::Mode> pasteSource(const QEvent *event);

// The text on the clipboard (mode), read once: empty where there is none to be had within
// pasteWaitMs, or where it is longer than most characters.
QString clipboardText(QClipboard::Mode mode, qsizetype most);

} // namespace ui
