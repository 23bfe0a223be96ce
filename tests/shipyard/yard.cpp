// The yard's rules alone, without a window or a QApplication: where a dragged part goes, whatever its
// size and past the window's edges too, that only the dragged part moves, and that a drag put back
// returns the part to where that drag began.
#include "shipyard/rules/Yard.h"

#include <QTest>

using namespace shipyard;

namespace {

// Two parts: a large one, and a narrow one above it.
const QList<QRect> starts = {{24, 448, 369, 145}, {392, 72, 9, 289}};

// What a step does to the yard; the test's switch turns each value into the Yard method of the
// same name.
enum class Act { PickUp, DragTo, PutBack };
struct Step {
    Act act;
    int part;
    // Only DragTo reads this, so pick-up and put-back steps leave it out.
    QPoint pointer = {};
};

} // namespace

// Lets a test data column carry a list of steps from addColumn to QFETCH. The macro has to stand
// outside every namespace.
Q_DECLARE_METATYPE(QList<Step>)

class YardTest : public QObject {
    Q_OBJECT

private slots:
    // An index in the list is also the part number that later steps use, so the order is checked
    // along with the places.
    void thePartsStartWhereTheyAreGiven() {
        const Yard yard(starts);
        QCOMPARE(yard.count(), 2);
        QCOMPARE(yard.place(0), starts[0]);
        QCOMPARE(yard.place(1), starts[1]);
    }

    // Qt Test calls this first, then runs the test of the same name without _data once for each
    // row.
    void aDraggedPartGoesWhereThePointerPutsIt_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QPoint>("large"); // where each part's top-left corner ends
        QTest::addColumn<QPoint>("narrow");
        using enum Act;
        // The corners expected of a part that was never dragged or was put back.
        const QPoint large = starts[0].topLeft(), narrow = starts[1].topLeft();
        QTest::newRow("a pick-up alone moves nothing") << QList<Step>{{PickUp, 0}} << large << narrow;
        // Both get the same pointer and must end at the same corner, 600 - 50 and 300 - 50, though
        // one is 369 wide and the other 9.
        QTest::newRow("50 left of and above the pointer, whatever the size")
            << QList<Step>{{PickUp, 0}, {DragTo, 0, {600, 300}}, {PickUp, 1}, {DragTo, 1, {600, 300}}}
            << QPoint(550, 250) << QPoint(550, 250);
        // Only the last move counts: 698 - 50 and 497 - 50. Offsets that added up from move to
        // move would end elsewhere.
        QTest::newRow("every move of the pointer") << QList<Step>{{PickUp, 1},
                                                                  {DragTo, 1, {600, 300}},
                                                                  {DragTo, 1, {601, 300}},
                                                                  {DragTo, 1, {698, 497}}}
                                                   << large << QPoint(648, 447);
        // 9 - 50 gives -41 and 20 - 50 gives -30; a clamp would turn these into 0.
        QTest::newRow("past the window's top-left corner, unclamped")
            << QList<Step>{{PickUp, 1}, {DragTo, 1, {9, 100}}, {PickUp, 0}, {DragTo, 0, {30, 20}}}
            << QPoint(-20, -30) << QPoint(-41, 50);
        QTest::newRow("far past the other edges")
            << QList<Step>{{PickUp, 0}, {DragTo, 0, {5000, 4000}}} << QPoint(4950, 3950) << narrow;
        QTest::newRow("put back: where the drag began")
            << QList<Step>{{PickUp, 0}, {DragTo, 0, {600, 300}}, {DragTo, 0, {700, 400}}, {PutBack, 0}}
            << large << narrow;
        // The second pick-up must replace the remembered place: the part returns to 550,250, not
        // to its start at 24,448.
        QTest::newRow("put back after an earlier drag: where this one began")
            << QList<Step>{{PickUp, 0},
                           {DragTo, 0, {600, 300}},
                           {PickUp, 0},
                           {DragTo, 0, {700, 400}},
                           {PutBack, 0}}
            << QPoint(550, 250) << narrow;
        QTest::newRow("put back leaves the other part where it went") << QList<Step>{{PickUp, 1},
                                                                                     {DragTo, 1, {500, 500}},
                                                                                     {PickUp, 0},
                                                                                     {DragTo, 0, {700, 400}},
                                                                                     {PutBack, 0}}
                                                                      << large << QPoint(450, 450);
    }
    void aDraggedPartGoesWhereThePointerPutsIt() {
        QFETCH(QList<Step>, steps);
        QFETCH(QPoint, large);
        QFETCH(QPoint, narrow);
        // A new yard for each row, so no drag carries over into the next.
        Yard yard(starts);
        for (const Step &s : steps) {
            switch (s.act) {
            case Act::PickUp:
                yard.pickUp(s.part);
                break;
            case Act::DragTo:
                yard.dragTo(s.part, s.pointer);
                break;
            case Act::PutBack:
                yard.putBack(s.part);
                break;
            }
        }
        // Comparing whole rectangles with the starting sizes also catches a drag that resizes a
        // part.
        QCOMPARE(yard.place(0), QRect(large, starts[0].size()));
        QCOMPARE(yard.place(1), QRect(narrow, starts[1].size()));
    }
};

QTEST_APPLESS_MAIN(YardTest)
#include "yard.moc"
