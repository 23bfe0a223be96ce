/*
 * Builds a fixed-size form filled by a single named picture.
 */
#include "workbook/PictureScreen.h"

namespace workbook {

PictureScreen::PictureScreen() : ui::Form(QStringLiteral("pictureScreen")) {
    setNoTitleButtons();
    // Form, control and picture share this size; change them together.
    setFixedClientSize(481, 360);
    picture = new ui::Image(client(), QStringLiteral("wall"), {0, 0, 481, 360});
    picture->setPicture(QStringLiteral(":/workbook/wall.svg"), ui::Image::Fit::Clip, {481, 360});
    picture->setAccessibleName(QStringLiteral("стена из камней"));
}

} // namespace workbook
