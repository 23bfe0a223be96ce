#pragma once
// A read-only text of several pages (a guide) in Markdown: headings, lists, tables and emphasis as
// Qt draws them, scrolled by the wheel, the scroll bar or the keys (arrows, Page Up, Page Down, Home,
// End) while it has the focus. Only what the text itself holds is shown: a picture is replaced by
// its description, and nothing is read from a file or opened elsewhere (a link to another document
// does nothing); a link to a place in the text goes there. Tab moves on to the next control.
#include "ui/controls/Control.h"
#include "ui/look/Fonts.h"

#include <QTextBrowser>

namespace ui {

class TextView : public QTextBrowser {
    Q_OBJECT
public:
    TextView(QWidget *container, const QString &name, const Rect &rect, const Font &font);

    void setMarkdownText(const QString &markdown);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace ui
