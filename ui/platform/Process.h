#pragma once
// Starting another program: by its absolute path and a list of arguments, never through a shell, as
// a process of its own that lives on when the starting program ends.
#include <QString>
#include <QStringList>

namespace ui {

// The absolute path of the program of that file name in the folder: none where the folder is not an
// absolute one (empty, or relative to a current folder that anyone may have chosen).
QString programIn(const QString &folder, const QString &fileName);

// The program of that file name in the folder of the running program's own executable, as the system
// tells it (/proc, or the first argument where that names the real file): none where it does not.
QString programBeside(const QString &fileName);

// Starts the program of that absolute path (a relative one is refused: it would be looked for in the
// current folder or on PATH); whether it could be started.
bool startProgram(const QString &path, const QStringList &arguments);

} // namespace ui
