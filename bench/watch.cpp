// Watches a program start from outside, on a running X server: starts it, polls the server for its
// first top-level window that is mapped (found by _NET_WM_PID) and then for a screen pixel of that
// window showing the colour its first paint gives, reads the program's peak memory (VmHWM) while it
// still runs, and ends it.
//
//   bench_watch X,Y R,G,B [SETTLE_MS] -- PROGRAM [ARGS...]
//
// X,Y is a point of the window's client area whose colour after painting is R,G,B. Prints one line:
//   mapped_ms <ms> painted_ms <ms> hwm_kib <kib> window_kib <kib>
// with times from just before exec; window_kib is the part of the program's memory that holds its
// windows' pixels shared with the X server (the backing store Qt paints into). Exits 1 when the
// window does not show within 20 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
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

// The program's windows among the root's children and their descendants (a window manager
// reparents a client into its frame).
void findWindows(Display *d, Window w, Atom pidAtom, long pid, int depth, std::vector<Window> &found) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return;
    for (unsigned int i = 0; i < n; ++i) {
        if (windowPid(d, children[i], pidAtom) == pid)
            found.push_back(children[i]);
        else if (depth < 3)
            findWindows(d, children[i], pidAtom, pid, depth + 1, found);
    }
    if (children)
        XFree(children);
}

bool parsePair(const char *s, int &a, int &b) {
    return std::sscanf(s, "%d,%d", &a, &b) == 2;
}

long vmHwmKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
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

} // namespace

int main(int argc, char **argv) {
    int px, py, r, g, b;
    int sep = 1;
    while (sep < argc && std::strcmp(argv[sep], "--") != 0)
        ++sep;
    if (sep < 3 || sep + 1 >= argc || !parsePair(argv[1], px, py) ||
        std::sscanf(argv[2], "%d,%d,%d", &r, &g, &b) != 3) {
        std::fprintf(stderr, "usage: %s X,Y R,G,B [SETTLE_MS] -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMs = sep > 3 ? std::atoi(argv[3]) : 500;

    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[sep + 1], argv + sep + 1);
        _exit(127);
    }

    double mapped = -1, painted = -1;
    while (painted < 0 && msSince(t0) < 20000) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before showing a window\n", argv[sep + 1]);
            return 1;
        }
        std::vector<Window> windows;
        findWindows(d, root, pidAtom, pid, 0, windows);
        for (Window w : windows) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
                continue;
            if (mapped < 0)
                mapped = msSince(t0);
            int x, y;
            Window child;
            if (!XTranslateCoordinates(d, w, root, px, py, &x, &y, &child))
                continue;
            XImage *image = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
            if (!image)
                continue;
            const unsigned long p = XGetPixel(image, 0, 0);
            XDestroyImage(image);
            const int pr = int((p >> 16) & 0xff), pg = int((p >> 8) & 0xff), pb = int(p & 0xff);
            if (std::abs(pr - r) <= 2 && std::abs(pg - g) <= 2 && std::abs(pb - b) <= 2) {
                painted = msSince(t0);
                break;
            }
        }
        if (painted < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (painted < 0) {
        std::fprintf(stderr, "%s showed no painted window within 20 s (mapped: %.0f ms)\n", argv[sep + 1],
                     mapped);
        end(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long hwm = vmHwmKib(pid);
    const long window = windowKib(pid);
    end(pid);
    XCloseDisplay(d);
    std::printf("mapped_ms %.1f painted_ms %.1f hwm_kib %ld window_kib %ld\n", mapped, painted, hwm, window);
    return 0;
}
