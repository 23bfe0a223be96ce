/*
 * Builds a fixed 481 by 360 window filled edge to edge by one picture; window, image and picture
 * sizes must change together.
 */
#include "workbook/Unit11.h"

namespace workbook {

TForm11::TForm11() : ui::Form(QStringLiteral("Form11")) {
    setNoTitleButtons();
    setFixedClientSize(481, 360);
    Image1 = new ui::Image(client(), QStringLiteral("Image1"), {0, 0, 481, 360});
    Image1->setPicture(QStringLiteral(":/workbook/wall.svg"), ui::Image::Fit::Clip, {481, 360});
    Image1->setAccessibleName(QStringLiteral("стена из камней"));
}

} // namespace workbook
