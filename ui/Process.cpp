#include "ui/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace ui {

QString programBeside(const QString &fileName) {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(fileName);
}

bool startProgram(const QString &path, const QStringList &arguments) {
    // QProcess runs the file itself (execve), with the arguments as they are: no shell reads them.
    return QProcess::startDetached(path, arguments);
}

} // namespace ui
