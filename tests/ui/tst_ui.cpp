// The layer's behaviours that the programs rely on: timers on the stepped clock, stacking and click
// routing, the main window, and font substitutes with Cyrillic.
#include "Support.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/look/Fonts.h"
#include "ui/platform/Timer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

class UiTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    // The second setEnabled(true) comes at 1500 ms and must not restart the count: the tick is due
    // at 2000, not at 3500, so 500 ms more bring exactly one.
    void enablingARunningTimerKeepsItsPeriod() {
        ui::Timer t(QStringLiteral("t"), 2000);
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        t.setEnabled(true);
        session->clock.advance(1500);
        t.setEnabled(true);
        session->clock.advance(500);
        QCOMPARE(ticks, 1);
        session->clock.advance(2000); // it runs on until disabled
        QCOMPARE(ticks, 2);
        t.setEnabled(false);
        session->clock.advance(1000);
        t.setEnabled(true); // a stopped timer begins a fresh period
        // The 1000 ms spent stopped do not count towards the new period: 1999 ms give no tick, and
        // 1 ms more completes the 2000.
        session->clock.advance(1999);
        QCOMPARE(ticks, 2);
        session->clock.advance(1);
        QCOMPARE(ticks, 3);
    }

    // The single advance spans five periods of 2000 ms, so the stop made inside the handler has to
    // take effect before the clock gets to the second one.
    void aTickThatStopsItsTimerTicksOnce() {
        ui::Timer t(QStringLiteral("t"), 2000);
        int ticks = 0;
        t.onTimer = [&] {
            ++ticks;
            t.setEnabled(false);
        };
        t.setEnabled(true);
        session->clock.advance(10000);
        QCOMPARE(ticks, 1);
    }

    void windowedControlsLieAboveGraphicOnes() {
        ui::Window f(QStringLiteral("f"));
        f.setFixedClientSize(200, 200);
        QWidget *c = f.client();
        auto *panel = new ui::Panel(c, "tile1", {0, 0, 50, 50});
        auto *image = new ui::Image(c, "picture", {0, 0, 50, 50}); // created later, still below the panel
        auto *label = new ui::Label(c, "label", {0, 0, 50, 50}, {}, "x", false);
        auto *panel2 = new ui::Panel(c, "tile2", {40, 40, 50, 50});
        const QList<QWidget *> order = c->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(order, (QList<QWidget *>{image, label, panel, panel2}));
        QCOMPARE(c->childAt(10, 10), panel);
        QCOMPARE(c->childAt(45, 45), panel2);
    }

    void clicksGoToTheTopmostVisibleControlAndStopThere() {
        ui::Window f(QStringLiteral("f"));
        f.setFixedClientSize(200, 200);
        QWidget *c = f.client();
        int under = 0, over = 0;
        auto *low = new ui::Image(c, "Low", {0, 0, 60, 60});
        low->onClick = [&] { ++under; };
        auto *high = new ui::Image(c, "High", {0, 0, 30, 30});
        high->onClick = [&] { ++over; };
        auto *mute = new ui::Label(c, "Mute", {40, 40, 20, 20}, {}, "m", false); // no handler: swallows
        f.show();
        support::click(high);
        QCOMPARE(over, 1);
        QCOMPARE(under, 0);
        support::click(mute);
        QCOMPARE(under, 0);
        high->hide();
        support::click(low, {10, 10}); // where the hidden picture was
        QCOMPARE(under, 1);
        QCOMPARE(over, 1);
    }

    void closingTheMainWindowEndsTheProgramAnotherOnlyHides() {
        ui::Window main(QStringLiteral("main")), other(QStringLiteral("other"));
        QVERIFY(main.isMainWindow());
        QVERIFY(!other.isMainWindow());
        main.show();
        other.show();
        const int before = session->quits;
        other.close();
        QCOMPARE(session->quits, before);
        QVERIFY(!other.isVisible());
        main.hide();
        main.close(); // also when it is hidden
        QCOMPARE(session->quits, before + 1);
    }

    // A window without title-bar buttons that the desktop minimises all the same comes straight back;
    // a window with the desktop's own buttons stays minimised until the desktop restores it.
    void aWindowWithoutTitleButtonsDoesNotStayMinimised() {
        ui::Window bare(QStringLiteral("bare")), plain(QStringLiteral("plain"));
        bare.setNoTitleButtons();
        for (ui::Window *form : {&bare, &plain}) {
            form->showAndActivate();
            form->showMinimized();
        }
        QTRY_VERIFY(!bare.isMinimized());
        QVERIFY(bare.isVisible());
        QVERIFY(plain.isMinimized());
    }

    // A caption keeps its font's own size wherever it fits, and only where it would run into the bevel
    // (beside a glyph), the next control on its line or the window's edge is it drawn smaller: at
    // the largest size that fits.
    void captionsShrinkOnlyWhereTheyDoNotFit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width"); // of the control, or where the neighbour starts
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("button too narrow") << "button" << 60 << true;
        QTest::newRow("button wide enough") << "button" << 200 << false;
        QTest::newRow("glyph leaves too little") << "glyph" << 90 << true;
        QTest::newRow("glyph leaves enough") << "glyph" << 200 << false;
        QTest::newRow("panel too narrow") << "panel" << 60 << true;
        QTest::newRow("panel wide enough") << "panel" << 200 << false;
        QTest::newRow("label against a neighbour") << "label" << 50 << true;
        QTest::newRow("label with its neighbour below") << "label below" << 50 << false;
        QTest::newRow("label at the window's edge") << "label edge" << 0 << true;
        QTest::newRow("label with no width limit") << "label unlimited" << 50 << false;
    }
    void captionsShrinkOnlyWhereTheyDoNotFit() {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(bool, shrinks);
        const ui::Font font = ui::bold(QStringLiteral("Comic Sans MS"), 19, ui::darkGreen);
        const QString caption = QStringLiteral("Выход");
        ui::Window f(QStringLiteral("f"));
        f.setFixedClientSize(kind == "label edge" ? 60 : 400, 100);
        QWidget *c = f.client();
        QFont drawn;
        int room = 0, used = 0;
        if (kind == "button" || kind == "glyph") {
            auto *b = new ui::GlyphButton(c, "b", {0, 0, width, 33}, font, caption);
            if (kind == "glyph")
                b->setGlyph(QStringLiteral(":/ui/exit.svg"), {18, 18});
            drawn = b->captionFont();
            room = width - 2 - 2 - (kind == "glyph" ? 18 + 4 : 0); // clear of the bevel, beside the glyph
        } else if (kind == "panel") {
            auto *p = new ui::Panel(c, "p", {0, 0, width, 33});
            p->setUiFont(font);
            p->setCaption(caption);
            drawn = p->captionFont();
            room = width - 2 - 2;
        } else {
            new ui::Panel(c, "next", {10 + width, kind == "label below" ? 60 : 0, 40, 33});
            auto *l = new ui::Label(c, "l", {10, 0}, font, caption);
            if (kind == "label unlimited")
                l->setNoWidthLimit();
            f.showAndActivate();
            drawn = l->captionFont();
            room = (kind == "label edge" ? c->width() : 10 + width) - 10;
            QCOMPARE(l->width(), QFontMetrics(drawn).horizontalAdvance(caption));
        }
        used = QFontMetrics(drawn).horizontalAdvance(caption);
        const QString what = QString("%1 px: %2 px in %3").arg(drawn.pixelSize()).arg(used).arg(room);
        QCOMPARE(drawn.family(), ui::toQFont(font).family());
        QVERIFY2((drawn.pixelSize() < 19) == shrinks, qPrintable(what));
        if (shrinks) {
            QVERIFY2(used <= room, qPrintable(what));
            QFont larger = drawn;
            larger.setPixelSize(drawn.pixelSize() + 1);
            QVERIFY2(QFontMetrics(larger).horizontalAdvance(caption) > room - 2,
                     qPrintable(what)); // the largest
        }
    }

    void substitutesHaveCyrillic_data() {
        QTest::addColumn<QString>("face");
        for (const QString &face : ui::substitutedFaces())
            QTest::newRow(qPrintable(face)) << face;
        // "@" asks for vertical CJK writing, which for Russian text is the face itself
        QTest::newRow("@ and a face") << u'@' + ui::substitutedFaces().front();
    }
    // Each face of the table is drawn by its first substitute: tools/setup installs every one of
    // them, and the table names them as the fonts name themselves.
    void substitutesHaveCyrillic() {
        QFETCH(QString, face);
        const QFont font = ui::toQFont(ui::bold(face, 24, ui::black));
        const QString family = QFontInfo(font).family();
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
        const QStringList &substitutes = ui::substitutesOf(face.startsWith(u'@') ? face.mid(1) : face);
        QVERIFY(!substitutes.isEmpty());
        // a family that several foundries make is named with its foundry, "URW Gothic [UKWN]"
        QVERIFY2(
            family.section(QLatin1String(" ["), 0, 0).compare(substitutes.front(), Qt::CaseInsensitive) == 0,
            qPrintable(family + " draws " + face + ", not " + substitutes.front()));
        const QRawFont raw = QRawFont::fromFont(font);
        for (QChar ch : QStringLiteral("АБВЖЩЪЫЭЮЯабвжщъыэюяЁё"))
            QVERIFY2(raw.supportsCharacter(ch), qPrintable(family + ": " + ch));
    }

    void urwGothicBoldIsTheDemiFace() {
        const QFont font = ui::toQFont(ui::bold(QStringLiteral("Century Gothic"), 24, ui::black));
        if (QFontInfo(font).family().startsWith("URW Gothic"))
            QCOMPARE(font.weight(), QFont::DemiBold);
    }
};

QTEST_MAIN(UiTest)
#include "tst_ui.moc"
