// One copy of a program, as its main starts it (a process of its own, made by ui::Application with
// its desktop id): with a session bus, a second start hands over to the running copy and ends with
// status 0 before it shows anything; without a reachable session bus every start simply runs.
#include "ui/controls/Window.h"
#include "ui/platform/Application.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const QString probeId = QStringLiteral("ru.informatika.Probe");

// The program the test starts: a window, and "running" once its event loop runs.
int runAsProgram(int argc, char **argv) {
    ui::Application app(argc, argv, QSize(200, 100), probeId);
    ui::Window window(QStringLiteral("Probe"));
    window.setFixedClientSize(200, 100);
    QTimer::singleShot(0, [] {
        std::puts("running");
        std::fflush(stdout);
    });
    return app.run();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> processes;

    QProcessEnvironment environment(const QString &busAddress) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path()); // holds no bus
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    QProcess *start(const QString &busAddress) {
        auto &p = processes.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(environment(busAddress));
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--as-program")});
        if (!p->waitForStarted(30000))
            qFatal("the program did not start: %s", qPrintable(p->errorString()));
        return p.get();
    }
    // Waits (up to 30 s) for a line of the process that starts so (among what Qt may print); the line.
    static QString lineOf(QProcess *p, const QString &start) {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            while (p->canReadLine()) {
                const QString line = QString::fromUtf8(p->readLine()).trimmed();
                if (line.startsWith(start))
                    return line;
            }
            if (p->state() != QProcess::Running)
                return {};
            p->waitForReadyRead(int(deadline.remainingTime()));
        }
        return {};
    }
    static bool running(QProcess *p) {
        return lineOf(p, QStringLiteral("running")) == QLatin1String("running");
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void cleanup() {
        for (auto &p : processes) {
            p->kill();
            p->waitForFinished(30000);
        }
        processes.clear();
    }

    void withoutABusEveryStartRuns_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("no bus named") << QString();
        QTest::newRow("a bus that is not there") << QStringLiteral("unix:path=%1/none").arg(dir.path());
    }
    void withoutABusEveryStartRuns() {
        QFETCH(QString, address);
        QProcess *first = start(address);
        QVERIFY(running(first));
        QProcess *second = start(address);
        QVERIFY(running(second));
        QCOMPARE(first->state(), QProcess::Running);
    }

    void aSecondStartHandsOverAndEnds() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("no dbus-daemon (tools/setup --tests installs it)");
        QProcess *bus = processes.emplace_back(std::make_unique<QProcess>()).get();
        bus->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
        QVERIFY(bus->waitForStarted(30000));
        const QString address = lineOf(bus, QStringLiteral("unix:"));
        QVERIFY2(!address.isEmpty(), bus->readAllStandardError().constData());

        QProcess *first = start(address);
        QVERIFY(running(first));
        QProcess *second = start(address);
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(second->readAll(), QByteArray()); // it never ran, and said nothing
        QCOMPARE(first->state(), QProcess::Running);

        // the running copy answers the desktop's call, as the second start called it
        QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("probe"));
        QVERIFY(connection.isConnected());
        QDBusMessage call = QDBusMessage::createMethodCall(probeId, QStringLiteral("/ru/informatika/Probe"),
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Activate"));
        call << QVariantMap{};
        const QDBusMessage reply = connection.call(call, QDBus::Block, 30000);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QDBusConnection::disconnectFromBus(QStringLiteral("probe"));

        // once it has ended, a start runs again
        first->kill();
        QVERIFY(first->waitForFinished(30000));
        QVERIFY(running(start(address)));
    }
};

int main(int argc, char **argv) {
    if (argc > 1 && qstrcmp(argv[1], "--as-program") == 0)
        return runAsProgram(argc, argv);
    QCoreApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
