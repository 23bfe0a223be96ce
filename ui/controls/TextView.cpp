#include "ui/controls/TextView.h"

#include <QRegularExpression>

namespace ui {

TextView::TextView(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QTextBrowser(container) {
    place(this, name, rect, Layer::Windowed);
    setTextFont(this, font, QPalette::Text);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTabChangesFocus(true);
    // The keys scroll; Tab goes on to the next control rather than from link to link.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
            scrollToAnchor(url.fragment());
    });
}

void TextView::setMarkdownText(const QString &markdown) {
    // ![description](file) -> *description*, and a picture without one is left out
    static const QRegularExpression bare(QStringLiteral(R"(!\[\]\([^)]*\))"));
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]+)\]\([^)]*\))"));
    QString text = markdown;
    text.replace(bare, QString()).replace(picture, QStringLiteral("*\\1*"));
    setMarkdown(text);
}

QVariant TextView::loadResource(int, const QUrl &) {
    return {}; // nothing from files: the text holds all it shows
}

} // namespace ui
