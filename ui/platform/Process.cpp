#include "ui/platform/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace ui {

QString programIn(const QString &folder, const QString &fileName) {
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || fileName.isEmpty() || fileName.contains(u'/'))
        return {};
    return QDir(folder).absoluteFilePath(fileName);
}

QString programBeside(const QString &fileName) {
    // Qt's folder of an executable it could not find is empty, or the current one as ".".
    return programIn(QCoreApplication::applicationDirPath(), fileName);
}

bool startProgram(const QString &path, const QStringList &arguments) {
    if (!QDir::isAbsolutePath(path))
        return false;
    // QProcess runs the file itself (execve), with the arguments as they are: no shell reads them.
    return QProcess::startDetached(path, arguments);
}

} // namespace ui
