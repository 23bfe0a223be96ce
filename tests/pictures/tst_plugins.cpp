// The image format plugins a program loads: the SVG one where it draws drawings, and no other. Every
// picture is a drawing, and a menu bar's extension button draws its own chevron: reading a PNG
// through Qt loads every image format plugin installed (GIF, ICO, JPEG ...) to ask each whether it
// reads it.
#include "Support.h"
#include "crossword/CrosswordWindow.h"
#include "sorting/ClickToRemove.h"
#include "sorting/devices/Devices.h"

#include <QFile>
#include <QRegularExpression>

namespace {
// The image format plugins mapped into this process, by file name.
QStringList imagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList found;
    const QRegularExpression plugin(QStringLiteral("imageformats/(lib\\w+\\.so)"));
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch m = plugin.match(QString::fromLocal8Bit(line));
        if (m.hasMatch() && !found.contains(m.captured(1)))
            found << m.captured(1);
    }
    return found;
}
} // namespace

class PluginsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    // In one process, one after the other: crossword (a menu bar, no picture) loads none; devices
    // (its keyboard's photograph and six drawings) the SVG plugin alone.
    void onlyThePluginsOfWhatIsDrawnAreLoaded() {
        {
            crossword::CrosswordWindow crossword;
            crossword.showAndActivate();
            QVERIFY(QTest::qWaitForWindowExposed(&crossword));
            crossword.grab();
            QCOMPARE(imagePlugins(), QStringList());
        }
        sorting::ClickToRemove devices(devices::screenTable());
        devices.showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&devices));
        const QImage shown = devices.grab().toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(imagePlugins(), QStringList{QStringLiteral("libqsvg.so")});
    }
};

QTEST_MAIN(PluginsTest)
#include "tst_plugins.moc"
