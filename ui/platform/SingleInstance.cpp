#include "ui/platform/SingleInstance.h"

#include "ui/platform/Timer.h"

#include <QApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace ui {

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// How long a second start waits for the running copy to answer (it may still be building its
// windows on a busy machine) before it runs after all.
constexpr int handOverTimeoutMs = 10000;
// Without a session bus nothing tells when a program's window is up: a wait for it ends after a
// start's usual time.
constexpr int noBusWaitMs = 2000;

// The window of the program that was active last: the one on top when the program is brought back.
QPointer<QWidget> lastActive;

// Whether a session bus is there to connect to: one named in the environment, or the user's bus in
// the runtime folder. Without either nothing is tried (the bus library would start a bus of its own).
bool sessionBusExists() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

// The object of the application: ru/informatika/Workbook for ru.informatika.Workbook.
QString objectPath(const QString &appId) {
    return QLatin1Char('/') + QString(appId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QDBusMessage activateCall(const QString &appId, const QVariantMap &platformData) {
    QDBusMessage call = QDBusMessage::createMethodCall(appId, objectPath(appId), applicationInterface,
                                                       QStringLiteral("Activate"));
    call << platformData;
    return call;
}

// The desktop's call on a running application: brought to the front, whatever it was asked to do
// (it opens no files and has no actions).
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(QObject *parent) : QDBusAbstractAdaptor(parent) {}

public slots:
    void Activate(const QVariantMap &platformData) { activateWindows(platformData); }
    void Open(const QStringList &, const QVariantMap &platformData) { activateWindows(platformData); }
    void ActivateAction(const QString &, const QVariantList &, const QVariantMap &platformData) {
        activateWindows(platformData);
    }
};

xcb_connection_t *x11Connection() {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A property of a window as its bytes (empty where it has none).
QByteArray windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

xcb_window_t rootWindow(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The name the X11 window manager gives itself (on its check window); empty off X11.
QString windowManagerName() {
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const QByteArray check = windowProperty(connection, rootWindow(connection),
                                            internAtom(connection, "_NET_SUPPORTING_WM_CHECK"));
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t wm;
    std::memcpy(&wm, check.constData(), sizeof wm);
    return QString::fromUtf8(windowProperty(connection, wm, internAtom(connection, "_NET_WM_NAME")));
}

// On X11: the startup notification of the start that handed over is complete (its busy pointer
// ends), told as the X11 startup notification protocol tells it, in pieces of 20 bytes.
void completeStartup(QWidget *window, const QString &startupId) {
    xcb_connection_t *connection = x11Connection();
    if (!connection || startupId.isEmpty())
        return;
    const xcb_atom_t begin = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    // The id quoted, with its quotes and backslashes escaped, and the message ends with its zero byte.
    QByteArray id = startupId.toUtf8();
    id.replace("\\", "\\\\").replace("\"", "\\\"");
    const QByteArray message = "remove: ID=\"" + id + "\"" + QByteArray(1, '\0');
    const xcb_window_t root = rootWindow(connection);
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = xcb_window_t(window->winId());
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at, std::min<qsizetype>(20, message.size() - at));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

// Waits for a program to answer on the bus, as whenRunning says.
class RunningWatch : public QObject {
public:
    RunningWatch(const QString &appId, int timeoutMs, QObject *context, std::function<void()> done)
        : QObject(context), appId_(appId), done_(std::move(done)),
          timeout_(QStringLiteral("runningWatch"),
                   sessionBusExists() ? timeoutMs : std::min(timeoutMs, noBusWaitMs)) {
        timeout_.onTimer = [this] { finish(); };
        timeout_.setEnabled(true);
        if (!sessionBusExists() || !QDBusConnection::sessionBus().isConnected())
            return;
        // Watched before it is asked, so that a name taken in between is not missed.
        auto *names = new QDBusServiceWatcher(appId, QDBusConnection::sessionBus(),
                                              QDBusServiceWatcher::WatchForRegistration, this);
        connect(names, &QDBusServiceWatcher::serviceRegistered, this, [this] { ask(); });
        ask();
    }

private:
    // Answered once the program's event loop runs, that is once its windows are shown.
    void ask() {
        auto *reply = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(activateCall(appId_, {}), timeout_.interval()), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            if (!call->isError())
                finish();
        });
    }
    void finish() {
        timeout_.setEnabled(false);
        if (done_) {
            const std::function<void()> run = std::move(done_);
            done_ = nullptr;
            run();
        }
        deleteLater();
    }

    QString appId_;
    std::function<void()> done_;
    Timer timeout_;
};

} // namespace

QVariantMap startupPlatformData() {
    QVariantMap data;
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), id);
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    return data;
}

bool becomeOnlyCopy(const QString &appId, const QVariantMap &platformData) {
    if (!sessionBusExists())
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // The object is there before the name, so that whoever finds the name finds it to call.
    auto *application = new QObject(qApp);
    new ApplicationAdaptor(application);
    bus.registerObject(objectPath(appId), application);
    // A copy that ends between our asking for the name and our call (or has just ended, and the bus
    // has not yet seen it go) leaves the name free: it is asked for again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (bus.registerService(appId)) {
            QObject::connect(qApp, &QApplication::focusChanged, application, [] {
                if (QWidget *active = QApplication::activeWindow())
                    lastActive = active;
            });
            return true;
        }
        const QDBusMessage reply =
            bus.call(activateCall(appId, platformData), QDBus::Block, handOverTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return false;
        if (const QDBusError error(reply);
            error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
            break; // a copy that does not answer: this one runs all the same
    }
    bus.unregisterObject(objectPath(appId));
    delete application;
    return true;
}

void activateWindows(const QVariantMap &platformData) {
    std::vector<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            shown.push_back(w);
    if (shown.empty())
        return; // still starting: its window comes up in front when it shows
    // The one last active on top.
    std::stable_partition(shown.begin(), shown.end(), [](QWidget *w) { return w != lastActive; });
    for (QWidget *w : shown) {
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
    }
    QWidget *top = shown.back();
    top->activateWindow();
    completeStartup(top, platformData.value(QStringLiteral("desktop-startup-id")).toString());
    // Weston's X11 window manager takes no request to bring a window to the front; there a window
    // newly shown comes to the front, active, so it is shown anew.
    if (windowManagerName() == QLatin1String("Weston WM")) {
        top->hide();
        top->show();
        top->raise();
        top->activateWindow();
    }
}

void whenRunning(const QString &appId, int timeoutMs, QObject *context, std::function<void()> done) {
    new RunningWatch(appId, timeoutMs, context, std::move(done));
}

} // namespace ui

#include "SingleInstance.moc"
