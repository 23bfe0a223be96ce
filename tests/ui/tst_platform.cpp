// The window system a program asks Qt for, from what the desktop's environment says: X11 through
// XWayland where a Wayland desktop also runs X11 programs, Wayland alone where only it is there, and a
// platform the user chose left as it is.
#include "ui/platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Sets the environment a desktop would give, calls ui::choosePlatform or ui::desktopReachable, and
// compares what comes out. This array ties the parts together: init saves and unsets these
// variables before each data row, the test functions fill them by index from arrays of their own,
// and cleanup puts the saved values back. So the first four names must keep their order. Listening
// gives the reachability check a socket to find.
const char *const variables[] = {"QT_QPA_PLATFORM",  "WAYLAND_DISPLAY", "DISPLAY",
                                 "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR", "WAYLAND_SOCKET"};

// A listening Unix socket, as a compositor's.
struct Listening {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    explicit Listening(const QByteArray &path) {
        // Zeroed whole, so the path, copied without its ending zero, is still terminated.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // Nothing here accepts: a client's connect succeeds once the socket listens, and waits in
        // the queue.
        if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) ||
            listen(fd, 1))
            qFatal("no socket at %s", path.constData());
    }
    ~Listening() { close(fd); }
};

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        for (const char *name : variables) {
            // qgetenv gives an empty array both for an unset variable and for an empty one, so
            // whether it was set is kept apart.
            saved_.append(qgetenv(name));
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
        // The same object serves all rows and init appends, so without this the lists would grow
        // by six a row and no longer match the array.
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
        // The session type alone marks a Wayland desktop here, and in the next row WAYLAND_DISPLAY
        // alone does; with DISPLAY set, both put X11 first.
        QTest::newRow("Wayland session, its socket not named")
            << QByteArray() << QByteArray() << QByteArray(":1") << QByteArray("wayland")
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland with XWayland, no session type")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":1") << QByteArray()
            << QByteArray("xcb;wayland");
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
        // Same order as the first four names in variables. An empty value is skipped below, which
        // leaves the variable unset, as init left it, and not set to nothing.
        const QByteArray values[] = {chosen, wayland, x11, session};
        for (int i = 0; i < int(std::size(values)); ++i)
            if (!values[i].isEmpty())
                qputenv(variables[i], values[i]);
        ui::choosePlatform();
        // Checked on its own, since the comparison below can't tell unset from empty.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !expected.isEmpty());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
    }

    // Whether the platform Qt will take can be reached: a Wayland compositor at its socket (one of
    // the test's own, listening, stands for it), an X server at DISPLAY (none here: every display
    // the test names is one no server answers), any other platform as Qt alone knows.
    void aDesktopIsReachedOrNot_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<bool>("reached");
        QTest::newRow("nothing at all") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("a display no server answers")
            << QByteArray() << QByteArray() << QByteArray(":9999") << false;
        QTest::newRow("Wayland") << QByteArray("wayland") << QByteArray("compositor") << QByteArray() << true;
        QTest::newRow("Wayland, X11 after it")
            << QByteArray("wayland;xcb") << QByteArray("compositor") << QByteArray(":9999") << true;
        // The first platform in the list has no server and the second answers, so one reachable
        // entry is enough.
        QTest::newRow("X11, Wayland after it")
            << QByteArray("xcb;wayland") << QByteArray("compositor") << QByteArray(":9999") << true;
        QTest::newRow("Wayland with no compositor")
            << QByteArray("wayland;xcb") << QByteArray("none-here") << QByteArray() << false;
        // Replaced in the test by the socket's full path, known only once the temporary folder is
        // made.
        QTest::newRow("Wayland at an absolute socket")
            << QByteArray("wayland") << QByteArray("<absolute>") << QByteArray() << true;
        QTest::newRow("offscreen") << QByteArray("offscreen:configfile=/x.json") << QByteArray()
                                   << QByteArray() << true;
        // What follows the colon is options: the name before it still counts as X11, so the
        // unanswered display makes this false, where offscreen above needs no server.
        QTest::newRow("X11 with options, no server")
            << QByteArray("xcb:nograb") << QByteArray() << QByteArray(":9999") << false;
    }
    void aDesktopIsReachedOrNot() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(bool, reached);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray socketPath = QFile::encodeName(runtime.filePath(QStringLiteral("compositor")));
        const Listening compositor(socketPath);
        // A relative WAYLAND_DISPLAY is looked up in this folder: "compositor" finds the socket,
        // "none-here" finds nothing, though the socket listens in every row.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        if (wayland == "<absolute>")
            wayland = socketPath;
        const QByteArray values[] = {chosen, wayland, x11};
        for (int i = 0; i < int(std::size(values)); ++i)
            if (!values[i].isEmpty())
                qputenv(variables[i], values[i]);
        QCOMPARE(ui::desktopReachable(), reached);
    }

private:
    QList<QByteArray> saved_;
    QList<bool> wasSet_;
};

// Without a GUI application Qt loads no platform plugin, so the variables can change from row to
// row and no display is needed.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
