#include "launcher/Launcher.h"

#include "ui/platform/Application.h"
#include "ui/platform/Pixels.h"
#include "ui/platform/Scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace launcher {

Launcher::Launcher() : startScale_(ui::windowScale()) {
    build();
}

Launcher::~Launcher() {
    ui::setWindowScale(startScale_);
}

void Launcher::build() {
    window_ = std::make_unique<LauncherWindow>();
    window_->onStart = [this](const QString &program, const QStringList &options) {
        if (onStart)
            onStart(program, options);
    };
    window_->onLargeChanged = [this](bool large) { onLargeChanged(large); };
}

void Launcher::onLargeChanged(bool large) {
    double scale = startScale_;
    if (large)
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            scale =
                std::max(startScale_, ui::fitFactor(windowSize, screen->availableGeometry().size(), true));
    if (scale == ui::windowScale())
        return;
    // The window is made again at the new scale, as the launcher makes it at its start with that
    // scale; its switches and the focus stay as they were. The old one goes once the switch's click
    // is done.
    std::unique_ptr<LauncherWindow> old = std::move(window_);
    ui::setWindowScale(scale);
    build();
    window_->setSwitches(old->switches());
    if (QWidget *focused = old->focusWidget())
        if (auto *same = window_->findChild<QWidget *>(focused->objectName()))
            same->setFocus(Qt::OtherFocusReason);
    ui::Application::unregisterWindow(old.get());
    ui::Application::registerWindow(window_.get());
    window_->showAndActivate();
    old->hide();
    old.release()->deleteLater();
}

} // namespace launcher
