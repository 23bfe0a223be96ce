// Where another program is started from: only a program in an absolute folder, never one that the
// current folder or PATH would supply.
#include "ui/platform/Process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks ui::programIn, which joins a folder and a file name or gives an empty string where it
// refuses, and ui::startProgram, whose result tells whether anything was started. The first is
// judged row by row on strings; the second is tried with a real script in a temporary folder, made
// the current one for the moment.
class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void onlyFromAnAbsoluteFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("path");
        QTest::newRow("/usr/bin") << "/usr/bin"
                                  << "informatika-workbook"
                                  << "/usr/bin/informatika-workbook";
        // The folder's own closing slash is not doubled in the path.
        QTest::newRow("a folder of the build") << "/home/t/build/launcher/"
                                               << "informatika-devices"
                                               << "/home/t/build/launcher/informatika-devices";
        QTest::newRow("no folder") << ""
                                   << "informatika-workbook"
                                   << "";
        QTest::newRow("the current folder") << "."
                                            << "informatika-workbook"
                                            << "";
        QTest::newRow("a relative folder") << "bin"
                                           << "informatika-workbook"
                                           << "";
        // Joined as it stands, this would climb out of the folder, to /usr/sbin/reboot.
        QTest::newRow("a path for a file name") << "/usr/bin"
                                                << "../sbin/reboot"
                                                << "";
        QTest::newRow("no file") << "/usr/bin"
                                 << ""
                                 << "";
    }
    void onlyFromAnAbsoluteFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, path);
        QCOMPARE(ui::programIn(folder, file), path);
    }

    // A relative path, even of a program that lies in the current folder, starts nothing.
    void aRelativePathStartsNothing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile program(dir.filePath(QStringLiteral("informatika-workbook")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // The script is made fit to run, so that a refusal comes from the relative path and not
        // from the file.
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // The chain stops at the first that starts, so started is false only if all three were
        // refused.
        const bool started = ui::startProgram(QStringLiteral("informatika-workbook"), {}) ||
                             ui::startProgram(QStringLiteral("./informatika-workbook"), {}) ||
                             ui::startProgram(QString(), {});
        // Put back before the check, as a failing QVERIFY returns at once and would leave the
        // process in a folder about to be removed.
        QDir::setCurrent(before);
        QVERIFY(!started);
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "tst_process.moc"
