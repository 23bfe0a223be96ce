// The window as the child meets it: the menu bar and what its items do, both crosswords' squares,
// tiles and colours, Tab through the cells, typing, tooltips and the cells' accessible names.
#include "Fixture.h"
#include "ui/controls/Label.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

using fixture::cellsOf;
using fixture::solution;
using support::find;

namespace {
// Draws the control into an image of its own and counts the pixels of exactly this colour. The
// blended pixels at a letter's smoothed edges do not match, so callers ask only for more than 10,
// not for an exact number.
int countPixels(QWidget *control, QColor colour) {
    const QImage image = control->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}
} // namespace

// The session lasts for the whole run, while init() and cleanup() make and drop a window around
// each test and each data row, so text typed in one row is not in the next row's cells.
class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    // Declared after session, so it would also be destroyed before it if both were still held when
    // the test object goes.
    std::unique_ptr<fixture::Window> w;

    // An empty name stands for no focus at all, so a lost focus shows as a failed comparison
    // instead of a null dereference.
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    // Runs after the last cleanup(), so the last window is already gone when the session ends.
    void cleanupTestCase() { session.reset(); }
    void init() { w = std::make_unique<fixture::Window>(); }
    void cleanup() { w.reset(); }

    void opensWithItsMenuBarAndNoCrossword() {
        crossword::CrosswordWindow &form = *w->form;
        QCOMPARE(form.windowTitle(), QString("Разгадай кроссворд"));
        QCOMPARE(form.pos(), crossword::windowPlace);
        QCOMPARE(form.size(), crossword::largestWindow); // the outer size less the frame
        QCOMPARE(form.color(), ui::buttonFace);
        ui::MenuBar *bar = form.menu;
        QStringList captions;
        for (QAction *a : bar->actions()) {
            captions << a->text();
            // No item opens a submenu: the four are plain actions on the bar itself.
            QVERIFY(!a->menu());
        }
        QCOMPARE(captions, (QStringList{"Кроссворд №1", "Кроссворд №2", "Очистка", "Выход"}));
        QCOMPARE(bar->geometry(), QRect(0, 0, form.width(), bar->height()));
        // The geometry checks around this one take the bar's own height as given and would hold
        // for a bar of height 0; this line rules that out.
        QVERIFY(bar->height() > 10);
        // The client area takes what the bar leaves: it starts at the bar's lower edge and is
        // shorter than the form by the bar's height.
        QCOMPARE(form.client()->geometry(),
                 QRect(0, bar->height(), form.width(), form.height() - bar->height()));
        // Both panels have their final geometry before either is chosen, so the check needs no
        // crossword on show.
        for (int crossword : {1, 2}) // room for either crossword
            QVERIFY(form.client()->rect().contains(w->panel(crossword)->geometry()));
        QVERIFY(!w->panel(1)->isVisible());
        QVERIFY(!w->panel(2)->isVisible());
    }

    void theMenuShowsOneCrosswordAtATime() {
        w->show(2);
        QVERIFY(w->panel(2)->isVisible());
        QVERIFY(!w->panel(1)->isVisible());
        w->show(1);
        QVERIFY(w->panel(1)->isVisible());
        QVERIFY(!w->panel(2)->isVisible());
        // Choosing the crossword already on show must leave it there: the item shows, it does not
        // toggle.
        w->show(1);
        QVERIFY(w->panel(1)->isVisible());
        for (int crossword : {1, 2})
            QCOMPARE(w->panel(crossword)->geometry(), ui::toWindow(fixture::table(crossword).rect));
    }

    void exitClosesTheWindowAndEndsTheProgram() {
        // The session is shared by the tests, so its count may not be 0 here; only the difference
        // counts, and it must be exactly one.
        const int before = session->quits;
        w->menu("exitItem");
        QCOMPARE(session->quits, before + 1);
        QVERIFY(!w->form->isVisible());
    }

    // Each word's tile and cells where its crossword's puzzle puts them, in the crossword's panel:
    // the k-th cell one square further from the tile than the one before, right (across) or down.
    void eachWordRunsFromItsTile_data() {
        QTest::addColumn<int>("crossword");
        QTest::newRow("crossword 1") << 1;
        QTest::newRow("crossword 2") << 2;
    }
    void eachWordRunsFromItsTile() {
        QFETCH(int, crossword);
        const crossword::Puzzle &puzzle = w->of(crossword).puzzle();
        const int square = crossword::Crossword::square, pitch = crossword::Puzzle::pitch;
        // The pitch is the distance from one square's corner to the next. With a square of 30,
        // say, it would be 29: the first square covers pixels 0 to 29 and the next starts at 29.
        QCOMPARE(pitch, square - 1); // a word's neighbouring squares share their edge's pixel
        QCOMPARE(puzzle.words().size(), 4u);
        for (const crossword::Word &word : puzzle.words()) {
            auto *tile = find<ui::Panel>(w->panel(crossword),
                                         QStringLiteral("crossword%1Tile%2").arg(crossword).arg(word.number));
            QCOMPARE(tile->geometry(), QRect(word.tile, QSize(square, square)));
            QCOMPARE(tile->caption(), QString::number(word.number));
            // Keeps the tile out of the Tab order, which goes through the cells only.
            QCOMPARE(tile->focusPolicy(), Qt::NoFocus);
            // The walk starts on the tile and steps before each check, so the k-th cell is
            // expected k pitches from the tile and the first cell never on it.
            QPoint at = word.tile;
            const QPoint step =
                word.direction == crossword::Direction::Down ? QPoint(0, pitch) : QPoint(pitch, 0);
            for (int n : word.cells) {
                at += step;
                ui::LineEdit *cell = w->cell(crossword, n);
                QCOMPARE(cell->parentWidget(), w->panel(crossword));
                // A cell is one pixel lower than a square. Neighbours in a row share a column of
                // pixels, while in a column the next cell starts just below the last one, since
                // the step equals the cell's height.
                QCOMPARE(cell->geometry(), QRect(at, QSize(square, square - 1)));
                // A square shared by two words is reached from both tiles and must come out at one
                // place. Cell 3 of crossword 1 is the first letter of word 1 down and of word 2
                // across, so it lies one pitch below tile 1 and one pitch right of tile 2.
                QCOMPARE(cell->geometry().topLeft(), puzzle.cell(n).at);
            }
        }
    }

    void crosswordsHaveTheirOwnCellsAndNoOthers() {
        for (int crossword : {1, 2}) {
            QList<ui::LineEdit *> cells;
            for (int n = 1; n <= w->of(crossword).cellCount(); ++n)
                cells << w->cell(crossword, n);
            // Comparing lists minds the order too: the panel's cells must be found in the order of
            // their numbers, with no extra one among them.
            QCOMPARE(w->panel(crossword)->findChildren<ui::LineEdit *>(), cells);
            // The loop above is bounded by the puzzle's own count; this holds that count against
            // the fixture's list of cells.
            QCOMPARE(cells.size(), qsizetype(cellsOf(crossword).size()));
        }
    }

    void coloursAndFontsAsShown_data() {
        QTest::addColumn<int>("crossword");
        QTest::newRow("crossword 1") << 1;
        QTest::newRow("crossword 2") << 2;
    }
    void coloursAndFontsAsShown() {
        QFETCH(int, crossword);
        const crossword::CrosswordTable &table = fixture::table(crossword);
        const QColor face = table.color, labels = table.labelColor, digits = table.digitColor,
                     letters = table.letterColor;
        w->show(crossword);
        QCOMPARE(w->panel(crossword)->color(), face);
        for (ui::Label *l : w->panel(crossword)->findChildren<ui::Label *>()) {
            QCOMPARE(l->palette().color(QPalette::WindowText), labels);
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pixelSize(), 13);
        }
        auto *tile = find<ui::Panel>(w->panel(crossword), QStringLiteral("crossword%1Tile1").arg(crossword));
        QCOMPARE(tile->color(), ui::buttonFace);
        // The palette tells only what colour is set; counting pixels shows that the digit is
        // really painted in it.
        QVERIFY(countPixels(tile, digits) > 10);
        ui::LineEdit *cell = w->cell(crossword, 1);
        QCOMPARE(cell->palette().color(QPalette::Text), letters);
        QCOMPARE(cell->color(), ui::boxGround);
        QCOMPARE(cell->font().pixelSize(), 19);
        QVERIFY(cell->font().bold());
        // An empty cell has no letter to paint, so the count below needs some text first.
        cell->setText("Ж");
        QVERIFY(countPixels(cell, letters) > 10);
        ui::Button *check = w->of(crossword).checkButton();
        QCOMPARE(check->caption(), QString("Проверка"));
        QCOMPARE(check->geometry(), ui::toWindow(table.buttonRect));
    }

    // Tab runs through the cells in the order of the numbers in their names, then to Check, then to
    // the menu bar and round again; tiles and labels take no focus.
    void tabRunsThroughTheCellsByNumberThenToCheck_data() {
        QTest::addColumn<int>("crossword");
        QTest::newRow("crossword 1") << 1;
        QTest::newRow("crossword 2") << 2;
    }
    void tabRunsThroughTheCellsByNumberThenToCheck() {
        QFETCH(int, crossword);
        w->show(crossword);
        const std::vector<int> cells = cellsOf(crossword);
        // Choosing a crossword from the menu with the mouse leaves the focus where it was, so a
        // click puts it on the first cell before the walk.
        support::click(w->cell(crossword, 1));
        QStringList expected, visited{focused()};
        for (int n : cells)
            expected << w->cell(crossword, n)->objectName();
        // After the last cell come the button, the menu bar and the first cell again, which closes
        // the round.
        expected << w->of(crossword).checkButton()->objectName() << "menu" << expected.front();
        // From the first cell, n cells need n - 1 presses to the last one, then three more: n + 2.
        // Crossword 2 has 23 cells, so 25 presses give 26 names with the starting one.
        for (int i = 0; i < int(cells.size()) + 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, expected);
    }

    // The child solves crossword 2 with the keyboard alone: a letter, Tab, ... and Space on Check.
    void typingAndTabSolveACrossword() {
        w->show(2);
        support::click(w->cell(2, 1));
        for (const auto &[n, letter] : solution(2)) {
            // The letter goes to whatever has the focus, not to cell n, so a wrong Tab order puts
            // letters in the wrong squares and the test fails. Small letters are typed to show
            // that the check accepts them.
            fixture::type(QApplication::focusWidget(), letter.toLower());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(focused(), QString("crossword2Check"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The text stays as typed: the check does not turn it into capitals.
        for (const auto &[n, letter] : solution(2))
            QCOMPARE(w->cell(2, n)->text(), letter.toLower());
        QCOMPARE(w->purpleCells(), std::vector<fixture::Cell>{});
        // Clearing from code does not move the focus, so Space presses the button again. An empty
        // cell counts as wrong and is the only one marked.
        w->cell(2, 1)->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w->purpleCells(), (std::vector<fixture::Cell>{{2, 1}}));
    }

    // Entering a cell by Tab selects its text, so that typing replaces it; a click does not.
    void tabSelectsTheTextSoTypingReplacesIt() {
        w->show(1);
        ui::LineEdit *first = w->cell(1, 1), *second = w->cell(1, 2);
        support::click(first);
        fixture::type(first, "Щ");
        QTest::keyClick(first, Qt::Key_Tab);
        fixture::type(second, "Ж");
        // Shift+Tab reaches a Qt widget as the key Backtab with Shift held, not as Tab.
        QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("crossword1Cell1"));
        QVERIFY(first->hasSelectedText());
        // With the old letter selected, the new one takes its place; without the selection the
        // cell would hold both.
        fixture::type(first, "O");
        QCOMPARE(first->text(), QString("O"));
        QTest::keyClick(first, Qt::Key_Tab);
        fixture::type(second, "б");
        QCOMPARE(second->text(), QString("б"));
        // The click leaves nothing selected, so the next letter joins the one already there: a
        // cell can hold more than one letter.
        support::click(first);
        fixture::type(first, "о");
        QCOMPARE(first->text(), QString("Oо"));
    }

    // Crossword 2 turns tooltips on: its tiles show their questions; crossword 1's tiles show none.
    void tilesOfCrossword2ShowTheirQuestions_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("clue"); // the clue whose text the tooltip is; none: no tooltip
        for (int k = 1; k <= 4; ++k)
            QTest::addRow("tile %d of 2", k) << 2 << QStringLiteral("crossword2Tile%1").arg(k)
                                             << QStringLiteral("crossword2Clue%1").arg(k);
        QTest::newRow("a cell") << 2 << "crossword2Cell5"
                                << "";
        QTest::newRow("a question") << 2 << "crossword2Clue1"
                                    << "";
        QTest::newRow("tile 1 of 1") << 1 << "crossword1Tile1"
                                     << "";
        QTest::newRow("tile 4 of 1") << 1 << "crossword1Tile4"
                                     << "";
    }
    void tilesOfCrossword2ShowTheirQuestions() {
        QFETCH(int, crossword);
        QFETCH(QString, control);
        QFETCH(QString, clue);
        w->show(crossword);
        // The tooltip is shared by the whole application. One left from an earlier row would let
        // the check after the event pass for the wrong reason.
        QVERIFY(!QToolTip::isVisible());
        QWidget *rested = find(w->panel(crossword), control);
        // what the platform sends when the mouse has rested on the control
        const QPoint at = rested->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, rested->mapToGlobal(at));
        // The event is handled before sendEvent returns, so the result can be read at once, with
        // no waiting for a hover delay.
        QApplication::sendEvent(rested, &rest);
        QCOMPARE(QToolTip::isVisible(), !clue.isEmpty());
        if (!clue.isEmpty()) {
            const QString text = find<ui::Label>(w->panel(crossword), clue)->caption();
            // The last character of the tile's name is its number: crossword2Tile3 must show a
            // text starting with "3. ". This works while the numbers have one digit.
            QVERIFY(text.startsWith(control.back() + QStringLiteral(". ")));
            QCOMPARE(QToolTip::text(), text);
        }
    }

    void everyCellTellsWhereItIs_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        // A shared square names both its words, the lower number first, and letters count from 1.
        QTest::newRow("a shared square")
            << 1 << 3 << "Кроссворд №1, слово 1 по вертикали, буква 1 и слово 2 по горизонтали, буква 1";
        QTest::newRow("the last of a word") << 1 << 16 << "Кроссворд №1, слово 1 по вертикали, буква 10";
        QTest::newRow("the first cell") << 1 << 1 << "Кроссворд №1, слово 4 по горизонтали, буква 1";
        // A cell's number does not tell its place in the word: in word 4 of crossword 2, cell 22
        // is letter 4 and cell 20 is letter 7.
        QTest::newRow("a shared square of 2")
            << 2 << 22 << "Кроссворд №2, слово 1 по вертикали, буква 6 и слово 4 по горизонтали, буква 4";
        QTest::newRow("the last of МОНИТОР") << 2 << 20 << "Кроссворд №2, слово 4 по горизонтали, буква 7";
    }
    void everyCellTellsWhereItIs() {
        QFETCH(int, crossword);
        QFETCH(int, n);
        QFETCH(QString, name);
        QCOMPARE(w->cell(crossword, n)->accessibleName(), name);
        // The name is read again through the accessibility interface, the way a screen reader gets
        // it, not only from the widget's property.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w->cell(crossword, n));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    // A clue over several lines is one text to a screen reader, read from its first line; its
    // further lines are not there on their own. A clue of one line is read as it stands.
    void aClueOverSeveralLinesIsOneText_data() {
        QTest::addColumn<QStringList>("lines"); // the labels, the first naming the whole clue
        QTest::addColumn<QString>("text");
        QTest::newRow("2 of 1") << QStringList{"crossword1Clue2", "crossword1Clue2Line2"}
                                << "2. Множество, которое имеет общий набор характеристик.";
        QTest::newRow("3 of 1") << QStringList{"crossword1Clue3", "crossword1Clue3Line2"}
                                << "3. Повторяющееся исполнение одних и тех же команд алгоритма.";
        QTest::newRow("4 of 1") << QStringList{"crossword1Clue4", "crossword1Clue4Line2",
                                               "crossword1Clue4Line3", "crossword1Clue4Line4",
                                               "crossword1Clue4Line5"}
                                << "4. Любой предмет, явление, процесс или состояние, которое воспринимается "
                                   "нашим сознанием как некое целое, характеризуется признаками и имеет имя.";
        // With a single label there are no further lines to look at, so the row checks only the
        // name and that the label is visible.
        QTest::newRow("1 of 1") << QStringList{"crossword1Clue1"} << "1. Устройство ввода.";
        QTest::newRow("4 of 2") << QStringList{"crossword2Clue4"} << "4. Устройство вывода.";
    }
    void aClueOverSeveralLinesIsOneText() {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        // The row's tag picks the crossword by its last character: "4 of 2" shows the second, "3
        // of 1" the first. A new row must keep this form. The crossword has to be on show, or its
        // first label would count as invisible too.
        QString(QTest::currentDataTag()).endsWith("2") ? w->form->onShowSecond() : w->form->onShowFirst();
        QAccessibleInterface *first =
            QAccessible::queryAccessibleInterface(find(w->form.get(), lines.front()));
        QCOMPARE(first->text(QAccessible::Name), text);
        QVERIFY(!first->state().invisible);
        for (const QString &line : lines.mid(1)) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(find(w->form.get(), line));
            QVERIFY(a->state().invisible);
            // The further lines are hidden by state and have an empty name as well, so their words
            // are not given twice.
            QCOMPARE(a->text(QAccessible::Name), QString());
        }
    }
};

// Makes the QApplication before the test object and runs the private slots, so the application is
// there when init() builds a window.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
