#pragma once
// One copy of each program: a program runs under its name on the desktop's session bus (the name of
// its desktop entry, ru.informatika.Workbook), and answers there the desktop's call to bring an
// application to the front (org.freedesktop.Application's Activate, as the desktops' own
// applications answer it). A second start of a program that is running hands over to the running
// copy, which raises its window, and ends. Without a session bus every start simply runs.
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace ui {

// What the desktop gave this start to pass on with the activation (its startup notification id on
// X11, its activation token on Wayland): read before the application object exists, which takes
// them out of the environment.
QVariantMap startupPlatformData();

// Whether this process is to run as the program of that id: true where it took the name, or where no
// session bus can be reached (or the running copy does not answer); false where a running copy took
// over (its window has been brought to the front), and this process is to end.
bool becomeOnlyCopy(const QString &appId, const QVariantMap &platformData);

// Brings the program's windows to the front, the one last active on top: what a running copy does
// when it is started again.
void activateWindows(const QVariantMap &platformData);

// Calls done once the program of that id runs with its windows shown (it answers on the bus, after
// its windows came up), or after timeoutMs where it does not (it did not start), or after a start's
// usual time without a session bus; unless context is gone by then. The program is brought to the front when
// it answers.
void whenRunning(const QString &appId, int timeoutMs, QObject *context, std::function<void()> done);

} // namespace ui
