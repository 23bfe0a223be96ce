// The automatic drag as the programs rely on it: what the target is told, and with which target the
// drag ends, on a small window of its own.
#include "Drag.h"
#include "Support.h"
#include "ui/AutoDrag.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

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

// A window with a tile to drag, another tile that refuses, and a ground that accepts and logs.
struct Bench {
    ui::Form form{QStringLiteral("Form1")};
    ui::Panel *source = new ui::Panel(form.client(), QStringLiteral("source"), {20, 20, 40, 40});
    ui::Panel *refuser = new ui::Panel(form.client(), QStringLiteral("refuser"), {200, 20, 40, 40});
    ui::Memo *memo = new ui::Memo(form.client(), QStringLiteral("memo"), {20, 150, 150, 80}, {});
    ui::AutoDrag *drag = new ui::AutoDrag(source);
    QList<Notice> notices;
    QStringList log;
    QWidget *endedOn = reinterpret_cast<QWidget *>(1);

    Bench() {
        form.setFixedClientSize(300, 250);
        form.onDragOver = [this](QWidget *dragged, QPoint at, DragState state) {
            if (dragged != source)
                qFatal("told of the wrong source");
            notices << Notice{state, at};
            log << QStringLiteral("over");
            return true;
        };
        drag->onStartDrag = [this] { log << QStringLiteral("start"); };
        drag->onEndDrag = [this](QWidget *target) {
            endedOn = target;
            log << QStringLiteral("end");
        };
        source->onClick = [this] { log << QStringLiteral("click"); };
        form.showForm();
        QApplication::processEvents();
    }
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
