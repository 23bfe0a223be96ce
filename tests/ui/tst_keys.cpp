// Play without a mouse, as the layer gives it to every program: Space and Return click, a group of
// like controls takes the arrow keys and is one stop of Tab (or runs through with it), the focus
// mark shows once a key is used and goes at the next click, a window's announcement is a
// notification that comes into view, and the menu bar is played with the arrows and Space.
#include "Support.h"
#include "ui/access/Announce.h"
#include "ui/access/FocusMark.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/MenuBar.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Window.h"
#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>

#include <cmath>

using support::find;

namespace {

QString focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void key(int k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<ui::Window> form;

    // A 3 x 3 grid of tiles 40 apart, named tile1 ... tile9 row by row, and two buttons.
    std::vector<QWidget *> grid() {
        std::vector<QWidget *> tiles;
        for (int i = 0; i < 9; ++i) {
            auto *tile = new ui::Panel(form->client(), QStringLiteral("tile%1").arg(i + 1),
                                       {20 + 40 * (i % 3), 20 + 40 * (i / 3), 41, 41});
            tile->show();
            tiles.push_back(tile);
        }
        return tiles;
    }
    ui::GlyphButton *button(const QString &name, int left) {
        auto *b = new ui::GlyphButton(form->client(), name, {left, 200, 60, 30}, {}, name);
        b->show();
        return b;
    }
    // Shows the window, and clicks its bottom right corner: every test starts as a mouse's play.
    void show() {
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(form->client(), Qt::LeftButton, {}, form->client()->rect().bottomRight());
        QVERIFY(!ui::keysInUse());
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        form = std::make_unique<ui::Window>("window");
        form->setFixedClientSize(300, 260);
    }
    void cleanup() { form.reset(); }

    // Space and Return are a click on a tile or a button with the focus; a key held down clicks
    // once; a control without a click handler lets the key go on.
    void spaceAndReturnClick() {
        std::vector<QWidget *> tiles = grid();
        int clicks = 0;
        static_cast<ui::Panel *>(tiles[0])->onClick = [&] { ++clicks; };
        ui::GlyphButton *b = button("Done", 20);
        int pressed = 0;
        b->onClick = [&] { ++pressed; };
        ui::KeyGroup group(tiles);
        form->setFirstFocus(tiles[0]);
        show();
        QCOMPARE(focused(), QString("tile1"));
        for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            key(k);
        for (bool repeat : {false, true, true}) { // held down: the repeats do nothing
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
            QApplication::sendEvent(tiles[0], &press);
        }
        QCOMPARE(clicks, 4);
        b->setFocus();
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        QCOMPARE(pressed, 2);
    }

    // The arrows go to the neighbour in the grid; at the edge they do nothing; Home and End go to
    // the first and the last tile; a hidden tile is passed over.
    void arrowsWalkTheGrid() {
        std::vector<QWidget *> tiles = grid();
        ui::KeyGroup group(tiles);
        form->setFirstFocus(tiles[4]);
        show();
        QStringList walk{focused()};
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up,
                      Qt::Key_Home, Qt::Key_Up, Qt::Key_Left, Qt::Key_End}) {
            key(k);
            walk << focused();
        }
        QCOMPARE(walk, (QStringList{"tile5", "tile6", "tile6", "tile9", "tile9", "tile8", "tile5", "tile1",
                                    "tile1", "tile1", "tile9"}));
        tiles[7]->hide(); // tile8: from tile9 the next one left is tile7
        key(Qt::Key_Left);
        QCOMPARE(focused(), QString("tile7"));
    }

    // Out of line: the nearest control within an eighth of a turn of the way, unless the group keeps
    // to its lines (a crossword's squares).
    void outOfLineTheNearestWithinAnEighthOfATurn_data() {
        QTest::addColumn<bool>("inLineOnly");
        QTest::newRow("nearest") << false;
        QTest::newRow("in line only") << true;
    }
    void outOfLineTheNearestWithinAnEighthOfATurn() {
        QFETCH(bool, inLineOnly);
        auto place = [this](const char *name, ui::Rect r) {
            auto *p = new ui::Panel(form->client(), name, r);
            p->show();
            return static_cast<QWidget *>(p);
        };
        show();
        QWidget *a = place("a", {10, 100, 40, 40});
        QWidget *up = place("up", {80, 40, 40, 40});       // right 70, up 60: within the eighth
        QWidget *steep = place("steep", {60, 10, 40, 40}); // right 50, up 90: beyond it
        ui::KeyGroup group({a, up, steep}, ui::KeyGroup::Tab::Once,
                           inLineOnly ? ui::KeyGroup::Arrows::InLine : ui::KeyGroup::Arrows::Nearest);
        QCOMPARE(group.neighbour(a, ui::Direction::Right), inLineOnly ? nullptr : up);
        QCOMPARE(group.neighbour(a, ui::Direction::Up), inLineOnly ? nullptr : steep);
        QCOMPARE(group.neighbour(a, ui::Direction::Left), nullptr);
    }

    // Tab takes a group as one stop and enters it where the focus last was in it; a group that Tab
    // runs through is a stop at each control. Shift+Tab goes back the same way.
    void tabTakesAGroupOnceOrRunsThrough_data() {
        QTest::addColumn<bool>("through");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("visited");
        QTest::addColumn<QString>("back"); // where Shift+Tab goes from the last
        QTest::newRow("once") << false
                              << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Tab}
                              << QStringList{"tile1", "Done", "Exit", "tile1", "tile2", "Done"} << "tile2";
        QTest::newRow("through") << true << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}
                                 << QStringList{"tile1", "tile2", "tile3", "Done", "Exit"} << "Done";
    }
    void tabTakesAGroupOnceOrRunsThrough() {
        QFETCH(bool, through);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, visited);
        QFETCH(QString, back);
        std::vector<QWidget *> tiles = grid();
        for (size_t i = 3; i < 9; ++i)
            tiles[i]->hide();
        tiles.resize(3);
        ui::KeyGroup group(tiles, through ? ui::KeyGroup::Tab::Through : ui::KeyGroup::Tab::Once);
        ui::GlyphButton *done = button("Done", 20), *exit = button("Exit", 120);
        std::vector<QWidget *> tabOrder = tiles;
        tabOrder.insert(tabOrder.end(), {done, exit});
        ui::setTabOrder(tabOrder);
        form->setFirstFocus(tiles[0]);
        show();
        QStringList went{focused()};
        for (int k : keys) {
            key(k);
            went << focused();
        }
        QCOMPARE(went, visited);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), back);
    }

    // A focused control that goes (a picture taken away by Space) hands the focus on to the next
    // shown one of its group, not along the Tab order to Exit.
    void aHiddenControlHandsTheFocusOnInItsGroup() {
        std::vector<QWidget *> tiles = grid();
        for (QWidget *t : tiles)
            static_cast<ui::Panel *>(t)->onClick = [t] { t->hide(); };
        ui::KeyGroup group(tiles);
        ui::GlyphButton *exit = button("Exit", 20);
        std::vector<QWidget *> tabOrder = tiles;
        tabOrder.push_back(exit);
        ui::setTabOrder(tabOrder);
        form->setFirstFocus(tiles[8]);
        show();
        QStringList gone;
        for (int i = 0; i < 8; ++i) {
            gone << focused();
            key(Qt::Key_Space);
        }
        QCOMPARE(gone, (QStringList{"tile9", "tile1", "tile2", "tile3", "tile4", "tile5", "tile6", "tile7"}));
        QCOMPARE(focused(), QString("tile8"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QString("Exit"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QString("tile8")); // the group's stop is the one left
    }

    // The mark: none in a mouse's play; once a key of play is used, a ring of markWidth unscaled pixels
    // around the focused control in the mark's colours, over what lies beneath, or, on a side where
    // a neighbour or the window's edge leaves no room, just inside the control's edge; it follows the
    // focus and the control, lets the pointer through, is no part of what assistive technology sees,
    // and goes at the next press of the mouse.
    void theMarkShowsOnceAKeyIsUsed() {
        std::vector<QWidget *> tiles = grid();
        ui::KeyGroup group(tiles);
        form->setFirstFocus(tiles[0]);
        show();
        QWidget *mark = ui::focusMarkOf(form.get());
        QVERIFY(!mark || !mark->isVisible());
        QVERIFY(!ui::keysInUse());
        key(Qt::Key_Right);
        QVERIFY(ui::keysInUse());
        mark = ui::focusMarkOf(form.get());
        QVERIFY(mark && mark->isVisible());
        const int t = ui::toWindow(ui::markWidth);
        auto around = [&](QWidget *w) {
            return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()).adjusted(-t, -t, t, t) & form->rect();
        };
        // the top row's middle tile: above it outside, at its sides and below inside, on its own face
        const QRect middle(tiles[1]->mapTo(form.get(), QPoint(0, 0)), tiles[1]->size());
        QCOMPARE(mark->geometry(), middle.adjusted(0, -t, 0, 0));
        const QImage shot = form->grab().toImage();
        const QPoint corner = mark->geometry().topLeft();
        const int edge = ui::toWindow(ui::markEdge);
        QCOMPARE(shot.pixelColor(corner + QPoint(t / 2, t / 2)), ui::markColour);
        QCOMPARE(shot.pixelColor(corner), ui::black);
        QCOMPARE(shot.pixelColor(corner + QPoint(t - edge, t - edge)), ui::black);
        QCOMPARE(shot.pixelColor(mark->geometry().center()), ui::buttonFace); // the tile shows inside
        QCOMPARE(form->childAt(corner + QPoint(t / 2, t + 10)), tiles[1]);    // the pointer goes through
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
        for (int i = 0; i < window->childCount(); ++i)
            QVERIFY(window->child(i)->object() != mark);

        ui::moveControl(tiles[1], 200, 150); // the mark follows its control, round it where it has room
        QCOMPARE(mark->geometry(), around(tiles[1]));
        tiles[0]->setFocus(); // and the focus; at the window's corner it lies inside the tile's edges there
        ui::moveControl(tiles[0], 0, 0);
        QCOMPARE(mark->geometry(), QRect(QPoint(0, 0), tiles[0]->size() + QSize(t, t)));
        support::click(form.get(), {280, 240});
        QVERIFY(!ui::keysInUse());
        QVERIFY(!mark->isVisible());
    }

    // Wherever a control lies, the mark shows its four sides whole inside the window and covers no
    // other control: at the window's corners and edges, beside a label, in a grid of tiles, on a
    // page that holds the control (which it may cover), and at a window scale of 2.19.
    void theMarkKeepsClearOfEdgesAndNeighbours_data() {
        QTest::addColumn<QRect>("control");
        QTest::addColumn<QRect>("beside"); // another control, or none
        QTest::addColumn<bool>("onAPage");
        QTest::newRow("top left corner") << QRect(0, 0, 25, 25) << QRect() << false;
        QTest::newRow("bottom right corner") << QRect(240, 226, 60, 34) << QRect() << false;
        QTest::newRow("at the bottom edge") << QRect(120, 230, 65, 30) << QRect() << false;
        QTest::newRow("a label just left of it") << QRect(30, 100, 41, 41) << QRect(12, 108, 14, 24) << false;
        QTest::newRow("a tile touching it") << QRect(30, 100, 41, 41) << QRect(70, 100, 41, 41) << false;
        QTest::newRow("on a page") << QRect(100, 100, 41, 41) << QRect(90, 90, 120, 120) << true;
    }
    void theMarkKeepsClearOfEdgesAndNeighbours() {
        QFETCH(QRect, control);
        QFETCH(QRect, beside);
        QFETCH(bool, onAPage);
        for (double scale : {1.0, 2.19}) {
            ui::setWindowScale(scale);
            form = std::make_unique<ui::Window>("window");
            form->setFixedClientSize(300, 260);
            auto *tile = new ui::Panel(form->client(), "Tile",
                                       {control.x(), control.y(), control.width(), control.height()});
            tile->setFocusPolicy(Qt::StrongFocus);
            QWidget *other = nullptr;
            if (!beside.isNull())
                other = new ui::Panel(form->client(), "Other",
                                      {beside.x(), beside.y(), beside.width(), beside.height()});
            if (onAPage)
                other->lower();
            ui::GlyphButton *exit = button("Exit", 150);
            ui::moveControl(exit, 150, 40);
            ui::setTabOrder({tile, exit});
            form->setFirstFocus(exit);
            show();
            key(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(focused(), QString("Tile"));
            QWidget *mark = ui::focusMarkOf(form.get());
            QVERIFY(mark && mark->isVisible());
            const int t = ui::toWindow(ui::markWidth);
            const QRect ring = mark->geometry(), at = tile->geometry();
            const QString where = QStringLiteral("at %1: ring %2,%3 %4x%5 around %6,%7 %8x%9")
                                      .arg(scale)
                                      .arg(ring.x())
                                      .arg(ring.y())
                                      .arg(ring.width())
                                      .arg(ring.height())
                                      .arg(at.x())
                                      .arg(at.y())
                                      .arg(at.width())
                                      .arg(at.height());
            QVERIFY2(form->rect().contains(ring), qPrintable(where + " leaves the window"));
            QVERIFY2(ring.width() > 2 * t && ring.height() > 2 * t, qPrintable(where + " has no inside"));
            // each side lies on the control's edge or just outside it
            QVERIFY2(ring.contains(at) || at.contains(ring.adjusted(t, t, -t, -t)), qPrintable(where));
            QVERIFY2(ring.adjusted(t, t, -t, -t).intersects(at), qPrintable(where));
            QVERIFY2(at.adjusted(-t, -t, t, t).contains(ring), qPrintable(where));
            if (other && !onAPage) // where the two overlap, the control lies above its neighbour
                QVERIFY2(!(QRegion(ring) - QRegion(at)).intersects(other->geometry()),
                         qPrintable(where + " covers its neighbour"));
            if (onAPage)
                QCOMPARE(ring, at.adjusted(-t, -t, t, t)); // a page is the ground the mark lies on
            QVERIFY2(!ring.intersects(exit->geometry()), qPrintable(where + " covers Exit"));
        }
        ui::setWindowScale(1);
        form = std::make_unique<ui::Window>("window");
    }

    // A menu bar grows with the window scale as its letters do: the room between its items' letters and
    // the bar's height are the factor times what they are at scale 1 (at --large the gaps were the
    // same 17 pixels at every factor).
    void theMenuBarGrowsWithTheLayout() {
        struct Measure {
            int gap, height;
        };
        const auto measure = [&](double scale) {
            ui::setWindowScale(scale);
            form = std::make_unique<ui::Window>("window");
            form->setFixedClientSize(300, 260);
            auto *menu = new ui::MenuBar(form.get(), "menuBar");
            QAction *one = menu->addItem("one", "Кроссворд №1", {});
            QAction *two = menu->addItem("two", "Очистка", {});
            form->showAndActivate();
            const QFontMetrics letters(menu->font());
            const QRect a = menu->actionGeometry(one), b = menu->actionGeometry(two);
            const int gap = (b.center().x() - letters.horizontalAdvance(two->text()) / 2) -
                            (a.center().x() + letters.horizontalAdvance(one->text()) / 2);
            return Measure{gap, menu->height() - letters.height()};
        };
        const Measure one = measure(1), grown = measure(2.24);
        ui::setWindowScale(1);
        form = std::make_unique<ui::Window>("window");
        QVERIFY2(std::abs(grown.gap - 2.24 * one.gap) <= 3,
                 qPrintable(QString("gap %1 at 1, %2 at 2.24").arg(one.gap).arg(grown.gap)));
        QVERIFY2(std::abs(grown.height - 2.24 * one.height) <= 3,
                 qPrintable(QString("room %1 at 1, %2 at 2.24").arg(one.height).arg(grown.height)));
    }

    // The mark stands out on every ground: its orange core or its black edges contrast with any
    // colour by 3 to 1 at the least (the measure of the Web's guidelines for what must be seen),
    // the grounds and tiles of the programs among them, and the core with the edges.
    void theMarkStandsOutOnEveryGround() {
        auto luminance = [](QColor c) {
            auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        auto contrast = [&](QColor a, QColor b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        QCOMPARE(contrast(ui::markColour, ui::black) >= 3, true);
        std::vector<QColor> grounds = {
            ui::buttonFace,  ui::green, ui::paleYellow, ui::skyBlue,  ui::paleBlue, ui::darkRed,
            ui::darkMagenta, ui::white, ui::darkGreen,  ui::cyan,     ui::magenta,  ui::yellow,
            ui::red,         ui::blue,  ui::darkBlue,   ui::darkCyan, ui::darkGray, ui::menuBarGround};
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 15)
                    grounds.emplace_back(r, g, b);
        for (QColor ground : grounds)
            QVERIFY2(std::max(contrast(ui::markColour, ground), contrast(ui::black, ground)) >= 3,
                     qPrintable(ground.name()));
    }

    // An announcement is the window's notification, named by the text, coming into view afresh each
    // time (which a screen reader speaks), also for the same text again; it takes no focus and lets
    // the pointer through.
    void anAnnouncementIsANotificationThatComesIntoView() {
        show();
        ui::announce(form.get(), "Неверно!");
        QWidget *a = ui::announcementOf(form.get());
        QVERIFY(a && a->isVisible());
        struct Shows : QObject {
            QStringList named;
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::Show)
                    named << static_cast<QWidget *>(o)->accessibleName();
                return false;
            }
        } shows;
        a->installEventFilter(&shows);
        ui::announce(form.get(), "Неверно!");
        ui::announce(form.get(), "Молодец!");
        QCOMPARE(shows.named, (QStringList{"Неверно!", "Молодец!"}));
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(a);
        QCOMPARE(i->role(), QAccessible::Notification);
        QCOMPARE(i->text(QAccessible::Name), QString("Молодец!"));
        QCOMPARE(a->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form->childAt(QPoint(0, 0)), form->client());
        QVERIFY(!form->rect().intersects(a->geometry())); // over nothing it would draw again
    }

    // The menu bar has the focus from the start and shows nothing chosen; the arrows choose, round
    // the bar, and Space or Return acts on the chosen item, or on the first before any is chosen;
    // Tab goes on out of it.
    void theMenuBarIsPlayedWithArrowsAndSpace() {
        auto *menu = new ui::MenuBar(form.get(), "menuBar");
        QStringList acted;
        for (const char *item : {"one", "two", "three"})
            menu->addItem(item, item, [&acted, item] { acted << item; });
        form->setFirstFocus(menu);
        show();
        QCOMPARE(focused(), QString("menuBar"));
        QVERIFY(!menu->activeAction());
        key(Qt::Key_Return);
        QCOMPARE(acted, QStringList{"one"});
        key(Qt::Key_Left); // round to the last
        key(Qt::Key_Space);
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QCOMPARE(acted, (QStringList{"one", "three", "two"}));
        QWidget *mark = ui::focusMarkOf(form.get());
        QVERIFY(mark && mark->isVisible());
        const int t = ui::toWindow(ui::markWidth);
        // inside the item at the window's top edge, below it outside, clear of the other items
        const QRect item = menu->actionGeometry(menu->activeAction());
        QCOMPARE(mark->geometry().top(), item.top());
        QCOMPARE(mark->geometry().bottom(), item.bottom() + t);
        for (QAction *other : menu->actions())
            if (other != menu->activeAction())
                QVERIFY(!mark->geometry().intersects(menu->actionGeometry(other)));
        ui::GlyphButton *b = button("Done", 20);
        ui::setTabOrder({menu, b});
        key(Qt::Key_Tab); // on out of the bar, and back in at its first item
        QCOMPARE(focused(), QString("Done"));
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("menuBar"));
        QCOMPARE(menu->activeAction()->objectName(), QString("one"));
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
