#pragma once
// A child at the keyboard: real key events to the focused window, as the platform delivers them, and
// a count of the keys pressed. walkTo() presses the arrow keys that take the focus to a control of
// the focused group.
#include "ui/input/KeyGroup.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace support {

class Keyboard {
public:
    void press(int key, Qt::KeyboardModifiers mods = {}) {
        QWidget *to = QApplication::focusWidget();
        if (!to)
            to = QApplication::activeWindow();
        if (!to)
            qFatal("no window takes the key");
        QTest::keyClick(to, Qt::Key(key), mods);
        ++count;
    }
    void press(std::initializer_list<int> keys) {
        for (int k : keys)
            press(k);
    }
    void times(int n, int key) {
        for (int i = 0; i < n; ++i)
            press(key);
    }

    // The fewest arrow keys that take the focus from its control to another of its group, as a
    // child who sees where each arrow leads would press them; false where none lead there.
    bool walkTo(const QWidget *target) {
        QWidget *at = QApplication::focusWidget();
        if (at == target)
            return true;
        const ui::KeyGroup *group = nullptr;
        for (const ui::KeyGroup *g : at->window()->findChildren<ui::KeyGroup *>())
            if (std::count(g->controls().begin(), g->controls().end(), at))
                group = g;
        if (!group)
            return false;
        // Breadth first over where the arrows lead.
        std::map<const QWidget *, std::pair<const QWidget *, int>> cameFrom{{at, {nullptr, 0}}};
        std::deque<const QWidget *> next{at};
        const std::pair<ui::Direction, int> arrows[] = {{ui::Direction::Left, Qt::Key_Left},
                                                        {ui::Direction::Right, Qt::Key_Right},
                                                        {ui::Direction::Up, Qt::Key_Up},
                                                        {ui::Direction::Down, Qt::Key_Down}};
        while (!next.empty() && !cameFrom.count(target)) {
            const QWidget *w = next.front();
            next.pop_front();
            for (const auto &[d, key] : arrows) {
                const QWidget *to = group->neighbour(w, d);
                if (to && !cameFrom.count(to)) {
                    cameFrom[to] = {w, key};
                    next.push_back(to);
                }
            }
        }
        if (!cameFrom.count(target))
            return false;
        std::vector<int> path;
        for (const QWidget *w = target; w != at; w = cameFrom[w].first)
            path.insert(path.begin(), cameFrom[w].second);
        for (int key : path)
            press(key);
        return QApplication::focusWidget() == target;
    }

    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    int count = 0;
};

} // namespace support
