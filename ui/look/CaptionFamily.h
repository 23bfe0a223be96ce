#pragma once
// A family of like captions (the word tiles of one puzzle, the launcher's program names): where one
// of them must be drawn smaller to fit its control, all of them are, at the same pixel height, so that
// the row reads as one. Each member fits its caption as it would alone (ui/look/Fonts.h's fittedFont); the
// family draws every member at the smallest of those heights.
#include <QFont>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class CaptionFamily {
public:
    // A member, by the pixel height its caption fits at on its own.
    void join(std::function<int()> fittedHeight) { members_.push_back(std::move(fittedHeight)); }

    // A member's fitted font at the family's height.
    QFont font(QFont fitted) const;

private:
    std::vector<std::function<int()>> members_;
};

} // namespace ui
