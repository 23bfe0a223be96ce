// Watches a program start from outside, on a running X server with a window manager.
//
//   bench_watch --record FILE [--settle MS] -- PROGRAM [ARGS...]
//   bench_watch --reference FILE --click X,Y [--settle MS] -- PROGRAM [ARGS...]
//
// --record starts the program, lets its window settle and saves the window's finished picture: its
// client area's pixels, and a mask of the pixels that still change by themselves (a blinking caret),
// taken from several pictures a while apart. Prints: width <w> height <h> moving <pixels>
//
// --reference starts the program and times, from just before exec:
//   mapped_ms    its first top-level window (found by _NET_WM_PID) mapped;
//   complete_ms  that window's client area showing, pixel for pixel (the moving ones aside), the
//                finished picture of FILE: the whole frame drawn, not one pixel of ground left;
//   answered_ms  the first input answered: at the complete frame a mouse click (XTest) at X,Y of the
//                client area, and behind it a drag from another program entering the window there
//                (XDND); the window's status answer to the drag comes once its event loop has taken
//                in the click and the drag, in that order.
// SETTLE_MS later (500 by default) it reads the program's peak memory (VmHWM), its Private_Dirty
// (from smaps_rollup) and the resident part of the pixels it shares with the X server (the backing
// store Qt paints into), and ends it. Prints one line:
//   mapped_ms <ms> complete_ms <ms> answered_ms <ms> hwm_kib <kib> dirty_kib <kib> window_kib <kib>
// Exits 1 when a step does not happen within 20 s.
//
// The window's pixels are read after each damage report (the DAMAGE extension) rather than polled,
// so that watching costs the X server nothing while the program draws.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

int ignoreErrors(Display *, XErrorEvent *) {
    return 0; // windows come and go while we look at them
}

std::optional<long> windowPid(Display *d, Window w, Atom pidAtom) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1 && format == 32)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// The program's first window among the root's children and their descendants (a window manager
// reparents a client into its frame).
std::optional<Window> findWindow(Display *d, Window w, Atom pidAtom, long pid, int depth) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return {};
    std::optional<Window> found;
    for (unsigned int i = 0; i < n && !found; ++i) {
        if (windowPid(d, children[i], pidAtom) == pid)
            found = children[i];
        else if (depth < 3)
            found = findWindow(d, children[i], pidAtom, pid, depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}

// A window's client area as 32-bit pixels (the X server's depth-24 layout), or empty when it cannot
// be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

Picture grab(Display *d, Window w) {
    Picture p;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return p;
    XImage *image = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return p;
    p.width = a.width;
    p.height = a.height;
    p.pixels.resize(size_t(a.width) * size_t(a.height));
    for (int y = 0; y < a.height; ++y) {
        if (image->bits_per_pixel == 32) {
            const auto *row = reinterpret_cast<const uint32_t *>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < a.width; ++x)
                p.pixels[size_t(y) * size_t(a.width) + size_t(x)] = row[x] & 0xffffffu;
        } else {
            for (int x = 0; x < a.width; ++x)
                p.pixels[size_t(y) * size_t(a.width) + size_t(x)] =
                    uint32_t(XGetPixel(image, x, y) & 0xffffffu);
        }
    }
    XDestroyImage(image);
    return p;
}

// The finished picture and its moving pixels (1 in moving).
struct Reference {
    Picture picture;
    std::vector<uint8_t> moving;
};

bool save(const std::string &path, const Reference &r) {
    std::ofstream out(path, std::ios::binary);
    const int32_t size[2] = {r.picture.width, r.picture.height};
    out.write(reinterpret_cast<const char *>(size), sizeof size);
    out.write(reinterpret_cast<const char *>(r.picture.pixels.data()),
              std::streamsize(r.picture.pixels.size() * sizeof(uint32_t)));
    out.write(reinterpret_cast<const char *>(r.moving.data()), std::streamsize(r.moving.size()));
    return bool(out);
}

bool load(const std::string &path, Reference &r) {
    std::ifstream in(path, std::ios::binary);
    int32_t size[2];
    if (!in.read(reinterpret_cast<char *>(size), sizeof size) || size[0] <= 0 || size[1] <= 0)
        return false;
    r.picture.width = size[0];
    r.picture.height = size[1];
    const size_t n = size_t(size[0]) * size_t(size[1]);
    r.picture.pixels.resize(n);
    r.moving.resize(n);
    in.read(reinterpret_cast<char *>(r.picture.pixels.data()), std::streamsize(n * sizeof(uint32_t)));
    in.read(reinterpret_cast<char *>(r.moving.data()), std::streamsize(n));
    return bool(in);
}

// The pixels of p that differ from the reference, the moving ones aside; -1 for another size.
long differing(const Picture &p, const Reference &r) {
    if (p.width != r.picture.width || p.height != r.picture.height)
        return -1;
    long n = 0;
    for (size_t i = 0; i < p.pixels.size(); ++i)
        n += !r.moving[i] && p.pixels[i] != r.picture.pixels[i];
    return n;
}

long statusKib(pid_t pid, const char *file, const char *key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0)
            return std::strtol(line.c_str() + n, nullptr, 10);
    return -1;
}

// The resident memory of the program's shared pixel buffers: the X server's shared-memory segments
// (named "memfd:xorg" when the server passes a file descriptor, "SYSV..." for System V segments).
long windowKib(pid_t pid) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::string line;
    bool pixels = false;
    long kib = 0;
    while (std::getline(smaps, line)) {
        // A mapping's header starts with its address range ("7f12...-7f13... rw-s ..."); the
        // lines after it are its figures ("Rss:  5028 kB").
        const std::string first = line.substr(0, line.find(' '));
        const bool header = first.find('-') != std::string::npos && first.find(':') == std::string::npos;
        if (header)
            pixels =
                line.find("/memfd:xorg") != std::string::npos || line.find(" /SYSV") != std::string::npos;
        else if (pixels && line.rfind("Rss:", 0) == 0)
            kib += std::strtol(line.c_str() + 4, nullptr, 10);
    }
    return kib;
}

void end(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Watch {
    Display *d;
    pid_t pid;
    const char *program;
    Clock::time_point t0;
    int damageEvent = 0;

    // Waits up to ms for X events (or 1 ms when none come), handing each to onEvent; false when the
    // program has ended.
    bool pump(const std::function<void(const XEvent &)> &onEvent) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended early\n", program);
            return false;
        }
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 1);
        }
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            onEvent(e);
        }
        return true;
    }
    bool late(double limitMs = 20000) const { return msSince(t0) > limitMs; }
};

bool parsePair(const char *s, int &a, int &b) {
    return std::sscanf(s, "%d,%d", &a, &b) == 2;
}

int usage(const char *self) {
    std::fprintf(stderr,
                 "usage: %s --record FILE [--settle MS] -- PROGRAM [ARGS...]\n"
                 "       %s --reference FILE --click X,Y [--settle MS] -- PROGRAM [ARGS...]\n",
                 self, self);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string record, reference;
    int clickX = -1, clickY = -1, settleMs = 500;
    int sep = 1;
    for (; sep < argc && std::strcmp(argv[sep], "--") != 0; ++sep) {
        const bool hasValue = sep + 1 < argc;
        if (!std::strcmp(argv[sep], "--record") && hasValue)
            record = argv[++sep];
        else if (!std::strcmp(argv[sep], "--reference") && hasValue)
            reference = argv[++sep];
        else if (!std::strcmp(argv[sep], "--click") && hasValue && parsePair(argv[sep + 1], clickX, clickY))
            ++sep;
        else if (!std::strcmp(argv[sep], "--settle") && hasValue)
            settleMs = std::atoi(argv[++sep]);
        else
            return usage(argv[0]);
    }
    if (sep + 1 >= argc || record.empty() == reference.empty() || (!reference.empty() && clickX < 0))
        return usage(argv[0]);

    Reference finished;
    if (!reference.empty() && !load(reference, finished)) {
        std::fprintf(stderr, "cannot read %s\n", reference.c_str());
        return 2;
    }

    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    int damageError = 0, xtestEvent, xtestError, major, minor;
    Watch watch{d, 0, argv[sep + 1], {}};
    if (!XDamageQueryExtension(d, &watch.damageEvent, &damageError) ||
        !XTestQueryExtension(d, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);

    watch.t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[sep + 1], argv + sep + 1);
        _exit(127);
    }
    watch.pid = pid;
    auto fail = [&](const char *what) {
        std::fprintf(stderr, "%s: %s within 20 s\n", argv[sep + 1], what);
        end(pid);
        return 1;
    };

    // The window, mapped; its damage reported from as early as it is found.
    std::optional<Window> window;
    Damage damage = 0;
    bool damaged = true;
    auto onEvent = [&](const XEvent &e) {
        if (e.type == watch.damageEvent + XDamageNotify)
            damaged = true;
    };
    double mapped = -1;
    while (mapped < 0) {
        if (!watch.pump(onEvent))
            return 1;
        if (watch.late())
            return fail("no window mapped");
        if (!window) {
            window = findWindow(d, root, pidAtom, pid, 0);
            if (window)
                damage = XDamageCreate(d, *window, XDamageReportNonEmpty);
        }
        XWindowAttributes a;
        if (window && XGetWindowAttributes(d, *window, &a) && a.map_state == IsViewable)
            mapped = msSince(watch.t0);
    }

    if (!record.empty()) {
        // Settled: no damage for 300 ms and at least SETTLE_MS since the mapping; then six pictures
        // 150 ms apart, the pixels that differ between them being the moving ones.
        double quietSince = msSince(watch.t0);
        while (msSince(watch.t0) - quietSince < 300 || msSince(watch.t0) - mapped < settleMs) {
            damaged = false;
            if (!watch.pump(onEvent))
                return 1;
            if (damaged) {
                XDamageSubtract(d, damage, None, None);
                quietSince = msSince(watch.t0);
            }
            if (watch.late(30000))
                return fail("no settled window");
        }
        Reference r;
        r.picture = grab(d, *window);
        r.moving.assign(r.picture.pixels.size(), 0);
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            const Picture p = grab(d, *window);
            if (p.width != r.picture.width || p.height != r.picture.height)
                return fail("no window of a steady size");
            for (size_t k = 0; k < p.pixels.size(); ++k)
                r.moving[k] |= p.pixels[k] != r.picture.pixels[k];
        }
        long moving = 0;
        for (uint8_t m : r.moving)
            moving += m;
        end(pid);
        if (!save(record, r)) {
            std::fprintf(stderr, "cannot write %s\n", record.c_str());
            return 2;
        }
        std::printf("width %d height %d moving %ld\n", r.picture.width, r.picture.height, moving);
        return 0;
    }

    // The complete frame: the first picture after a damage report that is the finished one.
    double complete = -1;
    long lastDiff = -1;
    while (complete < 0) {
        if (damaged) {
            damaged = false;
            XDamageSubtract(d, damage, None, None);
            const double at = msSince(watch.t0);
            lastDiff = differing(grab(d, *window), finished);
            if (lastDiff == 0)
                complete = at;
        }
        if (complete < 0 && !watch.pump(onEvent))
            return 1;
        if (watch.late()) {
            std::fprintf(stderr, "(the last picture differed in %ld pixels)\n", lastDiff);
            return fail("no complete frame");
        }
    }

    // The first input answered: a click at the given point.
    int rootX, rootY;
    Window child;
    XTranslateCoordinates(d, *window, root, clickX, clickY, &rootX, &rootY, &child);
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    // Behind the click, a drag from another program entering the window (XDND, which every
    // Qt window takes part in); the window answers it with a status message once its event loop has
    // read what came before it, the click included.
    const Window source = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom enter = XInternAtom(d, "XdndEnter", False), position = XInternAtom(d, "XdndPosition", False),
               status = XInternAtom(d, "XdndStatus", False), leave = XInternAtom(d, "XdndLeave", False),
               copy = XInternAtom(d, "XdndActionCopy", False), text = XInternAtom(d, "text/plain", False);
    auto send = [&](Atom type, long l1, long l2, long l3, long l4) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = *window;
        e.xclient.message_type = type;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(source);
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        e.xclient.data.l[3] = l3;
        e.xclient.data.l[4] = l4;
        XSendEvent(d, *window, False, NoEventMask, &e);
    };
    send(enter, 5L << 24, long(text), 0, 0);
    send(position, 0, (long(rootX) << 16) | long(rootY), CurrentTime, long(copy));
    XFlush(d);
    double answered = -1;
    auto onAnswer = [&](const XEvent &ev) {
        if (ev.type == ClientMessage && ev.xclient.window == source && ev.xclient.message_type == status &&
            answered < 0)
            answered = msSince(watch.t0);
    };
    while (answered < 0) {
        if (!watch.pump(onAnswer))
            return 1;
        if (watch.late(complete + 20000))
            return fail("no answer to the first input");
    }
    send(leave, 0, 0, 0, 0);
    XDestroyWindow(d, source);
    XFlush(d);

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long hwm = statusKib(pid, "status", "VmHWM:");
    const long dirty = statusKib(pid, "smaps_rollup", "Private_Dirty:");
    const long pixels = windowKib(pid);
    end(pid);
    XDamageDestroy(d, damage);
    XCloseDisplay(d);
    std::printf("mapped_ms %.1f complete_ms %.1f answered_ms %.1f hwm_kib %ld dirty_kib %ld window_kib %ld\n",
                mapped, complete, answered, hwm, dirty, pixels);
    return 0;
}
