/*
 * Builds a whole picture-sorting screen from a ScreenTable, so that a new screen needs only a new
 * table. The constructor creates the labels, Exit and the pictures, then sets up the keyboard. The
 * handlers only hide a picture or close the window.
 */
#include "sorting/ClickToRemove.h"

#include "ui/KeyGroup.h"
#include "ui/TabOrder.h"

namespace sorting {

namespace {

// The label is sized to its text unless keepRect is set, hence the negation.
ui::Label *label(QWidget *container, const Text &t, bool keepRect) {
    return new ui::Label(container, QString::fromLatin1(t.name), t.rect, t.font, QString::fromUtf8(t.text),
                         !keepRect);
}

} // namespace

ClickToRemove::ClickToRemove(const ScreenTable &table) : ui::Form(QStringLiteral("Form1")) {
    setWindowTitle(QStringLiteral("Form1"));
    setAccessibleName(QString::fromUtf8(table.name));
    setDesignedGeometry(table.left, table.top, table.outerWidth, table.outerHeight);
    setColor(table.color);
    QWidget *c = client();

    title = label(c, table.title, table.titleAcrossWindow);
    if (table.titleAcrossWindow)
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instruction = label(c, table.instruction, false);

    exitButton = new ui::BitBtn(c, QStringLiteral("BitBtn1"), table.exit, table.exitFont,
                                QStringLiteral("Выход"), ui::BitBtn::Kind::Ignore);
    exitButton->onClick = [this] { onExit(); };

    for (const Picture &p : table.pictures) {
        auto *image = new ui::Image(c, QString::fromLatin1(p.name), p.rect);
        image->setPicture(QString::fromLatin1(p.path), ui::Image::Fit::Stretch);
        image->setAccessibleName(QString::fromUtf8(p.description));
        // The role decides only the click's action; both kinds get one.
        if (p.role == Picture::Role::Odd)
            image->onClick = [this, image] { onOddPictureClick(image); };
        else
            image->onClick = [] {}; // a picture to click like the others, to which nothing happens
        images.push_back(image);
    }

    std::vector<QWidget *> pictures(images.begin(), images.end());
    new ui::KeyGroup(pictures);
    // Exit joins the list only after the group is made, so it is a tab stop of its own and not one
    // of the arrows' pictures.
    pictures.push_back(exitButton);
    ui::setTabOrder(pictures);
    // front() needs a table with at least one picture.
    setFirstFocus(images.front());
}

// The picture is hidden, not deleted, so its pointer in images stays valid.
void ClickToRemove::onOddPictureClick(ui::Image *image) {
    image->hide();
}

void ClickToRemove::onExit() {
    closeForm();
}

} // namespace sorting
