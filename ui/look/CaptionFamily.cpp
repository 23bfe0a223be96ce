/*
 * Shrinks a caption's font to the smallest height its family's members report, asking them anew on
 * each call.
 */
#include "ui/look/CaptionFamily.h"

#include <algorithm>

namespace ui {

QFont CaptionFamily::font(QFont fitted) const {
    int height = fitted.pixelSize();
    for (const std::function<int()> &member : members_)
        height = std::min(height, member());
    if (height > 0 && height != fitted.pixelSize())
        fitted.setPixelSize(height);
    return fitted;
}

} // namespace ui
