/*
 * Links neighbouring pairs in turn; fewer than two controls change nothing.
 */
#include "ui/input/TabOrder.h"

namespace ui {

void setTabOrder(const std::vector<QWidget *> &controls) {
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace ui
