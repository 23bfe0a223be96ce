// The automatic drag as the programs rely on it: what the target is told, and with which target the
// drag ends, on a small window of its own; and the same drag without a button held, by the keys and
// by a click and a click.
#include "Drag.h"
#include "Support.h"
#include "ui/controls/Panel.h"
#include "ui/controls/TextBox.h"
#include "ui/input/AutoDrag.h"

#include <QApplication>

using ui::DragState;

namespace {

struct Notice {
    DragState state;
    QPoint at;
    bool operator==(const Notice &) const = default;
};

char *toString(const Notice &n) {
    return qstrdup(QStringLiteral("%1 at %2,%3").arg(int(n.state)).arg(n.at.x()).arg(n.at.y()).toUtf8());
}

// A window with a tile to drag, another tile that refuses, and a ground that accepts and logs (and,
// where the tile follows, puts the tile's corner 50 pixels up and left of the pointer, as the
// programs do).
struct Bench {
    using Play = ui::AutoDrag::Play;
    ui::Window form{QStringLiteral("window")};
    ui::Panel *source;
    ui::Panel *refuser = new ui::Panel(form.client(), QStringLiteral("refuser"), {200, 20, 40, 40});
    ui::TextBox *memo = new ui::TextBox(form.client(), QStringLiteral("memo"), {20, 150, 150, 80}, {});
    ui::AutoDrag *drag;
    QList<Notice> notices;
    QStringList log;
    QWidget *endedOn = reinterpret_cast<QWidget *>(1);

    explicit Bench(Play play = Play::Click, ui::Rect from = {20, 20, 40, 40}, bool follows = false)
        : source(new ui::Panel(form.client(), QStringLiteral("source"), from)),
          drag(new ui::AutoDrag(source, play)) {
        form.setFixedClientSize(300, 250);
        source->setFocusPolicy(Qt::StrongFocus);
        refuser->onClick = [this] { log << QStringLiteral("refuser clicked"); };
        form.onDragOver = [this, follows](QWidget *dragged, QPoint at, DragState state) {
            if (dragged != source)
                qFatal("told of the wrong source");
            notices << Notice{state, at};
            log << QStringLiteral("over");
            if (follows)
                ui::moveControl(source, at.x() - 50, at.y() - 50);
            return true;
        };
        drag->onStartDrag = [this] { log << QStringLiteral("start"); };
        drag->onEndDrag = [this](QWidget *target) {
            endedOn = target;
            log << QStringLiteral("end");
        };
        source->onClick = [this] { log << QStringLiteral("click"); };
        form.showAndActivate();
        QApplication::processEvents();
    }
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    QPoint at() const { return ui::toUnscaled(source->pos()); }
};

enum class Ending { ReleaseOverGround, ReleaseOverRefuser, Escape, GrabTaken };

} // namespace

Q_DECLARE_METATYPE(Ending)

class DragTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void theTargetIsToldEnterMoveAndLeave() {
        Bench b;
        support::Pointer pointer(&b.form);
        pointer.press({40, 40});
        QCOMPARE(b.log, QStringList{"start"}); // over the source itself: no target yet, and no click
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        pointer.moveThrough({{100, 100}, {110, 105}, {210, 30}, {205, 60}, {150, 120}});
        pointer.release({150, 120});
        const QList<Notice> expected{
            {DragState::Enter, {100, 100}}, {DragState::Move, {110, 105}},
            {DragState::Leave, {110, 105}}, // onto the refuser: the last position over the ground
            {DragState::Enter, {205, 60}},  // the refuser's rectangle ends at row 59
            {DragState::Move, {150, 120}},  {DragState::Leave, {150, 120}},
        };
        QCOMPARE(b.notices, expected);
        QCOMPARE(b.log.last(), QString("end"));
        QCOMPARE(b.endedOn, b.form.client());
        QVERIFY(!QApplication::overrideCursor());
    }

    void theDragEndsWithTheAcceptingTargetOrNone_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("onGround");
        QTest::newRow("released over the ground") << Ending::ReleaseOverGround << true;
        QTest::newRow("released over a control without a handler") << Ending::ReleaseOverRefuser << false;
        QTest::newRow("Esc") << Ending::Escape << false;
        QTest::newRow("the mouse taken away") << Ending::GrabTaken << false;
    }
    void theDragEndsWithTheAcceptingTargetOrNone() {
        QFETCH(Ending, ending);
        QFETCH(bool, onGround);
        Bench b;
        support::Pointer pointer(&b.form);
        pointer.press({40, 40});
        pointer.moveTo({100, 100});
        QWidget thief;
        switch (ending) {
        case Ending::ReleaseOverGround:
            pointer.release({100, 100});
            break;
        case Ending::ReleaseOverRefuser:
            pointer.moveTo({220, 40});
            pointer.release({220, 40});
            break;
        case Ending::Escape:
            pointer.escape();
            break;
        case Ending::GrabTaken:
            thief.show();
            thief.grabMouse();
            pointer.moveTo({120, 100});
            thief.releaseMouse();
            break;
        }
        QCOMPARE(b.endedOn, onGround ? b.form.client() : nullptr);
        QCOMPARE(b.log.count("end"), 1);
        QCOMPARE(b.log.count("click"), 0);
        QCOMPARE(b.notices.last().state, DragState::Leave);
        QVERIFY(!ui::AutoDrag::current());
    }

    void aTextBoxRefusesAllOver() {
        Bench b;
        support::Pointer pointer(&b.form);
        pointer.press({40, 40});
        pointer.moveThrough({{100, 100}, {60, 190}, {165, 190}}); // its text, then its scroll bar
        QCOMPARE(b.notices.size(), 2);
        QCOMPARE(b.notices.last(), (Notice{DragState::Leave, {100, 100}}));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        pointer.release({165, 190});
        QCOMPARE(b.endedOn, nullptr);
    }

    // Space and Return on a control played by clicks are a click: a drag that begins and ends on the
    // control, which no ground hears of.
    void theKeysClickAControlPlayedByClicks() {
        Bench b;
        b.source->setFocus();
        b.key(Qt::Key_Space);
        QCOMPARE(b.log, (QStringList{"start", "end"}));
        b.key(Qt::Key_Return);
        QCOMPARE(b.log.size(), 4);
        QCOMPARE(b.endedOn, nullptr);
        QVERIFY(b.notices.isEmpty());
        b.key(Qt::Key_Right);
        QVERIFY(!ui::AutoDrag::current());
        QCOMPARE(b.at(), QPoint(20, 20));
    }

    // Carried by the keys, a control follows the pointer a key step each arrow, the ground told of
    // each step's point; Escape puts it back and ends the drag with no target, Space puts it down
    // where it is.
    void theArrowsCarryAControlAStepAtATime_data() {
        const int k = ui::AutoDrag::keyStep;
        QTest::addColumn<int>("ending");
        QTest::addColumn<QPoint>("left");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QPoint(20, 20);
        QTest::newRow("Space") << int(Qt::Key_Space) << QPoint(20 + 2 * k, 20 + k);
    }
    void theArrowsCarryAControlAStepAtATime() {
        QFETCH(int, ending);
        QFETCH(QPoint, left);
        const int k = ui::AutoDrag::keyStep;
        Bench b(Bench::Play::Carry, {20, 20, 40, 40}, true);
        b.source->setFocus();
        b.key(Qt::Key_Space);
        QVERIFY(b.drag->carried());
        QCOMPARE(b.log, QStringList{"start"});
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
            b.key(key);
        QCOMPARE(b.at(), QPoint(20 + 2 * k, 20 + k));
        b.key(ending);
        QCOMPARE(b.at(), left);
        // The pointer held at 70,70, 50 in from the corner.
        const QList<Notice> expected{{DragState::Enter, {70 + k, 70}},
                                     {DragState::Move, {70 + 2 * k, 70}},
                                     {DragState::Move, {70 + 2 * k, 70 + k}},
                                     {DragState::Leave, {70 + 2 * k, 70 + k}}};
        QCOMPARE(b.notices, expected);
        QCOMPARE(b.endedOn, ending == Qt::Key_Space ? b.form.client() : nullptr);
        QVERIFY(!ui::AutoDrag::current());
        b.key(Qt::Key_Right); // put down, the arrows carry nothing
        QCOMPARE(b.at(), left);
    }

    // A control larger than the pointer's offset goes the same steps, the large one with Shift or
    // Ctrl, and no further than keeps half of it in the window (120 x 100 in 300 x 250: left at most
    // 240, and then top at most 150) and the pointer in it (left at least -50); at the edge it stays,
    // and what each key did is told.
    void theArrowsCarryALargeControlEvenlyAndHalfInside() {
        Bench b(Bench::Play::Carry, {20, 20, 120, 100}, true);
        QStringList told;
        b.drag->onCarrying = [&](ui::AutoDrag::Carrying what, ui::Direction) {
            static const char *const names[] = {"picked up", "moved", "stopped", "put down", "put back"};
            told << QString::fromLatin1(names[int(what)]);
        };
        b.source->setFocus();
        b.key(Qt::Key_Space);
        const auto press = [&b](int key, Qt::KeyboardModifiers mods) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
            return b.at();
        };
        QList<QPoint> places;
        places << press(Qt::Key_Right, Qt::NoModifier) << press(Qt::Key_Right, Qt::NoModifier);
        for (int i = 0; i < 4; ++i)
            places << press(Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < 4; ++i)
            places << press(Qt::Key_Down, Qt::ControlModifier);
        for (int i = 0; i < 6; ++i)
            places << press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(places, (QList<QPoint>{{36, 20},
                                        {52, 20},
                                        {116, 20},
                                        {180, 20},
                                        {240, 20},
                                        {240, 20},
                                        {240, 84},
                                        {240, 148},
                                        {240, 150},
                                        {240, 150},
                                        {176, 150},
                                        {112, 150},
                                        {48, 150},
                                        {-16, 150},
                                        {-50, 150},
                                        {-50, 150}}));
        b.key(Qt::Key_Return);
        QCOMPARE(b.endedOn, b.form.client());
        QCOMPARE(told.count("moved"), 13);
        QCOMPARE(told.count("stopped"), 3);
        QCOMPARE(told.front(), QString("picked up"));
        QCOMPARE(told.back(), QString("put down"));
    }

    // The keys carry a control over another that refuses the drag: the ground is told of the
    // pointer there as if nothing lay over it, and the control goes on a step each arrow.
    void theArrowsCarryOverWhatRefuses() {
        const int k = ui::AutoDrag::keyStep;
        Bench b(Bench::Play::Carry, {20, 20, 40, 40}, true);
        b.source->setFocus();
        b.key(Qt::Key_Space);
        b.key(Qt::Key_Up); // held at 70,54: the refuser's row
        for (int i = 1; i <= 12; ++i) {
            b.key(Qt::Key_Right);
            QCOMPARE(b.at(), QPoint(20 + i * k, 20 - k));
        }
        QVERIFY(std::any_of(b.notices.begin(), b.notices.end(),
                            [](const Notice &n) { return n.at.x() >= 200 && n.at.x() < 240; }));
        b.key(Qt::Key_Space);
        QCOMPARE(b.endedOn, b.form.client());
    }

    // A click picks a control up and the next click puts it down: on the ground where a drag
    // released there would, on the control itself where it is; a click on another control puts it
    // down and goes on to that control; Escape puts it back; a press on it that moves is a drag.
    void aClickPicksUpAndTheNextClickPutsDown_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<bool>("onGround");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("on the ground")
            << "ground" << QPoint(100, 70) << true << QStringList{"start", "over", "over", "end"};
        QTest::newRow("on itself") << "itself" << QPoint(20, 20) << false << QStringList{"start", "end"};
        QTest::newRow("on another control")
            << "refuser" << QPoint(20, 20) << false << QStringList{"start", "end", "refuser clicked"};
        QTest::newRow("Escape") << "Escape" << QPoint(20, 20) << false << QStringList{"start", "end"};
        QTest::newRow("a drag from itself")
            << "drag" << QPoint(60, 80) << true << QStringList{"start", "over", "over", "end"};
    }
    void aClickPicksUpAndTheNextClickPutsDown() {
        QFETCH(QString, next);
        QFETCH(QPoint, left);
        QFETCH(bool, onGround);
        QFETCH(QStringList, log);
        Bench b(Bench::Play::Carry, {20, 20, 40, 40}, true);
        support::Pointer pointer(&b.form);
        pointer.press({40, 40});
        pointer.release({40, 40});
        QVERIFY(b.drag->carried());
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QApplication::overrideCursor());
        if (next == "ground") {
            pointer.press({150, 120});
            pointer.release({150, 120});
        } else if (next == "itself") {
            pointer.press({30, 30});
            pointer.release({30, 30});
        } else if (next == "refuser") {
            pointer.press({220, 40});
            pointer.release({220, 40});
        } else if (next == "Escape") {
            pointer.escape();
        } else {
            pointer.press({30, 30});
            pointer.moveTo({110, 130});
            pointer.release({110, 130});
        }
        QCOMPARE(b.log, log);
        QCOMPARE(b.at(), left);
        QCOMPARE(b.endedOn, onGround ? b.form.client() : nullptr);
        QVERIFY(!ui::AutoDrag::current());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Carried by the keys, a control is put down when the focus goes from it.
    void takingTheFocusPutsTheControlDown() {
        Bench b(Bench::Play::Carry, {20, 20, 40, 40}, true);
        b.source->setFocus();
        b.key(Qt::Key_Space);
        b.key(Qt::Key_Down);
        b.memo->setFocus(Qt::TabFocusReason);
        QVERIFY(!ui::AutoDrag::current());
        QCOMPARE(b.endedOn, b.form.client());
        QCOMPARE(b.at(), QPoint(20, 20 + ui::AutoDrag::keyStep));
    }

    void aWindowGoingAwayEndsItsDragSilently() {
        auto b = std::make_unique<Bench>();
        support::Pointer pointer(&b->form);
        pointer.press({40, 40});
        pointer.moveTo({100, 100});
        b->drag->onEndDrag = [](QWidget *) { qFatal("the end-drag handler ran on a window that is going"); };
        b.reset();
        QVERIFY(!ui::AutoDrag::current());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!QWidget::mouseGrabber());
    }
};

QTEST_MAIN(DragTest)
#include "tst_drag.moc"
