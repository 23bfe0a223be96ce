#include "ui/controls/TextBox.h"

#include "ui/access/Contrast.h"
#include "ui/input/Paste.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace ui {

TextBox::TextBox(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QPlainTextEdit(container) {
    place(this, name, rect, Layer::Windowed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    // No history for Ctrl+Z: while a document has one it keeps every text ever written in it, and a
    // day of typing and pasting would grow without end.
    setUndoRedoEnabled(false);
    // The platform's own edit and scroll menus speak English: every text a child sees is Russian.
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setUiFont(font);
}

void TextBox::setUiFont(const Font &font) {
    Font shown = font; // its letters as high contrast draws them on the box's ground
    shown.color = shownText(font.color, palette().color(QPalette::Base));
    setTextFont(this, shown, QPalette::Text);
}

void TextBox::makeRoom(qsizetype needed) {
    const qsizetype excess = document()->characterCount() - 1 + needed - maxCharacters;
    if (excess <= 0)
        return;
    // Whole lines from the start, the fewest that free enough.
    QTextBlock first = document()->findBlock(int(excess));
    if (first.position() < excess)
        first = first.next();
    QTextCursor cut(document());
    cut.setPosition(first.isValid() ? first.position() : document()->characterCount() - 1,
                    QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

void TextBox::addLine(const QString &text) {
    // Where the box is full, its oldest lines make room: it goes on showing the newest.
    const QString line = text.left(maxCharacters - 1);
    makeRoom(line.size() + 1);
    if (document()->isEmpty()) {
        // The box holds one empty line (or the child has emptied it): the new line comes after it.
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.beginEditBlock();
        end.insertBlock();
        end.insertText(line);
        end.endEditBlock();
        return;
    }
    appendPlainText(line);
}

int TextBox::lineCount() const {
    return document()->blockCount();
}

QString TextBox::line(int index) const {
    return document()->findBlockByNumber(index).text();
}

QStringList TextBox::lines() const {
    QStringList all;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        all << b.text();
    return all;
}

qsizetype TextBox::room() const {
    const qsizetype held = document()->characterCount() - 1; // the last line's end is not the child's
    return maxCharacters - held + textCursor().selectedText().size();
}

void TextBox::insertBounded(const QString &text) {
    if (text.isEmpty() || text.size() > maxCharacters || isReadOnly())
        return;
    const QString fits = text.left(room());
    if (fits.isEmpty())
        return;
    textCursor().insertText(fits);
    ensureCursorVisible();
}

bool TextBox::event(QEvent *e) {
    if (pasteSource(e) == QClipboard::Clipboard && isEnabled() && !isReadOnly()) {
        e->accept();
        insertBounded(clipboardText(QClipboard::Clipboard, maxCharacters));
        return true;
    }
    if (e->type() == QEvent::KeyPress && !isReadOnly()) {
        // A key that writes a character (a letter, Return) where the box is full writes none.
        const auto *key = static_cast<const QKeyEvent *>(e);
        const QString text = key->text();
        const bool writes = !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\r') &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (writes && room() < text.size()) {
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::InputMethod && !isReadOnly()) {
        // What an input method writes, where it does not fit, is not written.
        const auto *input = static_cast<const QInputMethodEvent *>(e);
        if (room() < input->commitString().size()) {
            e->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

bool TextBox::viewportEvent(QEvent *e) {
    if (pasteSource(e) == QClipboard::Selection && isEnabled() && !isReadOnly()) {
        e->accept();
        // The middle button pastes where it was released, as QPlainTextEdit does.
        const QString text = clipboardText(QClipboard::Selection, maxCharacters);
        if (!text.isEmpty()) {
            setTextCursor(cursorForPosition(static_cast<const QMouseEvent *>(e)->position().toPoint()));
            insertBounded(text);
        }
        return true;
    }
    return QPlainTextEdit::viewportEvent(e);
}

void TextBox::insertFromMimeData(const QMimeData *source) {
    if (holdsText(source))
        insertBounded(source->text());
}

} // namespace ui
