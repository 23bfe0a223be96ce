// The ship game: parts dragged with real mouse events, in jumps or smoothly as their size makes them
// go, never changing their stacking; the pictures; "выход"; the parts carried by a click and a click,
// by the keys and by a screen reader's actions, in even key steps, each told to a screen reader.
#include "Drag.h"
#include "Keys.h"
#include "Support.h"
#include "shipyard/ShipyardWindow.h"
#include "ui/access/Announce.h"
#include "ui/access/FocusMark.h"
#include "ui/controls/Image.h"
#include "ui/controls/Shape.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>

using namespace shipyard;
using support::centreOf;
using support::click;
using support::find;
using support::layoutPos;

namespace {

const QPoint ground{600, 300}; // clear of every part's start place and of the button

enum class Ending { Release, Escape, ReleaseOverAnotherPart };

} // namespace

Q_DECLARE_METATYPE(Ending)

class ShipyardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<ShipyardWindow> form;

    QWidget *part(const char *name) { return find(form.get(), QString::fromLatin1(name)); }
    QWidget *under(QPoint at) {
        QWidget *w = form->client()->childAt(at);
        return w ? w : form->client();
    }
    void drag(const char *name, std::initializer_list<QPoint> path) {
        support::Pointer(form.get()).drag(centreOf(part(name)), path);
    }
    // Every part shows where the yard has it.
    bool shownWhereTheYardHasThem() {
        for (int n = 0; n < partCount; ++n)
            if (form->parts[n]->pos() != ui::toWindow(form->yard().place(n).topLeft()))
                return false;
        return true;
    }
    QColor shown(QPoint at) {
        return form->client()->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        form = std::make_unique<ShipyardWindow>();
        form->showAndActivate();
        QApplication::processEvents(); // the platform's answer to the window's showing: maximized
    }
    void cleanup() {
        form.reset();
        ui::setWindowScale(1);
    }

    void opensMaximizedWithEveryPartAtItsStartPlace() {
        QCOMPARE(form->windowTitle(), QString("кораблик"));
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        const int border = 2 * ui::Window::frameBorder, caption = ui::Window::frameTitleBar;
        QCOMPARE(form->normalGeometry(), QRect(normalPlace.left, normalPlace.top, normalPlace.width - border,
                                               normalPlace.height - border - caption));
        QCOMPARE(form->color(), ui::skyBlue);
        for (int n = 0; n < partCount; ++n) {
            QCOMPARE(part(partTable[n].name)->geometry(), ui::toWindow(partTable[n].rect));
            QCOMPARE(form->parts[n], part(partTable[n].name));
        }
        QVERIFY(shownWhereTheYardHasThem());
        QVERIFY(!ui::AutoDrag::current());
        // "выход" reaches to the right and the foot of the program's largest window.
        QCOMPARE(form->exitButton->geometry().bottomRight() + QPoint(1, 1),
                 QPoint(largestWindow.width(), largestWindow.height()));
        QCOMPARE(form->exitButton->caption(), QString("выход"));
        QVERIFY(!form->exitButton->icon().isNull());
    }

    void picturesAndShapesReadAsShipParts() {
        auto colourAt = [this](const char *name, qreal x, qreal y) {
            const QRect r = part(name)->geometry();
            return shown(r.topLeft() + QPoint(int(r.width() * x), int(r.height() * y)));
        };
        // Every picture's ground is transparent: the window's sky shows around the drawing.
        QCOMPARE(colourAt("hull", 0.01, 0.02), ui::skyBlue);
        QCOMPARE(colourAt("sail", 0.98, 0.02), ui::skyBlue);
        QCOMPARE(colourAt("flag", 0.98, 0.5), ui::skyBlue); // in the swallow-tail's notch
        const QColor hull = colourAt("hull", 0.5, 0.45), flag = colourAt("flag", 0.3, 0.5);
        QVERIFY2(hull.red() > 90 && hull.green() < 40 && hull.blue() < 40, qPrintable(hull.name()));
        QVERIFY2(flag.red() > 200 && flag.green() < 40, qPrintable(flag.name()));
        QVERIFY(colourAt("sail", 0.45, 0.5).lightness() > 220); // white sail cloth
        QCOMPARE(colourAt("emblem", 0.01, 0.01), ui::skyBlue);
        QCOMPARE(colourAt("anchor", 0.02, 0.98), ui::skyBlue);
        QCOMPARE(colourAt("anchor", 0.5, 0.5), ui::black); // the shank
        const QRect mast = part("mast")->geometry(), porthole = part("porthole1")->geometry();
        QCOMPARE(shown(mast.topLeft()), ui::black); // the mast's outline and fill
        QCOMPARE(shown(mast.center()), ui::darkRed);
        QCOMPARE(shown(porthole.center()), ui::blue); // a circle, with the ground in its corner
        QCOMPARE(shown(porthole.topLeft() + QPoint(1, 1)), ui::skyBlue);
        QCOMPARE(find<ui::Shape>(form.get(), "porthole2")->kind(), ui::Shape::Kind::Circle);
    }

    // How far the pointer travels from the place of the last jump before the part jumps again: the
    // same in unscaled pixels where the windows are drawn smaller (as on a netbook's screen), within
    // the two unscaled pixels that rounding to the window's pixels and back may take.
    void largePartsFollowInJumps_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("up");
        // Right and down the pointer crosses the part's width or height less the grip, left and up
        // the grip and one.
        for (double scale : {1.0, 0.82})
            for (const Part &p : partTable)
                if (p.rect.width > Yard::grip.x() && p.rect.height > Yard::grip.y())
                    QTest::newRow(qPrintable(QString("%1 %2 x %3 at %4")
                                                 .arg(p.name)
                                                 .arg(p.rect.width)
                                                 .arg(p.rect.height)
                                                 .arg(scale)))
                        << scale << QString(p.name) << p.rect.width - Yard::grip.x()
                        << p.rect.height - Yard::grip.y() << Yard::grip.x() + 1 << Yard::grip.y() + 1;
    }
    void largePartsFollowInJumps() {
        QFETCH(double, scale);
        QFETCH(QString, name);
        QFETCH(int, right);
        QFETCH(int, down);
        QFETCH(int, left);
        QFETCH(int, up);
        if (scale != 1) {
            form.reset();
            ui::setWindowScale(scale);
            init();
        }
        const int slack = scale == 1 ? 0 : 2;
        const auto near = [slack](QPoint a, QPoint b) { return (a - b).manhattanLength() <= slack; };
        QWidget *p = find(form.get(), name);
        const QPoint start = p->pos();
        support::Pointer pointer(form.get());
        pointer.press(centreOf(p));
        QCOMPARE(p->pos(), start); // until the pointer first reaches uncovered ground
        pointer.moveTo(ground);
        QVERIFY(near(layoutPos(p), ground - QPoint(50, 50)));

        QPoint at = ground;
        for (auto [step, expected] : {std::pair{QPoint(1, 0), right},
                                      {QPoint(0, 1), down},
                                      {QPoint(-1, 0), left},
                                      {QPoint(0, -1), up}}) {
            const QPoint jumpedFrom = p->pos();
            int travelled = 0;
            while (p->pos() == jumpedFrom && travelled < 400) {
                at += step;
                ++travelled;
                pointer.moveTo(at);
            }
            QVERIFY2(qAbs(travelled - expected) <= slack, qPrintable(QString::number(travelled)));
            QVERIFY(near(layoutPos(p), at - QPoint(50, 50)));
        }
        pointer.release(at);
        QVERIFY(near(layoutPos(p), at - QPoint(50, 50)));
    }

    // A part no wider or no higher than the grip never lies under the pointer: the mast, the anchor
    // and the flag.
    void narrowPartsFollowEveryMove_data() {
        QTest::addColumn<QString>("name");
        for (const Part &p : partTable)
            if (p.rect.width <= Yard::grip.x() || p.rect.height <= Yard::grip.y())
                QTest::newRow(p.name) << QString(p.name);
    }
    void narrowPartsFollowEveryMove() {
        QFETCH(QString, name);
        QWidget *p = find(form.get(), name);
        support::Pointer pointer(form.get());
        pointer.press(centreOf(p));
        for (QPoint at : {ground, ground + QPoint(1, 0), ground + QPoint(1, 1), QPoint(700, 500),
                          QPoint(695, 505), QPoint(698, 497)}) {
            pointer.moveTo(at);
            QCOMPARE(p->pos(), at - QPoint(50, 50));
            QCOMPARE(under(at), form->client());
        }
        pointer.release({698, 497});
        QCOMPARE(p->pos(), QPoint(648, 447));
    }

    void aStillPressMovesNothing() {
        for (const Part &p : partTable) {
            drag(p.name, {});
            QCOMPARE(part(p.name)->geometry(), ui::toWindow(p.rect));
        }
        QVERIFY(shownWhereTheYardHasThem());
    }

    void thePartStaysAtTheLastAcceptedPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Ending>("ending");
        QTest::newRow("mast, released") << "mast" << Ending::Release;
        QTest::newRow("mast, Esc") << "mast" << Ending::Escape;
        QTest::newRow("mast, released over the sail") << "mast" << Ending::ReleaseOverAnotherPart;
        QTest::newRow("circle, Esc") << "porthole3" << Ending::Escape;
        QTest::newRow("circle, released over the hull") << "porthole3" << Ending::ReleaseOverAnotherPart;
    }
    void thePartStaysAtTheLastAcceptedPlace() {
        QFETCH(QString, name);
        QFETCH(Ending, ending);
        QWidget *p = find(form.get(), name);
        support::Pointer pointer(form.get());
        pointer.press(centreOf(p));
        pointer.moveTo(ground);
        switch (ending) {
        case Ending::Release:
            pointer.release(ground);
            break;
        case Ending::Escape:
            pointer.escape();
            pointer.moveTo({700, 500}); // the button is still held, the drag is not
            pointer.release({700, 500});
            break;
        case Ending::ReleaseOverAnotherPart: {
            const QPoint over = centreOf(part(name == "porthole3" ? "hull" : "sail"));
            pointer.moveTo(over);
            pointer.release(over);
            break;
        }
        }
        QCOMPARE(p->pos(), ground - QPoint(50, 50));
        QVERIFY(!QApplication::overrideCursor());
    }

    void acrossOtherPartsAndTheButtonThePartWaits() {
        support::Pointer pointer(form.get());
        pointer.press(centreOf(part("anchor")));
        pointer.moveTo({500, 180});
        QCOMPARE(part("anchor")->pos(), QPoint(450, 130));
        for (QPoint at : {centreOf(part("mast")), centreOf(part("porthole2")), QPoint(300, 500),
                          centreOf(form->exitButton)}) {
            pointer.moveTo(at); // the mast, a circle, the hull, the button
            QCOMPARE(part("anchor")->pos(), QPoint(450, 130));
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        }
        pointer.release(centreOf(form->exitButton));
        QCOMPARE(session->quits, 0); // a drag released over the button is no click
    }

    void positionsGoNegativeUnclamped() {
        drag("anchor", {{9, 100}});
        QCOMPARE(part("anchor")->pos(), QPoint(-41, 50)); // wholly outside: out of reach
        QVERIFY(under({0, 80}) != part("anchor"));
        drag("mast", {{41, 160}});
        QCOMPARE(part("mast")->geometry().right(), -1);
        drag("flag", {{700, 9}});
        QCOMPARE(part("flag")->pos(), QPoint(650, -41));
        drag("porthole1", {{30, 20}});
        QCOMPARE(part("porthole1")->pos(), QPoint(-20, -30));
    }

    void theStackingNeverChanges() {
        drag("hull", {ground});          // the hull at 550,250: 550..918 x 250..394
        drag("anchor", {{700, 420}});    // 650..690 x 370..442, over the hull
        drag("mast", {{705, 430}});      // 655..663 x 380..668, over the hull, under the anchor
        drag("porthole1", {{800, 420}}); // 750..806 x 370..426, over the hull
        QCOMPARE(under({660, 390}), part("anchor"));
        QCOMPARE(under({658, 500}), part("mast"));
        QCOMPARE(under({760, 380}), part("porthole1"));
        QCOMPARE(under({600, 300}), part("hull"));
        drag("hull", {{500, 500}}); // dragged again, the hull still lies beneath everything
        QCOMPARE(part("hull")->pos(), QPoint(450, 450));
        QCOMPARE(under({660, 460}), part("mast"));
        QCOMPARE(under({500, 470}), part("hull"));
        drag("flag", {{900, 700}}); // a part put over the button's corner lies beneath it
        QCOMPARE(part("flag")->pos(), QPoint(850, 650));
        QCOMPARE(under({930, 670}), form->exitButton);
    }

    // An arrow carries every part by the same key step, whatever its size, Shift or Ctrl by the
    // large one; and a screen reader is told each thing the keys did, by the part's name.
    void theArrowsCarryEveryPartTheSameStep_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("told"); // on picking up, a step right, a step left, putting down
        QTest::newRow("hull") << "hull"
                              << QStringList{"корпус взят", "корпус: правее", "корпус: левее",
                                             "корпус поставлен"};
        QTest::newRow("sail") << "sail"
                              << QStringList{"парус взят", "парус: правее", "парус: левее",
                                             "парус поставлен"};
        QTest::newRow("emblem") << "emblem"
                                << QStringList{"солнце взято", "солнце: правее", "солнце: левее",
                                               "солнце поставлено"};
        QTest::newRow("porthole1") << "porthole1"
                                   << QStringList{"иллюминатор 1 взят", "иллюминатор 1: правее",
                                                  "иллюминатор 1: левее", "иллюминатор 1 поставлен"};
        QTest::newRow("mast") << "mast"
                              << QStringList{"мачта взята", "мачта: правее", "мачта: левее",
                                             "мачта поставлена"};
        QTest::newRow("anchor") << "anchor"
                                << QStringList{"якорь взят", "якорь: правее", "якорь: левее",
                                               "якорь поставлен"};
        QTest::newRow("flag") << "flag"
                              << QStringList{"флаг взят", "флаг: правее", "флаг: левее", "флаг поставлен"};
    }
    void theArrowsCarryEveryPartTheSameStep() {
        QFETCH(QString, name);
        QFETCH(QStringList, told);
        QWidget *p = find(form.get(), name);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        drag(qPrintable(name), {ground}); // onto open ground, clear of the other parts
        p->setFocus();
        support::Keyboard keys;
        QStringList heard;
        const auto hear = [&] { heard << ui::announcementOf(form.get())->accessibleName(); };
        keys.press(Qt::Key_Space);
        hear();
        QVERIFY(ui::AutoDrag::current() && ui::AutoDrag::current()->carried());
        QCOMPARE(ui::AutoDrag::current()->control(), p);
        const int k = ui::AutoDrag::keyStep, large = ui::AutoDrag::largeKeyStep;
        const QList<std::pair<int, Qt::KeyboardModifiers>> presses = {{Qt::Key_Right, {}},
                                                                      {Qt::Key_Left, {}},
                                                                      {Qt::Key_Down, Qt::ShiftModifier},
                                                                      {Qt::Key_Up, Qt::ControlModifier},
                                                                      {Qt::Key_Down, {}},
                                                                      {Qt::Key_Right, Qt::ShiftModifier}};
        QList<QPoint> went;
        for (const auto &[key, mods] : presses) {
            const QPoint was = layoutPos(p);
            keys.press(key, mods);
            if (heard.size() < 3)
                hear();
            went << layoutPos(p) - was;
        }
        QCOMPARE(went, (QList<QPoint>{{k, 0}, {-k, 0}, {0, large}, {0, -large}, {0, k}, {large, 0}}));
        const QPoint there = p->pos();
        keys.press(Qt::Key_Return);
        hear();
        QVERIFY(!ui::AutoDrag::current());
        QCOMPARE(p->pos(), there);
        QVERIFY(shownWhereTheYardHasThem());
        QCOMPARE(heard, told);
    }

    // However far the keys carry a part, at least half of it stays in the window, and there it says
    // it goes no further; put back, it is where it was picked up.
    void aPartStaysHalfInTheWindow() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        support::Keyboard keys;
        QWidget *hull = part("hull");
        const QPoint start = hull->pos();
        keys.press(Qt::Key_Space);
        const QRect client(QPoint(0, 0), form->client()->size());
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            for (int i = 0; i < 40; ++i)
                keys.press(key, Qt::ShiftModifier);
            const QRect in = client & hull->geometry();
            QVERIFY2(2 * in.width() * in.height() >= hull->width() * hull->height(),
                     qPrintable(QString("%1,%2").arg(hull->x()).arg(hull->y())));
            QCOMPARE(ui::announcementOf(form.get())->accessibleName(), QString("корпус: дальше нельзя"));
        }
        keys.press(Qt::Key_Escape);
        QCOMPARE(hull->pos(), start);
        QVERIFY(shownWhereTheYardHasThem());
        QCOMPARE(ui::announcementOf(form.get())->accessibleName(), QString("корпус положен на место"));
    }

    // The ship put together with the keys alone: for each part the arrows to it, Space, the large
    // steps and then the small ones that carry it to its place in the ship, Space. Every part ends
    // within half a small step of its place.
    void theKeysBuildTheShip() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        support::Keyboard keys;
        QStringList plan;
        const std::pair<const char *, QPoint> ship[] = {
            {"porthole1", {590, 545}}, {"porthole2", {656, 545}}, {"porthole3", {722, 545}},
            {"anchor", {800, 520}},    {"hull", {500, 500}},      {"mast", {620, 272}},
            {"flag", {629, 272}},      {"emblem", {634, 356}},    {"sail", {612, 300}}};
        const int near = ui::AutoDrag::keyStep / 2, far = ui::AutoDrag::largeKeyStep / 2;
        for (const auto &[name, place] : ship) {
            QWidget *p = part(name);
            const int before = keys.count;
            QVERIFY2(keys.walkTo(p), name);
            keys.press(Qt::Key_Space);
            QString arrows;
            for (int i = 0; i < 100; ++i) {
                const QPoint d = place - layoutPos(p);
                if (qAbs(d.x()) <= near && qAbs(d.y()) <= near)
                    break;
                const bool across = qAbs(d.x()) > near;
                const int off = across ? d.x() : d.y();
                const int key =
                    across ? (off > 0 ? Qt::Key_Right : Qt::Key_Left) : (off > 0 ? Qt::Key_Down : Qt::Key_Up);
                const bool large = qAbs(off) > far;
                keys.press(key, large ? Qt::ShiftModifier : Qt::NoModifier);
                const char *letter = key == Qt::Key_Right  ? "R"
                                     : key == Qt::Key_Left ? "L"
                                     : key == Qt::Key_Down ? "D"
                                                           : "U";
                arrows += large ? QString::fromLatin1(letter) : QString::fromLatin1(letter).toLower();
            }
            keys.press(Qt::Key_Space);
            const QPoint d = place - layoutPos(p);
            QVERIFY2(
                qAbs(d.x()) <= near && qAbs(d.y()) <= near,
                qPrintable(
                    QString("%1 %2 at %3,%4").arg(name, arrows).arg(layoutPos(p).x()).arg(layoutPos(p).y())));
            plan << QStringLiteral("%1 %2 at %3,%4 (%5 keys)")
                        .arg(name, arrows)
                        .arg(layoutPos(p).x())
                        .arg(layoutPos(p).y())
                        .arg(keys.count - before);
        }
        qInfo("%s", qPrintable(plan.join("\n")));
        qInfo("the ship: %d keys", keys.count);
    }

    // Picked up by Space, the hull wears the focus mark twice as wide; Escape puts it back where it
    // was, Tab puts it down where it is and goes on; a stray Space and Return at the start end
    // nothing.
    void spaceLiftsAPartAndEscapePutsItBack() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        support::Keyboard keys;
        QCOMPARE(keys.focused(), QString("hull"));
        QWidget *hull = part("hull");
        const QPoint start = hull->pos();
        keys.press(Qt::Key_Space);
        QCOMPARE(ui::AutoDrag::current()->control(), hull);
        const int t = ui::toWindow(ui::markWidth);
        QWidget *mark = ui::focusMarkOf(form.get());
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->width(), hull->width() + 2 * (2 * t - ui::toWindow(ui::markEdge)));
        keys.press(Qt::Key_Right);
        QVERIFY(hull->pos() != start);
        keys.press(Qt::Key_Escape);
        QCOMPARE(hull->pos(), start);
        QCOMPARE(mark->width(), hull->width() + 2 * t);
        keys.press({Qt::Key_Space, Qt::Key_Up, Qt::Key_Tab});
        QCOMPARE(keys.focused(), QString("exitButton"));
        QVERIFY(!ui::AutoDrag::current());
        QCOMPARE(hull->pos(), start - ui::toWindow(QPoint(0, ui::AutoDrag::keyStep)));
        const int quits = session->quits;
        keys.press(Qt::Key_Tab);
        keys.press({Qt::Key_Space, Qt::Key_Return});
        QCOMPARE(session->quits, quits);
        QCOMPARE(hull->pos(), start - ui::toWindow(QPoint(0, ui::AutoDrag::keyStep)));
    }

    // A click on a part picks it up and the next click on the ground puts it there, as a drag
    // released there would; a click on another part puts the first down and picks that one up.
    void aClickAndAClickMoveAPart() {
        click(part("porthole1"));
        QCOMPARE(part("porthole1")->geometry(), ui::toWindow(partTable[5].rect));
        click(form->client(), ui::toWindow(ground));
        QCOMPARE(layoutPos(part("porthole1")), ground - QPoint(50, 50));
        click(part("anchor"));
        click(part("mast"));
        QCOMPARE(part("anchor")->geometry(), ui::toWindow(partTable[8].rect)); // put down where it was
        click(form->client(), ui::toWindow(QPoint(700, 500)));
        QCOMPARE(layoutPos(part("mast")), QPoint(650, 450));
        QVERIFY(!ui::AutoDrag::current());
        QVERIFY(!QApplication::overrideCursor());
    }

    // To a screen reader each part is a button named by what it is, the three portholes by number;
    // its actions pick it up, carry it as the arrows do and put it down.
    void thePartsArePlayedByTheirActions() {
        QStringList names;
        for (const Part &p : partTable) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(part(p.name));
            QCOMPARE(a->role(), QAccessible::Button);
            names << a->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{"корпус", "парус", "мачта", "солнце", "флаг", "иллюминатор 1",
                                     "иллюминатор 3", "иллюминатор 2", "якорь"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
                 QString("Кораблик"));
        QAccessibleActionInterface *mast =
            QAccessible::queryAccessibleInterface(part("mast"))->actionInterface();
        mast->doAction("взять");
        for (int i = 0; i < 3; ++i)
            mast->doAction("передвинуть вправо");
        mast->doAction("поставить");
        const ui::Rect start = partTable[2].rect; // the mast's
        QCOMPARE(layoutPos(part("mast")), QPoint(start.left + 3 * ui::AutoDrag::keyStep, start.top));
        QVERIFY(shownWhereTheYardHasThem());
    }

    void vykhodEndsTheProgram() {
        click(form->exitButton);
        QCOMPARE(session->quits, 1);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(ShipyardTest)
#include "tst_shipyard.moc"
