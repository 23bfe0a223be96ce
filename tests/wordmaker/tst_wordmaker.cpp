// The word game: tiles dragged with real mouse and touch events, the word built from finished drags,
// "СЛОВО", "НОВОЕ СЛОВО" and "ВЫХОД"; the same with the keys, and what a screen reader is told.
#include "Drag.h"
#include "Keys.h"
#include "Support.h"
#include "ui/access/Announce.h"
#include "wordmaker/WordmakerWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>

using namespace wordmaker;
using support::centreOf;
using support::click;
using support::find;

namespace {

const QPoint ground{300, 250}; // uncovered ground, between the tile row and the divider bar

enum class Ending { Release, Escape, GrabTaken, WindowDeactivated };

} // namespace

Q_DECLARE_METATYPE(Ending)

class WordmakerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<WordmakerWindow> form;

    ui::Panel *tile(int n) { return form->tiles[n - 1]; }
    QPoint home(int n) { return {tileHome(n).left, tileHome(n).top}; }
    void drag(int n, std::initializer_list<QPoint> path) {
        support::Pointer(form.get()).drag(centreOf(tile(n)), path);
    }
    void still(int n) { drag(n, {}); }
    QWidget *under(QPoint at) {
        QWidget *w = form->client()->childAt(at);
        return w ? w : form->client();
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        form = std::make_unique<WordmakerWindow>();
        form->showAndActivate();
        QApplication::processEvents(); // the platform's answer to the window's showing: maximized
    }
    void cleanup() { form.reset(); }

    void opensMaximizedAndRestoresToItsNormalPlace() {
        QCOMPARE(form->windowTitle(), QString("ПИШИ-ЧИТАЙ"));
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        QVERIFY(form->client()->width() >= largestWindow.width() &&
                form->client()->height() >= largestWindow.height());
        const QPoint normal(normalPlace.left, normalPlace.top);
        const int border = 2 * ui::Window::frameBorder, caption = ui::Window::frameTitleBar;
        const QSize inside(normalPlace.width - border, normalPlace.height - border - caption);
        QCOMPARE(form->normalGeometry().topLeft(), normal);
        QCOMPARE(form->normalGeometry().size(), inside);
        form->showNormal();
        QApplication::processEvents();
        QCOMPARE(form->size(), inside);
        QCOMPARE(form->pos(), normal);
        QCOMPARE(tile(14)->pos(), home(14)); // nothing moves to make room
    }

    void startsWithTheTileRowAnEmptyWordAndOneEmptyLine() {
        QString row;
        for (int n = 1; n <= tileCount; ++n) {
            QCOMPARE(tile(n)->geometry(), ui::toWindow(tileHome(n)));
            if (n > 1) // the tiles stand in a row, a pitch apart
                QCOMPARE(tile(n)->pos() - tile(n - 1)->pos(), QPoint(64, 0));
            QCOMPARE(tile(n)->color(), tileTable[n - 1].color);
            row += tile(n)->caption();
        }
        QCOMPARE(row, QString("АЛГОРИТМИЗАЦИЯ"));
        QCOMPARE(tile(1)->color(), form->color()); // the two А tiles show on the window's own ground
        QVERIFY(!ui::AutoDrag::current());
        QCOMPARE(form->word().letters(), QString());
        QCOMPARE(form->wordLabel->caption(), QString());
        QCOMPARE(under({260, 400}), form->client()); // the empty word takes no room on the ground
        QCOMPARE(form->wordList->lines(), QStringList{""});
        QVERIFY(!form->wordList->isReadOnly());
        QCOMPARE(form->wordList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void theTileFollowsThePointerOverTheGround() {
        support::Pointer pointer(form.get());
        pointer.press(centreOf(tile(5)));
        QCOMPARE(ui::AutoDrag::current()->control(), tile(5));
        QCOMPARE(tile(5)->caption(), QString("Р"));
        QCOMPARE(form->word().letters(), QString()); // the letter comes when the drag ends
        for (QPoint at :
             {QPoint(360, 200), QPoint(361, 201), QPoint(500, 260), QPoint(90, 350), QPoint(52, 60)}) {
            pointer.moveTo(at);
            QCOMPARE(tile(5)->pos(), at - QPoint(50, 50));
            QCOMPARE(under(at), form->client()); // the pointer never lies over the tile it drags
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        }
        pointer.release({52, 60});
        QCOMPARE(form->word().letters(), QString("Р"));
        QCOMPARE(tile(5)->pos(), QPoint(2, 10));
        QVERIFY(!QApplication::overrideCursor());
    }

    void everyFinishedDragAppendsItsLetter_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<QPoint>("placed");
        const QPoint nowhere{-1, -1}; // the tile stays in the row
        const QList<QPoint> toGround{{300, 250}};
        QTest::newRow("still press and release") << 1 << QList<QPoint>{} << Ending::Release << nowhere;
        QTest::newRow("dropped on the ground") << 3 << toGround << Ending::Release << QPoint(250, 200);
        QTest::newRow("released over another tile")
            << 3 << QList<QPoint>{{300, 250}, {484, 160}} << Ending::Release << QPoint(250, 200);
        QTest::newRow("released over a button")
            << 3 << QList<QPoint>{{300, 250}, {161, 404}} << Ending::Release << QPoint(250, 200);
        QTest::newRow("released over the divider bar")
            << 3 << QList<QPoint>{{300, 250}, {500, 300}} << Ending::Release << QPoint(250, 200);
        QTest::newRow("released over the word list")
            << 3 << QList<QPoint>{{300, 250}, {700, 450}} << Ending::Release << QPoint(250, 200);
        QTest::newRow("released over the list's scroll bar")
            << 3 << QList<QPoint>{{300, 250}, {905, 450}} << Ending::Release << QPoint(250, 200);
        QTest::newRow("Esc") << 3 << toGround << Ending::Escape << QPoint(250, 200);
        QTest::newRow("another widget takes the mouse")
            << 3 << toGround << Ending::GrabTaken << QPoint(250, 200);
        QTest::newRow("the window loses the focus")
            << 3 << toGround << Ending::WindowDeactivated << QPoint(250, 200);
        QTest::newRow("near the top-left corner")
            << 14 << QList<QPoint>{{10, 20}} << Ending::Release << QPoint(-40, -30);
        QTest::newRow("wholly outside") << 14 << QList<QPoint>{{1, 1}} << Ending::Release << QPoint(-49, -49);
    }
    void everyFinishedDragAppendsItsLetter() {
        QFETCH(int, n);
        QFETCH(QList<QPoint>, path);
        QFETCH(Ending, ending);
        QFETCH(QPoint, placed);
        if (placed == QPoint(-1, -1))
            placed = home(n);
        support::Pointer pointer(form.get());
        pointer.press(centreOf(tile(n)));
        for (QPoint at : path)
            pointer.moveTo(at);
        const QPoint last = path.isEmpty() ? centreOf(tile(n)) : path.last();
        QWidget other;
        switch (ending) {
        case Ending::Release:
            pointer.release(last);
            break;
        case Ending::Escape:
            pointer.escape();
            break;
        case Ending::GrabTaken:
            other.show();
            other.grabMouse();
            pointer.moveTo({400, 260});
            other.releaseMouse();
            break;
        case Ending::WindowDeactivated:
            other.show();
            other.activateWindow();
            QApplication::processEvents();
            QVERIFY(!form->isActiveWindow());
            break;
        }
        QCOMPARE(form->word().letters(), letterOf(n));
        QCOMPARE(tile(n)->pos(), placed);
        QVERIFY(!QApplication::overrideCursor());

        // The drag is over: the pointer moves the tile no more, a release appends nothing.
        form->activateWindow();
        QApplication::processEvents();
        pointer.moveTo({600, 260});
        if (ending != Ending::Release)
            pointer.release({600, 260});
        QCOMPARE(tile(n)->pos(), placed);
        QCOMPARE(form->word().letters(), letterOf(n));
    }

    void overAnyOtherControlTheDragIsRefused() {
        support::Pointer pointer(form.get());
        pointer.press(centreOf(tile(2)));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor); // over the tile itself
        pointer.moveTo(ground);
        for (QPoint at : {centreOf(tile(9)), centreOf(form->newWordButton), centreOf(form->divider),
                          centreOf(form->wordList)}) {
            pointer.moveTo(at);
            QCOMPARE(tile(2)->pos(), ground - QPoint(50, 50));
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        }
        pointer.moveTo({700, 350}); // back on the ground, between the bar and the list
        QCOMPARE(tile(2)->pos(), QPoint(650, 300));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        pointer.release({700, 350});
    }

    void aDroppedTileKeepsItsPlaceInTheStacking() {
        drag(1, {{186, 210}}); // А half over Л
        QCOMPARE(under({140, 170}), tile(2));
        drag(14, {{186, 210}}); // Я over both
        QCOMPARE(under({140, 170}), tile(14));
    }

    void theWordHasTheLettersOfFinishedDragsInOrder() {
        still(2);
        drag(6, {{200, 250}});
        still(6); // the same tile twice appends twice
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           support::Pointer(form.get()).inWindow(centreOf(tile(5))));
        QCOMPARE(form->word().letters(), QString("ЛИИРР")); // a double click is two drags
        QCOMPARE(tile(5)->pos(), home(5));
    }

    void aTileLaidOutOnTheWindowSpellsNothing() {
        drag(2, {{400, 270}});
        drag(1, {{480, 270}});
        drag(2, {{200, 270}}); // Л moved on: the word is the order of drags, not of places
        click(form->wordButton);
        QCOMPARE(form->wordLabel->caption(), QString("ЛАЛ"));
    }

    void slovoShowsTheWordAndAddsItAsALine() {
        click(form->wordButton); // with an empty word
        QCOMPARE(form->wordLabel->caption(), QString());
        QCOMPARE(form->wordList->lines(), (QStringList{"", ""}));
        for (int n : {2, 1, 12})
            still(n);
        click(form->wordButton);
        click(form->wordButton);
        QCOMPARE(form->wordLabel->caption(), QString("ЛАЦ"));
        still(14);
        click(form->wordButton);
        QCOMPARE(form->wordLabel->caption(), QString("ЛАЦЯ"));
        QCOMPARE(form->wordList->lines(), (QStringList{"", "", "ЛАЦ", "ЛАЦ", "ЛАЦЯ"}));
        QCOMPARE(form->word().letters(), QString("ЛАЦЯ"));
    }

    void aLongWordRunsBeneathTheButtonAndTheList() {
        for (int i = 0; i < 40; ++i)
            still(1 + i % tileCount);
        click(form->wordButton);
        QCOMPARE(form->wordLabel->caption().size(), 40);
        QVERIFY(form->wordLabel->geometry().right() > 914); // past the word list's right edge
        QCOMPARE(under({460, 400}), form->newWordButton);
        QCOMPARE(under({700, 400}), form->wordList->viewport());
        QCOMPARE(form->wordList->line(1).size(), 40); // wrapped in the list, one line all the same

        // Over the label the drag is refused: the tile waits at its last place.
        support::Pointer pointer(form.get());
        pointer.press(centreOf(tile(7)));
        pointer.moveThrough({{300, 350}, {300, 405}});
        QCOMPARE(under({300, 405}), form->wordLabel);
        QCOMPARE(tile(7)->pos(), QPoint(250, 300));
        pointer.release({300, 405});
    }

    void novoeSlovoStartsAgainAndKeepsTheList() {
        drag(4, {{300, 250}});
        drag(11, {{10, 10}});
        click(form->wordButton);
        click(form->newWordButton);
        QCOMPARE(form->wordLabel->caption(), QString());
        QCOMPARE(form->word().letters(), QString());
        for (int n = 1; n <= tileCount; ++n)
            QCOMPARE(tile(n)->pos(), home(n));
        QCOMPARE(form->wordList->lines(), (QStringList{"", "ОА"}));
        still(7);
        click(form->wordButton);
        QCOMPARE(form->wordList->lines(), (QStringList{"", "ОА", "Т"}));
    }

    // The ground moves the control the drag layer says is dragged, and only a tile.
    void theGroundMovesOnlyADraggedTile() {
        const QPoint client = form->client()->pos(), button = form->wordButton->pos();
        QVERIFY(form->onGroundDragOver(form->client(), {300, 250}, ui::DragState::Enter));
        QVERIFY(form->onGroundDragOver(form->wordButton, {300, 250}, ui::DragState::Move));
        QCOMPARE(form->client()->pos(), client);
        QCOMPARE(form->wordButton->pos(), button);
        for (int n = 1; n <= tileCount; ++n)
            QCOMPARE(tile(n)->pos(), home(n));
    }

    void aTileNeverClicksThroughToTheWindow() {
        int clicks = 0;
        tile(3)->onClick = [&clicks] { ++clicks; };
        still(3);
        QCOMPARE(clicks, 0);
        QCOMPARE(form->word().letters(), QString("Г"));
    }

    void aFingerDragsATile() {
        support::Finger finger(form.get());
        finger.press(centreOf(tile(8)));
        finger.moveTo({400, 240});
        finger.moveTo({420, 250});
        QCOMPARE(tile(8)->pos(), QPoint(370, 200));
        finger.release({420, 250});
        QCOMPARE(form->word().letters(), QString("М"));
        QCOMPARE(tile(8)->pos(), QPoint(370, 200));
    }

    // Tab runs from the tiles (one stop) to "СЛОВО", "НОВОЕ СЛОВО", the word list, where the child
    // may type, and "ВЫХОД", and round again.
    void theChildCanTypeIntoTheListAndTabWalksTheButtons() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), tile(1));
        for (QWidget *next :
             std::initializer_list<QWidget *>{form->wordButton, form->newWordButton, form->wordList}) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        for (QString letter : {"к", "о", "т"})
            QTest::sendKeyEvent(QTest::Click, form->wordList, Qt::Key_unknown, letter, {});
        QCOMPARE(form->wordList->lines(), QStringList{"кот"});
        for (QWidget *next : std::initializer_list<QWidget *>{form->exitButton, tile(1)}) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // A word by the keys alone: the arrows along the row, Space on each letter as a drag that ends
    // in the word's row below the tiles, a tile's pitch after the last (the letter added and said),
    // Tab to "СЛОВО", which shows the word, lists it and says it; "НОВОЕ СЛОВО" by Return puts the
    // tiles back.
    void theKeysMakeAWord() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(ui::announcementOf(form.get())); // once the window has the focus
        QCOMPARE(ui::announcementOf(form.get())->accessibleName(), QString("Составь слово из букв"));
        support::Keyboard keys;
        QStringList told;
        for (int n : {8, 6, 5}) { // М И Р
            QVERIFY(keys.walkTo(tile(n)));
            keys.press(Qt::Key_Space);
            told << ui::announcementOf(form.get())->accessibleName();
        }
        QCOMPARE(form->word().letters(), QString("МИР"));
        QCOMPARE(told,
                 (QStringList{"буква М — в слове: М", "буква И — в слове: МИ", "буква Р — в слове: МИР"}));
        for (int n = 1; n <= tileCount; ++n) {
            const QPoint word[] = {{tileHome(1).left, wordRowTop}, // М, И, Р
                                   {tileHome(2).left, wordRowTop},
                                   {tileHome(3).left, wordRowTop}};
            QCOMPARE(tile(n)->pos(), n == 8 ? word[0] : n == 6 ? word[1] : n == 5 ? word[2] : home(n));
        }
        keys.press({Qt::Key_Tab, Qt::Key_Space});
        QCOMPARE(form->wordLabel->caption(), QString("МИР"));
        QCOMPARE(form->wordList->lines(), (QStringList{"", "МИР"}));
        QCOMPARE(ui::announcementOf(form.get())->accessibleName(), QString("МИР"));
        qInfo("МИР shown: %d keys", keys.count);
        keys.press({Qt::Key_Tab, Qt::Key_Return});
        QCOMPARE(form->word().letters(), QString());
        QCOMPARE(form->wordLabel->caption(), QString());
        for (int n = 1; n <= tileCount; ++n)
            QCOMPARE(tile(n)->pos(), home(n));
        QCOMPARE(session->quits, 0);
    }

    // Space and Return on a tile do what a drag to the word does, once for a key held down; a stray
    // one at the start only begins a word.
    void spaceOnATileIsAClickOnIt() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const int quits = session->quits;
        support::Keyboard keys;
        keys.press({Qt::Key_Space, Qt::Key_Return});
        for (bool repeat : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
            QApplication::sendEvent(tile(1), &press);
        }
        QCOMPARE(form->word().letters(), QString("ААА"));
        QCOMPARE(tile(1)->pos(), QPoint(tileHome(3).left, wordRowTop)); // the third letter's place
        QCOMPARE(session->quits, quits);
        QVERIFY(form->isVisible());
    }

    // To a screen reader each tile is a button named by its letter and its place in the row, and
    // pressing it adds the letter.
    void tilesAreButtonsThatAddTheirLetter() {
        QStringList names;
        for (int n = 1; n <= tileCount; ++n) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(tile(n));
            QCOMPARE(a->role(), QAccessible::Button);
            names << a->text(QAccessible::Name);
        }
        QCOMPARE(names.first(), QString("А, плитка 1"));
        QCOMPARE(names[10], QString("А, плитка 11"));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), tileCount);
        for (int n : {3, 4, 5, 1})
            QAccessible::queryAccessibleInterface(tile(n))->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        QCOMPARE(form->word().letters(), QString("ГОРА"));
    }

    void vykhodEndsTheProgram() {
        const int before = session->quits;
        click(form->exitButton);
        QCOMPARE(session->quits, before + 1);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(WordmakerTest)
#include "tst_wordmaker.moc"
