#pragma once
// A single-line edit box with a settable background and letter colour. A disabled edit box still
// shows its text in its own letter colour, so that a child can read an answer cell.
//
// An answer cell takes a paste of any length and keeps it whole. QLineEdit measures and draws its
// whole text on every repaint, which for a megabyte takes a tenth of a second or more; so an edit box
// holding a long text draws it itself, exactly where QLineEdit would: only the few characters around
// the cursor that the box can show, on the same panel, with the same selection and cursor. Typing,
// the mouse and every other editing stay QLineEdit's. A short text is QLineEdit's own throughout.
#include "ui/Colors.h"
#include "ui/Control.h"
#include "ui/Fonts.h"

#include <QLineEdit>

#include <memory>

namespace ui {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget *container, const QString &name, const Rect &rect, const Font &font);
    ~Edit() override;

    void setUiFont(const Font &font);
    QColor color() const { return palette().color(QPalette::Base); }
    void setColor(QColor background);

    // Whether the box draws its text itself rather than through QLineEdit (a long text).
    bool drawsItsOwnText() const;

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private slots:
    void cursorNeedsRepaint();

private:
    struct LongText;
    std::unique_ptr<LongText> long_;

    bool canDrawItsText() const;
    void measure();
    bool cursorBlinksWhenSelected() const;
    int mouseShift() const;
    bool beyondLineEdit(int x) const;
    int positionAt(int x) const;
    void selectTo(int position);
};

} // namespace ui
