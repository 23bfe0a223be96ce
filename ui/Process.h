#pragma once
// Starting another program: by its absolute path and a list of arguments, never through a shell, as
// a process of its own that lives on when the starting program ends.
#include <QString>
#include <QStringList>

namespace ui {

// The absolute path of the program of that file name in the folder of the running program's own
// executable.
QString programBeside(const QString &fileName);

// Starts the program; whether it could be started.
bool startProgram(const QString &path, const QStringList &arguments);

} // namespace ui
