// The crossword with the keyboard alone: the menu bar has the focus at the start, a crossword chosen
// from it takes the focus to its first cell, the arrows go from square to square along the grid,
// Tab keeps its order through the cells to Проверка and on to the menu bar, and a check's result is
// said to a screen reader (a purple cell is described so). Chosen with the mouse, a crossword leaves
// the focus where it was.
#include "Fixture.h"
#include "Keys.h"
#include "ui/access/Announce.h"
#include "ui/access/FocusMark.h"

#include <QAccessible>
#include <QApplication>

using fixture::solution;

class KeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<fixture::Window> w;
    support::Keyboard keys;

    QString said() const {
        QWidget *a = ui::announcementOf(w->form.get());
        return a ? a->accessibleName() : QString();
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        w = std::make_unique<fixture::Window>();
        QVERIFY(QTest::qWaitForWindowActive(w->form.get()));
        keys.count = 0;
    }
    void cleanup() { w.reset(); }

    // Return at the start chooses the first item, "Кроссворд №1"; its first cell has the focus.
    void theMenuBarHasTheFocusAtTheStart() {
        QCOMPARE(keys.focused(), QString("menu"));
        keys.press(Qt::Key_Return);
        QVERIFY(w->panel(1)->isVisible());
        QCOMPARE(keys.focused(), QString("crossword1Cell1"));
        QCOMPARE(session->quits, 0);
    }

    // The arrows keep to the grid's rows and columns: no diagonal step where the grid has no square.
    void theArrowsGoFromSquareToSquare() {
        keys.press(Qt::Key_Return);
        QStringList walk{keys.focused()};
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up,
                      Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                      Qt::Key_Right, Qt::Key_Right}) {
            keys.press(k);
            walk << keys.focused();
        }
        // ОБЪЕКТ along its row to Т, up КЛАВИАТУРА to И, across ЦИКЛ, up К's column over the empty
        // squares to КЛАСС and back; nothing lies right of Л.
        QCOMPARE(walk,
                 (QStringList{"crossword1Cell1", "crossword1Cell2", "crossword1Cell18", "crossword1Cell19",
                              "crossword1Cell22", "crossword1Cell13", "crossword1Cell12", "crossword1Cell11",
                              "crossword1Cell20", "crossword1Cell11", "crossword1Cell17", "crossword1Cell10",
                              "crossword1Cell17", "crossword1Cell21", "crossword1Cell21"}));
        // A cell entered by an arrow has its text selected: typing replaces it.
        fixture::type(QApplication::focusWidget(), "Ж");
        keys.press(Qt::Key_Left);
        keys.press(Qt::Key_Right);
        fixture::type(QApplication::focusWidget(), "л");
        QCOMPARE(w->cell(1, 21)->text(), QString("л"));
    }

    // Crossword 2 by the keys: Shift+Tab from the first cell to the menu bar, the arrows to its
    // second item, Return; then a letter and Tab a cell, and Space on Проверка. The screen reader
    // hears "Все клетки верны"; after a wrong letter, how many are wrong, and the purple cell says so.
    void aCrosswordSolvedAndCheckedByTheKeys() {
        keys.press(Qt::Key_Return);
        keys.press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(keys.focused(), QString("menu"));
        keys.press({Qt::Key_Right, Qt::Key_Return});
        QVERIFY(w->panel(2)->isVisible());
        QCOMPARE(keys.focused(), QString("crossword2Cell1"));
        for (const auto &[n, letter] : solution(2)) {
            fixture::type(QApplication::focusWidget(), letter);
            ++keys.count;
            keys.press(Qt::Key_Tab);
        }
        QCOMPARE(keys.focused(), QString("crossword2Check"));
        keys.press(Qt::Key_Space);
        QCOMPARE(w->purpleCells(), std::vector<fixture::Cell>{});
        QCOMPARE(said(), QString("Все клетки верны"));
        qInfo("crossword 2 solved and checked: %d keys from the start", keys.count + 1);

        keys.press(Qt::Key_Tab); // on to the menu bar, and round to the first cell
        keys.press(Qt::Key_Tab);
        QCOMPARE(keys.focused(), QString("crossword2Cell1"));
        fixture::type(QApplication::focusWidget(), "Ж");
        keys.press({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
        fixture::type(QApplication::focusWidget(), "Щ"); // the fourth cell
        for (int i = 0; i < 20; ++i)
            keys.press(Qt::Key_Tab);
        QCOMPARE(keys.focused(), QString("crossword2Check"));
        keys.press(Qt::Key_Return);
        QCOMPARE(w->purpleCells(), (std::vector<fixture::Cell>{{2, 1}, {2, 4}}));
        QCOMPARE(said(), QString("Неверных клеток: 2"));
        QCOMPARE(w->cell(2, 4)->accessibleDescription(), QString("отмечена фиолетовым"));
        QCOMPARE(w->cell(2, 2)->accessibleDescription(), QString());
        keys.press(Qt::Key_Tab, Qt::ShiftModifier); // back to the menu bar for Очистка
        QCOMPARE(keys.focused(), QString("crossword2Cell23"));
        for (int i = 0; i < 23; ++i)
            keys.press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(keys.focused(), QString("menu"));
        keys.press({Qt::Key_End, Qt::Key_Left, Qt::Key_Space});
        QCOMPARE(w->purpleCells(), std::vector<fixture::Cell>{});
        QCOMPARE(w->cell(2, 4)->accessibleDescription(), QString());
        QCOMPARE(w->cell(2, 4)->text(), QString());
    }

    // Tab brings the focus to the menu bar, lighting its first item; a click in a square takes the
    // focus there, and the item goes out, to the eye and to assistive technology: the child types on.
    void theMenuItemGoesOutWithTheFocus() {
        keys.press(Qt::Key_Return);
        keys.press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(keys.focused(), QString("menu"));
        QAction *first = w->form->menu->actions().front();
        QCOMPARE(w->form->menu->activeAction(), first);
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(w->form->menu)->child(0);
        QVERIFY(item->state().focused);
        fixture::click(w->cell(1, 2));
        QCOMPARE(keys.focused(), QString("crossword1Cell2"));
        QCOMPARE(w->form->menu->activeAction(), nullptr);
        QVERIFY(!item->state().focused);
        keys.press(Qt::Key_Tab, Qt::ShiftModifier); // and back by the keys, lit again
        keys.press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(keys.focused(), QString("menu"));
        QCOMPARE(w->form->menu->activeAction(), first);
    }

    // Chosen with the mouse, a crossword takes no focus to its cells: no caret shows.
    void chosenWithTheMouseTheFocusStays() {
        w->show(1);
        QVERIFY(!ui::keysInUse());
        QCOMPARE(keys.focused(), QString("menu"));
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
