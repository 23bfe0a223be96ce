#pragma once
// The workbook on the offscreen platform with its timers on a stepped clock, shared by the workbook
// tests: a fresh workbook for every test function with one screen shown, the frame's Done, Restart
// and jump buttons clicked by their names, and a screen's verdict read.
#include "Support.h"
#include "workbook/Workbook.h"

#include <QLabel>

#include <memory>

namespace fixture {

using support::click;
using support::find;

// The base of a workbook test: the session from initTestCase() to cleanupTestCase(), a workbook
// from init() to cleanup().
class WorkbookTest : public QObject {
protected:
    std::unique_ptr<support::Session> session;
    std::unique_ptr<workbook::Workbook> book;

    void startSession() { session = std::make_unique<support::Session>(); }
    void endSession() { session.reset(); }

    // A fresh workbook showing screen n alone. Screens whose timer is created running tick once on
    // their empty verdict: `stepped` ms (2000) steps the clock past that tick before anything shows.
    void open(int n = 1, int stepped = 0) {
        book = std::make_unique<workbook::Workbook>();
        if (stepped)
            step(stepped);
        if (n == 1) {
            book->screen(1).showAndActivate();
        } else {
            book->screen(1).hide();
            book->screen(n).showAndActivate();
        }
    }
    void close() { book.reset(); }

    void step(int ms) { session->clock.advance(ms); }

    // Screen 1 hidden and screen n shown, as a jump would leave them.
    void show(int n) {
        book->screen(1).hide();
        book->screen(n).showAndActivate();
    }
    template <class Screen> Screen &screenAs(int n) const { return static_cast<Screen &>(book->screen(n)); }

    QWidget *frameButton(int n, const QString &name) const { return find(&book->screen(n), name); }
    void done(int n) { click(frameButton(n, QString::fromLatin1(workbook::names::doneButton))); }
    void restart(int n) { click(frameButton(n, QString::fromLatin1(workbook::names::restartButton))); }
    void jump(int from, int to) { click(frameButton(from, workbook::names::jumpButton(to))); }

    QString verdict(int n) const { return book->screen(n).verdict()->text(); }

    int visibleScreens() const {
        int visible = 0;
        for (const std::unique_ptr<workbook::ExerciseScreen> &s : book->screens)
            visible += s && s->isVisible();
        return visible;
    }
};

} // namespace fixture
