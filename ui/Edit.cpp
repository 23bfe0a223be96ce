#include "ui/Edit.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

namespace ui {

namespace {

// From this many characters on a text is long: the box draws it itself.
constexpr int longText = 256;

// QLineEdit's margins between its contents rectangle and its line of text.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

// QLineEdit's cursor rectangle begins this far left of the cursor.
constexpr int cursorRectLead = 5;

// QTextLine tells no x beyond this (the largest QFixed of its line width), however long the line.
constexpr qreal lineXLimit = 8388607;

// QTextEngine shapes a run of one script in items of at most this many characters.
constexpr int itemLength = 4096;

// How many characters beyond the drawn ones are laid out with them, for the kerning and ligatures
// that join them to their neighbours.
constexpr int shapingContext = 4;

// The width of a text's first n characters, as QLineEdit's line has it (its items joined), measured in
// stretches short enough for the fixed-point widths of the text engine and cut where it cuts its items.
qreal prefixWidth(const QFont &font, const QString &text, int n) {
    const QFontMetricsF fm(font);
    const qreal widest = std::max<qreal>(1, fm.maxWidth());
    const int stretch = itemLength * std::max(1, int((1 << 24) / (widest * itemLength)));
    qreal x = 0;
    for (int i = 0; i < n; i += stretch)
        x += fm.horizontalAdvance(text.mid(i, stretch), std::min(stretch, n - i));
    return x;
}

QTextOption lineOption() {
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

} // namespace

struct Edit::LongText {
    // QLineEdit's line control: its blink timer, and its requests to repaint the cursor.
    QObject *control = nullptr;

    // Whether each character of the box's font draws as a glyph of that font within its ascent and
    // descent, left to right and as wide wherever it stands, so that a stretch of the text laid out
    // on its own shows what the whole line shows there: by code for the Basic Multilingual Plane
    // (0 not yet known, 1 so, 2 not), the rest in a map.
    std::vector<quint8> plainBmp;
    std::unordered_map<char32_t, bool> plainAstral;
    bool plainChar(char32_t u, const QFont &font);
    bool plain(const QString &text, const QFont &font);

    bool own = false;            // the box draws its text itself
    bool changed = true;         // the text, its font or its drawing changed since it was measured
    bool plainKnown = false;     // whether the text is plain is known
    bool plainText = false;      // and so it is
    int measuredCursor = -1;     // where the cursor was then
    qreal cursorX = 0;           // the x of the cursor in the whole line of text
    int scroll = 0;              // QLineEdit's horizontal scroll: the line's x at the left of the box
    int lineEditScroll = 0;      // the scroll that QLineEdit itself last painted with
    bool lineEditPainted = true; // QLineEdit has painted since the box last drew its text itself
    bool preedit = false;        // an input method is composing
    bool directionKeys = false;  // a direction key has turned QLineEdit's line right to left
    bool cursorShown = false;    // QLineEdit's cursor is visible (apart from its blinking)
    bool blinkOn = false;        // the phase of its blinking
    bool inBlinkTimer = false;   // its blink timer is being handled
    QRect cursorRect;            // where the box last drew the cursor, as QLineEdit tells it
    int lineLeft = 0;            // where it last drew the line: the line's left in the box
    qreal origin = 0;            // and the x of the stretch's start
    QElapsedTimer wordClicked;   // when a double click beyond QLineEdit's reach last selected a word
    QPoint wordClickedAt;        // and where

    // The characters around the cursor, laid out on their own: enough for a line of the given width
    // on either side of the cursor, and a few more.
    struct Stretch {
        int from = 0, to = 0;
        int lineWidth = -1;
        QTextLayout layout;
        qreal cursorAt = 0, natural = 0; // x of the cursor in its own line, and the line's natural width
        int height = 0;                  // of the bounding rectangle of its glyphs
        int ascent = 0;
        int length = 0; // of the whole text
        // Whether a position lies among its characters with their neighbours on either side.
        bool holds(int position) const {
            return (from == 0 || position - from >= shapingContext) &&
                   (to == length || to - position >= shapingContext);
        }
        qreal xOf(int position) const { return layout.lineAt(0).cursorToX(position - from); }
    };
    std::unique_ptr<Stretch> stretch;
    Stretch &stretchFor(const QString &text, int cursor, int lineWidth, const QFont &font,
                        const QFontMetrics &fm);
};

bool Edit::LongText::plainChar(char32_t u, const QFont &font) {
    switch (QChar::direction(u)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        break;
    default: // right to left, embeddings, marks, separators and tabs, format characters
        return false;
    }
    switch (QChar::category(u)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    switch (QChar::script(u)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        break;
    default: // scripts whose letters the shaper joins, reorders or stacks
        return false;
    }
    // Drawn by the font itself, not a fall-back face of other ascent.
    if (!(font.styleStrategy() & QFont::NoFontMerging) && !QRawFont::fromFont(font).supportsCharacter(u))
        return false;
    // Within the font's ascent and descent, so that the whole line is as high as any stretch of it.
    const QFontMetricsF fm(font);
    const QRectF box = fm.boundingRect(QString::fromUcs4(&u, 1));
    return box.top() == -fm.ascent() && box.height() == fm.ascent() + fm.descent();
}

bool Edit::LongText::plain(const QString &text, const QFont &font) {
    if (plainBmp.empty())
        plainBmp.assign(0x10000, 0);
    const qsizetype n = text.size();
    const QChar *c = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && c[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(u, c[++i].unicode());
            auto it = plainAstral.find(code);
            if (it == plainAstral.end())
                it = plainAstral.emplace(code, plainChar(code, font)).first;
            if (!it->second)
                return false;
            continue;
        }
        quint8 &known = plainBmp[u];
        if (!known)
            known = plainChar(u, font) ? 1 : 2;
        if (known != 1)
            return false;
    }
    return true;
}

Edit::LongText::Stretch &Edit::LongText::stretchFor(const QString &text, int cursor, int lineWidth,
                                                    const QFont &font, const QFontMetrics &fm) {
    if (stretch && stretch->lineWidth == lineWidth)
        return *stretch;
    stretch = std::make_unique<Stretch>();
    Stretch &s = *stretch;
    s.lineWidth = lineWidth;
    // The box shows at most a line's width on one side of the cursor; a pixel more for the rounding
    // of its scroll.
    const qreal reach = lineWidth + 2;
    const int n = int(text.size());
    s.length = n;
    int left = 8, right = 8;
    for (;;) {
        s.from = std::max(0, cursor - left - shapingContext);
        s.to = std::min(n, cursor + right + shapingContext);
        s.layout.clearLayout();
        s.layout.setText(text.mid(s.from, s.to - s.from));
        s.layout.setFont(font);
        s.layout.setTextOption(lineOption());
        s.layout.setCacheEnabled(true);
        s.layout.beginLayout();
        QTextLine line = s.layout.createLine();
        s.layout.endLayout();
        s.cursorAt = line.cursorToX(cursor - s.from);
        s.natural = line.naturalTextWidth();
        const bool moreLeft = s.from > 0 && s.cursorAt - line.cursorToX(shapingContext) < reach;
        const bool moreRight =
            s.to < n && line.cursorToX(s.to - s.from - shapingContext) - s.cursorAt < reach;
        if (!moreLeft && !moreRight) {
            s.ascent = qRound(line.ascent());
            break;
        }
        left *= moreLeft ? 2 : 1;
        right *= moreRight ? 2 : 1;
    }
    // Every character is plain, so the whole text's bounding rectangle is as high as this one's.
    s.height = fm.boundingRect(s.layout.text()).height();
    return s;
}

Edit::Edit(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QLineEdit(container), long_(std::make_unique<LongText>()) {
    place(this, name, rect, Layer::Windowed);
    // The platform's own edit menu speaks English: every text a child sees is Russian.
    setContextMenuPolicy(Qt::NoContextMenu);
    setUiFont(font);
    setColor(clWindow);

    for (QObject *child : children()) {
        if (child->inherits("QWidgetLineControl")) {
            // Without it the box cannot follow QLineEdit's cursor blinking: then QLineEdit draws
            // every text itself.
            if (connect(child, SIGNAL(updateNeeded(QRect)), this, SLOT(cursorNeedsRepaint()))) {
                long_->control = child;
                child->installEventFilter(this);
            }
            break;
        }
    }
    connect(this, &QLineEdit::textChanged, this, [this] {
        long_->changed = true;
        measure();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &Edit::measure);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!long_->preedit)
            long_->cursorShown = hasSelectedText() ? cursorBlinksWhenSelected() : hasFocus();
    });
}

Edit::~Edit() {
    if (long_->control) {
        long_->control->removeEventFilter(this);
        disconnect(long_->control, nullptr, this, nullptr);
    }
}

void Edit::setUiFont(const Font &font) {
    setTextFont(this, font, QPalette::Text);
}

void Edit::setColor(QColor background) {
    setColorRole(this, QPalette::Base, background);
}

bool Edit::drawsItsOwnText() const {
    return long_->own;
}

// Whether nothing stands in the way of the box drawing its text itself: QLineEdit draws it as plain
// characters, left to right, on the panel alone.
bool Edit::canDrawItsText() const {
    const LongText &l = *long_;
    return l.control && echoMode() == Normal && inputMask().isEmpty() && !l.preedit && !l.directionKeys &&
           layoutDirection() == Qt::LeftToRight && actions().isEmpty() && !isClearButtonEnabled() &&
           !style()->inherits("QStyleSheetStyle");
}

// Once a change: whether the text is long and plain, and where the cursor lies in the whole line.
void Edit::measure() {
    LongText &l = *long_;
    const int cursor = cursorPosition();
    if (l.changed) {
        l.changed = false;
        l.plainKnown = false;
    } else if (l.measuredCursor == cursor) {
        return;
    } else if (l.own && l.stretch && l.stretch->holds(cursor)) {
        // A cursor moved within the stretch last drawn is as far from where it was there as in the line.
        l.cursorX += l.stretch->xOf(cursor) - l.stretch->cursorAt;
        l.measuredCursor = cursor;
        l.stretch.reset();
        return;
    }
    l.measuredCursor = cursor;
    l.stretch.reset();
    const QString text = displayText();
    const bool eligible = canDrawItsText() && (l.own || text.size() > longText);
    if (eligible && !l.plainKnown) {
        l.plainText = l.plain(text, font());
        l.plainKnown = true;
    }
    if (!eligible || !l.plainText) {
        l.own = false;
        return;
    }
    l.cursorX = prefixWidth(font(), text, cursor);
    if (!l.own && l.lineEditPainted) {
        // The box goes on from the scroll QLineEdit last painted with, which its cursor rectangle tells.
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect r =
            style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
        l.lineEditScroll = qRound(std::min(l.cursorX, lineXLimit)) - cursorRectLead + r.x() +
                           horizontalMargin - cursorRect().x();
        l.scroll = l.lineEditScroll;
        l.lineEditPainted = false;
    }
    l.own = true;
}

void Edit::cursorNeedsRepaint() {
    LongText &l = *long_;
    l.blinkOn = l.inBlinkTimer ? !l.blinkOn : true;
    if (l.own)
        update();
}

bool Edit::cursorBlinksWhenSelected() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &opt, this);
}

bool Edit::eventFilter(QObject *watched, QEvent *e) {
    if (watched == long_->control && e->type() == QEvent::Timer) {
        // A tick of the line control's blink timer turns its cursor on or off, and asks for the cursor
        // to be repainted; every other such request (a key, the focus) turns it on.
        long_->inBlinkTimer = true;
        watched->event(e);
        long_->inBlinkTimer = false;
        return true;
    }
    return QLineEdit::eventFilter(watched, e);
}

bool Edit::event(QEvent *e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Direction_L || key == Qt::Key_Direction_R) {
            long_->directionKeys = true;
            long_->changed = true;
        }
    }
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::Show && hasFocus() &&
        ((!hasSelectedText() && !long_->preedit) || cursorBlinksWhenSelected()))
        long_->cursorShown = true;
    if (e->type() == QEvent::KeyPress && long_->directionKeys)
        measure();
    return result;
}

void Edit::changeEvent(QEvent *e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        long_->plainBmp.clear();
        long_->plainAstral.clear();
    }
    if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange) {
        long_->changed = true;
        measure();
    } else if (e->type() == QEvent::StyleChange) {
        long_->stretch.reset();
    }
}

void Edit::focusInEvent(QFocusEvent *e) {
    QLineEdit::focusInEvent(e);
    if ((!hasSelectedText() && !long_->preedit) || cursorBlinksWhenSelected())
        long_->cursorShown = true;
}

void Edit::focusOutEvent(QFocusEvent *e) {
    QLineEdit::focusOutEvent(e);
    long_->cursorShown = false;
}

// How far the box's own drawing is scrolled beyond the scroll that QLineEdit placed the text by when
// it last drew it: QLineEdit maps the pointer to a character by that one.
int Edit::mouseShift() const {
    return long_->own ? long_->scroll - long_->lineEditScroll : 0;
}

namespace {

// Hands QLineEdit the mouse event as if its text were scrolled as the box shows it.
template <class Handler> void forwardShifted(QMouseEvent *e, int dx, Handler handler) {
    if (!dx)
        return handler(e);
    QMouseEvent moved(e->type(), e->position() + QPointF(dx, 0), e->scenePosition(), e->globalPosition(),
                      e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    moved.setTimestamp(e->timestamp());
    handler(&moved);
    e->setAccepted(moved.isAccepted());
}

} // namespace

// QLineEdit's line tells no character beyond its last x: there the box maps the pointer to one
// itself, by the stretch it last drew, and moves the cursor and selection as QLineEdit's mouse does.
bool Edit::beyondLineEdit(int x) const {
    const LongText &l = *long_;
    return l.own && l.stretch && x - l.lineLeft + l.scroll + l.stretch->lineWidth >= lineXLimit;
}

int Edit::positionAt(int x) const {
    const LongText::Stretch &s = *long_->stretch;
    return s.from + s.layout.lineAt(0).xToCursor(x - long_->origin, QTextLine::CursorBetweenCharacters);
}

void Edit::selectTo(int position) {
    int anchor = cursorPosition();
    if (hasSelectedText())
        anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    setSelection(anchor, position - anchor);
}

void Edit::mousePressEvent(QMouseEvent *e) {
    const QPoint at = e->position().toPoint();
    if (e->button() != Qt::LeftButton || !beyondLineEdit(at.x()))
        return forwardShifted(e, mouseShift(), [this](QMouseEvent *m) { QLineEdit::mousePressEvent(m); });
    LongText &l = *long_;
    if (l.wordClicked.isValid() && l.wordClicked.elapsed() < QApplication::doubleClickInterval() &&
        (at - l.wordClickedAt).manhattanLength() < QApplication::startDragDistance()) {
        l.wordClicked.invalidate(); // a third click
        selectAll();
    } else if (e->modifiers() & Qt::ShiftModifier) {
        selectTo(positionAt(at.x()));
    } else {
        setCursorPosition(positionAt(at.x()));
    }
}

void Edit::mouseMoveEvent(QMouseEvent *e) {
    if (!(e->buttons() & Qt::LeftButton))
        return QLineEdit::mouseMoveEvent(e);
    const int x = e->position().toPoint().x();
    if (beyondLineEdit(x))
        return selectTo(positionAt(x));
    forwardShifted(e, mouseShift(), [this](QMouseEvent *m) { QLineEdit::mouseMoveEvent(m); });
}

void Edit::mouseDoubleClickEvent(QMouseEvent *e) {
    const QPoint at = e->position().toPoint();
    if (e->button() != Qt::LeftButton || !beyondLineEdit(at.x()))
        return forwardShifted(e, mouseShift(),
                              [this](QMouseEvent *m) { QLineEdit::mouseDoubleClickEvent(m); });
    // The word under the pointer, by the word boundaries of QLineEdit's own line, without its spaces.
    const QString text = displayText();
    QTextLayout words(text, font());
    const int position = positionAt(at.x());
    const int start =
        words.previousCursorPosition(std::min(position + 1, int(text.size())), QTextLayout::SkipWords);
    int end = words.nextCursorPosition(start, QTextLayout::SkipWords);
    while (end > position && text[end - 1].isSpace())
        --end;
    setSelection(start, end - start);
    long_->wordClicked.start();
    long_->wordClickedAt = at;
}

void Edit::dragEnterEvent(QDragEnterEvent *e) {
    dragMoveEvent(e);
}

void Edit::dragMoveEvent(QDragMoveEvent *e) {
    if (mouseShift()) {
        QDragMoveEvent moved(e->position().toPoint() + QPoint(mouseShift(), 0), e->possibleActions(),
                             e->mimeData(), e->buttons(), e->modifiers());
        QLineEdit::dragMoveEvent(&moved);
        e->setDropAction(moved.dropAction());
        e->setAccepted(moved.isAccepted());
    } else {
        QLineEdit::dragMoveEvent(e);
    }
    if (e->isAccepted())
        long_->cursorShown = true;
}

void Edit::dragLeaveEvent(QDragLeaveEvent *e) {
    QLineEdit::dragLeaveEvent(e);
    long_->cursorShown = false;
}

void Edit::dropEvent(QDropEvent *e) {
    if (mouseShift()) {
        QDropEvent moved(e->position() + QPointF(mouseShift(), 0), e->possibleActions(), e->mimeData(),
                         e->buttons(), e->modifiers());
        QLineEdit::dropEvent(&moved);
        e->setDropAction(moved.dropAction());
        e->setAccepted(moved.isAccepted());
    } else {
        QLineEdit::dropEvent(e);
    }
    if (e->isAccepted())
        long_->cursorShown = false;
}

void Edit::inputMethodEvent(QInputMethodEvent *e) {
    QLineEdit::inputMethodEvent(e);
    const bool composing = !e->preeditString().isEmpty();
    if (composing != long_->preedit) {
        long_->preedit = composing;
        long_->changed = true;
        measure();
    }
}

QVariant Edit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (long_->own && query == Qt::ImCursorRectangle)
        return long_->cursorRect;
    return QLineEdit::inputMethodQuery(query);
}

// What QLineEdit::paintEvent draws, of a stretch of the text: the panel, the line placed and scrolled by
// QLineEdit's rules for the whole line, its selection and its cursor.
void Edit::paintEvent(QPaintEvent *e) {
    LongText &l = *long_;
    if (l.own && !canDrawItsText())
        l.own = false;
    if (!l.own) {
        l.lineEditPainted = true;
        return QLineEdit::paintEvent(e);
    }

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const int lineWidth = r.width() - 2 * horizontalMargin;
    const QString text = displayText();
    const QFontMetrics fm = fontMetrics();
    LongText::Stretch &s = l.stretchFor(text, cursorPosition(), lineWidth, font(), fm);

    // The line's natural width, where its end lies within the stretch; else far beyond the box.
    const bool endKnown = s.to == text.size();
    const qint64 widthUsed = endKnown ? qRound(l.cursorX - s.cursorAt + s.natural) + 1 : qint64(INT_MAX);
    if (s.from == 0 && endKnown && widthUsed <= lineWidth) {
        // A text that fits is placed by its alignment alone, as QLineEdit places it.
        l.own = false;
        l.lineEditPainted = true;
        return QLineEdit::paintEvent(e);
    }
    const int cix = qRound(l.cursorX);
    int &scroll = l.scroll;
    if (cix - scroll >= lineWidth)
        scroll = cix - lineWidth + 1;
    else if (cix - scroll < 0 && scroll < widthUsed)
        scroll = cix;
    else if (widthUsed - scroll < lineWidth)
        scroll = int(widthUsed) - lineWidth + 1;
    else
        scroll = std::max(0, scroll);

    const int height = std::max(s.height, fm.height());
    const Qt::Alignment va = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int top = r.y() + (r.height() - height + 1) / 2;
    switch (va & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom:
        top = r.y() + r.height() - height - verticalMargin;
        break;
    case Qt::AlignTop:
        top = r.y() + verticalMargin;
        break;
    default:
        break;
    }
    // The stretch's own line placed where the whole line has those characters.
    const QPointF origin(r.x() + horizontalMargin - scroll + (l.cursorX - s.cursorAt),
                         top - (s.ascent - fm.ascent()));

    QPainter p(this);
    const QPalette pal = palette();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setClipRect(r);
    p.setPen(pal.text().color());
    QList<QTextLayout::FormatRange> selections;
    const int selFrom = std::max(selectionStart(), s.from), selTo = std::min(selectionEnd(), s.to);
    if (hasSelectedText() && selFrom < selTo) {
        QTextLayout::FormatRange o;
        o.start = selFrom - s.from;
        o.length = selTo - selFrom;
        o.format.setBackground(pal.brush(QPalette::Highlight));
        o.format.setForeground(pal.brush(QPalette::HighlightedText));
        selections.append(o);
    }
    s.layout.draw(&p, origin, selections, r);
    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    if (l.cursorShown && l.blinkOn && !isReadOnly())
        s.layout.drawCursor(&p, origin, cursorPosition() - s.from, cursorWidth);
    l.lineLeft = r.x() + horizontalMargin;
    l.origin = origin.x();
    l.cursorRect = QRect(r.x() + horizontalMargin + cix - scroll - cursorRectLead, int(origin.y()),
                         cursorWidth + 9, int(s.layout.lineAt(0).height()) + 1);
}

} // namespace ui
