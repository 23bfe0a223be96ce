#pragma once
// Pasting into the editable controls (edit boxes, text boxes). A paste that would bring no text does
// nothing at all: the clipboard empty (on a fresh login no program owns the X clipboard), or holding
// only what is not text. Qt 6.4's text boxes crash on such a paste (they read the first format of a
// clipboard that has none), and its edit boxes would drop their selected text for nothing.
class QEvent;
class QMimeData;

namespace ui {

// Whether the data holds text to paste.
bool holdsText(const QMimeData *data);

// Whether the event pastes (Ctrl+V or Shift+Insert from the clipboard; the middle button's release
// from the selection, where the desktop has one) while there is no text to paste.
bool isPasteWithoutText(const QEvent *event);

} // namespace ui
