/*
 * Picks the Qt platform for the session and ends the program with a readable message where no
 * desktop answers. choosePlatform() may write QT_QPA_PLATFORM, and requireDesktop() then reads
 * that list through desktopReachable(), so they are called in this order and before the
 * QApplication is made. A display is tested by opening a connection to it and closing it again.
 */
#include "ui/platform/Platform.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

namespace {

bool x11Reachable() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reached = !xcb_connection_has_error(connection);
    // xcb_connect() returns a connection object even when it fails, so it is released on both
    // paths.
    xcb_disconnect(connection);
    return reached;
}

bool waylandReachable() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true; // a connection handed over by the compositor that started the program
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    // An absolute WAYLAND_DISPLAY is the socket's own path; a plain name such as "wayland-0" lies
    // in XDG_RUNTIME_DIR.
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path exactly is refused too, which leaves room for the closing zero
    // that the zeroed address supplies.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool reached = ::connect(s, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    close(s);
    return reached;
}

} // namespace

bool desktopReachable() {
    // Qt's own choice where none is given: X11.
    const QByteArray chosen =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "xcb" : qgetenv("QT_QPA_PLATFORM");
    // One reachable entry is enough, as Qt goes through the list in turn. In "wayland;xcb" a
    // failed Wayland socket still leaves X11 to be tried.
    for (const QByteArray &entry : chosen.split(';')) {
        const QByteArray platform = entry.split(':').front().trimmed(); // its options after ':'
        if (platform == "xcb") {
            if (x11Reachable())
                return true;
        } else if (platform.startsWith("wayland")) {
            if (waylandReachable())
                return true;
        } else if (!platform.isEmpty()) {
            // Other platforms, such as offscreen, are accepted without a trial, so a run without a
            // desktop can still start.
            return true;
        }
    }
    return false;
}

void requireDesktop(int argc, char **argv) {
    // These options give Qt a platform or display that the environment does not show, so the test
    // is left out and Qt decides.
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "-platform") || !std::strcmp(argv[i], "-display"))
            return;
    if (desktopReachable())
        return;
    const char *name = argc > 0 && argv[0] ? argv[0] : "";
    if (const char *slash = std::strrchr(name, '/'))
        name = slash + 1;
    std::fprintf(stderr,
                 "%s: программе нужен графический рабочий стол (X11 или Wayland), а его нет: "
                 "запустите её на рабочем столе.\n"
                 "%s: the program needs a graphical desktop (X11 or Wayland), and none can be reached "
                 "(DISPLAY=%s, WAYLAND_DISPLAY=%s).\n",
                 name, name, qgetenv("DISPLAY").left(40).constData(),
                 qgetenv("WAYLAND_DISPLAY").left(40).constData());
    // Ends with status 1 here, before Qt would abort the process for want of a platform.
    std::exit(1);
}

} // namespace ui
