#pragma once
// A multi-line text box: a vertical scroll bar, long lines wrapped at its width, editable by the
// child. It starts with one empty line; the program adds lines at the end. Adding a line costs the
// same however many lines there are: only the new line is laid out. A paste that brings no text does
// nothing (ui/Paste.h).
#include "ui/Control.h"
#include "ui/Fonts.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace ui {

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(QWidget *container, const QString &name, const Rect &rect, const Font &font);

    void setUiFont(const Font &font);
    // A new last line; the box follows it when it showed the end before.
    void addLine(const QString &line);
    int lineCount() const;
    QString line(int index) const; // from 0
    QStringList lines() const;

protected:
    // Every paste (keys, the middle button) and every drop comes here.
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace ui
