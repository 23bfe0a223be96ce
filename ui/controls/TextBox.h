#pragma once
// A multi-line text box: a vertical scroll bar, long lines wrapped at its width, editable by the
// child. It starts with one empty line; the program adds lines at the end. Adding a line costs the
// same however many lines there are: only the new line is laid out. The child's text is bounded,
// maxCharacters at most: typing stops there, a paste or a drop is cut to the room left and one
// longer than the whole box is refused unread (ui/input/Paste.h); a paste that brings no text does nothing.
// It keeps no history for Ctrl+Z, which would hold every text ever written in it.
#include "ui/controls/Control.h"
#include "ui/look/Fonts.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace ui {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget *container, const QString &name, const Rect &rect, const Font &font);

    void setUiFont(const Font &font);
    // A new last line; the box follows it when it showed the end before. Where the box is full, its
    // oldest lines go to make room.
    void addLine(const QString &line);
    int lineCount() const;
    QString line(int index) const; // from 0
    QStringList lines() const;

    // The most characters the box holds, the line ends counted: a day of a child's words many times over.
    static constexpr qsizetype maxCharacters = 64 * 1024;

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    // A drop, and what else Qt inserts from data, comes here.
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype room() const; // characters the box can take in place of its selection
    void insertBounded(const QString &text);
    void makeRoom(qsizetype needed); // takes the oldest lines out until that many characters fit
};

} // namespace ui
