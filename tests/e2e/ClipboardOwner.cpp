// Another program on the X server, for the clipboard tests: one that owns a selection and answers
// the programs' requests for it well or badly, and one that reads what a selection holds.
//
//   clipboard_owner own MODE SELECTION BYTES WINDOW
//     Owns SELECTION (CLIPBOARD or PRIMARY) with a text of BYTES bytes (a Cyrillic letter repeated)
//     and prints "owner" once it does. MODE is how it answers a request for the text:
//       whole  every request, with the whole text in one property;
//       once   the first request (whatever it asks), then it ends;
//       slow   every request, four seconds late;
//       never  none;
//       lie    every request, with numbers where text was asked for;
//       incr   every request, with the start of a transfer in parts that never goes on.
//     At the first request it pings the program's WINDOW (_NET_WM_PING) and prints "pong MS", the
//     milliseconds until the program answered, or "no pong" after twenty seconds: how long the
//     program was frozen by its paste. It ends when another client takes the selection.
//
//   clipboard_owner read SELECTION
//     Prints the UTF-8 text the selection holds; fails where its owner does not answer within 5 s.
//
//   clipboard_owner ping WINDOW
//     Pings the program's window as the owner does, and prints "pong MS" or "no pong".
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point t) {
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

int ignoreErrors(Display *, XErrorEvent *) {
    return 0; // a requestor's window may be gone when a late answer comes
}

// Waits up to the milliseconds for an event of the display; whether one came.
bool waitForEvent(Display *d, long ms) {
    if (XPending(d))
        return true;
    pollfd ready{ConnectionNumber(d), POLLIN, 0};
    return poll(&ready, 1, int(ms < 0 ? 0 : ms)) > 0 && XPending(d);
}

struct Pending {
    XSelectionRequestEvent request;
    Clock::time_point due;
};

// Sends the program a _NET_WM_PING carrying mark; a program whose event loop runs answers it.
void sendPing(Display *d, Window program, Atom protocols, Atom ping, long mark) {
    XEvent p{};
    p.xclient.type = ClientMessage;
    p.xclient.window = program;
    p.xclient.message_type = protocols;
    p.xclient.format = 32;
    p.xclient.data.l[0] = long(ping);
    p.xclient.data.l[1] = mark;
    p.xclient.data.l[2] = long(program);
    XSendEvent(d, program, False, NoEventMask, &p);
    XFlush(d);
}

int own(Display *d, const char *mode, Atom selection, long bytes, Window program) {
    const Window root = DefaultRootWindow(d);
    const Window window = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, root, StructureNotifyMask); // where the program answers a ping
    const Atom targets = XInternAtom(d, "TARGETS", False), utf8 = XInternAtom(d, "UTF8_STRING", False),
               incr = XInternAtom(d, "INCR", False), protocols = XInternAtom(d, "WM_PROTOCOLS", False),
               ping = XInternAtom(d, "_NET_WM_PING", False);
    std::string text;
    while (long(text.size()) + 2 <= bytes)
        text += "\xd0\x96"; // Ж
    XSetSelectionOwner(d, selection, window, CurrentTime);
    if (XGetSelectionOwner(d, selection) != window) {
        std::fprintf(stderr, "clipboard_owner: could not own the selection\n");
        return 1;
    }
    std::printf("owner\n");
    std::fflush(stdout);

    const bool slow = !std::strcmp(mode, "slow"), never = !std::strcmp(mode, "never"),
               once = !std::strcmp(mode, "once");
    std::vector<Pending> pending;
    bool pinged = false, ponged = false, leave = false;
    Clock::time_point pingedAt;
    const long pingMark = 4711; // the timestamp our ping carries, to know its answer
    while (!leave || !pending.empty()) {
        long wait = 100;
        for (const Pending &p : pending)
            wait = std::min(
                wait,
                long(std::chrono::duration_cast<std::chrono::milliseconds>(p.due - Clock::now()).count()));
        if (pinged && !ponged && msSince(pingedAt) > 20000) {
            std::printf("no pong\n");
            std::fflush(stdout);
            ponged = true;
        }
        if (waitForEvent(d, wait)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == SelectionClear)
                return 0;
            if (e.type == ClientMessage && e.xclient.message_type == protocols &&
                Atom(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == pingMark && pinged && !ponged) {
                std::printf("pong %ld\n", msSince(pingedAt));
                std::fflush(stdout);
                ponged = true;
            }
            if (e.type == SelectionRequest && !leave) {
                if (!pinged && program) {
                    sendPing(d, program, protocols, ping, pingMark);
                    pingedAt = Clock::now();
                    pinged = true;
                }
                char *name = XGetAtomName(d, e.xselectionrequest.target);
                std::printf("asked %s\n", name ? name : "?");
                std::fflush(stdout);
                XFree(name);
                if (!never)
                    pending.push_back(
                        {e.xselectionrequest, Clock::now() + std::chrono::seconds(slow ? 4 : 0)});
                leave = once;
            }
        }
        for (auto p = pending.begin(); p != pending.end();) {
            if (Clock::now() < p->due) {
                ++p;
                continue;
            }
            const XSelectionRequestEvent &r = p->request;
            const Atom property = r.property ? r.property : r.target;
            XEvent notify{};
            notify.xselection.type = SelectionNotify;
            notify.xselection.requestor = r.requestor;
            notify.xselection.selection = r.selection;
            notify.xselection.target = r.target;
            notify.xselection.time = r.time;
            notify.xselection.property = property;
            if (r.target == targets) {
                const Atom offered[] = {targets, utf8};
                XChangeProperty(d, r.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(offered), 2);
            } else if (r.target == utf8 && !std::strcmp(mode, "lie")) {
                const long numbers[] = {1, 2, 3, 4};
                XChangeProperty(d, r.requestor, property, XA_INTEGER, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(numbers), 4);
            } else if (r.target == utf8 && !std::strcmp(mode, "incr")) {
                const long size = long(text.size());
                XChangeProperty(d, r.requestor, property, incr, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(&size), 1);
            } else if (r.target == utf8) {
                XChangeProperty(d, r.requestor, property, utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(text.data()), int(text.size()));
            } else {
                notify.xselection.property = None;
            }
            XSendEvent(d, r.requestor, False, NoEventMask, &notify);
            XFlush(d);
            p = pending.erase(p);
        }
    }
    XSync(d, False);
    return 0;
}

// Pings the program's window and prints the milliseconds until it answers ("pong MS"), or "no pong"
// after twenty seconds.
int ping(Display *d, Window program) {
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False),
               ping = XInternAtom(d, "_NET_WM_PING", False);
    const long pingMark = 4712;
    sendPing(d, program, protocols, ping, pingMark);
    const auto start = Clock::now();
    while (msSince(start) < 20000) {
        if (!waitForEvent(d, 100))
            continue;
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == protocols &&
            Atom(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == pingMark) {
            std::printf("pong %ld\n", msSince(start));
            return 0;
        }
    }
    std::printf("no pong\n");
    return 1;
}

int read(Display *d, Atom selection) {
    const Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False), property = XInternAtom(d, "READ", False);
    XConvertSelection(d, selection, utf8, property, window, CurrentTime);
    XFlush(d);
    const auto start = Clock::now();
    while (msSince(start) < 5000) {
        if (!waitForEvent(d, 100))
            continue;
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != SelectionNotify)
            continue;
        if (e.xselection.property == None)
            return 1;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char *value = nullptr;
        if (XGetWindowProperty(d, window, property, 0, 1 << 24, True, AnyPropertyType, &type, &format, &count,
                               &after, &value) != Success ||
            type != utf8) {
            if (value)
                XFree(value);
            return 1;
        }
        std::fwrite(value, 1, count, stdout);
        XFree(value);
        return 0;
    }
    std::fprintf(stderr, "clipboard_owner: the selection's owner did not answer within 5 s\n");
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "clipboard_owner: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    if (argc == 3 && !std::strcmp(argv[1], "ping"))
        return ping(d, Window(std::strtoul(argv[2], nullptr, 0)));
    if (argc == 3 && !std::strcmp(argv[1], "read"))
        return read(d, XInternAtom(d, argv[2], False));
    if (argc == 6 && !std::strcmp(argv[1], "own"))
        return own(d, argv[2], XInternAtom(d, argv[3], False), std::strtol(argv[4], nullptr, 10),
                   Window(std::strtoul(argv[5], nullptr, 0)));
    std::fprintf(stderr,
                 "usage: clipboard_owner own MODE SELECTION BYTES WINDOW | read SELECTION | ping WINDOW\n");
    return 2;
}
