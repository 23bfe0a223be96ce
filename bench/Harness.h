#pragma once
// What the bench drivers share. A driver repeats one action of a program on its real windows (on the
// offscreen platform), or the same action on bare Qt widgets, and prints what it measured as
// "key value" lines:
//
//   driver ACTION [--bare] [--warmup N] [--count N]
//
// On an X server (QT_QPA_PLATFORM=xcb) each act also lets the repaint through and waits until the
// server has drawn it, so that its wall time is the whole answer to the act.
//
// Per-event cost: run it under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no;
// instructions are collected only while the counted actions run (after the warm-up), so the totals
// of the callgrind output divided by the count are the instructions of one action, events and
// repaint included. Growth: each step is timed on its own clock and the driver prints the cost of the
// first and of the last thousand steps.
#include "RoundTrip.h"
#include "ui/controls/Window.h"
#include "ui/platform/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef BENCH_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION                                                                      \
    do {                                                                                                     \
    } while (0)
#define CALLGRIND_TOGGLE_COLLECT                                                                             \
    do {                                                                                                     \
    } while (0)
#endif

namespace bench {

struct Options {
    std::string action;
    bool bare = false;
    int warmup = 20;
    int count = 200;
    int size = 0;        // an action's own size parameter
    bool paints = false; // --paints: also count the paint events of the counted acts
};

inline Options parse(int argc, char **argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--bare")
            o.bare = true;
        else if (a == "--paints")
            o.paints = true;
        else if (a == "--warmup" && i + 1 < argc)
            o.warmup = std::atoi(argv[++i]);
        else if (a == "--count" && i + 1 < argc)
            o.count = std::atoi(argv[++i]);
        else if (a == "--size" && i + 1 < argc)
            o.size = std::atoi(argv[++i]);
        else
            o.action = a;
    }
    return o;
}

inline void print(const char *key, double value) {
    std::printf("%s %.6g\n", key, value);
    std::fflush(stdout);
}

// Lets the application handle what an action posted: the repaint of what it changed included.
inline void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A window shown and exposed, as a child would see it: a bare widget by show(), a program's window
// as the program shows it.
inline void expose(QWidget *window) {
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was not exposed\n");
        std::exit(1);
    }
    settle();
}
inline void showAndExpose(QWidget *window) {
    window->show();
    expose(window);
}
inline void showAndExpose(ui::Window *form) {
    form->showAndActivate();
    expose(form);
}

// Real mouse events on a window, through the platform's path: the window finds the control under the
// pointer (or the one that holds the mouse) as it does for a child's pointer.
inline QPoint inWindow(QWidget *control, QPoint at = {}) {
    return control->mapTo(control->window(), at.isNull() ? control->rect().center() : at);
}
inline void click(QWidget *control, QPoint at = {}) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, inWindow(control, at));
}
inline void press(QWidget *window, QPoint at) {
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
}
inline void move(QWidget *window, QPoint at) {
    QTest::mouseMove(window->windowHandle(), at);
}
inline void release(QWidget *window, QPoint at) {
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
}

using Step = std::function<void(int)>;

// Counts the paint events that widgets receive, to show that an act repaints what it changed.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Per step: prepare(i) uncounted (when given), then act(i) counted and timed.
struct Steps {
    std::vector<qint64> ns; // of each counted act
    PaintCounter *counter = nullptr;
    int paints = 0; // during the counted acts
    bool x11 = onX11();
    void run(int from, int count, const Step &act, const Step &prepare, bool collect) {
        QElapsedTimer clock;
        for (int i = from; i < from + count; ++i) {
            if (prepare)
                prepare(i);
            if (collect)
                CALLGRIND_TOGGLE_COLLECT;
            const int before = counter ? counter->paints : 0;
            clock.start();
            act(i);
            if (x11) { // on a real display, until the server has drawn the repaint
                settle();
                roundTrip();
            }
            const qint64 t = clock.nsecsElapsed();
            if (counter)
                paints += counter->paints - before;
            if (collect)
                CALLGRIND_TOGGLE_COLLECT;
            ns.push_back(t);
        }
    }
    qint64 sum(int from, int count) const {
        qint64 total = 0;
        for (int i = from; i < from + count; ++i)
            total += ns[i];
        return total;
    }
    qint64 median(int from, int count) const {
        std::vector<qint64> v(ns.begin() + from, ns.begin() + from + count);
        std::nth_element(v.begin(), v.begin() + count / 2, v.end());
        return v[count / 2];
    }
};

// Per-event cost: o.warmup steps uncounted, then o.count steps whose acts are counted (under
// callgrind, their instructions alone are collected); prints the count and the mean and median wall
// time of one act.
inline void perEvent(const Options &o, const Step &act, const Step &prepare = {}) {
    CALLGRIND_START_INSTRUMENTATION;
    Steps warm, counted;
    warm.run(0, o.warmup, act, prepare, false);
    const int count = std::max(1, o.count);
    PaintCounter counter;
    if (o.paints) {
        QCoreApplication::instance()->installEventFilter(&counter);
        counted.counter = &counter;
    }
    counted.run(o.warmup, count, act, prepare, true);
    print("events", count);
    if (o.paints)
        print("paints_per_event", double(counted.paints) / count);
    print("ns_per_event", double(counted.sum(0, count)) / count);
    print("median_ns", double(counted.median(0, count)));
}

// Growth: o.warmup uncounted steps of a growing state, then o.count steps, each act timed on its own;
// prints the wall time of the first and of the last block of counted steps (a thousand, or a tenth of
// them when there are fewer), their ratio, the same ratio of the blocks' median steps, and the median
// act of the last block. Under callgrind the acts of the first and of the last block are counted, each
// block dumped on its own ("first block", "last block"); the steps between run uninstrumented.
inline void growth(const Options &o, const Step &act, const Step &prepare = {}) {
    Steps warm, counted;
    warm.run(0, o.warmup, act, prepare, false);
    const int steps = std::max(2, o.count);
    const int block = std::max(1, std::min(1000, steps / 10));
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    counted.run(o.warmup, block, act, prepare, true);
    CALLGRIND_DUMP_STATS_AT("first block");
    CALLGRIND_STOP_INSTRUMENTATION;
    counted.run(o.warmup + block, steps - 2 * block, act, prepare, false);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    counted.run(o.warmup + steps - block, block, act, prepare, true);
    CALLGRIND_DUMP_STATS_AT("last block");
    const qint64 first = counted.sum(0, block), last = counted.sum(steps - block, block);
    print("steps", steps);
    print("block", block);
    print("first_block_ms", first / 1e6);
    print("last_block_ms", last / 1e6);
    print("growth_ratio", double(last) / double(std::max<qint64>(1, first)));
    print("median_growth_ratio", double(counted.median(steps - block, block)) /
                                     double(std::max<qint64>(1, counted.median(0, block))));
    print("last_median_ms", counted.median(steps - block, block) / 1e6);
}

// A bare QLabel that reports a left press and release over it, as a clickable control does.
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override {
        e->accept();
        if (rect().contains(e->position().toPoint()) && onClick)
            onClick();
    }
};

// A bare Qt font of the pixel height and weight a program asks for, in the default face.
inline QFont font(int pixelHeight, bool bold = false) {
    QFont f = QApplication::font();
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

using Actions = std::map<std::string, std::function<void(const Options &)>>;

// A driver's main, on the offscreen platform unless told otherwise: the program's application object
// (ui::Application, as the program sets it up, with the program's largest window) or, for --bare, a plain
// QApplication; then the action asked for. Unknown actions list the known ones.
inline int main(int argc, char **argv, QSize largestWindow, const Actions &actions) {
    const Options o = parse(argc, argv);
    auto it = actions.find(o.action);
    if (it == actions.end()) {
        std::fprintf(stderr,
                     "usage: %s ACTION [--bare] [--warmup N] [--count N] [--size N]; actions:", argv[0]);
        for (const auto &[name, f] : actions)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> bare;
    std::unique_ptr<ui::Application> app;
    if (o.bare)
        bare = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<ui::Application>(argc, argv, largestWindow);
    it->second(o);
    return 0;
}

} // namespace bench
