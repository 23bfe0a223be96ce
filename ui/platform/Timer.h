#pragma once
// A timer with an interval and an Enabled switch. Enabling a running timer changes nothing (its
// period is not restarted); enabling a stopped one begins a fresh period; each tick calls onTimer and
// the timer runs on until it is disabled.
#include <QString>

#include <functional>

namespace ui {

class Clock;

class Timer {
public:
    explicit Timer(QString name, int intervalMs = 1000);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    const QString &name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::function<void()> onTimer;

    qint64 deadline() const { return deadline_; }
    void tick(); // called by the clock when the deadline has come

private:
    QString name_;
    int interval_;
    bool enabled_ = false;
    qint64 deadline_ = 0;
    Clock &clock_;
};

} // namespace ui
