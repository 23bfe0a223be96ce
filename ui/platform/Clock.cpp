/*
 * Holds a list of timers and ticks those whose deadline has come. A change to the list ends in
 * deadlinesChanged(), where the real clock sets one single-shot QTimer for the earliest deadline;
 * its timeout calls fireDue(), which sets it again at the end. The virtual clock has no such
 * wake-up and fires only from advance().
 */
#include "ui/platform/Clock.h"

#include "ui/platform/Timer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {
Clock *chosen = nullptr;

QElapsedTimer &elapsed() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

Clock::~Clock() = default;

Clock &Clock::current() {
    if (chosen)
        return *chosen;
    static RealClock real;
    return real;
}

void Clock::setCurrent(Clock *clock) {
    chosen = clock;
}

void Clock::add(Timer *timer) {
    // A timer already listed is not entered twice, but its deadline may have moved, so
    // deadlinesChanged() is called all the same.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end())
        timers_.push_back(timer);
    deadlinesChanged();
}

void Clock::remove(Timer *timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
    deadlinesChanged();
}

qint64 Clock::nextDeadline() const {
    qint64 next = -1;
    for (const Timer *t : timers_)
        if (next < 0 || t->deadline() < next)
            next = t->deadline();
    return next;
}

void Clock::fireDue() {
    // One timer at a time: a handler may enable or disable any timer, this one included.
    for (;;) {
        Timer *due = nullptr;
        for (Timer *t : timers_)
            if (t->deadline() <= now() && (!due || t->deadline() < due->deadline()))
                due = t;
        if (!due)
            break;
        // The tick has to move the deadline past now() or remove the timer, or the loop would go
        // on picking timers without end.
        due->tick();
    }
    deadlinesChanged();
}

RealClock::RealClock() = default;

RealClock::~RealClock() {
    delete wake_;
}

qint64 RealClock::now() const {
    return elapsed().elapsed();
}

void RealClock::deadlinesChanged() {
    if (!wake_) {
        wake_ = new QTimer;
        wake_->setSingleShot(true);
        wake_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wake_, &QTimer::timeout, [this] { fireDue(); });
    }
    const qint64 next = nextDeadline();
    if (next < 0)
        wake_->stop();
    else
        wake_->start(int(std::max<qint64>(0, next - now())));
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (qint64 next = nextDeadline(); next >= 0 && next <= target; next = nextDeadline()) {
        // A deadline already past does not turn time back. From 0, advance(100) with deadlines at
        // 30 and 60 ticks at 30 and at 60, then ends at 100.
        now_ = std::max(now_, next);
        fireDue();
    }
    now_ = target;
}

} // namespace ui
