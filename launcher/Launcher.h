#pragma once
// The launcher as its main runs it: its window, built again at the whiteboard's size while the
// switch «Крупно» is on (the window the programs are started large from grows too), and at the size
// it started with when it is turned off. Nothing is kept: the next start is of the usual size.
#include "launcher/LauncherWindow.h"

#include <functional>
#include <memory>

namespace launcher {

class Launcher {
public:
    Launcher();
    ~Launcher();

    LauncherWindow *window() const { return window_.get(); }
    void show() { window_->showAndActivate(); }

    // What the windows' onStart runs (see LauncherWindow).
    std::function<void(const QString &program, const QStringList &options)> onStart;

private:
    void build();
    void onLargeChanged(bool large);

    std::unique_ptr<LauncherWindow> window_;
    double startScale_; // the scale the launcher started with (ui::windowScale)
};

} // namespace launcher
