#include "ui/input/Paste.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

namespace ui {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

// The most bytes of UTF-8 that a text of that many characters (UTF-16 code units) takes.
constexpr qsizetype utf8Bytes(qsizetype characters) {
    return characters * 3;
}

// The UTF-8 text that another client holds on the selection (CLIPBOARD or PRIMARY) of the display,
// asked for on a connection of our own so that Qt's own reading of its connection goes on: nothing
// where no client owns it, where the owner does not answer within pasteWaitMs, answers with what is
// not UTF-8 text or hands it over in parts (INCR), or where it is longer than mostBytes.
QByteArray foreignText(const QByteArray &display, const char *selectionName, qsizetype mostBytes) {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> owned(
        xcb_connect(display.constData(), &screenNumber));
    xcb_connection_t *c = owned.get();
    if (xcb_connection_has_error(c))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    if (!screens.data)
        return {};

    const char *const names[] = {selectionName, "UTF8_STRING", "INCR", "UI_PASTE"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)] = {};
    for (size_t i = 0; i < std::size(names); ++i) {
        const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(c, cookies[i], nullptr));
        if (!atom)
            return {};
        atoms[i] = atom->atom;
    }
    const xcb_atom_t selection = atoms[0], utf8 = atoms[1], incr = atoms[2], property = atoms[3];

    // Who owns it is the server's to say, at once.
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return {};

    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(c, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(c);

    // The owner's answer, waited for until the deadline and no longer.
    const QDeadlineTimer deadline(pasteWaitMs);
    std::optional<xcb_selection_notify_event_t> answer;
    while (!answer) {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify->requestor == window && notify->selection == selection)
                answer = *notify;
        }
        if (answer || xcb_connection_has_error(c) || deadline.hasExpired())
            break;
        pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&ready, 1, int(deadline.remainingTime()));
    }
    if (!answer || answer->property == XCB_NONE)
        return {};

    // What the owner put on our window, read up to one byte beyond the most, so that more is seen.
    const uint32_t words = uint32_t((mostBytes + 1 + 3) / 4);
    const Reply<xcb_get_property_reply_t> value(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, answer->property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
    if (!value || value->type == incr || value->type != utf8 || value->format != 8 || value->bytes_after > 0)
        return {};
    const int length = xcb_get_property_value_length(value.get());
    if (length > mostBytes)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(value.get())), length);
}

// Whether the clipboard is another X client's, to be read by foreignText.
bool anotherClientsOnX11(QClipboard::Mode mode) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return !(mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard());
}

} // namespace

bool holdsText(const QMimeData *data) {
    return data && data->hasText() && !data->text().isEmpty();
}

std::optional<QClipboard::Mode> pasteSource(const QEvent *event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return QClipboard::Clipboard;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection())
        return QClipboard::Selection;
    return std::nullopt;
}

QString clipboardText(QClipboard::Mode mode, qsizetype most) {
    QString text;
    if (anotherClientsOnX11(mode)) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            return {};
        text = QString::fromUtf8(
            foreignText(display, mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD", utf8Bytes(most)));
    } else {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
        if (!holdsText(data))
            return {};
        text = data->text();
    }
    return text.size() > most ? QString() : text;
}

} // namespace ui
