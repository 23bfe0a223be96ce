#include "launcher/Launcher.h"
#include "launcher/Programs.h"
#include "ui/platform/Application.h"
#include "ui/platform/Process.h"

#include <cstdio>

int main(int argc, char **argv) {
    ui::Application app(argc, argv, launcher::windowSize, QString::fromLatin1(launcher::launcherId));
    launcher::Launcher launcher;
    // Each program is the command informatika-<name> beside the launcher's own executable: in
    // /usr/bin where the package installed them, in the build tree where the build put links to them.
    launcher.onStart = [](const QString &program, const QStringList &options) {
        const QString command = QLatin1String(launcher::commandPrefix) + program;
        const QString path = ui::programBeside(command);
        if (path.isEmpty())
            std::fprintf(stderr, "informatika: %s is not started: the launcher's own folder is not known\n",
                         qPrintable(command));
        else if (!ui::startProgram(path, options))
            std::fprintf(stderr, "informatika: could not start %s\n", qPrintable(path));
    };
    return app.run();
}
