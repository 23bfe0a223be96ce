#pragma once
// The time that timers run on. Programs run on the real clock (Qt's event loop); tests install a
// virtual clock and step it. Timers behave the same above either clock.
#include <QtGlobal>

#include <vector>

class QTimer;

namespace ui {

class Timer;

class Clock {
public:
    virtual ~Clock();
    virtual qint64 now() const = 0;

    // The clock that timers created from now on run on (the real one unless a test set another).
    static Clock &current();
    static void setCurrent(Clock *clock); // nullptr: back to the real clock

    void add(Timer *timer);
    void remove(Timer *timer);

protected:
    // Runs every timer whose deadline has come, earliest first.
    void fireDue();
    // The earliest deadline, or -1 when no timer is waiting.
    qint64 nextDeadline() const;
    // Called whenever the set of deadlines changed.
    virtual void deadlinesChanged() {}

private:
    std::vector<Timer *> timers_;
};

class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;
    qint64 now() const override;

private:
    void deadlinesChanged() override;
    QTimer *wake_ = nullptr;
};

class VirtualClock final : public Clock {
public:
    qint64 now() const override { return now_; }
    // Moves time on by ms, firing the timers that fall due on the way at their own instants.
    void advance(qint64 ms);

private:
    qint64 now_ = 0;
};

} // namespace ui
