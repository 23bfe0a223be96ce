/*
 * Loads the guide's Markdown from a compiled-in resource and shows it above a close button. The
 * button and a plain Esc both go through closeByProgram, and closeEvent passes the news on to
 * whoever set onClose.
 */
#include "launcher/TeacherGuide.h"

#include "launcher/LauncherWindow.h"
#include "ui/input/TabOrder.h"

#include <QFile>
#include <QKeyEvent>

namespace launcher {

namespace {
const ui::Font textFont{.face = QStringLiteral("Arial"), .height = 16, .color = ui::textColour};
const ui::Font closeFont = ui::bold(QStringLiteral("Comic Sans MS"), 16, ui::darkBlue);

// If the resource cannot be opened the text is empty, and the window still comes up.
QString guideText() {
    QFile file(QStringLiteral(":/guide/README.ru.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

TeacherGuide::TeacherGuide() : ui::Window(QStringLiteral("TeacherGuide")) {
    setWindowTitle(QString::fromUtf8(teacherText)); // as the button that opens it says
    setFixedClientSize(windowSize.width(), windowSize.height());
    setColor(ui::skyBlue);
    QWidget *c = client();
    // The text ends at y = 572 (8 + 564), 8 pixels above the button at 580; both end at x = 704.
    text = new ui::TextView(c, QStringLiteral("guideText"),
                            {8, 8, windowSize.width() - 16, windowSize.height() - 64}, textFont);
    text->setMarkdownText(guideText());
    closeButton = new ui::GlyphButton(c, QStringLiteral("closeButton"),
                                      {windowSize.width() - 120, windowSize.height() - 48, 112, 36},
                                      closeFont, QStringLiteral("Закрыть"));
    closeButton->onClick = [this] { closeByProgram(); };
    ui::setTabOrder({text, closeButton});
    setFirstFocus(text);
}

void TeacherGuide::keyPressEvent(QKeyEvent *e) {
    // Esc with a modifier held goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        closeByProgram();
        return;
    }
    ui::Window::keyPressEvent(e);
}

void TeacherGuide::closeEvent(QCloseEvent *e) {
    ui::Window::closeEvent(e);
    // Calling an empty std::function throws, so an unset onClose is skipped.
    if (onClose)
        onClose();
}

} // namespace launcher
