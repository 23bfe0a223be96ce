// The workbook under random events. After every event: exactly one exercise screen is visible; a
// Solved screen never shows Done or Restart again; every cursor agrees
// with what its controls show; a verdict is set only by Done and cleared only by its timer; a hidden
// screen keeps its state; and a plain click does what its control does, and nothing else. A screen
// makes its puzzle's controls when first shown: until then only its frame is checked.
#include "Soak.h"
#include "Support.h"
#include "workbook/CipherScreen.h"
#include "workbook/ClothingScreen.h"
#include "workbook/FigureGridScreen.h"
#include "workbook/SignScreen.h"
#include "workbook/Workbook.h"
#include "workbook/rules/Comparison.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>

#include <array>
#include <functional>
#include <map>

using namespace workbook;
using support::find;

namespace {

enum class Puzzle { Cipher, Grid, Sign, Cards };

// The casts to CipherScreen, FigureGridScreen and SignScreen below are static_casts chosen by this
// mapping, so nothing at run time catches a wrong range. If a screen's puzzle changes, change its
// range here first; for example, 6 is read as a FigureGridScreen and 7 as a SignScreen.
Puzzle puzzleOf(int n) {
    return n <= 3 ? Puzzle::Cipher : n <= 6 ? Puzzle::Grid : n <= 9 ? Puzzle::Sign : Puzzle::Cards;
}

// What a child who knows the answers clicks, screen by screen: the tiles the clues decode to, the
// figure each slot wants, the right sign, from the screens' tables; and each card's category.
std::vector<int> cipherAnswers(int n) {
    // The order of the clues has to be kept: a tile's letter lands in the cell at the fill cursor,
    // so the same tiles clicked in another order would spell another answer.
    std::vector<int> tiles;
    for (const Clue &clue : cipherTable(n).clues)
        tiles.push_back(clue.tile);
    return tiles;
}
// The pictures of slot k: slot<k>Question, slot<k>Circle, ... (a Figure's value is its place here).
const char *const pictureRoles[4] = {"Question", "Circle", "Triangle", "Square"};
std::vector<Figure> gridAnswers(int n) {
    // Given figures are skipped, so the index into the result counts slots and not cells: element
    // 0 belongs to slot1 even when given cells come before it in the table.
    std::vector<Figure> figures;
    for (const GridCell &cell : figureGridTable(n).cells)
        if (cell.slot)
            figures.push_back(cell.figure);
    return figures;
}
QString rightSign(int n) {
    // The sign compares how many items the two groups hold, not what they are. The result of
    // compare indexes the array directly, so the array must stay in the order of the Sign values.
    const SignTable &t = signTable(n);
    const char *const signs[3] = {">", "<", "="}; // as Sign counts them
    return QString::fromLatin1(signs[int(compare(int(t.leftGroup.size()), int(t.rightGroup.size())))]);
}
// The captions of a card's categories, and card i's right one.
const char *const categoryCaptions[3] = {"Одежда", "Обувь", "Головной убор"};
QString rightCategory(int card) {
    return QString::fromUtf8(categoryCaptions[clothingCard(card).right]);
}
// Cards count from 1 here, while the lists that state() returns count from 0, so callers going
// through such a list pass i + 1.
QString categoryButton(int card) {
    return QStringLiteral("categoryButton%1").arg(card);
}

// The captions a click steps through: what follows each caption.
const std::map<QString, QString> nextSign = {{"?", ">"}, {">", "<"}, {"<", "="}, {"=", ">"}};
// "?" is a key but not a value: clicks leave it and cannot come back to it; a reset does. From any
// caption, any category is at most three clicks away, the longest way being from "?" to "Головной
// убор".
const std::map<QString, QString> nextCategory = {
    {"?", "Одежда"}, {"Одежда", "Обувь"}, {"Обувь", "Головной убор"}, {"Головной убор", "Одежда"}};
// The choice cursor each caption means.
const std::map<QString, int> signCursor = {{"?", 1}, {"=", 1}, {">", 2}, {"<", 3}};

QString name(const char *n) {
    return QString::fromLatin1(n);
}

// Everything a screen shows except its verdict: names, visibility, places and texts of its controls.
QString fingerprint(const ExerciseScreen &s) {
    QString f;
    // findChildren goes down through all levels, so the pictures inside a slot count too. Controls
    // without an object name are left out, and a change in one of them goes unnoticed here.
    for (const QWidget *w : s.findChildren<QWidget *>()) {
        if (w == s.verdict() || w->objectName().isEmpty())
            continue;
        f += w->objectName();
        // isHidden reads the control's own hidden flag, while isVisible would also turn false when
        // the whole screen is hidden. With isVisible, merely leaving or showing a screen would
        // change its fingerprint.
        f += w->isHidden() ? u'-' : u'+';
        const QRect g = w->geometry();
        f += QString::number(g.x()) + u',' + QString::number(g.y());
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            f += b->text();
        else if (auto *e = qobject_cast<const QLineEdit *>(w))
            f += e->text();
        else if (auto *p = qobject_cast<const ui::Panel *>(w))
            f += p->caption();
        else if (auto *l = qobject_cast<const QLabel *>(w))
            f += l->text();
        f += u';';
    }
    return f;
}

// One round is before(), the event, then check(). before() records all ten screens; check()
// compares each with its record, and after a plain click also works out what that click should
// have changed. everSolved_ and everShown_ carry knowledge from one event to the next, while
// clicked_ and shows_.shown cover a single event. Screens are numbered 1 to 10 and the arrays are
// indexed from 0.
class WorkbookSoak : public soak::Program {
public:
    void start() override {
        book_ = std::make_unique<Workbook>();
        // Screen 1 is shown before the filter is installed, so its first Show event is not seen by
        // shows_; the direct call to watch below makes up for it. The flags are cleared before
        // that call, since watch sets everShown_ for screen 1.
        book_->screen(1).showAndActivate();
        everSolved_.fill(false);
        everShown_.fill(false);
        // A screen's buttons watched from its first showing, which makes them: the rest of the event
        // that showed it (the second click of a double click) may press them already.
        shows_.first = [this](QObject *o) { watch(static_cast<ExerciseScreen *>(o)); };
        // shows_.first is set before this loop because the filter calls it on any Show event, and
        // calling an empty std::function throws. seen_ is not cleared in start(), so its counts
        // add up over repeated starts of this object.
        for (const std::unique_ptr<ExerciseScreen> &s : book_->screens)
            s->installEventFilter(&shows_);
        watch(&book_->screen(1));
    }
    void stop() override { book_.reset(); }

    std::vector<QWidget *> windows() const override {
        std::vector<QWidget *> all;
        for (const std::unique_ptr<ExerciseScreen> &s : book_->screens)
            all.push_back(s.get());
        return all;
    }

    // All ten screens are recorded, not just the visible one, because checkScreen must show that
    // an event left the hidden ones alone.
    void before(const soak::Step &step) override {
        for (int n = 1; n <= 10; ++n) {
            const ExerciseScreen &s = book_->screen(n);
            Before &b = before_[n - 1];
            b.fingerprint = fingerprint(s);
            b.verdict = s.verdict()->text();
            b.timer = s.verdictTimer.enabled();
            b.visible = s.isVisible();
            // state() looks up controls by name and uses them without a null test, so it must not
            // run for a screen whose controls are not made yet. Such a screen gets an empty list.
            b.state = everShown_[n - 1] ? state(n) : QStringList();
            if (puzzleOf(n) == Puzzle::Cipher)
                b.cursor = static_cast<const CipherScreen &>(s).fillCursor();
        }
        // target_ is a QPointer, so it turns null if the event destroys the widget, and check()
        // then skips the click check. Both sets are emptied here, before the event, so that what
        // they hold at check time happened during it.
        target_ = step.target;
        clicked_.clear();
        shows_.shown.clear();
    }

    void check(const soak::Step &step) override {
        int visible = 0;
        QStringList which;
        for (int n = 1; n <= 10; ++n)
            if (book_->screen(n).isVisible()) {
                ++visible;
                which << QString::number(n);
            }
        SOAK_ASSERT(visible == 1,
                    QStringLiteral("%1 exercise screens are visible: %2").arg(visible).arg(which.join(u',')));
        // checkScreen runs for all screens before checkClick, so the general rules, such as
        // captions being known ones and cursors agreeing, already hold for the state that
        // checkClick compares.
        for (int n = 1; n <= 10; ++n)
            checkScreen(n, step);
        if (step.event && target_)
            checkClick(step);
    }

    void checkEnded() override {
        for (int n = 1; n <= 10; ++n)
            SOAK_ASSERT(!book_->screen(n).isVisible(),
                        QStringLiteral("screen %1 is still shown after Exit").arg(n));
    }

    // The last digit of amount picks the course. On a solved screen with a Next button, 0 to 3 go
    // on. Elsewhere, 4 may stop partway, 5 gives the whole answer but leaves out Done, and the
    // rest finish with Done. The unfinished courses leave partly filled puzzles for later random
    // events to meet.
    void hint(soak::Input &input, quint32 amount) override {
        ExerciseScreen *s = shown();
        if (!s)
            return;
        const int n = s->number();
        const FrameTable &f = s->frame();
        // A screen whose frame has no next entry has no Next button to look for, so next stays
        // null there and the hint carries on with the puzzle.
        auto *next = f.next.has_value() ? find(s, name(workbook::names::nextButton)) : nullptr;
        if (next && !next->isHidden() && amount % 10 < 4) {
            input.click(next); // solved: on to the next screen
            return;
        }
        // For example, amount 74 gives 7: seven clicks on the puzzle go through, the eighth is
        // refused and the hint returns without Done. Amount 4 gives 0 and clicks nothing in the
        // puzzle. If the answer needs no more clicks than the limit, the hint reaches Done after
        // all. With -1 there is no limit.
        const int stopAfter = amount % 10 == 4 ? int(amount / 10 % 20) : -1; // a half-done answer
        int steps = 0;
        auto go = [&](QWidget *w) {
            if (stopAfter >= 0 && steps++ >= stopAfter)
                return false;
            input.click(w);
            return true;
        };
        auto *restart = find(s, name(workbook::names::restartButton));
        switch (puzzleOf(n)) {
        case Puzzle::Cipher:
            // Tiles write at the fill cursor, wherever earlier clicks left it, so the cells are
            // first cleared and the cursor put back to 1. This click does not count towards
            // stopAfter. A solved screen has Restart hidden, and its tiles are then clicked from
            // the present cursor.
            if (!restart->isHidden())
                input.click(restart);
            for (int tile : cipherAnswers(n))
                if (!go(find(s, QStringLiteral("tile%1").arg(tile))))
                    return;
            break;
        case Puzzle::Grid: {
            const std::vector<Figure> answers = gridAnswers(n);
            for (int k = 1; k <= int(answers.size()); ++k) {
                QWidget *slot = find(s, QStringLiteral("slot%1").arg(k));
                QWidget *answer =
                    find(s, QStringLiteral("slot%1%2").arg(k).arg(pictureRoles[int(answers[size_t(k - 1)])]));
                // The slot is clicked until the wanted picture shows. From "?" a circle takes one
                // click and a square three; a slot that is already right takes none. Three clicks
                // reach any figure from any other, and the limit also ends the loop if the slot
                // does not respond.
                for (int i = 0; i < 3 && answer->isHidden(); ++i)
                    if (!go(slot))
                        return;
            }
            break;
        }
        case Puzzle::Sign: {
            auto *sign = find<QAbstractButton>(s, "signButton");
            // The caption is read again before each click, so the loop starts from whatever sign
            // is there. From "?", ">" takes one click and "=" three; from "<", ">" takes two, by
            // way of "=".
            for (int i = 0; i < 3 && sign->text() != rightSign(n); ++i)
                if (!go(sign))
                    return;
            break;
        }
        case Puzzle::Cards:
            for (int card = 1; card <= 10; ++card) {
                auto *b = find<QAbstractButton>(s, categoryButton(card));
                // Up to three clicks a card makes at most 30 for the screen, so a stopAfter of up
                // to 19 can cut the answer off in the middle of the cards.
                for (int i = 0; i < 3 && b->text() != rightCategory(card); ++i)
                    if (!go(b))
                        return;
            }
            break;
        }
        auto *done = find(s, name(workbook::names::doneButton));
        // Done is hidden once the screen is solved, so a hint that played on a solved screen ends
        // here without a click.
        if (amount % 10 != 5 && !done->isHidden())
            input.click(done);
    }

    QString summary() const override {
        QStringList parts;
        for (const auto &[what, count] : seen_)
            parts << QStringLiteral("%1 %2").arg(count).arg(what);
        return QStringLiteral("checked clicks: ") + parts.join(QStringLiteral(", "));
    }

private:
    void saw(const char *what) { ++seen_[QString::fromLatin1(what)]; }

    struct Before {
        QString fingerprint, verdict;
        bool timer = false, visible = false;
        QStringList state;
        int cursor = 0; // the fill cursor of a cipher screen
    };

    // From a screen's first showing on: its buttons' clicks are recorded, and its controls checked.
    void watch(ExerciseScreen *s) {
        // A screen can get many Show events. Without this test each would connect the buttons
        // again; the flag also tells before() and checkScreen that the controls can be looked up.
        if (everShown_[s->number() - 1])
            return;
        everShown_[s->number() - 1] = true;
        // This connects the buttons that exist at this moment. shows_ calls watch from an event
        // filter, which Qt runs ahead of the screen's own handling of the Show event, so the
        // controls must be made before that event is sent; buttons added later would not be
        // recorded.
        for (QAbstractButton *b : s->findChildren<QAbstractButton *>())
            QObject::connect(b, &QAbstractButton::clicked, [this, b] { clicked_.insert(b); });
    }

    ExerciseScreen *shown() const {
        for (const std::unique_ptr<ExerciseScreen> &s : book_->screens)
            if (s->isVisible())
                return s.get();
        return nullptr;
    }

    // The puzzle's state as its controls show it, one entry per cell, slot, sign or card.
    QStringList state(int n) const {
        const ExerciseScreen &s = book_->screen(n);
        QStringList out;
        switch (puzzleOf(n)) {
        case Puzzle::Cipher:
            // The number of cells is not asked for: counting stops at the first missing name, so
            // the cells must be named cell1, cell2 and so on without a gap.
            for (int i = 1;; ++i) {
                auto *cell = s.findChild<QLineEdit *>(QStringLiteral("cell%1").arg(i));
                if (!cell)
                    break;
                out << cell->text();
            }
            break;
        case Puzzle::Grid: {
            auto &g = static_cast<const FigureGridScreen &>(s);
            for (int k = 1; k <= g.slotCount(); ++k) {
                // All visible pictures of the slot are gathered, not just the first. A healthy
                // slot gives one digit, such as "2" for a triangle; "02" or an empty string means
                // two pictures or none, which checkCursors reports by the length.
                QString shows;
                for (int role = 0; role < 4; ++role)
                    if (!find(&s, QStringLiteral("slot%1%2").arg(k).arg(pictureRoles[role]))->isHidden())
                        shows += QString::number(role); // 0 "?", 1 circle, 2 triangle, 3 square
                out << shows;
            }
            break;
        }
        case Puzzle::Sign:
            out << find<QAbstractButton>(&s, "signButton")->text();
            break;
        case Puzzle::Cards:
            for (int card = 1; card <= 10; ++card)
                out << find<QAbstractButton>(&s, categoryButton(card))->text();
            break;
        }
        return out;
    }

    // The state a reset puts back.
    bool isCleared(int n) const {
        const QStringList st = state(n);
        switch (puzzleOf(n)) {
        case Puzzle::Cipher:
            // Empty cells alone are not enough, nor is the cursor: it is also back at 1 when the
            // last cell has just been filled, with all the cells full.
            return std::all_of(st.begin(), st.end(), [](const QString &t) { return t.isEmpty(); }) &&
                   static_cast<const CipherScreen &>(book_->screen(n)).fillCursor() == 1;
        case Puzzle::Grid:
            // Both tests are needed here too, since the choice cursor is 1 for a slot showing "?"
            // and also for one showing the square.
            for (int k = 1; k <= int(st.size()); ++k)
                if (st[k - 1] != "0" ||
                    static_cast<const FigureGridScreen &>(book_->screen(n)).choiceCursor(k) != 1)
                    return false;
            return true;
        case Puzzle::Sign:
            return st[0] == "?" && static_cast<const SignScreen &>(book_->screen(n)).choiceCursor() == 1;
        case Puzzle::Cards:
            return std::all_of(st.begin(), st.end(), [](const QString &t) { return t == "?"; });
        }
        return false;
    }

    // The first half holds rules about the screen as it stands, good at any check. The part under
    // step.event compares with before_ and needs an event to account for the change. everSolved_
    // is updated last, because the tests above need its old value to recognise the event that
    // solved the screen.
    void checkScreen(int n, const soak::Step &step) {
        const ExerciseScreen &s = book_->screen(n);
        const Before &b = before_[n - 1];
        const bool made = everShown_[n - 1]; // else it has no controls but its verdict label yet
        auto *done = made ? find(&s, name(workbook::names::doneButton)) : nullptr;
        auto *restart = made ? find(&s, name(workbook::names::restartButton)) : nullptr;
        // Solved is read from Done being hidden, and checkFrame then holds Restart and Next to the
        // same answer. A screen not yet made counts as unsolved.
        const bool solved = made && done->isHidden();
        const QString verdict = s.verdict()->text();
        const QString where = QStringLiteral("screen %1: ").arg(n);

        if (made)
            checkFrame(s, solved, where);
        if (everSolved_[n - 1])
            SOAK_ASSERT(solved, where + QStringLiteral("a Solved screen shows Done or Restart again"));
        SOAK_ASSERT(verdict.isEmpty() || verdict == verdictRight || verdict == verdictWrong,
                    where + QStringLiteral("verdict \"%1\"").arg(verdict));
        if (verdict == verdictWrong)
            SOAK_ASSERT(!solved && s.verdictTimer.enabled(),
                        where + QStringLiteral("\"Неверно!\" on a solved screen or with its timer stopped"));
        if (verdict == verdictRight)
            SOAK_ASSERT(solved, where + QStringLiteral("\"Молодец!\" on an unsolved screen"));
        if (s.verdictTimer.enabled()) {
            // The deadline must lie ahead, by no more than 2000 ms, on the program's own clock.
            // With the clock at 5000, a deadline of 7000 passes, while 5000 (a tick that is due
            // but has not run) and 7001 fail.
            const qint64 left = s.verdictTimer.deadline() - ui::Clock::current().now();
            SOAK_ASSERT(left > 0 && left <= 2000,
                        where + QStringLiteral("the verdict timer ticks in %1 ms").arg(left));
        }

        if (made)
            checkCursors(n, where);

        if (step.event) {
            // What changed, and what may change it.
            // Done and Restart act on a click, or on Space while they have the focus.
            const bool pressedDone = clicked_.contains(done);
            // For a screen not yet made, done and restart are null. clicked_ holds real buttons
            // only, so both answers are false and any verdict or timer start on such a screen
            // fails the checks below.
            const bool pressedRestart = clicked_.contains(restart);
            if (solved && !everSolved_[n - 1])
                SOAK_ASSERT(pressedDone, where + QStringLiteral("solved without a press on Done"));
            if (verdict != b.verdict && !verdict.isEmpty())
                SOAK_ASSERT(pressedDone, where + QStringLiteral("verdict \"%1\" without Done").arg(verdict));
            // The timer must have been running before the event and the clock must have moved
            // during it; a verdict that vanishes on a click alone is an error.
            if (verdict.isEmpty() && !b.verdict.isEmpty())
                SOAK_ASSERT(step.clockRan && b.timer,
                            where + QStringLiteral("the verdict went without a timer tick"));
            if (s.verdictTimer.enabled() && !b.timer)
                SOAK_ASSERT(pressedDone || pressedRestart,
                            where + QStringLiteral("the verdict timer started by itself"));
            if (!s.verdictTimer.enabled() && b.timer)
                SOAK_ASSERT(step.clockRan,
                            where + QStringLiteral("the verdict timer stopped without ticking"));
            // b.visible and shows_.shown together leave the screens hidden for the whole event.
            // Comparing visibility before and after would not do: one event can show a screen and
            // hide it again, and its controls may rightly have changed in between.
            if (!b.visible && !shows_.shown.contains(&s))
                SOAK_ASSERT(fingerprint(s) == b.fingerprint, where + QStringLiteral("changed while hidden"));
        }
        if (solved && !everSolved_[n - 1])
            saw("screens solved");
        // The check near the top refuses an unsolved screen once this is true, so the flag can go
        // from false to true but not back within one start.
        everSolved_[n - 1] = solved;
    }

    void checkFrame(const ExerciseScreen &s, bool solved, const QString &where) {
        const FrameTable &f = s.frame();
        // Together with solved meaning that Done is hidden, this makes Done and Restart appear and
        // disappear as a pair.
        SOAK_ASSERT(find(&s, name(workbook::names::restartButton))->isHidden() == solved,
                    where + QStringLiteral("Done and Restart differ in visibility"));
        if (f.next.has_value())
            SOAK_ASSERT(find(&s, name(workbook::names::nextButton))->isHidden() == !solved,
                        where + QStringLiteral("Next is shown iff the screen is solved"));
        SOAK_ASSERT(!find(&s, name(workbook::names::exitButton))->isHidden(),
                    where + QStringLiteral("Exit is hidden"));
        // A screen is not expected to have a jump button to itself, so its own number is passed
        // over.
        for (int k = 1; k <= 10; ++k)
            if (k != s.number())
                SOAK_ASSERT(!find(&s, workbook::names::jumpButton(k))->isHidden(),
                            where + QStringLiteral("a jump button is hidden"));
    }

    // The cursors agree with what the controls show.
    void checkCursors(int n, const QString &where) {
        const ExerciseScreen &s = book_->screen(n);
        const QStringList st = state(n);
        switch (puzzleOf(n)) {
        case Puzzle::Cipher: {
            const int c = static_cast<const CipherScreen &>(s).fillCursor();
            const int m = int(st.size());
            SOAK_ASSERT(c >= 1 && c <= m, where + QStringLiteral("fill cursor %1").arg(c));
            int filled = 0;
            while (filled < m && !st[filled].isEmpty())
                ++filled;
            // Cells fill from the left, so after the first empty cell all the rest must be empty:
            // "А|Б||" is fine and "А||Б|" is not.
            for (int i = filled; i < m; ++i)
                SOAK_ASSERT(st[i].isEmpty(),
                            where + QStringLiteral("cells filled out of order: %1").arg(st.join(u'|')));
            // While there is an empty cell, the cursor must stand on the first one: with two of
            // five filled it is 3. Once all are full it may be anywhere from 1 to m, since further
            // tiles overwrite the cells from the first on.
            SOAK_ASSERT(filled == m || c == filled + 1,
                        where + QStringLiteral("fill cursor %1 with %2 cells filled").arg(c).arg(filled));
            break;
        }
        case Puzzle::Grid: {
            auto &g = static_cast<const FigureGridScreen &>(s);
            for (int k = 1; k <= g.slotCount(); ++k) {
                const QString shows = st[k - 1];
                SOAK_ASSERT(shows.size() == 1,
                            where + QStringLiteral("slot %1 shows pictures \"%2\"").arg(k).arg(shows));
                // The cursor names the figure the next click brings: 1, the circle, after "?" or
                // the square; 2, the triangle, after the circle; 3, the square, after the
                // triangle.
                const int expected = shows == "0" || shows == "3" ? 1 : shows == "1" ? 2 : 3;
                SOAK_ASSERT(g.choiceCursor(k) == expected,
                            where + QStringLiteral("slot %1 shows %2 with cursor %3")
                                        .arg(k)
                                        .arg(shows)
                                        .arg(g.choiceCursor(k)));
            }
            break;
        }
        case Puzzle::Sign: {
            const auto it = signCursor.find(st[0]);
            SOAK_ASSERT(it != signCursor.end(), where + QStringLiteral("sign \"%1\"").arg(st[0]));
            SOAK_ASSERT(static_cast<const SignScreen &>(s).choiceCursor() == it->second,
                        where + QStringLiteral("sign \"%1\" with cursor %2")
                                    .arg(st[0])
                                    .arg(static_cast<const SignScreen &>(s).choiceCursor()));
            break;
        }
        case Puzzle::Cards:
            for (const QString &caption : st)
                SOAK_ASSERT(caption == "?" || nextCategory.count(caption),
                            where + QStringLiteral("category \"%1\"").arg(caption));
            break;
        }
    }

    // A plain click did what its control does, and nothing else.
    void checkClick(const soak::Step &step) {
        // The screen is the one that was clicked, which a jump or Next may have hidden by now. So
        // the jump and Next cases come first and return, and the test that the clicked screen is
        // still visible follows them.
        ExerciseScreen *s = qobject_cast<ExerciseScreen *>(step.window);
        if (!s)
            return;
        const int n = s->number();
        const FrameTable &f = s->frame();
        const Before &b = before_[n - 1];
        const QWidget *t = target_;
        const QString on = QStringLiteral("screen %1, click on %2: ").arg(n).arg(t->objectName());
        const QStringList st = state(n);
        auto nameIs = [t](const char *control) {
            return control && t->objectName() == QLatin1String(control);
        };

        for (int k = 1; k <= 10; ++k)
            if (k != n && t->objectName() == workbook::names::jumpButton(k)) {
                SOAK_ASSERT(book_->screen(k).isVisible(),
                            on + QStringLiteral("screen %1 is not shown").arg(k));
                saw("jumps");
                return;
            }
        if (nameIs(workbook::names::nextButton)) {
            SOAK_ASSERT(book_->screen(f.nextLeadsTo).isVisible(),
                        on + QStringLiteral("Next did not lead on"));
            saw("Next");
            return;
        }
        // A click on Exit ends the program, and checkEnded looks at that outcome; coming here with
        // Exit as the target means the program went on.
        SOAK_ASSERT(!nameIs(workbook::names::exitButton),
                    on + QStringLiteral("Exit did not end the program"));
        SOAK_ASSERT(s->isVisible(), on + QStringLiteral("the screen went"));
        if (nameIs(workbook::names::doneButton)) {
            const QString verdict = s->verdict()->text();
            // Done can be clicked only while it shows, so the screen was unsolved before the
            // event, and whether Done is hidden now tells a right answer from a wrong one.
            if (find(s, name(workbook::names::doneButton))->isHidden()) {
                SOAK_ASSERT(verdict == verdictRight,
                            on + QStringLiteral("solved, verdict \"%1\"").arg(verdict));
                // Screen 4 is the exception: a right answer clears its slots as a reset does and
                // leaves the timer running. The other screens must keep the answer exactly as it
                // stood before the click.
                if (n == 4)
                    SOAK_ASSERT(isCleared(n) && s->verdictTimer.enabled(),
                                on + QStringLiteral("screen 4 keeps its right answer"));
                else
                    SOAK_ASSERT(st == b.state, on + QStringLiteral("a right answer changed"));
                saw("right Done");
            } else {
                SOAK_ASSERT(verdict == verdictWrong,
                            on + QStringLiteral("unsolved, verdict \"%1\"").arg(verdict));
                SOAK_ASSERT(isCleared(n) && s->verdictTimer.enabled(),
                            on + QStringLiteral("a wrong answer stays"));
                saw("wrong Done");
            }
            return;
        }
        if (nameIs(workbook::names::restartButton)) {
            SOAK_ASSERT(isCleared(n), on + QStringLiteral("Restart left %1").arg(st.join(u'|')));
            SOAK_ASSERT(s->verdict()->text() == b.verdict,
                        on + QStringLiteral("Restart touched the verdict"));
            // On screens 4 to 9 Restart leaves the timer running even if it was stopped before; on
            // 1 to 3 and 10 it leaves the timer as it was. So with the timer stopped, Restart on
            // screen 5 must start it and on screen 2 must not.
            SOAK_ASSERT(s->verdictTimer.enabled() == (b.timer || (n >= 4 && n <= 9)),
                        on + QStringLiteral("Restart and the verdict timer"));
            saw("Restart");
            return;
        }

        // The puzzle's own controls.
        bool stepped = false;
        switch (puzzleOf(n)) {
        case Puzzle::Cipher:
            if (auto *tile = qobject_cast<const ui::Panel *>(t)) {
                const int m = int(st.size());
                const int c = static_cast<CipherScreen *>(s)->fillCursor();
                // The cursor moves on by one and wraps after the last cell: with five cells, 2
                // becomes 3 and 5 becomes 1. The letter goes to the old cursor's cell, hence
                // b.cursor - 1 in the list below, and the other cells must stay as they were.
                SOAK_ASSERT(c == b.cursor % m + 1,
                            on + QStringLiteral("fill cursor %1 after %2").arg(c).arg(b.cursor));
                QStringList expected = b.state;
                expected[b.cursor - 1] = tile->caption();
                SOAK_ASSERT(
                    st == expected,
                    on + QStringLiteral("cells %1, expected %2").arg(st.join(u'|'), expected.join(u'|')));
                stepped = true;
            }
            break;
        case Puzzle::Grid:
            for (int k = 1; k <= int(st.size()); ++k) {
                const QWidget *slot = find(s, QStringLiteral("slot%1").arg(k));
                // The click may land on the slot itself or on a picture inside it, and both count
                // as a click on the slot.
                if (t != slot && t->parentWidget() != slot)
                    continue;
                QStringList expected = b.state;
                const int was = expected[k - 1].toInt();
                // The pictures go 0, 1, 2, 3 and then back to 1, so "?" does not return by
                // clicking. The whole list is compared, which also shows that no other slot moved.
                expected[k - 1] = QString::number(was == 3 ? 1 : was + 1);
                SOAK_ASSERT(
                    st == expected,
                    on + QStringLiteral("slots %1, expected %2").arg(st.join(u'|'), expected.join(u'|')));
                stepped = true;
            }
            break;
        case Puzzle::Sign:
            if (nameIs("signButton")) {
                // at() throws on a caption the map lacks. checkCursors refuses such captions on
                // every made screen, and signCursor has the same four keys as nextSign.
                SOAK_ASSERT(st[0] == nextSign.at(b.state[0]),
                            on + QStringLiteral("\"%1\" after \"%2\"").arg(st[0], b.state[0]));
                stepped = true;
            }
            break;
        case Puzzle::Cards: {
            for (int i = 0; i < 10; ++i) {
                if (t->objectName() == categoryButton(i + 1)) {
                    QStringList expected = b.state;
                    expected[i] = nextCategory.at(b.state[i]);
                    SOAK_ASSERT(
                        st == expected,
                        on + QStringLiteral("cards %1, expected %2").arg(st.join(u'|'), expected.join(u'|')));
                    stepped = true;
                }
            }
            break;
        }
        }
        // A puzzle step must leave the verdict text alone. The fingerprint leaves the verdict out
        // and is not compared on this path, so the verdict needs its own test.
        if (stepped) {
            SOAK_ASSERT(s->verdict()->text() == b.verdict, on + QStringLiteral("the verdict changed"));
            saw("puzzle steps");
            return;
        }
        saw("clicks that do nothing");
        // Anything else (a label, a given figure, a picture, a disabled cell, the ground) does nothing.
        SOAK_ASSERT(fingerprint(*s) == b.fingerprint && s->verdict()->text() == b.verdict,
                    on + QStringLiteral("a control without a click action changed the screen"));
    }

    std::unique_ptr<Workbook> book_;
    std::array<bool, 10> everSolved_{};
    std::array<bool, 10> everShown_{}; // its puzzle's controls made
    std::array<Before, 10> before_;
    QPointer<QWidget> target_;
    QSet<const QObject *> clicked_; // the buttons that acted during the event
    std::map<QString, int> seen_;
    // The screens shown at some time during the event: the others were hidden throughout.
    struct Shows : QObject {
        QSet<const QObject *> shown;
        std::function<void(QObject *)> first; // at every showing; it acts on the first
        bool eventFilter(QObject *o, QEvent *e) override {
            if (e->type() == QEvent::Show) {
                // The screen is noted before first runs, and at each showing, not just the first,
                // since checkScreen asks about the present event. The filter returns false so that
                // the screen still gets its Show event.
                shown.insert(o);
                first(o);
            }
            return false;
        }
    } shows_;
};

} // namespace

// soak::main is given a way to make the program under test rather than a finished object. Of the
// profile, only hints is set here; hint() above is what gets random events past the unsolved
// screens with right answers.
int main(int argc, char **argv) {
    soak::Options options;
    options.name = "workbook";
    options.largestWindow = workbook::largestWindow;
    options.profile.hints = true;
    options.make = [] { return std::make_unique<WorkbookSoak>(); };
    return soak::main(argc, argv, options);
}
