#pragma once
// The teacher's guide in a window of the launcher, as large as the launcher's: the package's guide
// in Russian (README.ru.md, compiled in), which scrolls, and Закрыть. Esc closes it too. Nothing is
// opened outside the launcher: a link to another document does nothing.
#include "ui/controls/GlyphButton.h"
#include "ui/controls/TextView.h"
#include "ui/controls/Window.h"

#include <functional>

namespace launcher {

class TeacherGuide : public ui::Window {
    Q_OBJECT
public:
    TeacherGuide();

    // Runs when the guide closes (by Закрыть, Esc or the desktop's close).
    std::function<void()> onClose;

    ui::TextView *text;
    ui::GlyphButton *closeButton;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

} // namespace launcher
