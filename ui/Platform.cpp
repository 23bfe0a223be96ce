#include "ui/Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

void choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!wayland)
        return; // an X11 desktop: Qt takes X11 of itself
    // Where X11 cannot be reached after all, Qt goes on to the next platform of the list.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    else
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

} // namespace ui
