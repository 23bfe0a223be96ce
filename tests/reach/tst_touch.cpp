// Every program by touch, as on a classroom's whiteboard: a tap of a finger is a click on every kind
// of control that takes clicks (tiles, slots and their pictures, buttons, pictures, menu items, edit
// boxes), and a finger's drag is the automatic drag of letter tiles and ship parts.
#include "Drag.h"
#include "Support.h"
#include "crossword/CrosswordWindow.h"
#include "shipyard/ShipyardWindow.h"
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"
#include "wordmaker/WordmakerWindow.h"
#include "workbook/Workbook.h"

#include <QAction>
#include <QApplication>

using support::centreOf;
using support::find;
using support::Finger;
using support::layoutPos;

class TouchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    template <class Window, class... Args> std::unique_ptr<Window> open(const Args &...args) {
        auto form = std::make_unique<Window>(args...);
        form->showAndActivate();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window does not show");
        QApplication::processEvents(); // the platform's answer to the showing: maximized, where asked
        return form;
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    // Screen 1 solved by taps on the letter tiles and on Готово, then Дальше>> and a jump button.
    void workbookTilesAndFrameButtonsByTaps() {
        workbook::Workbook book;
        ui::Window *one = &book.screen(1);
        one->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(one));
        Finger finger(one);
        for (const char *tile : {"tile4", "tile2", "tile7", "tile6"})
            finger.tap(find(one, tile));
        QCOMPARE(find<QLineEdit>(one, "cell4")->text(), QString("К"));
        finger.tap(find(one, "doneButton"));
        QCOMPARE(book.screen(1).verdict()->caption(), QString("Молодец!"));
        finger.tap(find(one, "nextButton"));
        QVERIFY(!one->isVisible());
        ui::Window *two = &book.screen(2);
        QVERIFY(two->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(two));
        Finger(two).tap(find(two, "jumpButton10"));
        QVERIFY(book.screen(10).isVisible());
        QVERIFY(!two->isVisible());
    }

    // A figure slot by a tap on its picture and on its bevel, the sign button and a category button
    // by taps, and Выход.
    void workbookSlotsSignsAndCategoriesByTaps() {
        workbook::Workbook book;
        auto showScreen = [&](int n) -> ui::Window * {
            for (int k = 1; k <= 10; ++k)
                book.screen(k).hide();
            book.screen(n).showAndActivate();
            if (!QTest::qWaitForWindowExposed(&book.screen(n)))
                qFatal("screen %d does not show", n);
            return &book.screen(n);
        };

        ui::Window *five = showScreen(5);
        Finger onFive(five);
        auto *slot = find<ui::Panel>(five, "slot1");
        onFive.tap(find(five, "slot1Question"));
        QVERIFY(find(five, "slot1Circle")->isVisible());
        onFive.tap(slot, {2, 2}); // the bevel, outside every picture
        QVERIFY(find(five, "slot1Triangle")->isVisible());
        QCOMPARE(slot->accessibleName(), QString("треугольник"));

        ui::Window *seven = showScreen(7);
        auto *sign = find<ui::GlyphButton>(seven, "signButton");
        Finger onSeven(seven);
        onSeven.tap(sign);
        onSeven.tap(sign);
        QCOMPARE(sign->caption(), QString("<"));
        onSeven.tap(find(seven, "doneButton"));
        QCOMPARE(book.screen(7).verdict()->caption(), QString("Молодец!"));

        ui::Window *ten = showScreen(10);
        auto *category = find<ui::GlyphButton>(ten, "categoryButton1");
        Finger onTen(ten);
        onTen.tap(category);
        QCOMPARE(category->caption(), QString("Одежда"));
        onTen.tap(find(ten, "restartButton"));
        QCOMPARE(category->caption(), QString("?"));
        const int quits = session->quits;
        onTen.tap(find(ten, "exitButton"));
        QCOMPARE(session->quits, quits + 1);
    }

    // The menu bar's items, an answer cell and Проверка by taps.
    void crosswordMenuCellsAndCheckByTaps() {
        auto form = open<crossword::CrosswordWindow>();
        Finger finger(form.get());
        ui::MenuBar *bar = form->menu;
        auto tapItem = [&](const char *name) {
            finger.tap(bar, bar->actionGeometry(bar->item(QString::fromLatin1(name))).center());
        };
        tapItem("crossword2Item");
        ui::Panel *two = form->second.panel();
        QVERIFY(two->isVisible());
        ui::LineEdit *cell = form->second.cell(1);
        form->activateWindow();
        finger.tap(cell);
        QCOMPARE(QApplication::focusWidget(), cell);
        finger.tap(form->second.checkButton());
        QCOMPARE(cell->color(), ui::darkMagenta);
        tapItem("clearItem");
        QCOMPARE(cell->color(), ui::boxGround);
        tapItem("crossword1Item");
        QVERIFY(form->first.panel()->isVisible());
        QVERIFY(!two->isVisible());
        const int quits = session->quits;
        tapItem("exitItem");
        QCOMPARE(session->quits, quits + 1);
    }

    // A tap on a tile is a whole drag that leaves it in place; a finger's drag moves it; the three
    // buttons by taps.
    void wordmakerTilesAndButtonsByTouch() {
        auto form = open<wordmaker::WordmakerWindow>();
        Finger finger(form.get());
        ui::Panel *o = form->tiles[3], *t = form->tiles[6];
        const QPoint home = o->pos();
        finger.tap(o);
        QCOMPARE(o->pos(), home);
        finger.press(centreOf(t));
        finger.moveTo({500, 250});
        finger.release({500, 250});
        QCOMPARE(layoutPos(t), QPoint(450, 200));
        QCOMPARE(form->word().letters(), QString("ОТ"));
        finger.tap(form->wordButton); // СЛОВО
        QCOMPARE(form->wordList->lines(), (QStringList{"", "ОТ"}));
        finger.tap(form->newWordButton); // НОВОЕ СЛОВО
        QCOMPARE(form->word().letters(), QString());
        QCOMPARE(t->geometry(), ui::toWindow(wordmaker::tileHome(7)));
        const int quits = session->quits;
        finger.tap(form->exitButton); // ВЫХОД
        QCOMPARE(session->quits, quits + 1);
    }

    // A picture and a shape dragged by a finger, each as far as the pointer's offset puts it; выход
    // by a tap.
    void shipyardPartsByAFingersDrag_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("the flag, a picture") << "flag";
        QTest::newRow("the mast, a shape") << "mast";
        QTest::newRow("the anchor, a picture") << "anchor";
    }
    void shipyardPartsByAFingersDrag() {
        QFETCH(QString, part);
        auto form = open<shipyard::ShipyardWindow>();
        Finger finger(form.get());
        QWidget *p = find(form.get(), part);
        finger.press(centreOf(p));
        finger.moveTo({600, 300});
        QCOMPARE(layoutPos(p), QPoint(550, 250));
        finger.moveTo({700, 350}); // these parts follow the finger smoothly
        QCOMPARE(layoutPos(p), QPoint(650, 300));
        finger.release({700, 350});
        QCOMPARE(layoutPos(p), QPoint(650, 300));
        const int quits = session->quits;
        finger.tap(form->exitButton);
        QCOMPARE(session->quits, quits + 1);
    }

    // An odd picture goes at a tap, a fitting one stays; Выход by a tap.
    void sortingPicturesByTaps_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("odd");
        QTest::addColumn<QString>("fitting");
        QTest::newRow("devices") << "devices"
                                 << "plane"
                                 << "monitor";
        QTest::newRow("journey") << "journey"
                                 << "alarmClock"
                                 << "globe";
    }
    void sortingPicturesByTaps() {
        QFETCH(QString, program);
        QFETCH(QString, odd);
        QFETCH(QString, fitting);
        std::unique_ptr<sorting::ClickToRemove> form;
        if (program == "devices")
            form = open<sorting::ClickToRemove>(devices::screenTable());
        else
            form = open<sorting::ClickToRemove>(journey::screenTable());
        Finger finger(form.get());
        finger.tap(find(form.get(), fitting));
        finger.tap(find(form.get(), odd));
        QVERIFY(find(form.get(), fitting)->isVisible());
        QVERIFY(!find(form.get(), odd)->isVisible());
        const int quits = session->quits;
        finger.tap(form->exitButton);
        QCOMPARE(session->quits, quits + 1);
    }
};

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
