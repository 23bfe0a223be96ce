// The desktop's scale variables as the programs take them before their application exists:
// QT_SCALE_FACTOR and each screen's number of QT_SCREEN_SCALE_FACTORS a finite number in the range,
// QT_FONT_DPI a whole number in its own; anything else is taken out of the environment with one line
// on the error output, so that the program starts at its own scale.
#include "ui/platform/DesktopScale.h"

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
    void cleanup() {
        for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
            qunsetenv(name);
    }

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

    // Each screen's number, plain or after its name, is to be one to draw at; and the fonts'
    // resolution a whole number from half to eight times 96.
    void eachScreensNumberIsOneToDrawAt_data() {
        QTest::addColumn<QByteArray>("screens");
        QTest::addColumn<bool>("usable");
        for (const char *v : {"1", "2;1", "HDMI-1=2;eDP-1=1.5", "1;", "a=b=2", " 1.5 ; 2 "})
            QTest::newRow(v) << QByteArray(v) << true;
        for (const char *v :
             {"100", "1e9", "0", "-1", "nan", "2;100", "HDMI-1=100", "HDMI-1=", "=2", "big", "1,5"})
            QTest::newRow(v) << QByteArray(v) << false;
    }
    void eachScreensNumberIsOneToDrawAt() {
        QFETCH(QByteArray, screens);
        QFETCH(bool, usable);
        QCOMPARE(ui::isUsableScreenScales(screens), usable);
    }
    void fontsAtAResolutionToDrawAt_data() {
        QTest::addColumn<QByteArray>("dpi");
        QTest::addColumn<bool>("usable");
        for (const char *v : {"96", "48", "120", "768"})
            QTest::newRow(v) << QByteArray(v) << true;
        for (const char *v : {"100000", "47", "769", "0", "-96", "96.5", "nan", "dpi"})
            QTest::newRow(v) << QByteArray(v) << false;
    }
    void fontsAtAResolutionToDrawAt() {
        QFETCH(QByteArray, dpi);
        QFETCH(bool, usable);
        QCOMPARE(ui::isUsableFontDpi(dpi), usable);
    }

    // Each unusable variable goes with a line of its own that names it; the usable ones stay. The
    // two scales multiply: screens' scales that with the one scale come beyond the range go too.
    void eachUnusableVariableGoesWithItsLine_data() {
        QTest::addColumn<QByteArray>("scale");
        QTest::addColumn<QByteArray>("screens");
        QTest::addColumn<QByteArray>("dpi");
        QTest::addColumn<QList<QByteArray>>("gone");
        using Names = QList<QByteArray>;
        QTest::newRow("all usable") << QByteArray("2") << QByteArray("HDMI-1=1.5;2") << QByteArray("120")
                                    << Names{};
        QTest::newRow("100 %") << QByteArray() << QByteArray("100") << QByteArray()
                               << Names{"QT_SCREEN_SCALE_FACTORS"};
        QTest::newRow("screens 1e9, fonts 100000")
            << QByteArray("1.5") << QByteArray("1e9") << QByteArray("100000")
            << Names{"QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};
        QTest::newRow("every one") << QByteArray("0") << QByteArray("a=0") << QByteArray("0")
                                   << Names{"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};
        QTest::newRow("8 times 2") << QByteArray("8") << QByteArray("1;2") << QByteArray()
                                   << Names{"QT_SCREEN_SCALE_FACTORS"};
        QTest::newRow("4 times 2") << QByteArray("4") << QByteArray("1;2") << QByteArray() << Names{};
    }
    void eachUnusableVariableGoesWithItsLine() {
        QFETCH(QByteArray, scale);
        QFETCH(QByteArray, screens);
        QFETCH(QByteArray, dpi);
        QFETCH(QList<QByteArray>, gone);
        const QByteArray names[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};
        const QByteArray values[] = {scale, screens, dpi};
        for (int i = 0; i < 3; ++i)
            if (!values[i].isEmpty())
                qputenv(names[i], values[i]);
        const QByteArray said = errorOutput([] { ui::ignoreUnusableDesktopScale("/usr/bin/devices"); });
        QCOMPARE(said.count('\n'), gone.size());
        for (int i = 0; i < 3; ++i) {
            const bool goes = gone.contains(names[i]);
            QCOMPARE(qEnvironmentVariableIsSet(names[i].constData()), !values[i].isEmpty() && !goes);
            if (goes)
                QVERIFY2(said.contains("devices: " + names[i] + "=" + values[i] + " "), said.constData());
        }
        for (const QByteArray &line : said.split('\n'))
            QVERIFY2(line.isEmpty() || line.endsWith(": ignored"), line.constData());
    }
};

QTEST_APPLESS_MAIN(DesktopScaleTest)
#include "tst_desktopscale.moc"
