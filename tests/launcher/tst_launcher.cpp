// The launcher's window as a child meets it: six tiles, each with its program's name, that start
// their program by a click or by the keyboard, large or in high contrast where a switch is on, and
// show that it is starting; Exit ends it. The teacher's guide opens from «Учителю» and closes by keys.
#include "Support.h"
#include "launcher/LauncherWindow.h"
#include "launcher/Programs.h"
#include "ui/access/Speech.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSet>

using support::find;

namespace {
// The programs' names (workbook ...) and their names on the tiles, in the order of the tiles.
QStringList column(const char *launcher::Program::*field) {
    QStringList out;
    for (const launcher::Program &p : launcher::programs)
        out << QString::fromUtf8(p.*field);
    return out;
}
const QStringList programs = column(&launcher::Program::name);
const QStringList titles = column(&launcher::Program::title);
} // namespace

class LauncherTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<launcher::LauncherWindow> window;
    QStringList started; // "workbook" or "workbook --large", in the order asked for

    // With no focused widget this gives an empty string, so a comparison fails instead of a null
    // pointer being followed.
    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // The key goes to the native window, not to a chosen widget, so Qt delivers it by the current
    // focus. The handle exists only once init() has shown the window.
    void key(Qt::Key k) { QTest::keyClick(window->windowHandle(), k); }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        window = std::make_unique<launcher::LauncherWindow>();
        started.clear();
        window->onStart = [this](const QString &program, const QStringList &options) {
            started << QStringList(QStringList{program} + options).join(u' ');
        };
        window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // And the six names at one size: the longest, "Устройства компьютера", fits its tile only smaller.
    void everyTileShowsItsProgramAndStartsIt() {
        QSet<int> heights;
        for (int i = 0; i < programs.size(); ++i) {
            auto *tile = find<launcher::ProgramButton>(window.get(), programs[i]);
            QCOMPARE(tile->text(), titles[i]);
            QVERIFY2(tile->isVisible() && window->client()->rect().contains(tile->geometry()),
                     qPrintable(programs[i]));
            // the name a screen reader says, and the name in full on the tile
            QCOMPARE(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name), titles[i]);
            QVERIFY(QFontMetrics(tile->captionFont()).horizontalAdvance(titles[i]) <=
                    tile->captionRect().width());
            heights << tile->captionFont().pixelSize();
            support::click(tile);
        }
        QCOMPARE(started, programs);
        QCOMPARE(heights.size(), 1);
    }

    void theSwitchesStartThemLargeAndInHighContrast() {
        auto *large = find<ui::CheckBox>(window.get(), "largeSwitch");
        auto *contrast = find<ui::CheckBox>(window.get(), "contrastSwitch");
        QCOMPARE(large->text(), QString::fromUtf8(launcher::largeText));
        QCOMPARE(contrast->text(), QString::fromUtf8(launcher::contrastText));
        QVERIFY(!large->checked() && !contrast->checked());
        support::click(large, {4, large->height() / 2}); // on its box
        QVERIFY(large->checked());
        support::click(window.get(), "devices");
        support::click(contrast, {contrast->width() - 4, contrast->height() / 2}); // beyond its caption
        QVERIFY(contrast->checked());
        support::click(window.get(), "journey");
        support::click(large, {large->width() - 4, large->height() / 2}); // on its caption's end
        QVERIFY(!large->checked());
        support::click(window.get(), "devices");
        support::click(contrast, {4, contrast->height() / 2});
        support::click(window.get(), "devices");
        QCOMPARE(started, (QStringList{"devices --large", "journey --large --contrast", "devices --contrast",
                                       "devices"}));
    }

    // In a mouse's play the switches and tiles show no focus: the focus mark comes with the keys.
    void aClickLeavesNoFocusFrame() {
        for (const char *name : {"largeSwitch", "devices"}) {
            QWidget *control = find(window.get(), name);
            support::click(control, {4, control->height() / 2});
            QVERIFY(control->hasFocus());
            const QImage focusedLook = control->grab().toImage();
            find(window.get(), "exitButton")->setFocus();
            QCOMPARE(focusedLook, control->grab().toImage());
        }
    }

    // "Читать задания вслух" is offered where speech can be heard, and greyed out with a note where
    // it cannot; off at the start.
    void theSpeakSwitchIsOfferedWhereSpeechIs() {
        auto *speak = find<ui::CheckBox>(window.get(), "speakSwitch");
        QVERIFY(!speak->checked());
        QCOMPARE(speak->isEnabled(), ui::speechAvailable());
        QCOMPARE(speak->text(),
                 QString::fromUtf8(ui::speechAvailable() ? launcher::speakText : launcher::speakNoVoiceText));
    }

    void tabRunsThroughTilesSwitchAndExit() {
        const QStringList order = programs + QStringList{"largeSwitch", "contrastSwitch"} +
                                  (ui::speechAvailable() ? QStringList{"speakSwitch"} : QStringList{}) +
                                  QStringList{"exitButton", "teacherButton"};
        for (QWidget *w : window->findChildren<QWidget *>())
            if (!order.contains(w->objectName()))
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName() + " takes the focus"));
        find(window.get(), "workbook")->setFocus();
        QStringList visited{focused()};
        for (int i = 0; i < order.size(); ++i) {
            key(Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, order + QStringList{"workbook"});
        QVERIFY(started.isEmpty()); // moving starts nothing
    }

    // A tile shows the focus frame while it has the keyboard focus and not after, and moves its face
    // down while pressed: each look it takes again is the one it had.
    void aTileShowsTheFocusAndThePressWhileTheyLast() {
        auto *tile = find<launcher::ProgramButton>(window.get(), "crossword");
        const QImage plain = tile->grab().toImage();
        find(window.get(), "workbook")->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("crossword"));
        const QImage withFocus = tile->grab().toImage();
        QVERIFY(withFocus != plain);
        key(Qt::Key_Tab);
        QCOMPARE(tile->grab().toImage(), plain);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                          tile->mapTo(window.get(), tile->rect().center()));
        QVERIFY(tile->isDown());
        QVERIFY(tile->grab().toImage() != plain);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                            tile->mapTo(window.get(), tile->rect().center()));
        QVERIFY(!tile->isDown());
        QCOMPARE(started, QStringList{"crossword"});
    }

    void arrowsMoveAlongRowsAndBetweenThem_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right") << "workbook" << int(Qt::Key_Right) << "crossword";
        QTest::newRow("left") << "crossword" << int(Qt::Key_Left) << "workbook";
        QTest::newRow("down") << "crossword" << int(Qt::Key_Down) << "devices";
        QTest::newRow("up") << "journey" << int(Qt::Key_Up) << "wordmaker";
        QTest::newRow("down to the switch") << "shipyard" << int(Qt::Key_Down) << "largeSwitch";
        QTest::newRow("down to Exit") << "journey" << int(Qt::Key_Down) << "exitButton";
        QTest::newRow("up from the switch") << "largeSwitch" << int(Qt::Key_Up) << "shipyard";
        QTest::newRow("down to the second switch") << "largeSwitch" << int(Qt::Key_Down) << "contrastSwitch";
        QTest::newRow("up from the second switch") << "contrastSwitch" << int(Qt::Key_Up) << "largeSwitch";
        // the third switch, where a voice can be heard; otherwise the second is the foot
        const QString third = ui::speechAvailable() ? "speakSwitch" : "contrastSwitch";
        QTest::newRow("down to the third switch") << "contrastSwitch" << int(Qt::Key_Down) << third;
        QTest::newRow("up from the third switch")
            << third << int(Qt::Key_Up) << (ui::speechAvailable() ? "contrastSwitch" : "largeSwitch");
        QTest::newRow("down at the foot") << third << int(Qt::Key_Down) << third;
        QTest::newRow("up from Exit") << "exitButton" << int(Qt::Key_Up) << "journey";
        QTest::newRow("up at the top") << "crossword" << int(Qt::Key_Up) << "crossword";
        QTest::newRow("up to the guide") << "wordmaker" << int(Qt::Key_Up) << "teacherButton";
        QTest::newRow("down from the guide") << "teacherButton" << int(Qt::Key_Down) << "wordmaker";
        // along the rows in the Tab order, round again; Home and End to the first tile and the guide
        QTest::newRow("right on from the row's end") << "wordmaker" << int(Qt::Key_Right) << "shipyard";
        QTest::newRow("left back from the first tile") << "workbook" << int(Qt::Key_Left) << "teacherButton";
        QTest::newRow("right from the guide") << "teacherButton" << int(Qt::Key_Right) << "workbook";
        QTest::newRow("right from a switch") << "largeSwitch" << int(Qt::Key_Right) << "contrastSwitch";
        QTest::newRow("home") << "devices" << int(Qt::Key_Home) << "workbook";
        QTest::newRow("end") << "devices" << int(Qt::Key_End) << "teacherButton";
    }
    void arrowsMoveAlongRowsAndBetweenThem() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        find(window.get(), from)->setFocus();
        this->key(Qt::Key(key));
        QCOMPARE(focused(), to);
        QVERIFY(started.isEmpty());
    }

    void returnAndSpaceStartTheFocusedTile() {
        find(window.get(), "wordmaker")->setFocus();
        key(Qt::Key_Return);
        key(Qt::Key_Right); // on from the end of the row
        key(Qt::Key_Space);
        key(Qt::Key_Up);
        key(Qt::Key_Enter);
        QCOMPARE(started, (QStringList{"wordmaker", "shipyard", "workbook"}));
        // the switch by the keyboard: Space and Return turn it
        find(window.get(), "largeSwitch")->setFocus();
        key(Qt::Key_Space);
        QVERIFY(find<ui::CheckBox>(window.get(), "largeSwitch")->checked());
        key(Qt::Key_Return);
        QVERIFY(!find<ui::CheckBox>(window.get(), "largeSwitch")->checked());
    }

    // Without a session bus nothing tells when the program's window is up: the tile stays pressed and
    // the pointer busy for a start's usual time, counted from the latest start of it.
    void aStartingProgramShowsUntilItIsUp() {
        auto *tile = find<launcher::ProgramButton>(window.get(), "shipyard");
        QVERIFY(!tile->starting() && window->cursor().shape() == Qt::ArrowCursor);
        support::click(tile);
        QVERIFY(tile->starting() && window->isStarting(3));
        QCOMPARE(window->cursor().shape(), Qt::BusyCursor);
        session->clock.advance(1000);
        support::click(tile); // again, before it is up
        session->clock.advance(1999);
        QVERIFY(tile->starting());
        QCOMPARE(window->cursor().shape(), Qt::BusyCursor);
        session->clock.advance(1000);
        QVERIFY(!tile->starting() && !window->isStarting(3));
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(started, (QStringList{"shipyard", "shipyard"}));
    }

    // «Учителю» by the keyboard: the guide in a window of the launcher, read by the keys, Esc and
    // Закрыть close it and the focus comes back to «Учителю».
    void theGuideOpensReadsAndClosesByKeys() {
        find(window.get(), "workbook")->setFocus();
        key(Qt::Key_Backtab); // from the first tile back to the last control: «Учителю»
        QCOMPARE(focused(), QStringLiteral("teacherButton"));
        QCOMPARE(find<ui::GlyphButton>(window.get(), "teacherButton")->text(),
                 QString::fromUtf8(launcher::teacherText));
        key(Qt::Key_Space);
        launcher::TeacherGuide *guide = window->guide.get();
        QVERIFY(guide && QTest::qWaitForWindowActive(guide));
        QCOMPARE(guide->windowTitle(), QString::fromUtf8(launcher::teacherText));
        QCOMPARE(focused(), QStringLiteral("guideText"));
        const QString text = guide->text->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Информатика для малышей — руководство для учителя")),
                 qPrintable(text.left(80)));
        QVERIFY(!text.contains(QStringLiteral("]("))); // links and pictures drawn, not spelled
        QVERIFY(!guide->text->toHtml().contains(QStringLiteral("<img"))); // no picture read from a file
        QVERIFY(text.contains(QStringLiteral("Кроссворд")));

        // reading: the keys scroll the text
        QScrollBar *bar = guide->text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QTest::keyClick(guide->windowHandle(), Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(guide->windowHandle(), Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        // a link to another document does nothing, a place in the text is gone to
        const QString before = guide->text->toPlainText();
        emit guide->text->anchorClicked(QUrl(QStringLiteral("README.md")));
        QVERIFY(guide->text->source().isEmpty());
        QCOMPARE(guide->text->toPlainText(), before);
        QCOMPARE(QApplication::topLevelWidgets().count(), 2); // no other window

        // Esc closes it
        QTest::keyClick(guide->windowHandle(), Qt::Key_Escape);
        QVERIFY(!guide->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(focused(), QStringLiteral("teacherButton"));
        QCOMPARE(session->quits, 0);

        // Return opens it again; Tab to Закрыть, and Space on it closes it
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTest::keyClick(guide->windowHandle(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("closeButton"));
        QTest::keyClick(guide->windowHandle(), Qt::Key_Space);
        QVERIFY(!guide->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(focused(), QStringLiteral("teacherButton"));
        QVERIFY(started.isEmpty());
    }

    void exitEndsTheLauncher() {
        const int quits = session->quits;
        find(window.get(), "exitButton")->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(session->quits, quits + 1);
        QVERIFY(started.isEmpty());
    }
};

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
