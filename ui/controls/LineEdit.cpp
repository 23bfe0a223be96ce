#include "ui/controls/LineEdit.h"

#include "ui/access/Contrast.h"
#include "ui/input/Paste.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

#include <limits>
#include <optional>

namespace ui {

namespace {

// The text's letters in a font in which they fit room pixels across: the font itself, or the same
// face at the largest smaller pixel height, down to four fifths of it, at which they do. A text of
// more characters than the room has pixels fits at none.
std::optional<Letters> search(QFont font, const QString &text, qreal room, QPaintDevice *device) {
    if (text.size() > room)
        return std::nullopt;
    const auto ink = [&](const QFont &f) { return QFontMetricsF(f, device).tightBoundingRect(text); };
    const int height = fittingPixelSize(font, room, (font.pixelSize() * 4 + 4) / 5,
                                        [&](const QFont &f) { return ink(f).width(); });
    if (height <= 0)
        return std::nullopt;
    font.setPixelSize(height);
    return Letters{font, ink(font)};
}

// The same, found once for a face, size, text, room and the device's resolution: a cell is drawn
// again at every change of its colour or of the focus, with the same letter.
std::optional<Letters> fitting(const QFont &font, const QString &text, qreal room, QPaintDevice *device) {
    if (text.size() > 64) // a long paste is measured as it stands, not kept
        return search(font, text, room, device);
    static QCache<QString, std::optional<Letters>> found(1024); // the last thousand or so
    const QString key = font.key() + u'|' + QString::number(room) + u'|' +
                        QString::number(device->logicalDpiX()) + u'|' + text;
    if (const std::optional<Letters> *kept = found.object(key))
        return *kept;
    std::optional<Letters> letters = search(font, text, room, device);
    found.insert(key, new std::optional<Letters>(letters));
    return letters;
}
} // namespace

LineEdit::LineEdit(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QLineEdit(container) {
    place(this, name, rect, Layer::Windowed);
    // The platform's own edit menu speaks English: every text a child sees is Russian.
    setContextMenuPolicy(Qt::NoContextMenu);
    setMaxLength(maxCharacters);
    setUiFont(font);
    setColor(boxGround);
}

void LineEdit::setUiFont(const Font &font) {
    setFont(toQFont(font));
    letters_ = font.color;
    showColours();
}

void LineEdit::setColor(QColor background) {
    ground_ = background;
    showColours();
}

void LineEdit::showColours() {
    const QColor ground = shownGround(ground_);
    setColorRole(this, QPalette::Base, ground);
    setColorRole(this, QPalette::Text, shownText(letters_, ground));
}

bool LineEdit::event(QEvent *e) {
    const std::optional<QClipboard::Mode> paste = pasteSource(e);
    // A box that takes no text (a disabled answer cell, one only to read) reads no clipboard.
    if (!paste || !isEnabled() || isReadOnly())
        return QLineEdit::event(e);
    e->accept();
    const QString text = clipboardText(*paste, maxLength());
    if (text.isEmpty())
        return true;
    if (*paste == QClipboard::Selection)
        deselect(); // the middle button pastes where it pressed, as QLineEdit does
    insert(text);   // cut to the room left
    return true;
}

void LineEdit::paintEvent(QPaintEvent *e) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QRectF room = QRectF(inside).adjusted(inkMargin, inkMargin, -inkMargin, -inkMargin);
    const QString shown = displayText();
    const std::optional<Letters> letters = fitting(font(), shown, room.width(), this);
    // QLineEdit lays a text out by the widest bearings of its whole font, which in a narrow cell
    // leaves no room, so that it scrolls even one letter against the frame: it draws only an empty
    // box and a text too long for the box.
    if (shown.isEmpty() || !letters) {
        QLineEdit::paintEvent(e);
        return;
    }
    // The box itself is drawn as QLineEdit draws it, straight on the cell, so that its edge is the
    // same with letters and without. The letters are drawn once for each state the cell takes (its
    // text, cursor and selection, with the focus or without, its colours) and kept, two at a time:
    // moving the focus from cell to cell, or colouring the cells by a check, draws them again from
    // what was kept.
    const qreal dpr = devicePixelRatioF();
    const Look look{int(panel.state),
                    size(),
                    dpr,
                    shown,
                    font(),
                    palette().cacheKey(),
                    cursorPosition(),
                    selectionStart(),
                    selectionLength(),
                    int(alignment())};
    auto kept = std::find_if(looks_.begin(), looks_.end(), [&](const auto &l) { return l.first == look; });
    if (kept == looks_.end()) {
        QPixmap drawn((QSizeF(size()) * dpr).toSize());
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        drawFitted(p, inside, room, shown, *letters);
        p.end();
        if (looks_.size() >= 2)
            looks_.erase(looks_.begin());
        looks_.emplace_back(look, drawn);
        kept = std::prev(looks_.end());
    }
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.drawPixmap(0, 0, kept->second);
}

void LineEdit::drawFitted(QPainter &p, const QRect &inside, const QRectF &room, const QString &shown,
                          const Letters &letters) const {
    QTextLayout layout(shown, letters.font, this);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Down, the baseline where QLineEdit has it for the box's own font, whatever the letters' size;
    // across, the letters' own extent at the box's alignment in the room.
    const QFontMetrics box(font());
    const int baseline = inside.top() + (inside.height() - box.height() + 1) / 2 + box.ascent();
    const QRectF &ink = letters.ink;
    const Qt::Alignment across = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal left = room.center().x() - ink.center().x();
    if (across & Qt::AlignLeft)
        left = room.left() - ink.left();
    else if (across & Qt::AlignRight)
        left = room.right() - ink.right();
    const qreal dpr = devicePixelRatioF(); // on a device pixel, so that the letters are drawn sharp
    const QPointF at(qRound(left * dpr) / dpr, baseline - line.ascent());

    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        QTextLayout::FormatRange range;
        range.start = selectionStart();
        range.length = selectionLength();
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection.append(range);
    }
    p.setPen(palette().color(QPalette::Text));
    layout.draw(&p, at, selection);
    if (hasFocus() && !isReadOnly())
        layout.drawCursor(&p, at, cursorPosition(),
                          style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

} // namespace ui
