/*
 * Tells whether pasted or dropped data holds text, and whether an event would paste from a source
 * that holds none. Both answers rest on holdsText, so they agree.
 */
#include "ui/Paste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace ui {

namespace {
bool textIn(QClipboard::Mode mode) {
    return holdsText(QGuiApplication::clipboard()->mimeData(mode));
}
} // namespace

bool holdsText(const QMimeData *data) {
    // The clipboard may give no data at all, and text may be offered yet empty.
    return data && data->hasText() && !data->text().isEmpty();
}

bool isPasteWithoutText(const QEvent *event) {
    if (event->type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent *>(event)->matches(QKeySequence::Paste) &&
               !textIn(QClipboard::Clipboard);
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection() && !textIn(QClipboard::Selection);
    return false;
}

} // namespace ui
