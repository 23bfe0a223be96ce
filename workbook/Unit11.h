#pragma once
// The picture screen: one picture of a stone wall. Created with the others, never shown.
#include "ui/Form.h"
#include "ui/Image.h"

namespace workbook {

class TForm11 : public ui::Form {
    Q_OBJECT
public:
    TForm11();
    ui::Image *Image1;
};

} // namespace workbook
