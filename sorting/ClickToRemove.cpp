#include "sorting/ClickToRemove.h"

#include "ui/KeyGroup.h"
#include "ui/TabOrder.h"

namespace sorting {

namespace {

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

    Label1 = label(c, table.title, table.titleAcrossWindow);
    if (table.titleAcrossWindow)
        Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = label(c, table.instruction, false);

    BitBtn1 = new ui::BitBtn(c, QStringLiteral("BitBtn1"), table.exit, table.exitFont,
                             QStringLiteral("Выход"), ui::BitBtn::Kind::Ignore);
    BitBtn1->onClick = [this] { BitBtn1Click(); };

    for (const Picture &p : table.pictures) {
        auto *image = new ui::Image(c, QString::fromLatin1(p.name), p.rect);
        image->setPicture(QString::fromLatin1(p.path), ui::Image::Fit::Stretch);
        image->setAccessibleName(QString::fromUtf8(p.description));
        if (p.role == Picture::Role::Odd)
            image->onClick = [this, image] { ImageClick(image); };
        else
            image->onClick = [] {}; // a picture to click like the others, to which nothing happens
        images.push_back(image);
    }

    std::vector<QWidget *> pictures(images.begin(), images.end());
    new ui::KeyGroup(pictures);
    pictures.push_back(BitBtn1);
    ui::setTabOrder(pictures);
    setFirstFocus(images.front());
}

void ClickToRemove::ImageClick(ui::Image *image) {
    image->hide();
}

void ClickToRemove::BitBtn1Click() {
    closeForm();
}

} // namespace sorting
