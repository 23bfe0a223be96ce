/*
 * Moves the keyboard focus within a set of widgets by filtering their events. An arrow key goes to
 * neighbour, which compares the rectangles placeOf gives or steps along the list through
 * nextShown; Home and End go to firstOrLastShown. The key handling only calls setFocus: the
 * FocusIn that follows comes back through the same filter, and setCurrent then moves the Tab stop.
 * Hiding and showing a control can change current_ too. controls_, own_ and the places are matched
 * by index, so the order of controls_ must stay as constructed.
 */
#include "ui/input/KeyGroup.h"

#include "ui/platform/Scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

QRect inWindow(const QWidget *w) {
    // Window coordinates let controls with different parents be compared.
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

bool shown(const QWidget *w) {
    return w->isVisible() && w->isEnabled();
}

// Whether b lies in a's row (for a move across) or column (for a move up or down): the centre of
// either within the other's extent.
bool inLine(const QRect &a, const QRect &b, bool across) {
    if (across)
        return (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
               (a.center().y() >= b.top() && a.center().y() <= b.bottom());
    return (b.center().x() >= a.left() && b.center().x() <= a.right()) ||
           (a.center().x() >= b.left() && a.center().x() <= b.right());
}

} // namespace

std::vector<QWidget *> inReadingOrder(std::vector<QWidget *> controls) {
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        return inWindow(a).top() < inWindow(b).top();
    });
    const int slack = toWindow(32);
    for (auto row = controls.begin(); row != controls.end();) {
        // A row is measured from its first control, not from the one before: with a slack of 32,
        // tops of 0, 20 and 40 put the first two in one row and the third in the next.
        const int top = inWindow(*row).top();
        const auto end = std::find_if(row, controls.end(),
                                      [&](const QWidget *c) { return inWindow(c).top() >= top + slack; });
        std::stable_sort(row, end, [](const QWidget *a, const QWidget *b) {
            return inWindow(a).left() < inWindow(b).left();
        });
        row = end;
    }
    return controls;
}

// The list must not be empty. Its front is read for the parent before the list is moved into
// controls_, as the base is initialised first.
KeyGroup::KeyGroup(std::vector<QWidget *> controls, Tab tab, Arrows arrows)
    : QObject(controls.front()->window()), controls_(std::move(controls)), tab_(tab), arrows_(arrows) {
    for (QWidget *c : controls_) {
        // own_ has to be full before setCurrent runs, which reads it by index.
        own_.push_back(c->focusPolicy() == Qt::NoFocus ? Qt::StrongFocus : c->focusPolicy());
        c->installEventFilter(this);
    }
    setCurrent(controls_.front());
}

bool KeyGroup::contains(const QObject *o) const {
    return std::find(controls_.begin(), controls_.end(), o) != controls_.end();
}

void KeyGroup::setCurrent(QWidget *control) {
    current_ = control;
    for (size_t i = 0; i < controls_.size(); ++i) {
        // Once: the others take the focus every way but by Tab.
        const bool stop = tab_ == Tab::Through || controls_[i] == control;
        // Only the Tab bit is cleared, so a click still focuses the control; own_ gives the bit
        // back when it becomes current.
        controls_[i]->setFocusPolicy(stop ? own_[i] : Qt::FocusPolicy(own_[i] & ~Qt::TabFocus));
    }
}

void KeyGroup::setFixedPlaces(const std::vector<Rect> &places) {
    fixedPlaces_.clear();
    for (size_t i = 0; i < places.size() && i < controls_.size(); ++i) {
        const QWidget *client = controls_[i]->parentWidget();
        // Worked out once, here, so that the places stay put when the controls move.
        fixedPlaces_.push_back(toWindow(places[i]).translated(client->mapTo(client->window(), QPoint(0, 0))));
    }
}

QRect KeyGroup::placeOf(const QWidget *control) const {
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    const size_t i = size_t(at - controls_.begin());
    // A fixed place wins over a control from places_, and that over the control's own rectangle,
    // which also serves where a list is too short.
    if (i < fixedPlaces_.size())
        return fixedPlaces_[i];
    return inWindow(i < places_.size() ? places_[i] : control);
}

QWidget *KeyGroup::neighbour(const QWidget *from, Direction direction) const {
    const QRect a = placeOf(from);
    const bool across = direction == Direction::Left || direction == Direction::Right;
    if (across && arrows_ == Arrows::AcrossInOrder)
        return nextShown(from, direction == Direction::Left);
    // Two bests are kept apart, so that a control in line wins over a nearer one out of line.
    QWidget *lined = nullptr, *near = nullptr;
    long long linedScore = std::numeric_limits<long long>::max(), nearScore = linedScore;
    for (QWidget *c : controls_) {
        if (c == from || !shown(c))
            continue;
        const QRect b = placeOf(c);
        const QPoint d = b.center() - a.center();
        int primary = across ? d.x() : d.y();
        const long long secondary = std::abs(across ? d.y() : d.x());
        if (direction == Direction::Left || direction == Direction::Up)
            primary = -primary;
        // Leaves out what lies behind or level with the start.
        if (primary <= 0)
            continue;
        if (inLine(a, b, across)) {
            // Distance along the arrow decides and the sideways offset only breaks ties: 50 along
            // and 3 aside scores 5000003, ahead of 51 along and 0 aside at 5100000.
            const long long score = primary * 100000LL + secondary;
            if (score < linedScore) {
                linedScore = score;
                lined = c;
            }
        } else if (arrows_ == Arrows::Nearest && secondary <= primary) {
            // The squared distance, in long long so that the product cannot overflow an int.
            const long long score = 1LL * primary * primary + secondary * secondary;
            if (score < nearScore) {
                nearScore = score;
                near = c;
            }
        }
    }
    return lined ? lined : near;
}

QWidget *KeyGroup::nextShown(const QWidget *after, bool back) const {
    const auto at = std::find(controls_.begin(), controls_.end(), after);
    const size_t from = size_t(at - controls_.begin());
    const size_t n = controls_.size();
    for (size_t i = 1; i < n; ++i) {
        // Adding n before taking i away keeps the unsigned index from wrapping: back from 0 of 4
        // gives (0 + 4 - 1) % 4 = 3. Since i stops short of n, the starting control is never
        // returned.
        QWidget *c = controls_[(back ? from + n - i : from + i) % n];
        if (shown(c))
            return c;
    }
    return nullptr;
}

QWidget *KeyGroup::firstOrLastShown(bool last) const {
    if (last) {
        const auto it = std::find_if(controls_.rbegin(), controls_.rend(), shown);
        return it == controls_.rend() ? nullptr : *it;
    }
    const auto it = std::find_if(controls_.begin(), controls_.end(), shown);
    return it == controls_.end() ? nullptr : *it;
}

void KeyGroup::handOn(QWidget *hidden) {
    QWidget *next = nextShown(hidden);
    if (!next)
        return;
    if (QApplication::focusWidget() == hidden)
        next->setFocus(Qt::OtherFocusReason); // before Qt hands it on along the Tab order
    else if (current_ == hidden)
        setCurrent(next);
}

bool KeyGroup::eventFilter(QObject *watched, QEvent *event) {
    // Makes the cast below sound, as controls_ holds only widgets.
    if (!contains(watched))
        return false;
    auto *w = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (returnPresses_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                button->click();
                return true;
            }
        QWidget *to = nullptr;
        if (const std::optional<Direction> d = arrowOf(key))
            to = neighbour(w, *d);
        else if (key->modifiers() == Qt::NoModifier &&
                 (key->key() == Qt::Key_Home || key->key() == Qt::Key_End))
            to = firstOrLastShown(key->key() == Qt::Key_End);
        else
            return false;
        if (to && to != w)
            to->setFocus(Qt::TabFocusReason); // as Tab enters it: an edit box's text is selected
        // The key is used up even where there is nowhere to go, so the control itself never sees
        // it.
        return true;
    }
    case QEvent::FocusIn:
        if (current_ != w)
            setCurrent(w);
        return false;
    case QEvent::Hide:
        if (w->isHidden()) // the control itself, not its window
            handOn(w);
        return false;
    case QEvent::Show:
        // handOn leaves current_ on a hidden control when no other is shown; the first to reappear
        // then takes over the Tab stop.
        if (!current_ || current_->isHidden())
            setCurrent(w);
        return false;
    default:
        return false;
    }
}

} // namespace ui
