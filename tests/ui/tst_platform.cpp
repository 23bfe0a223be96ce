// The window system a program asks Qt for, from what the desktop's environment says: X11 through
// XWayland where a Wayland desktop also runs X11 programs, Wayland alone where only it is there, and a
// platform the user chose left as it is.
#include "ui/Platform.h"

#include <QTest>

namespace {

// The order is a rule: saved_, wasSet_ and the values array in chosenFromTheDesktop() are matched
// to these names by index, so a name added or moved here needs the same change in values.
const char *const variables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE"};

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each data row, so a row starts with all four variables unset,
    // whatever desktop the test runs on.
    void init() {
        for (const char *name : variables) {
            saved_.append(qgetenv(name));
            // qgetenv gives an empty array both for an unset variable and for one set to nothing;
            // this flag keeps the two apart for cleanup().
            wasSet_.append(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
    }
    void cleanup() {
        for (int i = 0; i < int(std::size(variables)); ++i) {
            if (wasSet_[i])
                qputenv(variables[i], saved_[i]);
            else
                qunsetenv(variables[i]);
        }
        // init() appends, so without this the lists would grow by four entries a row.
        saved_.clear();
        wasSet_.clear();
    }

    void chosenFromTheDesktop_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("expected"); // what QT_QPA_PLATFORM holds afterwards ("" unset)
        QTest::newRow("X11 desktop") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("x11")
                                     << QByteArray();
        QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":1")
                                               << QByteArray("wayland") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland alone") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                       << QByteArray("wayland") << QByteArray("wayland;xcb");
        // Only the session type tells of Wayland here, and the result is the same as with the
        // socket named.
        QTest::newRow("Wayland session, its socket not named")
            << QByteArray() << QByteArray() << QByteArray(":1") << QByteArray("wayland")
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland with XWayland, no session type")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":1") << QByteArray()
            << QByteArray("xcb;wayland");
        // The same desktop gives "xcb;wayland" when nothing is chosen; here the choice stands.
        QTest::newRow("chosen: wayland")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("wayland")
            << QByteArray("wayland");
        QTest::newRow("chosen: offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray()
                                           << QByteArray() << QByteArray("offscreen");
        QTest::newRow("nothing at all")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }
    void chosenFromTheDesktop() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, expected);
        const QByteArray values[] = {chosen, wayland, x11, session};
        // An empty column leaves its variable unset, as init() made it, rather than set to an
        // empty value.
        for (int i = 0; i < int(std::size(variables)); ++i)
            if (!values[i].isEmpty())
                qputenv(variables[i], values[i]);
        ui::choosePlatform();
        // Compared apart from the value, since a variable wrongly set to nothing would pass the
        // next line.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !expected.isEmpty());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
    }

private:
    QList<QByteArray> saved_;
    QList<bool> wasSet_;
};

// Without a GUI application no platform plugin is loaded, so the rows run without a display.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
