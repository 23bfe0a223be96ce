#include "ui/Memo.h"

#include "ui/Contrast.h"
#include "ui/Paste.h"

#include <QScrollBar>
#include <QTextBlock>

namespace ui {

Memo::Memo(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QPlainTextEdit(container) {
    place(this, name, rect, Layer::Windowed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    // The platform's own edit and scroll menus speak English: every text a child sees is Russian.
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setUiFont(font);
}

void Memo::setUiFont(const Font &font) {
    setFont(toQFont(font));
    setColorRole(this, QPalette::Text, shownText(font.color, palette().color(QPalette::Base)));
}

void Memo::addLine(const QString &line) {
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

int Memo::lineCount() const {
    return document()->blockCount();
}

QString Memo::line(int index) const {
    return document()->findBlockByNumber(index).text();
}

QStringList Memo::lines() const {
    QStringList all;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        all << b.text();
    return all;
}

void Memo::insertFromMimeData(const QMimeData *source) {
    if (holdsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace ui
