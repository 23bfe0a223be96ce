/*
 * Keeps a deadline and registers the timer with its clock while it is enabled.
 */
#include "ui/platform/Timer.h"

#include "ui/platform/Clock.h"

#include <utility>

namespace ui {

Timer::Timer(QString name, int intervalMs)
    : name_(std::move(name)), interval_(intervalMs < 1 ? 1 : intervalMs), clock_(Clock::current()) {}

Timer::~Timer() {
    clock_.remove(this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on) {
        deadline_ = clock_.now() + interval_;
        clock_.add(this);
    } else {
        clock_.remove(this);
    }
}

void Timer::tick() {
    // Set before onTimer runs and counted from now, so a late tick delays the following ones.
    deadline_ = clock_.now() + interval_;
    if (onTimer)
        onTimer();
}

} // namespace ui
