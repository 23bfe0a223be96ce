// Screen 10: ten clothing cards, each with a category button that steps through "Одежда", "Обувь"
// and "Головной убор"; Done wants every card right.
#include "Fixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Panel.h"
#include "ui/pictures/Picture.h"
#include "workbook/ClothingScreen.h"

#include <QPushButton>

using namespace workbook;
using support::click;
using support::find;

namespace {

// These must match the button captions letter for letter, because the tests compare them with the
// text the buttons show.
const QString clothes = "Одежда", footwear = "Обувь", headwear = "Головной убор", unanswered = "?";

// Each card's category button and how many clicks from "?" show its right category.
struct Answer {
    // The object name of the button, by which the tests find it on the screen.
    const char *button;
    // One click shows clothes, two footwear and three headwear. A fourth begins the round again,
    // so a right category also comes back three clicks later.
    int clicks;
};
// In card order, so that captions() lists the texts from card 1 to card 10. Card 1, the shoes,
// needs two clicks to reach footwear; card 5, the trousers, needs one to reach clothes.
const Answer answers[10] = {
    {.button = "categoryButton1", .clicks = 2}, {.button = "categoryButton2", .clicks = 3},
    {.button = "categoryButton3", .clicks = 2}, {.button = "categoryButton4", .clicks = 2},
    {.button = "categoryButton5", .clicks = 1}, {.button = "categoryButton6", .clicks = 1},
    {.button = "categoryButton7", .clicks = 3}, {.button = "categoryButton8", .clicks = 1},
    {.button = "categoryButton9", .clicks = 3}, {.button = "categoryButton10", .clicks = 1},
};

} // namespace

// Steps the category buttons of screen 10 by simulated clicks and checks what Done, Restart and
// the jumps do to the captions and to the verdict timer. The answers table drives the helpers:
// answerAll() clicks each button as often as its card needs, optionally spoiling one card, and
// captions() reads the ten texts in the same order. Every test starts with a fresh workbook, so
// all buttons begin at "?" and counts of clicks can be taken from there.
class ClothingTest : public fixture::WorkbookTest {
    Q_OBJECT

    ClothingScreen &screen() { return screenAs<ClothingScreen>(10); }
    QPushButton *button(const QString &name) { return find<QPushButton>(&screen(), name); }
    void clickTimes(const QString &name, int n) {
        for (int i = 0; i < n; ++i)
            click(button(name));
    }
    // Every card at its right category, except the one named, which is clicked `instead` times.
    void answerAll(const QString &except = {}, int instead = 0) {
        // Comparing a char pointer with a QString compares the characters, not the addresses.
        // Without a name no button matches, and every card gets its right number of clicks.
        for (const Answer &a : answers)
            clickTimes(a.button, a.button == except ? instead : a.clicks);
    }
    QStringList captions() {
        QStringList texts;
        for (const Answer &a : answers)
            texts << button(a.button)->text();
        return texts;
    }

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    // The 2000 ms run out the first tick of a timer that is created running. Without them the
    // tests that expect the verdict timer to be off at the start would find it still on.
    void init() { open(10, 2000); }
    void cleanup() { close(); }

    void cardsStandWhereTheirTablePutsThem_data() {
        QTest::addColumn<int>("card");
        QTest::newRow("shoes") << 1;
        QTest::newRow("winter hat") << 2;
        QTest::newRow("trousers, the wide button") << 5;
        QTest::newRow("brimmed hat") << 7;
        QTest::newRow("dress") << 10;
    }
    void cardsStandWhereTheirTablePutsThem() {
        QFETCH(int, card);
        const workbook::ClothingCard &c = workbook::clothingCard(card);
        auto *p = find<ui::Panel>(&screen(), QStringLiteral("card%1").arg(card));
        QCOMPARE(p->geometry(), QRect(c.panelAt.left, c.panelAt.top, c.panelAt.width, c.panelAt.height));
        QCOMPARE(p->caption(), QString());
        // Looked up inside the card's panel and not on the whole screen, which also proves the
        // picture belongs to this card. Its geometry is therefore relative to the panel, as is
        // that of the button below.
        auto *i = find<ui::Image>(p, QStringLiteral("cardPicture%1").arg(card));
        QCOMPARE(i->geometry(), QRect(c.imageAt.left, c.imageAt.top, c.imageAt.width, c.imageAt.height));
        QCOMPARE(ui::pictureSize(i->picturePath()), c.picture); // drawn for its own size, shown clipped
        auto *b = find<QPushButton>(p, QStringLiteral("categoryButton%1").arg(card));
        QCOMPARE(b->geometry(), QRect(c.buttonAt.left, c.buttonAt.top, c.buttonAt.width, c.buttonAt.height));
        QCOMPARE(b->text(), unanswered);
    }

    // The longest category must be readable on the narrow buttons.
    void headwearFitsAButton() {
        auto *b = button("categoryButton2");
        // Three clicks from "?" bring up the headwear caption, the text whose width is measured.
        clickTimes("categoryButton2", 3);
        QCOMPARE(b->text(), headwear);
        // Measured in the button's own font; the caption must leave at least 8 pixels of the
        // button's width free.
        QVERIFY(b->fontMetrics().horizontalAdvance(headwear) <= b->width() - 8);
    }

    void oneButtonCyclesAndLeavesTheOthersAlone_data() {
        QTest::addColumn<QString>("name");
        for (const char *name : {"categoryButton1", "categoryButton2", "categoryButton5", "categoryButton10"})
            QTest::newRow(name) << name;
    }
    void oneButtonCyclesAndLeavesTheOthersAlone() {
        QFETCH(QString, name);
        QStringList seen;
        // Five clicks go once round the three categories and two steps into the next round, which
        // shows that "?" does not come back between headwear and clothes.
        for (int i = 0; i < 5; ++i) {
            click(button(name));
            seen << button(name)->text();
        }
        QCOMPARE(seen, (QStringList{clothes, footwear, headwear, clothes, footwear}));
        for (const Answer &a : answers)
            if (a.button != name)
                QCOMPARE(button(a.button)->text(), unanswered);
        // Another button starts its own cycle from the beginning.
        const QString other = name == "categoryButton1" ? "categoryButton10" : "categoryButton1";
        click(button(other));
        QCOMPARE(button(other)->text(), clothes);
    }

    void allTenRightIsMolodets() {
        answerAll();
        // Taken before Done, so the comparison afterwards proves that a right answer leaves the
        // captions alone.
        const QStringList right = captions();
        done(10);
        QCOMPARE(verdict(10), verdictRight);
        QVERIFY(find(&screen(), "doneButton")->isHidden());
        QVERIFY(find(&screen(), "restartButton")->isHidden());
        QCOMPARE(captions(), right);
        // Only the ten category buttons, the jump bar and Exit are left.
        int shown = 0;
        // isVisible() is false for a button that is hidden itself or sits in a hidden parent, so
        // the sum counts just what the child can still press.
        for (QPushButton *b : screen().findChildren<QPushButton *>())
            shown += b->isVisible();
        QCOMPARE(shown, 10 + 9 + 1);
        step(10000);
        QCOMPARE(verdict(10), verdictRight); // a right answer starts no timer
    }

    void categoryButtonsStillStepWhenSolved() {
        answerAll();
        done(10);
        click(button("categoryButton5")); // trousers: Одежда -> Обувь
        QCOMPARE(button("categoryButton5")->text(), footwear);
        QCOMPARE(verdict(10), verdictRight);
        QVERIFY(find(&screen(), "doneButton")->isHidden());
    }

    void oneCardWrongResetsAllTen_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("clicks");
        QTest::newRow("shoes still ?") << "categoryButton1" << 0;
        QTest::newRow("dress still ?") << "categoryButton10" << 0;
        // Each count gives a wrong category for its card. The cap needs three clicks, and one
        // shows clothes. The skirt needs one, and three show headwear.
        QTest::newRow("cap as clothes") << "categoryButton9" << 1;
        QTest::newRow("skirt as headwear") << "categoryButton6" << 3;
        // The trainers need two clicks; the fourth passes headwear and shows clothes again, which
        // is wrong although the button has been through its right category.
        QTest::newRow("trainers round again to clothes") << "categoryButton4" << 4;
    }
    void oneCardWrongResetsAllTen() {
        QFETCH(QString, card);
        QFETCH(int, clicks);
        answerAll(card, clicks);
        done(10);
        QCOMPARE(verdict(10), verdictWrong);
        QCOMPARE(captions(), QStringList(10, unanswered));
        QVERIFY(screen().verdictTimer.enabled());
        QVERIFY(!find(&screen(), "doneButton")->isHidden());
        // Every cursor is back at the start: the next click on any button shows "Одежда".
        for (const Answer &a : answers) {
            // The captions alone would not show that the cursors were reset. Button 5 had been
            // clicked once, so with its old cursor it would now show footwear instead of clothes.
            click(button(a.button));
            QCOMPARE(button(a.button)->text(), clothes);
        }
        // The wrong Done started the verdict timer, and its period of 2000 ms ends here and
        // empties the verdict.
        step(2000);
        QCOMPARE(verdict(10), QString());
    }

    void restartResetsWithoutStartingTheTimer() {
        answerAll();
        // Checked before Restart as well, so that finding the timer off afterwards is not the
        // result of some earlier period. On the figure screens Restart does start the timer.
        QVERIFY(!screen().verdictTimer.enabled());
        restart(10);
        QCOMPARE(captions(), QStringList(10, unanswered));
        QVERIFY(!screen().verdictTimer.enabled());
        QCOMPARE(verdict(10), QString());
        clickTimes("categoryButton7", 1);
        QCOMPARE(button("categoryButton7")->text(), clothes);
    }

    void hiddenScreenKeepsItsCards() {
        // Two clicks show footwear and leave the cursor on headwear. After the two jumps the
        // caption must still be there and the next click must show headwear; a card rebuilt on the
        // way would show clothes.
        clickTimes("categoryButton3", 2);
        jump(10, 3);
        jump(3, 10);
        QCOMPARE(button("categoryButton3")->text(), footwear);
        click(button("categoryButton3"));
        QCOMPARE(button("categoryButton3")->text(), headwear);
    }
};

QTEST_MAIN(ClothingTest)
#include "tst_clothing.moc"
