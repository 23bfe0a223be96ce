// The workbook played with the keyboard alone, as a child who cannot use a mouse plays it: the first
// focus on the puzzle, the arrows through its tiles, slots and buttons, Space to act, Tab on to Done,
// the verdict announced, Next taking the focus after a right answer; the jump bar by the arrows; a
// stray Space or Return at the start ends nothing.
#include "Fixture.h"
#include "Keys.h"
#include "ui/access/Announce.h"

#include <QApplication>
#include <QLineEdit>

using namespace workbook;
using support::find;

namespace {

// What a child does on each screen to solve it: the tiles to press in order (cipher screens), or how
// many presses each control wants (the others), by name.
struct Answer {
    std::vector<const char *> presses = {}; // each pressed once, in order
    std::vector<std::pair<const char *, int>> steps = {};
};

const std::map<int, Answer> answers = {
    {1, {.presses = {"tile4", "tile2", "tile7", "tile6"}}},
    {2, {.presses = {"tile9",  "tile19", "tile6",  "tile24", "tile14", "tile6",  "tile2",
                     "tile9",  "tile19", "tile21", "tile6",  "tile18", "tile17", "tile13",
                     "tile12", "tile22", "tile4",  "tile22", "tile5",  "tile12"}}},
    {3, {.presses = {"tile5", "tile12", "tile7", "tile6", "tile13", "tile15"}}},
    {4, {.steps = {{"slot1", 2}}}},
    {5, {.steps = {{"slot1", 2}, {"slot2", 1}, {"slot3", 2}, {"slot4", 3}}}},
    {6, {.steps = {{"slot1", 3}, {"slot2", 2}, {"slot3", 1}, {"slot4", 2}, {"slot5", 1}, {"slot6", 3}}}},
    {7, {.steps = {{"signButton", 2}}}},
    {8, {.steps = {{"signButton", 3}}}},
    {9, {.steps = {{"signButton", 1}}}},
    {10,
     {.steps = {{"categoryButton1", 2},
                {"categoryButton2", 3},
                {"categoryButton3", 2},
                {"categoryButton4", 2},
                {"categoryButton5", 1},
                {"categoryButton6", 1},
                {"categoryButton7", 3},
                {"categoryButton8", 1},
                {"categoryButton9", 3},
                {"categoryButton10", 1}}}},
};

} // namespace

class KeysTest : public fixture::WorkbookTest {
    Q_OBJECT
    support::Keyboard keys;

    ExerciseScreen &shown() const {
        for (const std::unique_ptr<ExerciseScreen> &s : book->screens)
            if (s->isVisible())
                return *s;
        qFatal("no screen shown");
    }

    // The answer of screen n by the keys, from where the focus is on the screen's puzzle; then Tab to
    // Done and Space.
    void answer(int n) {
        ExerciseScreen &s = book->screen(n);
        const Answer &a = answers.at(n);
        for (const char *name : a.presses) {
            QVERIFY2(keys.walkTo(find(&s, name)), name);
            keys.press(Qt::Key_Space);
        }
        for (const auto &[name, times] : a.steps) {
            QVERIFY2(keys.walkTo(find(&s, name)), name);
            keys.times(times, Qt::Key_Space);
        }
        keys.press(Qt::Key_Tab);
        QCOMPARE(keys.focused(), QString::fromLatin1(workbook::names::doneButton));
        keys.press(Qt::Key_Space);
    }

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    void init() {
        open(1);
        QVERIFY(QTest::qWaitForWindowActive(&book->screen(1)));
        keys.count = 0;
    }
    void cleanup() { close(); }

    // The whole workbook, screen after screen, with the keys alone: each screen starts with the focus
    // on its first tile, slot or button (never on Exit), is solved, says "Молодец!" to a screen reader,
    // and hands the focus to Next, whose Space leads on.
    void theWholeWorkbookByTheKeys() {
        QStringList firsts;
        for (int n = 1; n <= 10; ++n) {
            ExerciseScreen &s = shown();
            QCOMPARE(s.number(), n);
            QVERIFY(QTest::qWaitForWindowActive(&s));
            firsts << keys.focused();
            answer(n);
            QCOMPARE(verdict(n), verdictRight);
            QCOMPARE(ui::announcementOf(&s)->accessibleName(), verdictRight);
            QVERIFY(ui::announcementOf(&s)->isVisible());
            if (n < 10) {
                QCOMPARE(keys.focused(), QString::fromLatin1(workbook::names::nextButton));
                keys.press(Qt::Key_Space);
            } else {
                QVERIFY(keys.focused() != QString::fromLatin1(workbook::names::exitButton));
            }
        }
        QCOMPARE(firsts, (QStringList{"tile1", "tile1", "tile1", "slot1", "slot1", "slot1", "signButton",
                                      "signButton", "signButton", "categoryButton1"}));
        QCOMPARE(session->quits, 0);
        qInfo("keys pressed for the ten screens: %d", keys.count);
    }

    // A wrong Done by the keys: "Неверно!" is said, the answer is cleared and the focus stays on
    // Done; said again on a second Done while it still shows.
    void aWrongAnswerIsSaidEveryTime() {
        keys.press({Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space});
        QCOMPARE(verdict(1), verdictWrong);
        QCOMPARE(keys.focused(), QString("doneButton"));
        QWidget *said = ui::announcementOf(&book->screen(1));
        QCOMPARE(said->accessibleName(), verdictWrong);
        int shows = 0;
        struct Count : QObject {
            int *n;
            explicit Count(int *counter) : n(counter) {}
            bool eventFilter(QObject *, QEvent *e) override {
                *n += e->type() == QEvent::Show;
                return false;
            }
        } count(&shows);
        said->installEventFilter(&count);
        keys.press(Qt::Key_Space);
        QCOMPARE(shows, 1);
    }

    // A screen reader is told the screen's task (its title lines as one sentence) when the screen is
    // shown, and what each Space did: the letter and the cell it went to, the slot's new figure, the
    // sign, the card's category; at once, whatever it is that has the focus.
    void everyTaskAndChangeIsSaid_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("told"); // the task, then after each Space
        QTest::newRow("1") << 1 << "tile4"
                           << QStringList{"Расшифруй слово", "В — в клетку 1", "В — в клетку 2"};
        QTest::newRow("2") << 2 << "tile9"
                           << QStringList{"Расшифруй слова и прочти пословицу", "У — в клетку 1"};
        QTest::newRow("3") << 3 << "tile5" << QStringList{"Прочитай пословицу", "Труд — в клетку 1"};
        QTest::newRow("4") << 4 << "slot1"
                           << QStringList{"Дорисуй в пустых клеточках нужные фигуры", "круг", "треугольник",
                                          "квадрат", "круг"};
        QTest::newRow("7") << 7 << "signButton"
                           << QStringList{"Поставь знаки \">\", \"<\" или \"=\".", "знак больше",
                                          "знак меньше", "знак равно"};
        QTest::newRow("10") << 10 << "categoryButton2"
                            << QStringList{"Определи, что это?", "Одежда", "Обувь", "Головной убор",
                                           "Одежда"};
    }
    void everyTaskAndChangeIsSaid() {
        QFETCH(int, screen);
        QFETCH(QString, control);
        QFETCH(QStringList, told);
        close();
        open(screen);
        ExerciseScreen &s = book->screen(screen);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QTRY_VERIFY(ui::announcementOf(&s)); // once the focus has come in
        QStringList heard{ui::announcementOf(&s)->accessibleName()};
        QVERIFY(keys.walkTo(find(&s, control)));
        for (int i = 1; i < told.size(); ++i) {
            keys.press(Qt::Key_Space);
            heard << ui::announcementOf(&s)->accessibleName();
        }
        QCOMPARE(heard, told);
    }

    // Tab runs puzzle, Done, Restart, the jump bar, Exit and round again; the puzzle and the jump bar
    // are one stop each. Shift+Tab goes back.
    void tabRunsThroughTheFrame_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("1") << 1 << QStringList{"tile1",       "doneButton", "restartButton",
                                               "jumpButton2", "exitButton", "tile1"};
        QTest::newRow("4") << 4 << QStringList{"slot1",       "doneButton", "restartButton",
                                               "jumpButton1", "exitButton", "slot1"};
        QTest::newRow("7") << 7 << QStringList{"signButton",  "doneButton", "restartButton",
                                               "jumpButton1", "exitButton", "signButton"};
        QTest::newRow("10") << 10 << QStringList{"categoryButton1", "doneButton", "restartButton",
                                                 "jumpButton1",     "exitButton", "categoryButton1"};
    }
    void tabRunsThroughTheFrame() {
        QFETCH(int, screen);
        QFETCH(QStringList, order);
        if (screen != 1) {
            show(screen);
            QVERIFY(QTest::qWaitForWindowActive(&book->screen(screen)));
        }
        QStringList visited{keys.focused()};
        for (int i = 1; i < order.size(); ++i) {
            keys.press(Qt::Key_Tab);
            visited << keys.focused();
        }
        QCOMPARE(visited, order);
        keys.press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(keys.focused(), order[order.size() - 2]);
    }

    // The jump bar by the keys: Tab to it, the arrows along it (the screen's own number is not there),
    // Space to go; the screen shown has the focus on its first control.
    void theJumpBarByTheKeys() {
        keys.press({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
        QCOMPARE(keys.focused(), QString("jumpButton2"));
        keys.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Home});
        QCOMPARE(keys.focused(), QString("jumpButton2"));
        keys.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}); // "4"
        QCOMPARE(shown().number(), 4);
        QVERIFY(QTest::qWaitForWindowActive(&book->screen(4)));
        QCOMPARE(keys.focused(), QString("slot1"));
        QCOMPARE(visibleScreens(), 1);
    }

    // A stray Space or Return at the start lands on the first tile: the program goes on.
    void aStrayKeyAtTheStartEndsNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void aStrayKeyAtTheStartEndsNothing() {
        QFETCH(int, key);
        keys.press(key);
        keys.press(key);
        QCOMPARE(session->quits, 0);
        QVERIFY(book->screen(1).isVisible());
        QCOMPARE(cell(1), QString("У"));
    }

private:
    QString cell(int i) const {
        return find<QLineEdit>(&book->screen(1), QStringLiteral("cell%1").arg(i))->text();
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
