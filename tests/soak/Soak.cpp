/*
 * Plays a random but repeatable stream of mouse, keyboard and window events into a Qt program and
 * checks the program after each event. main() reads the options and forks one child per seed; in
 * the child a Runner generates the stream, delivers it through Input and lets the Program object
 * check the outcome. Child and supervisor share one mapped page, made before the fork, through
 * which progress, verdict and message travel, so a crash or a hang can still be tied to an event.
 * Seeds that fail are replayed in fresh children and cut down to a short list of events. All of
 * this rests on determinism: a seed must give the same events and the same choices each time it is
 * run.
 */
#include "Soak.h"

#include "Support.h"
#include "ui/controls/Panel.h"
#include "ui/platform/Application.h"
#include "ui/platform/Scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Qt Gui exports these two functions but declares them in no public header, so they are declared
// by hand. The signatures must match those of the Qt that is linked, or the link fails.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace soak {

namespace {
bool leftPressPending = false; // a left press is being delivered, and no widget has taken it yet
int delivering = 0;            // how deep the delivery of input events is nested
int nestedLoops = 0;           // how often a delivery ran an event loop of its own
// The Input that made the latest delivery, which rescue() uses to send its answers. Not owned;
// mouse() and key() set it before each delivery.
Input *rescuer = nullptr;

// A delivery that does not return runs an event loop of its own: a context menu opened with exec()
// (the scroll bar's), or a drag and drop. A child answers it: picks an item of the menu, or presses
// Esc, or lets go of the mouse. This runs from a zero timer, which only that loop can fire.
void armRescue();
void rescue() {
    // The timer may also fire in the settle() that follows an ordinary delivery. The depth is back
    // to zero by then and there is nothing to answer.
    if (delivering == 0 || !rescuer)
        return;
    // The counter also picks the answer below. Unlike a random number or the time, it takes the
    // same values when the same events are replayed.
    ++nestedLoops;
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        QList<QAction *> items;
        for (QAction *a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator())
                items << a;
        // Each third answer is Esc, as is the answer to a menu with nothing to pick. With four
        // usable items and nestedLoops at 5, 5 % 3 is 2, so an item is picked, and 5 % 4 makes it
        // items[1].
        if (!items.isEmpty() && nestedLoops % 3) {
            const QPoint at =
                menu->mapToGlobal(menu->actionGeometry(items[nestedLoops % items.size()]).center());
            rescuer->separate();
            rescuer->press(at);
            rescuer->release(at);
        } else {
            rescuer->key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        }
    } else {
        rescuer->key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
    }
    // The answers above are nested deliveries, and a Delivering at a depth above zero arms no
    // timer. Without this line a second loop, or a menu that stayed open, would wait forever.
    armRescue(); // should the loop still run
}
void armRescue() {
    QTimer::singleShot(0, qApp, rescue);
}

// Counts the depth of deliveries for as long as it lives. Only the outermost one arms the timer,
// so nested answers do not start chains of their own.
struct Delivering {
    Delivering() {
        if (delivering++ == 0)
            armRescue();
    }
    ~Delivering() { --delivering; }
};
} // namespace

Program::~Program() = default;

// An object destroyed during the event leaves a null QPointer behind, so a live object is not
// confused with a dead one that had the same address. A null argument would match such an emptied
// entry.
bool Step::wasPressed(const QObject *o) const {
    return std::any_of(pressed.begin(), pressed.end(), [o](const QPointer<QObject> &p) { return p == o; });
}

bool Step::wasKeyed(const QObject *o) const {
    return std::any_of(keyed.begin(), keyed.end(), [o](const QPointer<QObject> &p) { return p == o; });
}

// ---------------------------------------------------------------------------------------------------
// The stream of events

namespace {

// A generator whose numbers are the same on every machine and library (no std distributions).
class Rng {
public:
    explicit Rng(quint64 seed) : engine_(seed) {}
    // Takes the upper half of one 64-bit draw.
    quint32 next() { return quint32(engine_() >> 32); }
    // Needs hi >= lo, since hi - lo + 1 is the divisor: between(0, 9) is a draw modulo 10. Each
    // call uses exactly one draw, which keeps the later numbers of the stream in place.
    int between(int lo, int hi) { return lo + int(engine_() % quint64(hi - lo + 1)); } // inclusive
    // chance(120) is true for the remainders 0 to 119 of 1000, that is 12 times in a hundred.
    bool chance(int perMille) { return int(engine_() % 1000) < perMille; }
    // Keeps the top 24 bits of the draw, as many as a float holds exactly, and divides by 2^24, so
    // the fraction is at least 0 and below 1.
    float real(float lo, float hi) { return lo + (hi - lo) * float(engine_() >> 40) / float(1 << 24); }

private:
    std::mt19937_64 engine_;
};

// Characters are drawn by their index in these strings, so changing a string's length or order
// changes the events that a seed stands for.
const QString cyrillic = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
const QString others = QStringLiteral("0123456789 .,!?-()\"'<>=");

QChar anyChar(Rng &r) {
    // Of the ten values, 0 to 4 give Cyrillic, 5 to 7 Latin, and 8 and 9 digits and punctuation.
    const int which = r.between(0, 9);
    const QString &from = which < 5 ? cyrillic : which < 8 ? latin : others;
    return from[r.between(0, int(from.size()) - 1)];
}

// The key a keyboard reports for a character: Qt names a letter's key by its capital.
int keyOf(QChar ch) {
    if (ch == u' ')
        return Qt::Key_Space;
    // Qt's key codes for Latin letters equal their capitals: 'a' becomes 'A', 0x41, which is
    // Qt::Key_A. Cyrillic letters take the code of their capital the same way, and digits and
    // punctuation keep their own.
    return ch.toUpper().unicode();
}

void setCharKey(Event &e, QChar ch) {
    e.key = keyOf(ch);
    e.text = QString(ch);
    // Shift goes with capitals only. That is enough here because generate() passes nothing but
    // letters.
    e.modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
}

// A key that is chosen by name rather than by character. The text is Latin-1 and holds what the
// key press carries, empty for keys that produce no character.
struct NamedKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

// generate() picks an entry by index with equal odds. Adding, removing or moving an entry changes
// what existing seeds play.
const NamedKey namedKeys[] = {
    {Qt::Key_Tab, {}, "\t"},
    {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {Qt::Key_Escape, {}, "\x1b"},
    {Qt::Key_Return, {}, "\r"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {Qt::Key_Backspace, {}, "\b"},
    {Qt::Key_Delete, {}, "\x7f"},
    {Qt::Key_Space, {}, " "},
    {Qt::Key_Left, {}, ""},
    {Qt::Key_Right, {}, ""},
    {Qt::Key_Up, {}, ""},
    {Qt::Key_Down, {}, ""},
    {Qt::Key_Home, {}, ""},
    {Qt::Key_End, {}, ""},
    {Qt::Key_PageUp, {}, ""},
    {Qt::Key_PageDown, {}, ""},
    {Qt::Key_A, Qt::ControlModifier, "\x01"},
    {Qt::Key_C, Qt::ControlModifier, "\x03"},
    {Qt::Key_V, Qt::ControlModifier, "\x16"},
    {Qt::Key_X, Qt::ControlModifier, "\x18"},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
    {Qt::Key_F10, {}, ""},
    {Qt::Key_Menu, {}, ""},
    {Qt::Key_Alt, Qt::AltModifier, ""},
    {Qt::Key_F4, Qt::AltModifier, ""},
    {Qt::Key_Tab, Qt::ControlModifier, "\t"},
};

// Draws where in a window an event goes; controlShare is a percentage. With 60, the values 0 to 59
// aim at a visible control, 60 to 69 at a hidden one and the remaining 30 anywhere in the window.
Spot anySpot(Rng &r, int controlShare) {
    Spot s;
    const int which = r.between(0, 99);
    s.aim = which < controlShare ? Aim::Control : which < controlShare + 10 ? Aim::Hidden : Aim::Anywhere;
    // Kept as a raw number because the controls are not known yet. resolve() takes it modulo the
    // number of candidates at the moment of delivery.
    s.pick = r.next();
    if (s.aim == Aim::Anywhere) {
        // The fractions reach 15 percent past each edge of the window, so some events land just
        // outside it.
        s.u = r.real(-0.15f, 1.15f);
        s.v = r.real(-0.15f, 1.15f);
    } else {
        s.u = r.real(0.f, 1.f);
        s.v = r.real(0.f, 1.f);
    }
    return s;
}

QPoint step(Rng &r) {
    if (r.chance(120)) // a big jump, often out of the window
        return {r.between(-700, 700), r.between(-500, 500)};
    // The usual step is at most 60 pixels each way. The jump above comes in 12 of 100 steps.
    return {r.between(-60, 60), r.between(-60, 60)};
}

// A long text to paste, made again from its seed when it is pasted; now and then none, as on a
// fresh login where no program owns the clipboard.
QString pasteText(quint32 seed) {
    // A seed divisible by 5, such as 10, gives the empty text, so about one paste in five has
    // nothing to insert.
    if (seed % 5 == 0)
        return {};
    // The text has a generator of its own, so an event stores only a 32-bit seed and the length of
    // the text does not shift the main stream.
    Rng r(seed);
    // One text in twenty is very long, from 20000 to 60000 characters.
    const int length = r.chance(50) ? r.between(20000, 60000) : r.between(50, 5000);
    QString text;
    text.reserve(length);
    // About 8 characters in 1000 are line breaks, so a text of 5000 has some 40 of them.
    for (int i = 0; i < length; ++i)
        text += r.chance(8) ? QChar(u'\n') : anyChar(r);
    return text;
}

} // namespace

// Events are drawn strictly in order, so the first n events of a seed are the same whatever the
// count, as long as the profile is the same. shrink() depends on this when it replays a prefix
// with a smaller count. The count must not be negative.
std::vector<Event> generate(quint64 seed, int count, const Profile &profile) {
    // The multiplier is odd, so with unsigned wrap-around different seeds stay different, while
    // neighbouring ones are spread far apart.
    Rng r(seed * 0x9E3779B97F4A7C15ull + 1);
    struct Weight {
        Kind kind;
        int weight;
    };
    // The weights are relative, not percentages: with no profile flag set they add up to 760, with
    // all four set to 1095. A weight of 0 rules the kind out. Since the flags change the total,
    // one seed gives different events under different profiles.
    const std::vector<Weight> weights = {
        {Kind::Click, 300},
        {Kind::DoubleClick, 70},
        {Kind::OtherButton, 25},
        {Kind::Drag, profile.drags ? 260 : 100},
        {Kind::Hover, 40},
        {Kind::Key, 110},
        {Kind::Type, profile.edits ? 70 : 30},
        {Kind::Paste, profile.edits ? 40 : 10},
        {Kind::Menu, profile.menus ? 60 : 0},
        {Kind::HideShow, 15},
        {Kind::Minimise, 10},
        {Kind::Wait, 50},
        {Kind::Hint, profile.hints ? 45 : 0},
    };
    int total = 0;
    for (const Weight &w : weights)
        total += w.weight;

    std::vector<Event> events(static_cast<size_t>(count));
    for (Event &e : events) {
        int roll = r.between(0, total - 1);
        for (const Weight &w : weights) {
            // Walks down the weights until the roll falls inside one. With no profile flag set, a
            // roll of 380 loses 300 for Click and 70 for DoubleClick, and the remaining 10 is
            // below 25, so it is OtherButton.
            if (roll < w.weight) {
                e.kind = w.kind;
                break;
            }
            roll -= w.weight;
        }
        const int gapRoll = r.between(0, 99);
        // The pause before the event in milliseconds: 70 percent are short, 25 percent reach 2.5 s
        // and 5 percent reach 6 s.
        e.gap = gapRoll < 70   ? r.between(0, 200)
                : gapRoll < 95 ? r.between(200, 2500)
                               : r.between(2500, 6000);
        // Like pick, a raw number, reduced when the event is delivered. Its lowest bit also
        // decides whether an open popup gets the event.
        e.window = r.next();
        // Drawn for all kinds, though not all of them aim. Menu chooses its item with the pick,
        // and HideShow uses the pick to decide about the focus.
        e.at = anySpot(r, 60);
        switch (e.kind) {
        case Kind::Click:
        case Kind::DoubleClick:
            break;
        case Kind::OtherButton:
            e.button = r.chance(700) ? Qt::RightButton : Qt::MiddleButton;
            break;
        case Kind::Drag: {
            // A drag replaces the general spot with one that aims at a control in 80 of 100 cases.
            e.at = anySpot(r, 80);
            const int moves = r.between(0, 25);
            for (int i = 0; i < moves; ++i)
                e.path.push_back(step(r));
            // The index of the move after which Esc is pressed. A drag without moves has no such
            // index, and between(0, -1) would divide by zero, hence the test of moves first.
            if (moves && r.chance(150))
                e.escAt = r.between(0, moves - 1);
            if (moves && r.chance(20))
                e.hideAt = r.between(0, moves - 1);
            e.releaseElsewhere = r.chance(300);
            // Drawn even when releaseElsewhere is false, so the flag does not change how many
            // numbers the event uses.
            e.release = anySpot(r, 80);
            break;
        }
        case Kind::Hover:
            for (int i = r.between(1, 6); i > 0; --i)
                e.path.push_back(step(r));
            break;
        case Kind::Key:
            if (r.chance(450)) {
                // 45 percent of the key events are single letters, and 65 percent of those are
                // Cyrillic.
                setCharKey(e, r.chance(650) ? cyrillic[r.between(0, int(cyrillic.size()) - 1)]
                                            : latin[r.between(0, int(latin.size()) - 1)]);
            } else {
                const NamedKey &k = namedKeys[r.between(0, int(std::size(namedKeys)) - 1)];
                e.key = k.key;
                e.modifiers = k.modifiers;
                e.text = QString::fromLatin1(k.text);
            }
            break;
        case Kind::Type:
            for (int i = r.between(1, 12); i > 0; --i)
                e.text += anyChar(r);
            break;
        case Kind::Paste:
            e.at.aim = Aim::Editable;
            // The seed that pasteText() turns into the text, not a length.
            e.amount = r.next();
            break;
        case Kind::Menu:
        case Kind::HideShow:
        case Kind::Minimise:
            break;
        case Kind::Wait:
            // Milliseconds of the session's clock, not of real time: one wait in ten lasts 2 to 20
            // s, the others at most 2.5 s.
            e.amount = quint32(r.chance(100) ? r.between(2000, 20000) : r.between(0, 2500));
            break;
        case Kind::Hint:
            e.amount = r.next();
            break;
        }
    }
    return events;
}

QString describe(const Event &e) {
    auto spot = [](const Spot &s) {
        // Indexed by the numeric value of Aim, so the order must follow the enum's and a new value
        // needs an entry here.
        static const char *const aims[] = {"anywhere", "on a control", "where a hidden control lies",
                                           "in an edit box"};
        return QStringLiteral("%1 #%2 at (%3,%4)")
            .arg(QString::fromLatin1(aims[int(s.aim)]))
            .arg(s.pick)
            .arg(double(s.u), 0, 'f', 3)
            .arg(double(s.v), 0, 'f', 3);
    };
    QString what;
    switch (e.kind) {
    case Kind::Click:
        what = QStringLiteral("click ") + spot(e.at);
        break;
    case Kind::DoubleClick:
        what = QStringLiteral("double click ") + spot(e.at);
        break;
    case Kind::OtherButton:
        what = QStringLiteral("%1 click ").arg(e.button == Qt::RightButton ? "right" : "middle") + spot(e.at);
        break;
    case Kind::Drag: {
        QStringList moves;
        for (QPoint p : e.path)
            moves << QStringLiteral("%1%2,%3%4")
                         .arg(p.x() >= 0 ? "+" : "")
                         .arg(p.x())
                         .arg(p.y() >= 0 ? "+" : "")
                         .arg(p.y());
        what = QStringLiteral("drag from ") + spot(e.at) + QStringLiteral(" by [") + moves.join(u' ') + u']';
        // escAt and hideAt count from 0, while the text counts moves from 1.
        if (e.escAt >= 0)
            what += QStringLiteral(", Esc after move %1").arg(e.escAt + 1);
        if (e.hideAt >= 0)
            what += QStringLiteral(", window hidden and shown after move %1").arg(e.hideAt + 1);
        if (e.releaseElsewhere)
            what += QStringLiteral(", released ") + spot(e.release);
        break;
    }
    case Kind::Hover:
        what = QStringLiteral("hover from ") + spot(e.at) + QStringLiteral(", %1 moves").arg(e.path.size());
        break;
    case Kind::Key:
        // The keypad flag is masked out, so Enter is printed by its name without a keypad prefix.
        what = QStringLiteral("key %1").arg(
            QKeySequence(e.key | int(e.modifiers & ~Qt::KeypadModifier)).toString());
        // QKeySequence shows the capital for either case, so the text is added to tell a small
        // letter from a capital.
        if (!e.text.isEmpty() && e.text[0].isLetter())
            what += QStringLiteral(" \"%1\"").arg(e.text);
        break;
    case Kind::Type:
        what = QStringLiteral("type \"%1\"").arg(e.text);
        break;
    case Kind::Paste:
        // Builds the whole text again just to learn its length, which is 0 for a seed divisible by
        // 5.
        what = QStringLiteral("paste %1 characters ").arg(pasteText(e.amount).size()) + spot(e.at);
        break;
    case Kind::Menu:
        what = QStringLiteral("menu item #%1").arg(e.at.pick);
        break;
    case Kind::HideShow:
        what = QStringLiteral("window hidden and shown");
        break;
    case Kind::Minimise:
        what = QStringLiteral("window minimised and restored");
        break;
    case Kind::Wait:
        what = QStringLiteral("wait %1 ms").arg(e.amount);
        break;
    case Kind::Hint:
        what = QStringLiteral("hint #%1").arg(e.amount);
        break;
    }
    return QStringLiteral("+%1 ms, ").arg(e.gap) + what;
}

// ---------------------------------------------------------------------------------------------------
// Input

void Input::advance(int ms) {
    // The clock and the event timestamps go forward together here. The small steps in mouse(),
    // move() and release() add to time_ alone, so moving the pointer does not run the session's
    // clock.
    clock_.advance(ms);
    time_ += quint64(ms);
}

// Finds the window that a pointer at this place would hit: a visible popup first, then the focused
// window, then the first one in Qt's list that contains the point. Null means the point is on the
// desktop.
QWindow *Input::windowAt(QPoint global) {
    QWindow *under = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || !w->geometry().contains(global))
            continue;
        if (w->type() == Qt::Popup)
            return w; // an open menu lies above everything
        // Where windows overlap, the focused one counts as the upper one.
        if (!under || w == QGuiApplication::focusWindow())
            under = w;
    }
    return under;
}

void Input::mouse(QPoint at, Qt::MouseButton button, int type) {
    // While a button is down, events stay with the window where the press began, even with the
    // pointer outside it. A release needs its own test, since release() has already taken the
    // button out of buttons_. If that window is hidden or gone, the one under the pointer gets the
    // event.
    QWindow *w = grab_ && grab_->isVisible() && (buttons_ || type == QEvent::MouseButtonRelease)
                     ? grab_.data()
                     : windowAt(at);
    // Only the first button to go down sets the grab. With the left one held and the right one
    // pressed, buttons_ without the right one still holds the left, so the window of the first
    // press keeps the grab.
    if (type == QEvent::MouseButtonPress && !(buttons_ & ~button))
        grab_ = w;
    if (w && type == QEvent::MouseButtonPress && w->type() != Qt::Popup &&
        (w != QGuiApplication::focusWindow() || !QApplication::activeWindow())) {
        w->requestActivate(); // the desktop gives the focus to the window clicked
        // Lets the activation take effect before the press arrives, so the widgets see the press
        // in an already active window.
        settle();
    }
    // The grab ends with the last button released. The window for this event was chosen above and
    // still gets the release.
    if (!buttons_ && type == QEvent::MouseButtonRelease)
        grab_ = nullptr;
    time_ += 1;
    // Recorded before the test for a window, so the trail also holds points on the desktop.
    if (trail)
        trail->push_back(at);
    if (!w)
        return; // on the desktop, outside every window of the program
    // Lets PressRecorder credit the press to the first widget that receives it. It is raised only
    // around the delivery itself.
    leftPressPending = type == QEvent::MouseButtonPress && button == Qt::LeftButton;
    rescuer = this;
    {
        // The scope ends straight after the call, so the depth has dropped before settle() runs;
        // otherwise rescue() would take an ordinary event loop for a stuck one.
        const Delivering delivery;
        qt_handleMouseEvent(w, w->mapFromGlobal(QPointF(at)), QPointF(at), buttons_, button,
                            QEvent::Type(type), QGuiApplication::keyboardModifiers(), int(time_));
    }
    // A press that no widget took must not be credited to a later event.
    leftPressPending = false;
    settle();
}

void Input::press(QPoint at, Qt::MouseButton button) {
    // The button is added before the delivery because Qt expects the state after the event: a
    // press includes its own button.
    buttons_ |= button;
    mouse(at, button, QEvent::MouseButtonPress);
}

void Input::release(QPoint at, Qt::MouseButton button) {
    // The button is removed first, so the state passed with a release no longer contains it.
    buttons_ &= ~button;
    // The button counts as held for 40 ms, on the event timestamps only.
    time_ += 40;
    mouse(at, button, QEvent::MouseButtonRelease);
}

void Input::move(QPoint at) {
    time_ += 15;
    mouse(at, Qt::NoButton, QEvent::MouseMove);
}

void Input::key(int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QWindow *w = QGuiApplication::focusWindow();
    if (!w || !w->isVisible() || !QApplication::activeWindow())
        return; // no window of the program has the keyboard
    // The press may close and destroy the window, as Esc does with a dialog. The release is sent
    // only if it still exists.
    QPointer<QWindow> alive(w);
    rescuer = this;
    {
        const Delivering delivery;
        qt_handleKeyEvent(w, QEvent::KeyPress, key, modifiers, text, false, 1);
    }
    // Runs deferred deletions between press and release, so that alive tells the truth about the
    // window.
    settle();
    if (alive) {
        const Delivering delivery;
        qt_handleKeyEvent(w, QEvent::KeyRelease, key, modifiers, text, false, 1);
    }
    settle();
}

void Input::click(QWidget *control, QPoint at) {
    if (!control->isVisible())
        return;
    // The point (0,0) stands for the centre of the control. Other points are in the control's own
    // coordinates.
    if (at.isNull())
        at = control->rect().center();
    const QPoint p = control->mapToGlobal(at);
    separate();
    press(p);
    release(p);
}

void Input::settle() {
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() deletions pending when no event loop encloses it, as in
    // a soak run. They are carried out here, so objects go at a fixed place in the stream and do
    // not pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------------------------------
// One run, in a child process

namespace {

// The page between a child and its supervisor. The supervisor reads the counters while the child
// runs, hence the atomics. It holds no pointers, as an address in the child's heap means nothing
// in the other process.
struct Shared {
    std::atomic<int> current;   // the event being delivered
    std::atomic<int> delivered; // how many have been
    std::atomic<int> status;    // 0 running, 1 passed, 2 an invariant failed
    // The index of the failing event, or -1 when no single event is to blame, as with memory
    // growth.
    std::atomic<int> failedAt;
    // UTF-8 ending in a zero byte. It is written before status changes and read only after the
    // child has ended.
    char message[8192];
};

// Set in the child right after the fork. In the supervisor it stays null, so code that uses it
// must run in a child only.
Shared *shared = nullptr;

void setMessage(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    // Leaves one byte for the terminator: a message of 9000 bytes keeps its first 8191.
    const size_t n = std::min(sizeof(shared->message) - 1, size_t(bytes.size()));
    std::memcpy(shared->message, bytes.constData(), n);
    shared->message[n] = 0;
}

// Filled by position in spawn's callers, as in {seed, events, only, trace}, so new fields belong
// at the end.
struct RunPlan {
    quint64 seed = 1;
    int events = 2000;
    std::vector<int> only; // empty: every event in order
    bool trace = false;
    // The memory soak: streams of that many events, one seed after another, for that many seconds,
    // with the program's memory sampled as it goes (0: one stream, no samples).
    int memorySeconds = 0;
};

// The program's resident memory, in kB.
long residentKb() {
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        // The first two numbers of statm are the total size and the resident size, both in pages.
        // If they cannot be read the result is 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    // With pages of 4096 bytes each counts as 4 kB, so 1000 pages give 4000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The memory of a long day: nothing a child does makes the program grow past memoryGrowth times
// what it took once it had started (the most of the first tenth of the samples, where every window
// has come up once): every sample of the last tenth stays within that.
constexpr double memoryGrowth = 1.5;
constexpr int memorySampleEvery = 100; // events

// Filled by the message handler while an event is delivered and read by checkAfter(). deliver()
// empties it before the input.
QStringList qtWarnings;

// What the offscreen platform itself says about what it cannot do: not the program's fault.
bool isPlatformNotice(const QString &message) {
    return message.startsWith(QLatin1String("This plugin does not support")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
}

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
    // What remains is a warning that is no platform notice, a critical message or a fatal one.
    // Each of these makes the event fail.
    if (type == QtDebugMsg || type == QtInfoMsg || (type == QtWarningMsg && isPlatformNotice(message)))
        return;
    qtWarnings << message;
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "soak: Qt fatal: %s\n", qPrintable(message));
        // Ends the child by a signal, which the supervisor reports as a crash at the current
        // event.
        std::abort();
    }
}

// Records every object a mouse press or a key press goes to during an event (a key that a drag
// carried by the keys takes for itself goes to nothing).
class PressRecorder : public QObject {
public:
    // The step that collects the receivers, or null outside a delivery, when nothing is recorded.
    // It points to a local of play(), so deliver() clears it before it returns.
    Step *into = nullptr;
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A filter on the application also sees events for windows and other objects. Only widgets
        // count as receivers.
        if (!into || !watched->isWidgetType())
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress)
            into->keyed.push_back(watched);
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            into->pressed.push_back(watched);
        // A press goes on to the container when the control leaves it: the first taker is the one.
        // The second press of a double click comes as a double-click event instead.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && leftPressPending) {
            leftPressPending = false;
            into->leftPresses.push_back(watched);
        }
        // The filter only watches; returning true would keep the event from the program.
        return false;
    }
};

// Menus, tooltips and popups may appear without being listed by the program; checkAfter() does not
// count them as stray windows.
bool isAuxiliaryWindow(const QWidget *w) {
    return qobject_cast<const QMenu *>(w) || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup;
}

class Runner {
public:
    // Options and session are kept by reference and must outlive the runner. The input shares the
    // session's clock, so gaps and waits move the time of that session.
    Runner(const Options &options, support::Session &session)
        : options_(options), session_(session), input_(session.clock) {}

    void run(const RunPlan &plan) {
        oneDay_ = plan.memorySeconds > 0;
        program_ = options_.make();
        program_->start();
        Input::settle();
        // Installed after the start, so only events of the stream are recorded.
        qApp->installEventFilter(&recorder_);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(plan.memorySeconds);
        // The first sample is taken before the first event, so the list is not empty when
        // checkMemory() reads it.
        std::vector<long> samples{residentKb()};
        int played = 0;
        // Each further stream of the memory soak moves the seed by 7919: from seed 1 come 1, 7920
        // and 15839. A failure leaves status at 2 and ends the loop.
        for (quint64 stream = 0; shared->status == 0; ++stream) {
            // The capture keeps the count of the earlier streams, so samples are spaced over the
            // whole run: with 2000 before and 100 delivered here, 2100 is a multiple of 100 and is
            // sampled.
            played += play(plan, plan.seed + stream * 7919, [&, before = played](int delivered) {
                if ((before + delivered) % memorySampleEvery == 0)
                    samples.push_back(residentKb());
                return std::chrono::steady_clock::now() >= until;
            });
            if (!plan.memorySeconds || std::chrono::steady_clock::now() >= until)
                break;
        }
        recorder_.into = nullptr;
        qApp->removeEventFilter(&recorder_);
        // Taken while the program still exists; it is destroyed a few lines below.
        QString summary = program_->summary();
        if (plan.memorySeconds && shared->status == 0)
            summary += (summary.isEmpty() ? QString() : QStringLiteral("; ")) +
                       checkMemory(samples, played, plan.memorySeconds);
        program_->stop();
        program_.reset();
        // Carries out deletions left by the end of the program before the run may count as passed.
        // Status is still 0 here, so a crash in these steps is reported against the last event
        // begun.
        Input::settle();
        // Keeps the message of a failure, which a summary would overwrite.
        if (shared->status == 0) {
            setMessage(QStringLiteral("%1 events at factor %2, %3 ends by Exit, %4 modal menus answered%5")
                           .arg(played)
                           .arg(ui::windowScale())
                           .arg(quits_)
                           .arg(nestedLoops)
                           .arg(summary.isEmpty() ? QString() : QStringLiteral("; ") + summary));
            shared->status = 1;
        }
    }

private:
    // Whether every sample of the last tenth is within memoryGrowth of the start's; what they were.
    static QString checkMemory(const std::vector<long> &samples, int played, int seconds) {
        // At least one sample, so short runs work too: 45 samples compare the first 4 with the
        // last 4, and 5 samples the first with the last.
        const size_t tenth = std::max<size_t>(1, samples.size() / 10);
        const long start = *std::max_element(samples.begin(), samples.begin() + qsizetype(tenth));
        const long last = *std::max_element(samples.end() - qsizetype(tenth), samples.end());
        const QString figures = QStringLiteral("memory over %1 s and %2 events: %3 MB at the start, %4 MB "
                                               "after it, %5 MB at most in the last tenth of %6 samples")
                                    .arg(seconds)
                                    .arg(played)
                                    .arg(double(samples.front()) / 1024, 0, 'f', 1)
                                    .arg(double(start) / 1024, 0, 'f', 1)
                                    .arg(double(last) / 1024, 0, 'f', 1)
                                    .arg(samples.size());
        // With a start of 40 MB the limit is 60 MB: a sample of 60 passes and one of 61 fails.
        if (double(last) > memoryGrowth * double(start)) {
            setMessage(QStringLiteral("the program grew: ") + figures);
            shared->failedAt = -1;
            shared->status = 2;
        }
        return figures;
    }

    // Delivers one stream of events and checks after each; after each, whether to stop there. How
    // many were delivered.
    template <class Stop> int play(const RunPlan &plan, quint64 seed, Stop stop) {
        // Generates the full stream even for a short list, since each event depends on the draws
        // before it. Each index in only must therefore be below plan.events.
        const std::vector<Event> events = generate(seed, plan.events, options_.profile);
        std::vector<int> order = plan.only;
        if (order.empty())
            for (int i = 0; i < plan.events; ++i)
                order.push_back(i);
        int delivered = 0;
        for (int index : order) {
            // Published before the delivery, so that after a crash or a hang the supervisor finds
            // the event that caused it.
            shared->current = index;
            const Event &e = events[size_t(index)];
            Step step;
            step.index = index;
            step.event = &e;
            if (plan.trace) {
                std::printf("  #%d %s\n", index, qPrintable(describe(e)));
                // Flushed before the event is delivered; otherwise a crash would lose the very
                // line that names it.
                std::fflush(stdout);
            }
            try {
                deliver(e, step);
                if (plan.trace) {
                    std::printf("      -> %s\n", qPrintable(landing(step)));
                    std::fflush(stdout);
                }
                // Inside the try block, so a failure in the delivery and one in the check end the
                // stream the same way.
                checkAfter(step);
            } catch (const Failure &f) {
                if (plan.trace)
                    std::printf("  failed: %s\n", qPrintable(f.what));
                std::fflush(stdout);
                shared->failedAt = index;
                setMessage(f.what);
                shared->status = 2;
                break;
            }
            // The supervisor takes a change of this number as a sign of life, so it is raised only
            // once an event has been both delivered and checked.
            shared->delivered += 1;
            ++delivered;
            if (plan.memorySeconds && stop(delivered))
                break;
        }
        return delivered;
    }

    static QString landing(const Step &s) {
        QString where = s.window ? s.window->objectName() : QStringLiteral("no window");
        // Key, Type and Wait use no point. The event is null when the program ended and was shown
        // or started again, and then no point is printed either.
        if (s.window && s.event && s.event->kind != Kind::Key && s.event->kind != Kind::Type &&
            s.event->kind != Kind::Wait)
            where += QStringLiteral(" at %1,%2").arg(s.point.x()).arg(s.point.y());
        if (s.target)
            where += QStringLiteral(", on %1").arg(
                s.target->objectName().isEmpty() ? QString::fromLatin1(s.target->metaObject()->className())
                                                 : s.target->objectName());
        return where;
    }

    // Events choose from this list by index, so a replay needs the program to give its windows in
    // the same order.
    std::vector<QWidget *> visibleWindows() const {
        std::vector<QWidget *> shown;
        for (QWidget *w : program_->windows())
            if (w->isVisible())
                shown.push_back(w);
        return shown;
    }

    static std::vector<QWidget *> controls(QWidget *window, bool visible) {
        std::vector<QWidget *> found;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // findChildren() also goes down into dialogs and other windows owned by this one.
            // Their widgets are left out, as their positions belong to another window.
            if (w->isWindow() || w->window() != window)
                continue;
            // A control on a hidden page counts as hidden too, because isVisible() is false when a
            // parent is not shown.
            if (visible ? w->isVisible() : !w->isVisible())
                found.push_back(w);
        }
        return found;
    }

    QPoint resolve(const Spot &s, QWidget *window) const {
        std::vector<QWidget *> pool;
        if (s.aim == Aim::Control)
            pool = controls(window, true);
        else if (s.aim == Aim::Hidden)
            pool = controls(window, false);
        else if (s.aim == Aim::Editable) {
            for (QWidget *w : controls(window, true))
                if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                     qobject_cast<QTextEdit *>(w)) &&
                    w->isEnabled())
                    pool.push_back(w);
            // Without an enabled edit box the paste goes to some visible control instead.
            if (pool.empty())
                pool = controls(window, true);
        }
        // The case of Aim::Anywhere, and of a window with no matching control. In a window 800
        // wide, u = 1.125 gives x = 900, outside the window on purpose.
        if (pool.empty())
            return {int(s.u * float(window->width())), int(s.v * float(window->height()))};
        // Pick 17 among 5 controls gives number 2.
        QWidget *w = pool[s.pick % pool.size()];
        // Held to the last pixel of the control. The inner max keeps the limit at 0 for a control
        // without width or height.
        const QPoint in(std::min(int(s.u * float(w->width())), std::max(0, w->width() - 1)),
                        std::min(int(s.v * float(w->height())), std::max(0, w->height() - 1)));
        return w->mapTo(window, in);
    }

    void deliver(const Event &e, Step &step) {
        // The gap passes first, so the window and the point are chosen from the state the program
        // is in after it.
        input_.advance(e.gap);
        const int quitsBefore = session_.quits;
        const std::vector<QWidget *> shown = visibleWindows();
        QWidget *popup = QApplication::activePopupWidget();
        // Guarded because the event itself may destroy the window; the drag below tests it again
        // between its moves.
        QPointer<QWidget> window;
        if (popup && (e.window & 1))
            window = popup; // a context menu is open: half the events go to it
        else if (!shown.empty())
            window = shown[e.window % shown.size()];
        step.window = window;
        if (window && e.kind != Kind::Menu)
            step.point = resolve(e.at, window);
        // A target is named for a plain click with no popup open. With one open, the popup would
        // take the press.
        if (window && !popup && e.kind == Kind::Click) {
            step.target = window->childAt(step.point);
            // childAt() gives null both between controls and outside the window. In the first case
            // the window itself is the target, in the second there is none.
            if (!step.target && window->rect().contains(step.point))
                step.target = window;
        }
        if (e.kind == Kind::Menu && window) {
            QMenuBar *bar = nullptr;
            // With several visible menu bars the last one found is used.
            for (QMenuBar *b : window->findChildren<QMenuBar *>())
                if (b->isVisible())
                    bar = b;
            QList<QAction *> items;
            if (bar)
                for (QAction *a : bar->actions())
                    if (a->isVisible() && !a->isSeparator())
                        items << a;
            if (!items.isEmpty()) {
                // Disabled items take part as well, since the filter above asks only for
                // visibility. With u = 0.5 on an item 61 pixels wide the press lands 30 pixels
                // from its left edge.
                const QRect r = bar->actionGeometry(items[qsizetype(e.at.pick % quint32(items.size()))]);
                step.point = bar->mapTo(window, r.topLeft() + QPoint(int(e.at.u * float(r.width() - 1)),
                                                                     int(e.at.v * float(r.height() - 1))));
                step.target = popup ? nullptr : window->childAt(step.point);
            }
        }
        recorder_.into = &step;
        input_.trail = &step.trail;
        // The program sees the step with window, point and target filled in, but before any input,
        // so it can note the state that check() compares with.
        program_->before(step);
        // Emptied last, so that only warnings raised by the input count against this event.
        qtWarnings.clear();

        // Fixed before the input; if the window moves during the event, the pointer does not
        // follow it.
        const QPoint p = window ? window->mapToGlobal(step.point) : QPoint();
        switch (e.kind) {
        case Kind::Click:
        case Kind::Menu:
            if (!window)
                break;
            input_.press(p);
            input_.release(p);
            break;
        case Kind::DoubleClick:
            if (!window)
                break;
            input_.press(p);
            input_.release(p);
            // Qt itself makes a double click of this press: its timestamp is 42 ms after the first
            // press and it lies one pixel away, within Qt's usual limits for both.
            input_.press(p + QPoint(1, 0));
            input_.release(p + QPoint(1, 0));
            break;
        case Kind::OtherButton:
            if (!window)
                break;
            input_.press(p, e.button);
            input_.release(p, e.button);
            break;
        case Kind::Drag: {
            if (!window)
                break;
            QPoint at = p;
            input_.press(at);
            for (size_t i = 0; i < e.path.size(); ++i) {
                // The path holds relative steps that add up: from (100,100), the steps (10,0) and
                // (-5,20) lead to (105,120).
                at += e.path[i];
                input_.move(at);
                if (int(i) == e.escAt)
                    input_.key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
                // The move or the Esc just sent may have closed the window, so it is tested again.
                // Hiding it with the button still down checks how the program copes with a drag
                // cut short.
                if (int(i) == e.hideAt && window && window->isVisible()) {
                    window->hide();
                    Input::settle();
                    window->show();
                    Input::settle();
                }
            }
            if (e.releaseElsewhere && window && window->isVisible()) {
                // Resolved now rather than at the start, because the drag may have moved or hidden
                // controls.
                at = window->mapToGlobal(resolve(e.release, window));
                input_.move(at);
            }
            // Sent even when the window is gone, so that no button stays down for the next event.
            input_.release(at);
            break;
        }
        case Kind::Hover: {
            if (!window)
                break;
            QPoint at = p;
            input_.move(at);
            for (QPoint d : e.path)
                input_.move(at += d);
            break;
        }
        case Kind::Key:
            input_.key(e.key, e.modifiers, e.text);
            break;
        case Kind::Type:
            // Each character is a press and a release of its own, so a shortcut or a closing
            // window may change where the rest goes.
            for (QChar ch : e.text)
                input_.key(keyOf(ch), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
            break;
        case Kind::Paste:
            if (!window)
                break;
            // The click gives the edit box the focus; Ctrl+V goes to whatever holds it.
            input_.press(p);
            input_.release(p);
            // The clipboard is set after the click and just before the key, so the paste finds
            // this text and not one that the click put there. The clipboard takes ownership of the
            // QMimeData object.
            if (const QString text = pasteText(e.amount); text.isEmpty())
                QGuiApplication::clipboard()->setMimeData(new QMimeData); // no format at all
            else
                QGuiApplication::clipboard()->setText(text);
            input_.key(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            break;
        case Kind::HideShow:
            if (window && !popup) {
                window->hide();
                Input::settle();
                window->show();
                // When pick is a multiple of 4 the window is shown without being activated, about
                // one time in four.
                if (e.at.pick % 4) // mostly the desktop gives it the focus again
                    window->activateWindow();
            }
            break;
        case Kind::Minimise:
            if (window && !popup) {
                // Remembered so that a maximised window comes back maximised.
                const Qt::WindowStates before = window->windowState();
                window->showMinimized();
                Input::settle();
                window->setWindowState(before);
                window->show();
                window->activateWindow();
            }
            break;
        case Kind::Wait:
            input_.advance(int(e.amount));
            // Tells the program's check that time passed during this event, and not only in the
            // gap before it.
            step.clockRan = true;
            break;
        case Kind::Hint:
            if (!popup)
                program_->hint(input_, e.amount);
            break;
        }
        // Still recorded: presses and keys that come out of the settling belong to this event.
        Input::settle();
        recorder_.into = nullptr;
        input_.trail = nullptr;

        if (session_.quits != quitsBefore) {
            // The program asked to end: check that, then either show its main window again (it
            // goes on with the state it has) or start it afresh, turn about. The memory soak is one
            // program's day: it goes on.
            program_->checkEnded();
            ++quits_;
            // The first end shows the window again, the second starts the program afresh, the
            // third shows it again, and so on. In the memory soak the window is shown each time.
            if (quits_ % 2 || oneDay_) {
                if (auto *form = qobject_cast<ui::Window *>(program_->windows().front()))
                    form->showAndActivate();
            } else {
                program_->stop();
                // Lets the old windows be deleted before the new start creates its own.
                Input::settle();
                program_->start();
            }
            Input::settle();
            step.target = nullptr;
            step.event = nullptr; // nothing of the event is to be checked against the new start
        }
    }

    void checkAfter(const Step &step) {
        // The general checks, for Qt warnings and stray windows, come before the program's own, so
        // they are what gets reported when both would fail.
        for (const QString &w : std::as_const(qtWarnings))
            SOAK_ASSERT(false, QStringLiteral("Qt warned: ") + w);
        const std::vector<QWidget *> mine = program_->windows();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || std::find(mine.begin(), mine.end(), w) != mine.end() ||
                isAuxiliaryWindow(w))
                continue;
            SOAK_ASSERT(false, QStringLiteral("a window of its own came up: %1 \"%2\"")
                                   .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle()));
        }
        program_->check(step);
    }

    const Options &options_;
    support::Session &session_;
    Input input_;
    std::unique_ptr<Program> program_;
    PressRecorder recorder_;
    int quits_ = 0;
    bool oneDay_ = false; // the program is never started afresh
};

// The application as the program's main makes it: on the offscreen screen the test gives (a
// classroom's by default), with the windows fitted to it, and grown to it where the soak runs
// "--large".
bool grown = false;
std::unique_ptr<ui::Application> startApplication(const Options &options) {
    // Set only when the variable is empty, so a run can be watched on a real screen by setting
    // QT_QPA_PLATFORM beforehand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOAK_SCREEN);
    // Static because QApplication keeps referring to argc and argv for as long as it lives. They
    // are filled at the first call in a process, so grown must be set before that.
    static char name[64], large[] = "--large";
    std::snprintf(name, sizeof name, "soak_%s", options.name);
    static char *argv[] = {name, grown ? large : nullptr, nullptr};
    static int argc = grown ? 2 : 1;
    return std::make_unique<ui::Application>(argc, argv, options.largestWindow);
}

// Every character of every text the program shows, in the font that draws it: true when the font (or
// the platform's fallback for it) has them all. Prints what it finds.
int checkFonts(const Options &options) {
    // Runs in the calling process, without a child or events. The application is created first and
    // so destroyed last, after the program and the session.
    const std::unique_ptr<ui::Application> app = startApplication(options);
    support::Session session(support::Session::MadeByApplication{});
    std::unique_ptr<Program> program = options.make();
    program->start();
    int texts = 0, missing = 0;
    QSet<QString> families;
    auto check = [&](const QWidget *w, const QString &text, const QFont &font) {
        if (text.trimmed().isEmpty())
            return;
        ++texts;
        families << QFontInfo(font).family();
        const QFontMetrics metrics(font);
        for (QChar ch : text) {
            if (ch.isSpace() || metrics.inFont(ch))
                continue;
            ++missing;
            std::printf("soak %s fonts: %s/%s \"%s\": \"%s\" (drawn in %s) has no '%s'\n", options.name,
                        qPrintable(w->window()->objectName()), qPrintable(w->objectName()), qPrintable(text),
                        qPrintable(font.family()), qPrintable(QFontInfo(font).family()),
                        qPrintable(QString(ch)));
            // One missing character is enough, so missing counts texts and not characters.
            break;
        }
    };
    // Covers hidden children as well, so texts on pages not yet shown are checked too.
    for (QWidget *window : program->windows())
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<const QLabel *>(w))
                check(w, label->text(), w->font());
            else if (auto *button = qobject_cast<const QAbstractButton *>(w))
                check(w, button->text(), w->font());
            else if (auto *edit = qobject_cast<const QLineEdit *>(w))
                check(w, edit->text(), w->font());
            else if (auto *bar = qobject_cast<const QMenuBar *>(w))
                for (const QAction *a : bar->actions())
                    check(w, a->text(), bar->font());
            else if (auto *panel = qobject_cast<const ui::Panel *>(w))
                check(w, panel->caption(), w->font());
        }
    program->stop();
    QStringList faces(families.begin(), families.end());
    faces.sort();
    std::printf("soak %s fonts: %d texts in %s; %d without all their characters\n", options.name, texts,
                qPrintable(faces.join(QStringLiteral(", "))), missing);
    return missing ? 1 : 0;
}

int runChild(const Options &options, const RunPlan &plan) {
    qputenv("QT_ACCESSIBILITY", "0");
    const std::unique_ptr<ui::Application> app = startApplication(options);
    // Installed after the application is built, so messages from its construction are not
    // collected.
    qInstallMessageHandler(collectWarnings);
    {
        // The block destroys the runner and the session while the application still exists and the
        // message handler is still in place.
        support::Session session(support::Session::MadeByApplication{});
        Runner runner(options, session);
        runner.run(plan);
    }
    qInstallMessageHandler(nullptr);
    // The exit status alone does not decide: poll() also reads the status on the page to tell a
    // failed check from a crash.
    return shared->status == 1 ? 0 : 3;
}

// ---------------------------------------------------------------------------------------------------
// The supervisor: child processes, their outcome, and shrinking

enum class Outcome { Passed, Invariant, Crash, Hang };

struct Result {
    Outcome outcome = Outcome::Passed;
    int failedAt = -1; // the event at which it failed
    int delivered = 0;
    QString message;
};

// A running child as the supervisor sees it. The page is mapped by spawn() and unmapped by poll()
// once the child has ended.
struct Child {
    pid_t pid = -1;
    Shared *page = nullptr;
    quint64 seed = 0;
    // Starts at -1, so the first poll sees a change even at 0 events and starts the hang timer
    // anew.
    int lastDelivered = -1;
    std::chrono::steady_clock::time_point lastProgress;
};

bool shrinking = false; // replays of a failure are short: a hang shows sooner

// How long a child may go without finishing an event before it counts as hung.
int hangSeconds() {
    // Gives 0 when the variable is unset or not a number, and then the defaults apply.
    const int s = qEnvironmentVariableIntValue("SOAK_HANG_SECONDS");
    return s > 0 ? s : shrinking ? 15 : 30;
}

Shared *newPage() {
    // Shared and anonymous memory is inherited over fork() and stays common to both processes, so
    // it must be mapped before the fork. Ordinary memory would be copied and the child's writes
    // lost.
    void *p = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        std::perror("mmap");
        std::exit(2);
    }
    return new (p) Shared{};
}

Child spawn(const Options &options, const RunPlan &plan, bool quiet) {
    Child c;
    c.page = newPage();
    c.seed = plan.seed;
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    c.pid = fork();
    if (c.pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (c.pid == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        shared = c.page;
        const int status = runChild(options, plan);
        std::fflush(stdout);
        // The child must end here; returning would let it go on as a second supervisor. std::exit
        // also runs the exit handlers, whose complaints can change the exit status.
        std::exit(status);
    }
    c.lastProgress = std::chrono::steady_clock::now();
    return c;
}

// Polls one child: true when it has ended, with its result.
bool poll(Child &c, Result &result) {
    int status = 0;
    // WNOHANG makes this return 0 while the child is still running, so one loop can watch several
    // children.
    const pid_t done = waitpid(c.pid, &status, WNOHANG);
    const int delivered = c.page->delivered.load();
    const auto now = std::chrono::steady_clock::now();
    if (delivered != c.lastDelivered) {
        c.lastDelivered = delivered;
        c.lastProgress = now;
    }
    if (done == 0) {
        // Measured from the last finished event, so a long run does not count as hung as long as
        // events go on finishing.
        if (now - c.lastProgress < std::chrono::seconds(hangSeconds()))
            return false;
        kill(c.pid, SIGKILL);
        // Waits for the killed child to be gone, so that it does not remain as a zombie.
        waitpid(c.pid, &status, 0);
        result.outcome = Outcome::Hang;
        result.failedAt = c.page->current.load();
        result.message = QStringLiteral("no progress for %1 s").arg(hangSeconds());
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && c.page->status == 1) {
        result.outcome = Outcome::Passed;
        result.message = QString::fromUtf8(c.page->message);
    } else if (c.page->status == 2) {
        // A failed check counts as such however the process ended afterwards.
        result.outcome = Outcome::Invariant;
        result.failedAt = c.page->failedAt.load();
        result.message = QString::fromUtf8(c.page->message);
    } else {
        // Covers signals and unexpected exits. A child that reported a pass but exited with
        // another status than 0 also ends up here.
        result.outcome = Outcome::Crash;
        result.failedAt = c.page->current.load();
        if (c.page->status == 1) // every event went through: it failed while ending
            result.failedAt = -1;
        result.message =
            WIFSIGNALED(status)
                ? QStringLiteral("killed by signal %1 (%2)")
                      .arg(WTERMSIG(status))
                      .arg(QString::fromLatin1(strsignal(WTERMSIG(status))))
                : QStringLiteral("exit status %1 (a sanitizer report, see above)").arg(WEXITSTATUS(status));
    }
    result.delivered = c.page->delivered.load();
    // After the last read of the page. The child has ended by now on all paths that reach this
    // line.
    munmap(c.page, sizeof(Shared));
    c.page = nullptr;
    return true;
}

Result runOnce(const Options &options, const RunPlan &plan, bool quiet) {
    Child c = spawn(options, plan, quiet);
    Result r;
    while (!poll(c, r))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return r;
}

// The same failure: the same kind, and for an invariant the same assertion.
bool sameFailure(const Result &a, const Result &b) {
    // Two crashes count as the same even with different signals, as do two hangs at different
    // events.
    if (a.outcome != b.outcome)
        return false;
    if (a.outcome != Outcome::Invariant)
        return true;
    // Only the part before the dash is compared, so "size — 3" and "size — 7" are the same failure
    // although the details differ.
    return a.message.section(QStringLiteral(" — "), 0, 0) == b.message.section(QStringLiteral(" — "), 0, 0);
}

const char *outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Passed:
        return "passed";
    case Outcome::Invariant:
        return "invariant failed";
    case Outcome::Crash:
        return "crashed";
    case Outcome::Hang:
        return "hung";
    }
    return "?";
}

// Shrinks a failing run of one seed and prints what it found.
void shrink(const Options &options, quint64 seed, int events, const Result &failure, const char *self) {
    // Stays set. main() calls this only after all runs have ended, so the shorter limit applies to
    // replays alone.
    shrinking = true;
    std::printf("soak %s: FAILED, seed %llu: %s at event %d: %s\n", options.name, (unsigned long long)seed,
                outcomeName(failure.outcome), failure.failedAt, qPrintable(failure.message));
    if (failure.failedAt < 0) {
        std::printf("  (after every event, while the program ended)\n");
        return;
    }
    // The shortest failing prefix. The run is deterministic, so the prefix up to the failing event
    // fails and every shorter one passes; the replay confirms it in a fresh process.
    RunPlan plan{seed, events, {}, false};
    // Indexes start at 0: a failure at event 41 needs the first 42 events.
    int prefix = failure.failedAt + 1;
    plan.events = prefix;
    Result replay = runOnce(options, plan, true);
    if (!sameFailure(replay, failure)) {
        // Not reproduced by the prefix alone: look for the shortest prefix that fails at all.
        int lo = prefix, hi = events;
        // Halves the range, taking it that prefixes longer than a failing one fail too. From 42
        // and 2000 the first try is 1021 events. If no try fails, the search ends at the full
        // count, and the replay below shows whether that one fails.
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            plan.events = mid;
            if (runOnce(options, plan, true).outcome != Outcome::Passed)
                hi = mid;
            else
                lo = mid + 1;
        }
        prefix = lo;
        plan.events = prefix;
        // From here on this replay, and not the failure first seen, is what shorter lists are
        // compared with.
        replay = runOnce(options, plan, true);
    }
    std::printf("  shortest failing prefix: %d events (%s); rerun: %s --seed %llu --events %d --trace\n",
                prefix, outcomeName(replay.outcome), self, (unsigned long long)seed, prefix);
    if (replay.outcome == Outcome::Passed)
        return;

    // A shorter list of events from that prefix that still fails the same way (delta debugging by
    // removing chunks), within a budget of runs.
    std::vector<int> keep;
    for (int i = 0; i < prefix; ++i)
        keep.push_back(i);
    // Each attempt is a whole child process, so their number is limited. A value of 0 skips this
    // stage.
    int budget = qEnvironmentVariableIsSet("SOAK_SHRINK_RUNS")
                     ? qEnvironmentVariableIntValue("SOAK_SHRINK_RUNS")
                     : 300;
    size_t chunks = 2;
    while (keep.size() > 1 && budget > 0) {
        bool removed = false;
        // Rounded up, so the chunks cover the whole list: 10 events in 3 chunks give a size of 4
        // and chunks that start at 0, 4 and 8.
        const size_t size = (keep.size() + chunks - 1) / chunks;
        for (size_t start = 0; start < keep.size() && budget > 0; start += size) {
            std::vector<int> rest(keep.begin(), keep.begin() + qsizetype(start));
            // The min is for the last chunk, which may be shorter than the others.
            rest.insert(rest.end(), keep.begin() + qsizetype(std::min(keep.size(), start + size)),
                        keep.end());
            // Skipped before the budget is charged, so the chunk with the last event costs no run.
            if (rest.empty() || rest.back() != keep.back())
                continue; // keep the failing event itself
            RunPlan attempt{seed, prefix, rest, false};
            --budget;
            if (sameFailure(runOnce(options, attempt, true), replay)) {
                keep = rest;
                // After a success the list is shorter and the search starts again from its front
                // with one chunk fewer, but at least two.
                chunks = std::max<size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            // The chunks were single events and none could be left out, so the list cannot shrink
            // further this way.
            if (chunks >= keep.size())
                break;
            // Nothing could be removed at this size, so the next round tries chunks half as large.
            chunks = std::min(keep.size(), chunks * 2);
        }
    }
    QStringList picked;
    for (int i : keep)
        picked << QString::number(i);
    std::printf("  still fails with these %zu of them: --seed %llu --only %s --trace\n", keep.size(),
                (unsigned long long)seed, qPrintable(picked.join(u',')));
    std::fflush(stdout);
    // A last run with its output visible, so the log holds the trace of the short list and
    // whatever the child prints as it fails.
    RunPlan show{seed, prefix, keep, true};
    runOnce(options, show, false);
}

} // namespace

int main(int argc, char **argv, const Options &options) {
    quint64 seed = 1;
    int runs = 1;
    int events = options.quickEvents;
    int jobs = 1;
    bool trace = false, shrinkFailures = true;
    int memorySeconds = 0;
    std::vector<int> only;
    // The environment gives defaults, and options on the command line override them.
    if (qEnvironmentVariableIsSet("SOAK_SEED"))
        seed = qEnvironmentVariable("SOAK_SEED").toULongLong();
    if (qEnvironmentVariableIsSet("SOAK_EVENTS"))
        events = qEnvironmentVariableIntValue("SOAK_EVENTS");
    if (qEnvironmentVariableIsSet("SOAK_JOBS"))
        jobs = qEnvironmentVariableIntValue("SOAK_JOBS");
    // Options take effect in order: --events after --soak changes the 20000, and --fonts runs at
    // once, so --large must come before it.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        // Empty at the end of the line, where a missing number is then read as 0.
        const QByteArray value = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (a == "--seed")
            seed = value.toULongLong(), ++i;
        else if (a == "--runs")
            runs = value.toInt(), ++i;
        else if (a == "--events")
            events = value.toInt(), ++i;
        else if (a == "--jobs")
            jobs = value.toInt(), ++i;
        else if (a == "--only") {
            for (const QByteArray &n : value.split(','))
                only.push_back(n.toInt());
            ++i;
        } else if (a == "--trace")
            trace = true;
        else if (a == "--no-shrink")
            shrinkFailures = false;
        else if (a == "--large")
            grown = true;
        else if (a == "--fonts")
            return checkFonts(options);
        else if (a == "--memory") {
            // The memory soak: one run of that many seconds, from one seed after another.
            memorySeconds = value.toInt(), ++i;
            shrinkFailures = false;
        } else if (a == "--soak") {
            // The long soak: 200 000 events, ten runs of 20 000 from ten seeds.
            runs = 10;
            events = 20000;
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--seed N] [--runs R] [--events E] [--jobs J] [--soak] [--large] [--trace] "
                "[--only i,j,...] [--no-shrink] [--fonts] [--memory SECONDS]\n",
                argv[0]);
            return 2;
        }
    }
    // The stream must reach the highest index listed: --only 5,812 needs at least 813 events.
    if (!only.empty())
        events = std::max(events, *std::max_element(only.begin(), only.end()) + 1);
    jobs = std::max(1, jobs);

    const auto started = std::chrono::steady_clock::now();
    std::vector<Child> running;
    std::vector<std::pair<quint64, Result>> failures;
    long long delivered = 0;
    int next = 0, passed = 0;
    while (next < runs || !running.empty()) {
        while (next < runs && int(running.size()) < jobs) {
            // Run number n uses seed + n, so a single failing run can be repeated by its own seed.
            RunPlan plan{seed + quint64(next), events, only, trace, memorySeconds};
            running.push_back(spawn(options, plan, false));
            ++next;
        }
        // The index advances only past children that still run. Erasing one moves the next into
        // its place.
        for (size_t i = 0; i < running.size();) {
            std::fflush(stdout);
            Result r;
            if (!poll(running[i], r)) {
                ++i;
                continue;
            }
            delivered += r.delivered;
            if (r.outcome == Outcome::Passed) {
                ++passed;
                std::printf("soak %s: seed %llu passed: %s\n", options.name,
                            (unsigned long long)running[i].seed, qPrintable(r.message));
            } else {
                // Only collected here. Shrinking starts when all children are done, so its replays
                // do not compete with them for time and look hung.
                failures.emplace_back(running[i].seed, r);
            }
            std::fflush(stdout);
            running.erase(running.begin() + qsizetype(i));
        }
        // Keeps the supervisor from using a whole processor just to poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int crashes = 0, invariants = 0, hangs = 0;
    for (auto &[s, r] : failures) {
        crashes += r.outcome == Outcome::Crash;
        invariants += r.outcome == Outcome::Invariant;
        hangs += r.outcome == Outcome::Hang;
        // A list given by --only is reported as it is, not shrunk; so are failures under
        // --no-shrink and --memory.
        if (shrinkFailures && only.empty())
            shrink(options, s, events, r, argv[0]);
        else
            std::printf("soak %s: FAILED, seed %llu: %s at event %d: %s\n", options.name,
                        (unsigned long long)s, outcomeName(r.outcome), r.failedAt, qPrintable(r.message));
    }
    std::printf("soak %s: %d runs of %d events from seed %llu, %lld events delivered in %.0f s: "
                "%d passed, %d crashes, %d invariant failures, %d hangs\n",
                options.name, runs, events, (unsigned long long)seed, delivered, seconds, passed, crashes,
                invariants, hangs);
    return failures.empty() ? 0 : 1;
}

} // namespace soak
