#pragma once
// The launcher's rules, apart from its widgets: the options a program is started with, as the
// switches stand, and which programs are starting. The window shows them (a tile pressed, the
// pointer busy) and tells them what the child did; nothing here needs a widget or an application.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace launcher {

// The three switches below the tiles, each on or off.
struct Switches {
    bool large = false;    // «Крупно»: the programs start grown to the screen
    bool contrast = false; // «Контрастно»: in high contrast
    bool speak = false;    // «Читать задания вслух»: reading the tasks aloud

    // The options a program is started with: --large, --contrast and --speak, of the switches that
    // are on, in that order.
    QStringList options() const {
        QStringList out;
        if (large)
            out << QStringLiteral("--large");
        if (contrast)
            out << QStringLiteral("--contrast");
        if (speak)
            out << QStringLiteral("--speak");
        return out;
    }
    bool operator==(const Switches &) const = default;
};

// The programs' starts, by tile. A start counts from when it is asked for until its program's
// window is up or its wait is over; a program is starting while any of its starts counts (a second
// click before the window is up is a second start, and the tile stays pressed until both are done).
class Starts {
public:
    explicit Starts(int programs) : counts_(size_t(programs), 0) {}

    void begin(int program) { ++counts_.at(size_t(program)); }
    // One of the program's starts is done; a start that was not counted changes nothing.
    void end(int program) {
        int &n = counts_.at(size_t(program));
        n = std::max(n - 1, 0);
    }
    bool starting(int program) const { return counts_.at(size_t(program)) > 0; }
    bool any() const {
        return std::any_of(counts_.begin(), counts_.end(), [](int n) { return n > 0; });
    }

private:
    std::vector<int> counts_;
};

} // namespace launcher
