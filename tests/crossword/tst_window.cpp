// The window as the child meets it: the menu bar and what its items do, both crosswords' squares,
// tiles and colours, Tab through the cells, typing, tooltips and the cells' accessible names.
#include "Fixture.h"
#include "ui/Label.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

using fixture::cellsOf;
using fixture::solution;
using support::find;

namespace {
int countPixels(QWidget *control, QColor colour) {
    const QImage image = control->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}
} // namespace

class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<fixture::Window> w;

    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() { w = std::make_unique<fixture::Window>(); }
    void cleanup() { w.reset(); }

    void opensWithItsMenuBarAndNoCrossword() {
        crossword::CrosswordWindow &form = *w->form;
        QCOMPARE(form.windowTitle(), QString("Разгадай кроссворд"));
        QCOMPARE(form.pos(), QPoint(179, 168));
        QCOMPARE(form.size(), QSize(696 - 8, 475 - 8 - 19)); // the outer size less the frame
        QCOMPARE(form.color(), ui::clBtnFace);
        ui::MainMenu *bar = form.menu;
        QStringList captions;
        for (QAction *a : bar->actions()) {
            captions << a->text();
            QVERIFY(!a->menu());
        }
        QCOMPARE(captions, (QStringList{"Кроссворд №1", "Кроссворд №2", "Очистка", "Выход"}));
        QCOMPARE(bar->geometry(), QRect(0, 0, form.width(), bar->height()));
        QVERIFY(bar->height() > 10);
        QCOMPARE(form.client()->geometry(),
                 QRect(0, bar->height(), form.width(), form.height() - bar->height()));
        QVERIFY(form.client()->height() >= 8 + 401); // room for the taller crossword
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
        w->show(1);
        QVERIFY(w->panel(1)->isVisible());
        QCOMPARE(w->panel(1)->geometry(), QRect(56, 8, 553, 401));
        QCOMPARE(w->panel(2)->geometry(), QRect(56, 8, 552, 400));
    }

    void exitClosesTheWindowAndEndsTheProgram() {
        const int before = session->quits;
        w->menu("exitItem");
        QCOMPARE(session->quits, before + 1);
        QVERIFY(!w->form->isVisible());
    }

    // Each word's k-th cell lies 32·k pixels right of (across) or below (down) its number tile.
    void eachWordRunsFromItsTile_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("КЛАВИАТУРА") << 1 << QPoint(352, 40) << 1 << true
                                    << QList<int>{3, 4, 5, 6, 11, 12, 13, 14, 15, 16};
        QTest::newRow("КЛАСС") << 1 << QPoint(320, 72) << 2 << false << QList<int>{3, 10, 9, 8, 7};
        QTest::newRow("ЦИКЛ") << 1 << QPoint(288, 200) << 3 << false << QList<int>{20, 11, 17, 21};
        QTest::newRow("ОБЪЕКТ") << 1 << QPoint(160, 264) << 4 << false << QList<int>{1, 2, 18, 19, 22, 13};
        QTest::newRow("АЛГОРИТМ") << 2 << QPoint(152, 24) << 1 << true
                                  << QList<int>{5, 13, 11, 9, 8, 22, 21, 23};
        QTest::newRow("ШАБЛОН") << 2 << QPoint(24, 88) << 2 << false << QList<int>{1, 2, 4, 13, 3, 6};
        QTest::newRow("МЕТОД") << 2 << QPoint(24, 152) << 3 << false << QList<int>{12, 15, 14, 9, 10};
        QTest::newRow("МОНИТОР") << 2 << QPoint(24, 216) << 4 << false
                                 << QList<int>{18, 19, 7, 22, 17, 16, 20};
    }
    void eachWordRunsFromItsTile() {
        QFETCH(int, crossword);
        QFETCH(QPoint, at);
        QFETCH(int, number);
        QFETCH(bool, down);
        QFETCH(QList<int>, cells);
        auto *panel =
            find<ui::Panel>(w->form.get(), QStringLiteral("crossword%1Tile%2").arg(crossword).arg(number));
        QCOMPARE(panel->geometry(), QRect(at, QSize(33, 33)));
        QCOMPARE(panel->caption(), QString::number(number));
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
        for (int k = 1; k <= cells.size(); ++k) {
            ui::Edit *cell = w->cell(crossword, cells[k - 1]);
            QCOMPARE(cell->parentWidget(), panel->parentWidget());
            QCOMPARE(cell->geometry(),
                     QRect(at + (down ? QPoint(0, 32 * k) : QPoint(32 * k, 0)), QSize(33, 32)));
        }
    }

    void crosswordsHaveTheirOwnCellsAndNoOthers() {
        for (int crossword : {1, 2}) {
            QList<ui::Edit *> cells;
            for (int n = 1; n <= w->of(crossword).cellCount(); ++n)
                cells << w->cell(crossword, n);
            QCOMPARE(w->panel(crossword)->findChildren<ui::Edit *>(), cells);
            QCOMPARE(cells.size(), qsizetype(cellsOf(crossword).size()));
        }
    }

    void coloursAndFontsAsShown_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("labels");
        QTest::addColumn<QColor>("digits");
        QTest::addColumn<QColor>("letters");
        QTest::newRow("crossword 1") << 1 << ui::clGradientActiveCaption << ui::clWindowText
                                     << ui::clWindowText << ui::clPurple;
        QTest::newRow("crossword 2") << 2 << ui::clMaroon << ui::clWhite << ui::clBlue << ui::clRed;
    }
    void coloursAndFontsAsShown() {
        QFETCH(int, crossword);
        QFETCH(QColor, face);
        QFETCH(QColor, labels);
        QFETCH(QColor, digits);
        QFETCH(QColor, letters);
        w->show(crossword);
        QCOMPARE(w->panel(crossword)->color(), face);
        for (ui::Label *l : w->panel(crossword)->findChildren<ui::Label *>()) {
            QCOMPARE(l->palette().color(QPalette::WindowText), labels);
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pixelSize(), 13);
        }
        auto *tile = find<ui::Panel>(w->panel(crossword), QStringLiteral("crossword%1Tile1").arg(crossword));
        QCOMPARE(tile->color(), ui::clBtnFace);
        QVERIFY(countPixels(tile, digits) > 10);
        ui::Edit *cell = w->cell(crossword, 1);
        QCOMPARE(cell->palette().color(QPalette::Text), letters);
        QCOMPARE(cell->color(), ui::clWindow);
        QCOMPARE(cell->font().pixelSize(), 19);
        QVERIFY(cell->font().bold());
        cell->setText("Ж");
        QVERIFY(countPixels(cell, letters) > 10);
        ui::Button *check = w->of(crossword).checkButton();
        QCOMPARE(check->caption(), QString("Проверка"));
        QCOMPARE(check->geometry(), crossword == 1 ? QRect(408, 296, 121, 41) : QRect(352, 256, 105, 41));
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
        support::click(w->cell(crossword, 1));
        QStringList expected, visited{focused()};
        for (int n : cells)
            expected << w->cell(crossword, n)->objectName();
        expected << w->of(crossword).checkButton()->objectName() << "menu" << expected.front();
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
            fixture::type(QApplication::focusWidget(), letter.toLower());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(focused(), QString("crossword2Check"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        for (const auto &[n, letter] : solution(2))
            QCOMPARE(w->cell(2, n)->text(), letter.toLower());
        QCOMPARE(w->purpleCells(), std::vector<fixture::Cell>{});
        w->cell(2, 1)->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w->purpleCells(), (std::vector<fixture::Cell>{{2, 1}}));
    }

    // Entering a cell by Tab selects its text, so that typing replaces it; a click does not.
    void tabSelectsTheTextSoTypingReplacesIt() {
        w->show(1);
        ui::Edit *first = w->cell(1, 1), *second = w->cell(1, 2);
        support::click(first);
        fixture::type(first, "Щ");
        QTest::keyClick(first, Qt::Key_Tab);
        fixture::type(second, "Ж");
        QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QString("crossword1Cell1"));
        QVERIFY(first->hasSelectedText());
        fixture::type(first, "O");
        QCOMPARE(first->text(), QString("O"));
        QTest::keyClick(first, Qt::Key_Tab);
        fixture::type(second, "б");
        QCOMPARE(second->text(), QString("б"));
        support::click(first);
        fixture::type(first, "о");
        QCOMPARE(first->text(), QString("Oо"));
    }

    // Crossword 2 turns tooltips on: its tiles show their questions; crossword 1's tiles show none.
    void tilesOfCrossword2ShowTheirQuestions_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("tile 1 of 2") << 2 << "crossword2Tile1"
                                     << "1. Чёткое пошаговое описание действия.";
        QTest::newRow("tile 2 of 2")
            << 2 << "crossword2Tile2"
            << "2. Стандартный алгоритм, который можно применить в разных ситуациях.";
        QTest::newRow("tile 3 of 2")
            << 2 << "crossword2Tile3"
            << "3. Алгоритм действий объекта, описывающий, как выполняется действие.";
        QTest::newRow("tile 4 of 2") << 2 << "crossword2Tile4"
                                     << "4. Устройство вывода.";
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
        QFETCH(QString, tile);
        QFETCH(QString, tooltip);
        w->show(crossword);
        QVERIFY(!QToolTip::isVisible());
        auto *control = find(w->panel(crossword), tile);
        // what the platform sends when the mouse has rested on the control
        const QPoint at = control->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &rest);
        QCOMPARE(QToolTip::isVisible(), !tooltip.isEmpty());
        if (!tooltip.isEmpty())
            QCOMPARE(QToolTip::text(), tooltip);
    }

    void everyCellTellsWhereItIs_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::newRow("a shared square")
            << 1 << 3 << "Кроссворд №1, слово 1 по вертикали, буква 1 и слово 2 по горизонтали, буква 1";
        QTest::newRow("the last of a word") << 1 << 16 << "Кроссворд №1, слово 1 по вертикали, буква 10";
        QTest::newRow("the first cell") << 1 << 1 << "Кроссворд №1, слово 4 по горизонтали, буква 1";
        QTest::newRow("a shared square of 2")
            << 2 << 22 << "Кроссворд №2, слово 1 по вертикали, буква 6 и слово 4 по горизонтали, буква 4";
        QTest::newRow("the last of МОНИТОР") << 2 << 20 << "Кроссворд №2, слово 4 по горизонтали, буква 7";
    }
    void everyCellTellsWhereItIs() {
        QFETCH(int, crossword);
        QFETCH(int, n);
        QFETCH(QString, name);
        QCOMPARE(w->cell(crossword, n)->accessibleName(), name);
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
        QTest::newRow("1 of 1") << QStringList{"crossword1Clue1"} << "1. Устройство ввода.";
        QTest::newRow("4 of 2") << QStringList{"crossword2Clue4"} << "4. Устройство вывода.";
    }
    void aClueOverSeveralLinesIsOneText() {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QString(QTest::currentDataTag()).endsWith("2") ? w->form->onShowSecond() : w->form->onShowFirst();
        QAccessibleInterface *first =
            QAccessible::queryAccessibleInterface(find(w->form.get(), lines.front()));
        QCOMPARE(first->text(QAccessible::Name), text);
        QVERIFY(!first->state().invisible);
        for (const QString &line : lines.mid(1)) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(find(w->form.get(), line));
            QVERIFY(a->state().invisible);
            QCOMPARE(a->text(QAccessible::Name), QString());
        }
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
