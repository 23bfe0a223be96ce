#include "sorting/ClickToRemove.h"

#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"

namespace sorting {

namespace {

ui::Label *label(QWidget *container, const QString &name, const Text &t, bool keepRect) {
    return new ui::Label(container, name, t.rect, t.font, QString::fromUtf8(t.text), !keepRect);
}

std::vector<Role> rolesOf(const std::vector<Picture> &pictures) {
    std::vector<Role> roles;
    for (const Picture &p : pictures)
        roles.push_back(p.role);
    return roles;
}

} // namespace

ClickToRemove::ClickToRemove(const ScreenTable &table)
    : ui::Window(QStringLiteral("clickToRemove")), rule_(rolesOf(table.pictures)) {
    setWindowTitle(QStringLiteral("Form1")); // the title bar both programs have always shown
    setAccessibleName(QString::fromUtf8(table.name));
    setOuterGeometry(table.left, table.top, table.outerWidth, table.outerHeight);
    setColor(table.color);
    QWidget *c = client();

    title = label(c, QStringLiteral("titleLabel"), table.title, table.titleAcrossWindow);
    if (table.titleAcrossWindow)
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instruction = label(c, QStringLiteral("instructionLabel"), table.instruction, false);
    // The title and the instruction, read as one: "Что мы возьмём в путешествие? Уберите лишнее".
    const QString asked = title->caption().trimmed();
    setTask(asked +
            (asked.endsWith(u'?') || asked.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) +
            instruction->caption().trimmed());

    exitButton = new ui::GlyphButton(c, QStringLiteral("exitButton"), table.exit, table.exitFont,
                                     QStringLiteral("Выход"), ui::GlyphButton::Kind::Exit);
    exitButton->onClick = [this] { onExit(); };

    for (const Picture &p : table.pictures) {
        auto *image = new ui::Image(c, QString::fromLatin1(p.name), p.rect);
        image->setPicture(QString::fromLatin1(p.path), ui::Image::Fit::Stretch);
        image->setAccessibleName(QString::fromUtf8(p.description));
        // Every picture is clicked alike; the rule decides which go.
        image->onClick = [this, i = images.size()] { onPictureClick(i); };
        images.push_back(image);
    }

    // In reading order, for the first focus and where it goes after a picture is taken away: the
    // table's order would lead from one odd picture to the next.
    std::vector<QWidget *> pictures = ui::inReadingOrder({images.begin(), images.end()});
    new ui::KeyGroup(pictures);
    pictures.push_back(exitButton);
    ui::setTabOrder(pictures);
    setFirstFocus(pictures.front());
}

void ClickToRemove::onPictureClick(std::size_t i) {
    if (rule_.press(i))
        images[i]->hide();
}

void ClickToRemove::onExit() {
    closeByProgram();
}

} // namespace sorting
