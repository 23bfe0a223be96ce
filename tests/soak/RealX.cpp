// The soak on a real X server: one real program, started here, under a stream of real input from
// XTest, as a child at a school computer makes it: clicks, double clicks, right and middle clicks,
// drags (Esc on the way, released anywhere on the screen), moves, keys (Latin and Cyrillic letters on
// a us,ru keyboard, Tab, Return, arrows ...), typed words, Ctrl+V and Shift+Insert with whatever the
// clipboard holds (on a fresh X server: nothing), and closes from the window manager (its Alt+F4, and
// _NET_CLOSE_WINDOW as a taskbar sends it). Presses land in the program's windows; some left clicks
// and drags land on their title bars, with the window manager's buttons there. The desktop around
// them is left alone: its menus (another desktop, the window manager's end) belong to the desktop.
//
// What it finds:
// - a crash: the program ends by a signal or with a status other than 0 (a sanitizer's report);
// - a hang: a _NET_WM_PING, sent every hundred events, not answered within 5 s;
// - a lost window: the program runs with none of its windows mapped for 5 s. A window minimised by
//   the title bar's button of a program that offers one (its motif hints do not bar it) is brought
//   back after a second, as a child brings it back from the taskbar; one whose program offers no
//   minimise has no way back, and counts.
// A program that ends (Exit, a close) is started again. Each finding is reported with what the
// program's windows were then and the last events, and the program is started again.
//
//   soak_x [--seed N] [--seconds S] [--events N] [--log FILE] -- program [arguments]
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto lostAfter = std::chrono::seconds(5); // no window mapped that long: a lost window
constexpr auto pingAnswer = std::chrono::seconds(5);
constexpr int pingEvery = 100;
constexpr auto startWait = std::chrono::seconds(40); // a sanitizer build starts slowly
constexpr auto taskbarAfter = std::chrono::seconds(1);
constexpr int titleBarShare = 40; // per mille of the left clicks and drags

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Rng {
public:
    explicit Rng(unsigned long long seed) : engine_(seed * 0x9E3779B97F4A7C15ull + 7) {}
    int between(int lo, int hi) { return lo + int(engine_() % (unsigned long long)(hi - lo + 1)); }
    bool chance(int perMille) { return between(0, 999) < perMille; }
    double real() { return double(engine_() >> 11) / double(1ull << 53); }

private:
    std::mt19937_64 engine_;
};

int ignoreErrors(Display *, XErrorEvent *) {
    return 0; // a window of the program may go at any time
}

// One of the program's windows, mapped, with its place on the screen.
struct Shown {
    Window window;
    int x, y, width, height;
    bool managed;                                    // by the window manager (not a menu or a tooltip)
    int frameLeft = 0, frameRight = 0, titleBar = 0; // the frame the window manager draws around it
};

class X {
public:
    X() : d_(XOpenDisplay(nullptr)) {
        if (!d_)
            return;
        XSetErrorHandler(ignoreErrors);
        root_ = DefaultRootWindow(d_);
        // The programs' answers to a ping come to the root window (Qt's, for those who select its
        // structure's events).
        XSelectInput(d_, root_, StructureNotifyMask);
        for (auto &[name, atom] : atoms_)
            atom = XInternAtom(d_, name.c_str(), False);
    }
    ~X() {
        if (d_)
            XCloseDisplay(d_);
    }
    bool ok() const { return d_ != nullptr; }
    Display *d() const { return d_; }
    Window root() const { return root_; }
    Atom atom(const char *name) { return atoms_.at(name); }

    void forget() { pids_.clear(); }

    // The program's windows that are mapped and shown (their frame too).
    std::vector<Shown> shown(pid_t pid) {
        std::vector<Shown> all;
        for (Window w : windows(pid)) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d_, w, &a) || a.map_state != IsViewable || a.width < 2 || a.height < 2)
                continue;
            int x = 0, y = 0;
            Window child;
            XTranslateCoordinates(d_, w, root_, 0, 0, &x, &y, &child);
            Shown shown{w, x, y, a.width, a.height, !a.override_redirect};
            const std::vector<long> frame = property<long>(w, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
            if (frame.size() == 4) {
                shown.frameLeft = int(frame[0]);
                shown.frameRight = int(frame[1]);
                shown.titleBar = int(frame[2]);
            }
            all.push_back(shown);
        }
        return all;
    }

    // Every top-level window of the program, mapped or not: those the window manager manages, and
    // those on the root window (menus, tooltips, windows it let go).
    std::vector<Window> windows(pid_t pid) {
        std::vector<Window> found;
        for (Window w : property<Window>(root_, atom("_NET_CLIENT_LIST"), XA_WINDOW))
            if (pidOf(w) == pid)
                found.push_back(w);
        Window rootReturn, parent, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(d_, root_, &rootReturn, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i)
                if (pidOf(children[i]) == pid &&
                    std::find(found.begin(), found.end(), children[i]) == found.end())
                    found.push_back(children[i]);
            XFree(children);
        }
        return found;
    }

    // What a window is, for a report: its map state, WM_STATE and _NET_WM_STATE.
    std::string describe(Window w) {
        std::string out;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "0x%lx", w);
        out = buffer;
        XWindowAttributes a;
        if (XGetWindowAttributes(d_, w, &a)) {
            const char *states[] = {"unmapped", "unviewable", "viewable"};
            std::snprintf(buffer, sizeof buffer, " %dx%d+%d+%d %s%s", a.width, a.height, a.x, a.y,
                          states[std::clamp(a.map_state, 0, 2)],
                          a.override_redirect ? " override-redirect" : "");
            out += buffer;
        }
        XTextProperty name;
        if (XGetWMName(d_, w, &name) && name.value) {
            out += " \"" + std::string(reinterpret_cast<const char *>(name.value), name.nitems) + "\"";
            XFree(name.value);
        }
        const std::vector<long> wmState = property<long>(w, atom("WM_STATE"), atom("WM_STATE"));
        const char *wmStates[] = {"Withdrawn", "Normal", "2", "Iconic"};
        const std::vector<long> desk =
            property<long>(w, XInternAtom(d_, "_NET_WM_DESKTOP", False), XA_CARDINAL);
        const std::vector<long> cur =
            property<long>(root_, XInternAtom(d_, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL);
        out += " desktop " + (desk.empty() ? std::string("-") : std::to_string(desk[0])) + " of current " +
               (cur.empty() ? std::string("-") : std::to_string(cur[0]));
        out += " WM_STATE ";
        out += wmState.empty() ? "none" : wmStates[std::clamp(int(wmState[0]), 0, 3)];
        out += " _NET_WM_STATE";
        const std::vector<Atom> net = property<Atom>(w, atom("_NET_WM_STATE"), XA_ATOM);
        if (net.empty())
            out += " none";
        for (Atom s : net) {
            char *n = XGetAtomName(d_, s);
            out += std::string(" ") + (n ? n : "?");
            if (n)
                XFree(n);
        }
        return out;
    }

    // The program's windows minimised by the window manager (not those of another desktop), and
    // whether each one's program offers a minimise (its motif hints do not bar it).
    std::vector<std::pair<Window, bool>> minimised(pid_t pid) {
        std::vector<std::pair<Window, bool>> found;
        for (Window w : windows(pid)) {
            const std::vector<long> wmState = property<long>(w, atom("WM_STATE"), atom("WM_STATE"));
            const std::vector<Atom> net = property<Atom>(w, atom("_NET_WM_STATE"), XA_ATOM);
            if (wmState.empty() || wmState[0] != IconicState ||
                std::find(net.begin(), net.end(), atom("_NET_WM_STATE_HIDDEN")) == net.end())
                continue;
            const std::vector<long> motif =
                property<long>(w, atom("_MOTIF_WM_HINTS"), atom("_MOTIF_WM_HINTS"));
            enum { functionsGiven = 1, allFunctions = 1, minimise = 8 };
            const bool barred =
                motif.size() >= 2 && (motif[0] & functionsGiven) && !(motif[1] & (allFunctions | minimise));
            found.emplace_back(w, !barred);
        }
        return found;
    }

    // Asks the window manager to bring the window back, as a taskbar asks.
    void activate(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2; // from a pager or a taskbar
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(d_);
    }

private:
    long pidOf(Window w) {
        const auto known = pids_.find(w);
        if (known != pids_.end())
            return known->second;
        const std::vector<long> pid = property<long>(w, atom("_NET_WM_PID"), XA_CARDINAL);
        const long p = pid.empty() ? -1 : pid[0];
        if (p > 0)
            pids_[w] = p; // a window without one may be given one later
        return p;
    }

    template <class T> std::vector<T> property(Window w, Atom name, Atom type) {
        Atom actual;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        std::vector<T> out;
        if (XGetWindowProperty(d_, w, name, 0, 4096, False, type, &actual, &format, &items, &after, &data) ==
                Success &&
            data && format == 32) {
            const long *values = reinterpret_cast<const long *>(data); // Xlib gives 32-bit items as longs
            for (unsigned long i = 0; i < items; ++i)
                out.push_back(T(values[i]));
        }
        if (data)
            XFree(data);
        return out;
    }

    Display *d_;
    Window root_ = 0;
    std::map<std::string, Atom> atoms_ = {
        {"_NET_CLIENT_LIST", 0},     {"_NET_WM_PID", 0},        {"WM_STATE", 0},
        {"_NET_WM_STATE", 0},        {"WM_PROTOCOLS", 0},       {"_NET_WM_PING", 0},
        {"_NET_CLOSE_WINDOW", 0},    {"_NET_ACTIVE_WINDOW", 0}, {"_NET_FRAME_EXTENTS", 0},
        {"_NET_WM_STATE_HIDDEN", 0}, {"_MOTIF_WM_HINTS", 0}};
    std::map<Window, long> pids_;
};

// Real input through XTest.
class Input {
public:
    explicit Input(X &x) : x_(x) {
        int min = 0, max = 0;
        XDisplayKeycodes(x_.d(), &min, &max);
        int perCode = 0;
        KeySym *map = XGetKeyboardMapping(x_.d(), KeyCode(min), max - min + 1, &perCode);
        for (int code = min; code <= max && map; ++code)
            for (int column = 0; column < std::min(perCode, 4); ++column) {
                const KeySym sym = map[(code - min) * perCode + column];
                // the core map's first four columns: group 1 and 2, each without and with Shift
                if (sym != NoSymbol && !keys_.count(sym))
                    keys_[sym] = {KeyCode(code), column / 2, column % 2 == 1};
            }
        if (map)
            XFree(map);
    }

    void move(int x, int y) {
        XTestFakeMotionEvent(x_.d(), -1, x, y, CurrentTime);
        XFlush(x_.d());
    }
    void button(unsigned b, bool down) {
        XTestFakeButtonEvent(x_.d(), b, down, CurrentTime);
        XFlush(x_.d());
    }
    // A keysym, pressed and let go with the modifiers given (keysyms of modifier keys); false when no
    // key of the keyboard carries it.
    bool key(KeySym sym, std::vector<KeySym> modifiers = {}) {
        const auto k = keys_.find(sym);
        if (k == keys_.end())
            return false;
        if (k->second.shift)
            modifiers.push_back(XK_Shift_L);
        if (k->second.group != 0)
            XkbLockGroup(x_.d(), XkbUseCoreKbd, unsigned(k->second.group));
        for (KeySym m : modifiers)
            XTestFakeKeyEvent(x_.d(), XKeysymToKeycode(x_.d(), m), True, CurrentTime);
        XTestFakeKeyEvent(x_.d(), k->second.code, True, CurrentTime);
        XTestFakeKeyEvent(x_.d(), k->second.code, False, CurrentTime);
        for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
            XTestFakeKeyEvent(x_.d(), XKeysymToKeycode(x_.d(), *m), False, CurrentTime);
        if (k->second.group != 0)
            XkbLockGroup(x_.d(), XkbUseCoreKbd, 0);
        XFlush(x_.d());
        return true;
    }
    // Lets every button and modifier go, as after a finding.
    void releaseAll() {
        for (unsigned b = 1; b <= 3; ++b)
            XTestFakeButtonEvent(x_.d(), b, False, CurrentTime);
        for (KeySym m : {XK_Shift_L, XK_Control_L, XK_Alt_L})
            XTestFakeKeyEvent(x_.d(), XKeysymToKeycode(x_.d(), m), False, CurrentTime);
        XkbLockGroup(x_.d(), XkbUseCoreKbd, 0);
        XFlush(x_.d());
    }

private:
    struct Key {
        KeyCode code;
        int group;
        bool shift;
    };
    X &x_;
    std::map<KeySym, Key> keys_;
};

// The program under the soak, in a process of its own; its output goes to the log.
class Program {
public:
    Program(std::vector<char *> argv, std::string log) : argv_(std::move(argv)), log_(std::move(log)) {}
    ~Program() { kill(); }

    void start() {
        const pid_t pid = fork();
        if (pid == 0) {
            const int in = open("/dev/null", O_RDONLY);
            const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(in, 0);
            dup2(out, 1);
            dup2(out, 2);
            execv(argv_[0], argv_.data());
            std::perror("exec");
            _exit(127);
        }
        pid_ = last_ = pid;
        started_ = Clock::now();
    }
    pid_t pid() const { return pid_; }
    pid_t lastPid() const { return last_; } // also once it has ended
    bool running() const { return pid_ > 0; }
    double age() const { return secondsSince(started_); }

    // Whether it has ended; its status then in `status`.
    bool ended(int &status) {
        if (pid_ <= 0)
            return false;
        if (waitpid(pid_, &status, WNOHANG) != pid_)
            return false;
        pid_ = -1;
        return true;
    }
    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // The last lines of its output, indented.
    void showLog(int lines) const {
        FILE *f = std::fopen(log_.c_str(), "r");
        if (!f)
            return;
        std::vector<std::string> last;
        char line[1024];
        while (std::fgets(line, sizeof line, f)) {
            last.emplace_back(line);
            if (int(last.size()) > lines)
                last.erase(last.begin());
        }
        std::fclose(f);
        for (const std::string &l : last)
            std::printf("    | %s", l.c_str());
    }
    void clearLog() const { std::fclose(std::fopen(log_.c_str(), "w")); }

private:
    std::vector<char *> argv_;
    std::string log_;
    pid_t pid_ = -1, last_ = -1;
    Clock::time_point started_;
};

struct Counts {
    long events = 0, pings = 0, starts = 0, ends = 0, closes = 0, restores = 0;
    int crashes = 0, hangs = 0, lost = 0;
};

// Latin and Cyrillic letters, and the keys a child presses besides.
const KeySym latin[] = {XK_a, XK_b, XK_c, XK_e, XK_k, XK_m, XK_o, XK_p,
                        XK_r, XK_t, XK_x, XK_y, XK_A, XK_K, XK_Z};
const KeySym cyrillic[] = {
    XK_Cyrillic_a,   XK_Cyrillic_el, XK_Cyrillic_ghe, XK_Cyrillic_o,   XK_Cyrillic_er,       XK_Cyrillic_i,
    XK_Cyrillic_te,  XK_Cyrillic_em, XK_Cyrillic_ze,  XK_Cyrillic_tse, XK_Cyrillic_ya,       XK_Cyrillic_ka,
    XK_Cyrillic_sha, XK_Cyrillic_A,  XK_Cyrillic_KA,  XK_Cyrillic_SHA, XK_Cyrillic_hardsign, XK_Cyrillic_be};
const KeySym named[] = {XK_Tab,  XK_ISO_Left_Tab, XK_Return, XK_space, XK_Escape, XK_BackSpace, XK_Delete,
                        XK_Left, XK_Right,        XK_Up,     XK_Down,  XK_Home,   XK_End};

class Soak {
public:
    Soak(X &x, Program &program, unsigned long long seed) : x_(x), input_(x), program_(program), rng_(seed) {}

    Counts counts;

    // Runs until the deadline or the number of events, then closes the program.
    void run(Clock::time_point until, long events) {
        while (Clock::now() < until && (events <= 0 || counts.events < events)) {
            if (!program_.running() && !startProgram())
                continue;
            if (!watch())
                continue;
            const std::vector<Shown> shown = x_.shown(program_.pid());
            if (shown.empty())
                continue; // watch() waits for a window
            event(shown);
            ++counts.events;
            if (counts.events % pingEvery == 0)
                ping();
        }
        finish();
    }

private:
    bool startProgram() {
        x_.forget();
        program_.clearLog();
        program_.start();
        ++counts.starts;
        return awaitWindow(startWait, "no window mapped within the start", false);
    }

    // Checks the program after an event: it still runs or ended well, and it shows a window, or gets
    // one back within the time a child waits. False when it ended or was ended.
    bool watch() { return awaitWindow(lostAfter, "running, with no window mapped for 5 s", true); }

    // Waits up to `within` for a window of the program to be mapped; where `taskbar`, a minimised
    // window of a program that offers a minimise is brought back after a second, as from a taskbar.
    // False when the program ended, or when no window came: a lost window, reported as `lost`.
    bool awaitWindow(Clock::duration within, const char *lost, bool taskbar) {
        const auto began = Clock::now();
        while (true) {
            int status = 0;
            if (program_.ended(status)) {
                ended(status);
                return false;
            }
            if (!x_.shown(program_.pid()).empty())
                return true;
            if (taskbar && Clock::now() - began >= taskbarAfter) {
                taskbar = false;
                for (const auto &[window, offered] : x_.minimised(program_.pid()))
                    if (offered) {
                        x_.activate(window);
                        ++counts.restores;
                        note("brought back from the taskbar");
                    }
            }
            if (Clock::now() - began >= within) {
                report("a lost window", lost);
                ++counts.lost;
                program_.kill();
                return false;
            }
            pause(50);
        }
    }

    void ended(int status) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++counts.ends;
            return;
        }
        char what[128];
        if (WIFSIGNALED(status))
            std::snprintf(what, sizeof what, "killed by signal %d (%s)", WTERMSIG(status),
                          strsignal(WTERMSIG(status)));
        else
            std::snprintf(what, sizeof what, "exit status %d (a sanitizer's report?)", WEXITSTATUS(status));
        report("a crash", what, false);
        ++counts.crashes;
    }

    void report(const char *finding, const char *what, bool windows = true) {
        std::printf("soak_x: %s after %ld events (%.1f s into the run of pid %d): %s\n", finding,
                    counts.events, program_.age(), int(program_.lastPid()), what);
        if (windows && program_.running())
            for (Window w : x_.windows(program_.pid()))
                std::printf("    window %s\n", x_.describe(w).c_str());
        std::printf("  the last events:\n");
        for (const std::string &e : recent_)
            std::printf("    %s\n", e.c_str());
        std::printf("  the program's output:\n");
        program_.showLog(30);
        std::fflush(stdout);
        input_.releaseAll();
    }

    void note(std::string what) {
        recent_.push_back(std::move(what));
        if (recent_.size() > 12)
            recent_.erase(recent_.begin());
    }

    // A point of a window, most often near its top and bottom edges, where the bars and buttons are;
    // for a left click or drag now and then one of its title bar, with the window manager's buttons.
    std::pair<int, int> pointIn(const Shown &s, bool titleBar) {
        const double u = rng_.real();
        double v = rng_.real();
        if (titleBar && s.titleBar > 0 && rng_.chance(titleBarShare)) {
            const int across = s.frameLeft + s.width + s.frameRight;
            return {s.x - s.frameLeft + std::min(int(u * across), across - 1),
                    s.y - s.titleBar + std::min(int(v * s.titleBar), s.titleBar - 1)};
        }
        const int band = rng_.between(0, 9);
        if (band < 3)
            v *= 0.15;
        else if (band < 4)
            v = 0.85 + 0.15 * v;
        return {s.x + std::min(int(u * s.width), s.width - 1),
                s.y + std::min(int(v * s.height), s.height - 1)};
    }

    void event(const std::vector<Shown> &shown) {
        const Shown &s = shown[size_t(rng_.between(0, int(shown.size()) - 1))];
        const int roll = rng_.between(0, 999);
        const bool leftPress = roll < 380 || (roll >= 430 && roll < 620);
        auto [px, py] = pointIn(s, leftPress);
        char what[160];
        if (roll < 300) { // a click
            input_.move(px, py);
            input_.button(1, true);
            input_.button(1, false);
            std::snprintf(what, sizeof what, "click at %d,%d", px, py);
        } else if (roll < 380) { // a double click
            input_.move(px, py);
            for (int i = 0; i < 2; ++i) {
                input_.button(1, true);
                input_.button(1, false);
                pause(rng_.between(10, 100));
            }
            std::snprintf(what, sizeof what, "double click at %d,%d", px, py);
        } else if (roll < 430) { // a right or middle click
            const unsigned b = rng_.chance(600) ? 3 : 2;
            input_.move(px, py);
            input_.button(b, true);
            input_.button(b, false);
            std::snprintf(what, sizeof what, "%s click at %d,%d", b == 3 ? "right" : "middle", px, py);
        } else if (roll < 620) { // a drag, maybe with Esc on the way, released anywhere
            input_.move(px, py);
            input_.button(1, true);
            const int moves = rng_.between(1, 20);
            const int esc = rng_.chance(150) ? rng_.between(0, moves - 1) : -1;
            int x = px, y = py;
            for (int i = 0; i < moves; ++i) {
                x = std::clamp(x + rng_.between(-70, 70), 0, DisplayWidth(x_.d(), DefaultScreen(x_.d())) - 1);
                y = std::clamp(y + rng_.between(-70, 70), 0,
                               DisplayHeight(x_.d(), DefaultScreen(x_.d())) - 1);
                input_.move(x, y);
                pause(rng_.between(1, 8));
                if (i == esc)
                    input_.key(XK_Escape);
            }
            input_.button(1, false);
            std::snprintf(what, sizeof what, "drag from %d,%d to %d,%d in %d moves%s", px, py, x, y, moves,
                          esc >= 0 ? ", Esc on the way" : "");
        } else if (roll < 670) { // moves
            input_.move(px, py);
            std::snprintf(what, sizeof what, "move to %d,%d", px, py);
        } else if (roll < 850) { // a key
            const int which = rng_.between(0, 9);
            KeySym sym = which < 4   ? cyrillic[rng_.between(0, int(std::size(cyrillic)) - 1)]
                         : which < 7 ? latin[rng_.between(0, int(std::size(latin)) - 1)]
                                     : named[rng_.between(0, int(std::size(named)) - 1)];
            input_.key(sym);
            std::snprintf(what, sizeof what, "key %s", XKeysymToString(sym));
        } else if (roll < 900) { // a word typed
            const int n = rng_.between(2, 8);
            for (int i = 0; i < n; ++i)
                input_.key(cyrillic[rng_.between(0, int(std::size(cyrillic)) - 1)]);
            std::snprintf(what, sizeof what, "typed %d Cyrillic letters", n);
        } else if (roll < 960) { // a paste, of whatever the clipboard holds (often nothing)
            if (rng_.chance(300)) {
                input_.move(px, py);
                input_.button(1, true);
                input_.button(1, false);
            }
            const bool insert = rng_.chance(250);
            if (insert)
                input_.key(XK_Insert, {XK_Shift_L});
            else
                input_.key(XK_v, {XK_Control_L});
            std::snprintf(what, sizeof what, "%s", insert ? "Shift+Insert" : "Ctrl+V");
        } else if (roll < 995) { // moves only, with a pause a child makes
            input_.move(px, py);
            pause(rng_.between(100, 700));
            std::snprintf(what, sizeof what, "a pause at %d,%d", px, py);
        } else { // a close from the window manager
            close(shown, rng_.chance(500));
            ++counts.closes;
            std::snprintf(what, sizeof what, "a close from the window manager");
        }
        char where[80];
        std::snprintf(where, sizeof where, " (window 0x%lx at %d,%d %dx%d)", s.window, s.x, s.y, s.width,
                      s.height);
        note(std::to_string(counts.events) + ": " + what + where);
        pause(rng_.chance(50) ? rng_.between(50, 300) : rng_.between(0, 4));
    }

    // A close from the window manager: its Alt+F4 on the focused window, or _NET_CLOSE_WINDOW for a
    // window of the program, as a taskbar sends it.
    void close(const std::vector<Shown> &shown, bool byKey) {
        if (byKey) {
            input_.key(XK_F4, {XK_Alt_L});
            return;
        }
        for (const Shown &s : shown) {
            if (!s.managed)
                continue;
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = s.window;
            e.xclient.message_type = x_.atom("_NET_CLOSE_WINDOW");
            e.xclient.format = 32;
            e.xclient.data.l[0] = CurrentTime;
            e.xclient.data.l[1] = 2; // from a pager or a taskbar
            XSendEvent(x_.d(), x_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
            XFlush(x_.d());
            return;
        }
    }

    // A _NET_WM_PING to a window of the program; its answer must come within 5 s.
    void ping() {
        Window target = 0;
        for (const Shown &s : x_.shown(program_.pid()))
            if (s.managed)
                target = s.window;
        if (!target)
            return;
        const long serial = ++pingSerial_;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = target;
        e.xclient.message_type = x_.atom("WM_PROTOCOLS");
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(x_.atom("_NET_WM_PING"));
        e.xclient.data.l[1] = CurrentTime;
        e.xclient.data.l[2] = long(target);
        e.xclient.data.l[3] = serial; // the answer carries it back
        XSendEvent(x_.d(), target, False, NoEventMask, &e);
        XFlush(x_.d());
        const auto sent = Clock::now();
        while (Clock::now() - sent < pingAnswer) {
            while (XPending(x_.d())) {
                XEvent answer;
                XNextEvent(x_.d(), &answer);
                if (answer.type == ClientMessage && answer.xclient.window == x_.root() &&
                    answer.xclient.message_type == x_.atom("WM_PROTOCOLS") &&
                    Atom(answer.xclient.data.l[0]) == x_.atom("_NET_WM_PING") &&
                    answer.xclient.data.l[3] == serial) {
                    ++counts.pings;
                    return;
                }
            }
            int status = 0;
            if (program_.ended(status)) { // a close just before, or a crash
                ended(status);
                return;
            }
            pause(5);
        }
        report("a hang", "no answer to _NET_WM_PING within 5 s");
        ++counts.hangs;
        program_.kill();
    }

    // The end of the run: the program closed as the desktop closes it, so that a sanitizer checks its
    // end too.
    // The program may still be taking the last events and show another window in place of the one
    // closed, and the close of a window it hid does nothing: the close goes to the window it shows,
    // again whenever that is another.
    void finish() {
        if (!program_.running())
            return;
        input_.releaseAll();
        Window closed = None;
        const auto began = Clock::now();
        while (Clock::now() - began < std::chrono::seconds(20)) {
            int status = 0;
            if (program_.ended(status)) {
                ended(status);
                return;
            }
            for (const Shown &s : x_.shown(program_.pid())) {
                if (!s.managed)
                    continue;
                if (s.window != closed) {
                    close({s}, false);
                    closed = s.window;
                }
                break;
            }
            pause(50);
        }
        report("a hang", "the window manager's close did not end it within 20 s");
        ++counts.hangs;
        program_.kill();
    }

    X &x_;
    Input input_;
    Program &program_;
    Rng rng_;
    long pingSerial_ = 0;

    std::vector<std::string> recent_;
};

int usage(const char *self) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--seconds S] [--events N] [--log FILE] -- program [arguments]\n",
                 self);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    unsigned long long seed = 1;
    double seconds = 10;
    long events = 0;
    std::string log = "soak_x.log";
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc)
            return usage(argv[0]);
        if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--events"))
            events = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--log"))
            log = argv[++i];
        else
            return usage(argv[0]);
    }
    if (i + 1 >= argc)
        return usage(argv[0]);
    std::vector<char *> programArgv(argv + i + 1, argv + argc);
    programArgv.push_back(nullptr);

    X x;
    if (!x.ok()) {
        std::fprintf(stderr, "soak_x: no X server\n");
        return 2;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x.d(), &event, &error, &major, &minor)) {
        std::fprintf(stderr, "soak_x: the X server has no XTEST\n");
        return 2;
    }
    Program program(programArgv, log);
    Soak soak(x, program, seed);
    const auto began = Clock::now();
    soak.run(began + std::chrono::milliseconds(long(seconds * 1000)), events);
    const Counts &c = soak.counts;
    std::printf(
        "soak_x %s: %ld events in %.0f s from seed %llu, %ld pings answered, %ld starts, %ld ends "
        "(%ld closes from the window manager), %ld windows brought back from the taskbar: %d crashes, "
        "%d hangs, %d lost windows\n",
        programArgv[0], c.events, secondsSince(began), seed, c.pings, c.starts, c.ends, c.closes, c.restores,
        c.crashes, c.hangs, c.lost);
    return c.crashes + c.hangs + c.lost == 0 ? 0 : 1;
}
