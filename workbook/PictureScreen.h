#pragma once
// The picture screen: one picture of a stone wall. Created with the others, never shown.
#include "ui/Form.h"
#include "ui/Image.h"

namespace workbook {

class PictureScreen : public ui::Form {
    Q_OBJECT
public:
    PictureScreen();
    ui::Image *picture;
};

} // namespace workbook
