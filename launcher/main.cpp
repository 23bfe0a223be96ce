#include "launcher/LauncherWindow.h"
#include "launcher/Programs.h"
#include "ui/Application.h"
#include "ui/Process.h"

#include <cstdio>

int main(int argc, char **argv) {
    ui::Application app(argc, argv, launcher::windowSize);
    launcher::LauncherWindow window;
    // Each program is the command informatika-<name> beside the launcher's own executable: in
    // /usr/bin where the package installed them, in the build tree where the build put links to them.
    window.onStart = [&window](const QString &program, bool large) {
        const QString path = ui::programBeside(QLatin1String(launcher::commandPrefix) + program);
        QStringList options = large ? QStringList{QStringLiteral("--large")} : QStringList{};
        if (window.speakSwitch->checked())
            options << QStringLiteral("--speak");
        if (!ui::startProgram(path, options))
            std::fprintf(stderr, "informatika: could not start %s\n", qPrintable(path));
    };
    return app.run();
}
