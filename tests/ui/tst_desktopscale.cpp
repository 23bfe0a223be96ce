// The desktop's QT_SCALE_FACTOR as the programs take it before their application exists: a finite
// number in the range is drawn at; anything else is taken out of the environment with one line on
// the error output, so that the program starts at its own scale.
#include "ui/DesktopScale.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// What the call wrote to the error output.
template <class F> QByteArray errorOutput(F call) {
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file");
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(file.handle(), 2);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

class DesktopScaleTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qunsetenv("QT_SCALE_FACTOR"); }

    void onlyAFiniteNumberInTheRangeIsDrawnAt_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("usable");
        for (const char *v : {"1", "1.25", "2", "3", "0.5", "8", " 2 "})
            QTest::newRow(v) << QByteArray(v) << true;
        for (const char *v : {"-1", "0", "-0", "nan", "inf", "-inf", "1e-9", "0.49", "8.5", "1e9", "1e308",
                              "1e999", "large", "1,5", "2x", "0x2", "--"})
            QTest::newRow(v) << QByteArray(v) << false;
    }
    void onlyAFiniteNumberInTheRangeIsDrawnAt() {
        QFETCH(QByteArray, value);
        QFETCH(bool, usable);
        QCOMPARE(ui::isUsableDesktopScale(value), usable);
    }

    // An unusable value goes from the environment with one line that names the program and the
    // value; a usable one, and an empty one, stay without a word.
    void anUnusableValueIsTakenOutWithOneLine_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("-1") << QByteArray("-1") << false;
        QTest::newRow("nan") << QByteArray("nan") << false;
        QTest::newRow("garbage") << QByteArray("\xd0\xba\xd1\x80\xd1\x83\xd0\xbf\xd0\xbd\xd0\xbe") << false;
        QTest::newRow("1.5") << QByteArray("1.5") << true;
        QTest::newRow("empty") << QByteArray("") << true;
    }
    void anUnusableValueIsTakenOutWithOneLine() {
        QFETCH(QByteArray, value);
        QFETCH(bool, kept);
        qputenv("QT_SCALE_FACTOR", value);
        const QByteArray said = errorOutput([] { ui::ignoreUnusableDesktopScale("/usr/bin/workbook"); });
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), kept);
        if (kept) {
            QCOMPARE(qgetenv("QT_SCALE_FACTOR"), value);
            QCOMPARE(said, QByteArray());
            return;
        }
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("workbook: QT_SCALE_FACTOR=" + value + " "), said.constData());
        QVERIFY2(said.contains("ignored"), said.constData());
    }
};

QTEST_APPLESS_MAIN(DesktopScaleTest)
#include "tst_desktopscale.moc"
