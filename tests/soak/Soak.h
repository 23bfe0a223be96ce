#pragma once
// The random-event soak: from a seed, a stream of real input events on the offscreen platform, as a
// child at a whiteboard makes them for a whole lesson: clicks and double clicks anywhere (on controls,
// between them, where hidden controls lie, outside the window), drags along random paths (out of the
// window, cancelled by Esc, released over other controls), keys (Cyrillic and Latin letters, Tab,
// Esc, Return, Backspace ...), pastes of long text, menu choices, the window hidden and shown again,
// and steps of the stepped clock between them. After every event the program's invariants are
// asserted.
//
// Every run happens in a child process, so that a crash, a sanitizer report or a hang is caught like
// a failed invariant. A failing run prints its seed and the shortest prefix of its events that still
// fails, then a shorter list of events picked from that prefix that still fails, event by event.
#include "ui/platform/Clock.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QWindow;
class QAction;

namespace soak {

// Where a pointer event lands: the place is chosen when the event is delivered, from what the
// window holds then, so that a stream stays meaningful while windows come and go.
enum class Aim : quint8 {
    Anywhere, // any point of the window, or a little outside it
    Control,  // a point of one of the visible controls
    Hidden,   // a point where a hidden control lies
    Editable, // a point of an edit box or text box
};

struct Spot {
    Aim aim = Aim::Anywhere;
    quint32 pick = 0;         // which control, modulo how many there are
    float u = 0.5f, v = 0.5f; // where in its rectangle (0..1); beyond that lies outside it
};

enum class Kind : quint8 {
    Click,       // a left click
    DoubleClick, // two left clicks in quick succession at one place
    OtherButton, // a right or middle click
    Drag,        // a left press, a path of moves, maybe Esc on the way, a release
    Hover,       // moves with no button held
    Key,         // one key, maybe with modifiers
    Type,        // a few characters typed
    Paste,       // a click into an edit box, then Ctrl+V of a long text, or of nothing
    Menu,        // a click on an item of the window's menu bar
    HideShow,    // the window hidden and shown again
    Minimise,    // the window minimised and restored
    Wait,        // the stepped clock runs on
    Hint,        // what a child who knows the answer clicks (the program's own hint)
};

struct Event {
    Kind kind = Kind::Wait;
    int gap = 0;        // ms on the stepped clock before the event
    quint32 window = 0; // which visible window, modulo how many there are
    Spot at;
    // Drag: the moves after the press, each relative to the one before; Esc after move escAt
    // (-1: none); the window hidden and shown after move hideAt (-1: none); the release over
    // another spot when releaseElsewhere.
    std::vector<QPoint> path;
    int escAt = -1, hideAt = -1;
    bool releaseElsewhere = false;
    Spot release;
    // Key: the key, its modifiers and its text; Type and Paste: the text.
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Qt::MouseButton button = Qt::LeftButton;
    quint32 amount = 0; // Hint: how far the hint goes; Wait: extra ms
};

// How often each kind comes, per thousand; kinds a program does not have are left out.
struct Profile {
    bool menus = false; // the window has a menu bar
    bool edits = false; // it has edit boxes a child can type into
    bool hints = false; // the program supplies hints
    bool drags = false; // its controls are dragged (more drags then)
};

std::vector<Event> generate(quint64 seed, int count, const Profile &profile);
QString describe(const Event &e);

// Real input, delivered as a desktop delivers it: a pointer event to the window under the pointer
// (while a button is held, to the window that took the press), a key to the focused window; within
// the window Qt routes it to its widget, with its mouse grab, double-click detection and focus.
class Input {
public:
    explicit Input(ui::VirtualClock &clock) : clock_(clock) {}

    void advance(int ms); // the stepped clock and the event time move on together
    // The pointer's place is on the screen.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void move(QPoint at);
    void key(int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {});
    // A left click at a point of a control (its centre by default), long enough after any other
    // click that it makes no double click.
    void click(QWidget *control, QPoint at = {});
    // Lets long enough pass on the event clock that the next press makes no double click.
    void separate() { time_ += 600; }

    Qt::MouseButtons buttons() const { return buttons_; }
    static QWindow *windowAt(QPoint global);
    std::vector<QPoint> *trail = nullptr; // where the pointer events are recorded
    static void settle();                 // delivers what is pending: paints, deferred deletions

private:
    void mouse(QPoint at, Qt::MouseButton button, int type);
    ui::VirtualClock &clock_;
    quint64 time_ = 1000;
    Qt::MouseButtons buttons_;
    QPointer<QWindow> grab_; // the window that took the press while a button is held
};

// The event as the runner delivered it, given to the program before and after it.
struct Step {
    int index = 0;
    const Event *event = nullptr;
    QPointer<QWidget> window; // the window it went to
    QPoint point;             // where a click or the press of a drag landed, in the window
    // For a plain left click (press and release at one point, no popup open): the widget under
    // the pointer, where the press went. Null otherwise.
    QPointer<QWidget> target;
    bool clockRan = false;                      // the stepped clock ran during the event itself (Wait)
    std::vector<QPointer<QObject>> pressed;     // every object a mouse press went to during the event
    std::vector<QPointer<QObject>> leftPresses; // the objects that took a left press, in order
    std::vector<QPointer<QObject>> keyed;       // every object a key press went to during the event
    std::vector<QPoint> trail; // every place on the screen where the pointer was during the event
    bool wasPressed(const QObject *o) const;
    bool wasKeyed(const QObject *o) const;
};

// Thrown by SOAK_ASSERT; the runner reports it as an invariant failure.
struct Failure {
    QString what;
};

#define SOAK_ASSERT(cond, ...)                                                                               \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            throw ::soak::Failure{QStringLiteral("%1:%2: %3 — ").arg(__FILE__).arg(__LINE__).arg(#cond) +    \
                                  QString(__VA_ARGS__)};                                                     \
    } while (0)

// What one program's soak supplies.
class Program {
public:
    virtual ~Program();
    // Creates the program's windows and shows its main window, as its start does.
    virtual void start() = 0;
    // Destroys them, as the end of the process does.
    virtual void stop() = 0;
    // Its top-level windows, shown or not.
    virtual std::vector<QWidget *> windows() const = 0;
    // Called after the clock step before the event and before delivering it.
    virtual void before(const Step &) {}
    // The invariants, after every event.
    virtual void check(const Step &step) = 0;
    // After the program asked to end (a counted quit): what must hold then.
    virtual void checkEnded() = 0;
    // A child who knows the answer: real clicks on the visible window, going `amount` far.
    virtual void hint(Input &, quint32 /*amount*/) {}
    // What the run went through, for the report.
    virtual QString summary() const { return {}; }
};

struct Options {
    const char *name;    // the program's name, for reports
    QSize largestWindow; // as its main tells ui::Application, which fits the windows to the screen
    Profile profile;
    std::function<std::unique_ptr<Program>()> make;
    int quickEvents = 2000; // events in the default run
};

// The soak's main: runs the events (SOAK_EVENTS, --events), from the seeds (SOAK_SEED, --seed,
// --runs), in child processes (SOAK_JOBS at a time), and reports. Returns the exit status. Each child
// starts the program as its main does, through ui::Application on the screen the platform gives
// (QT_QPA_PLATFORM), so that the windows are fitted to it: smaller on a netbook's, grown with
// --large.
int main(int argc, char **argv, const Options &options);

} // namespace soak
