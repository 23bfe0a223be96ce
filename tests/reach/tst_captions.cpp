// Every text of the six programs as the child sees it with the faces this machine has: each control's
// painted letters lie inside its own rectangle (clear of a button's or a panel's bevel) and inside the
// window, and no two controls' letters overlap, nor a label's letters another control.
#include "Support.h"
#include "crossword/CrosswordWindow.h"
#include "shipyard/ShipyardWindow.h"
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/MenuBar.h"
#include "ui/controls/Panel.h"
#include "wordmaker/WordmakerWindow.h"
#include "workbook/Workbook.h"

#include <QAction>
#include <QSet>
#include <QStyle>

using support::find;

namespace {

// Where a control's letters are painted, in its window's client area.
struct Painted {
    QWidget *control;
    QString text;
    QFont asked, drawn;
    QRect ink;  // the letters' own extent
    QRect room; // where they must stay: the control less its bevel
    bool fixed; // false: a label sized to its text
};

// A caption centred in a button or a panel (beside the glyph, where a button has one), or a label's
// text at its alignment.
std::optional<Painted> painted(QWidget *w, QWidget *client) {
    Painted p{w, {}, w->font(), {}, {}, {}, true};
    int glyph = 0, bevel = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    if (auto *b = qobject_cast<ui::GlyphButton *>(w)) {
        p.text = b->caption();
        p.drawn = b->captionFont();
        glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        bevel = 2;
    } else if (auto *panel = qobject_cast<ui::Panel *>(w)) {
        p.text = panel->caption();
        p.drawn = panel->captionFont();
        bevel = 1;
    } else if (auto *l = qobject_cast<ui::Label *>(w)) {
        p.text = l->caption();
        p.drawn = l->captionFont();
        alignment = l->alignment();
        p.fixed = !l->autoSize();
    } else {
        return std::nullopt;
    }
    if (p.text.isEmpty())
        return std::nullopt;
    const QFontMetrics m(p.drawn);
    const QRect box(w->mapTo(client, QPoint(0, 0)), w->size());
    const QSize line(glyph + m.horizontalAdvance(p.text), m.height());
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, alignment, line, box);
    p.ink = m.tightBoundingRect(p.text).translated(text.left() + glyph, text.top() + m.ascent());
    p.room = box.adjusted(bevel, bevel, -bevel, -bevel);
    return p;
}

QString describe(const Painted &p) {
    return QString("%1/%2 \"%3\" in %4 px %5 at %6,%7 %8x%9 (room %10,%11 %12x%13)")
        .arg(p.control->window()->objectName(), p.control->objectName(), p.text, p.drawn.family())
        .arg(p.drawn.pixelSize())
        .arg(p.ink.x())
        .arg(p.ink.y())
        .arg(p.ink.width())
        .arg(p.ink.height())
        .arg(p.room.x())
        .arg(p.room.y())
        .arg(p.room.width())
        .arg(p.room.height());
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    // Checks every visible text of the window as it shows now; prints the texts drawn smaller than
    // the size they ask for.
    static void checkWindow(ui::Window *form) {
        QWidget *client = form->client();
        const QRect window = client->rect();
        std::vector<Painted> texts;
        for (QWidget *w : client->findChildren<QWidget *>())
            if (ui::isControl(w) && w->isVisibleTo(form))
                if (auto p = painted(w, client))
                    texts.push_back(*p);
        for (const Painted &p : texts) {
            if (p.drawn.pixelSize() != p.asked.pixelSize())
                qInfo("%s: drawn at %d instead of %d px", qPrintable(describe(p)), p.drawn.pixelSize(),
                      p.asked.pixelSize());
            // A substitute face is never so much wider than the face it stands for.
            QVERIFY2(p.drawn.pixelSize() * 10 >= p.asked.pixelSize() * 8,
                     qPrintable(describe(p) + QString(" shrunk from %1 px").arg(p.asked.pixelSize())));
            if (p.fixed)
                QVERIFY2(p.room.contains(p.ink), qPrintable(describe(p) + " leaves its control"));
            QVERIFY2(window.contains(p.ink), qPrintable(describe(p) + " leaves the window"));
            // A label inside a panel (a crossword's questions) is cut off at the panel's edge.
            const QWidget *container = p.control->parentWidget();
            QVERIFY2(QRect(container->mapTo(client, QPoint(0, 0)), container->size()).contains(p.ink),
                     qPrintable(describe(p) + " leaves " + container->objectName()));
        }
        for (const Painted &a : texts) {
            for (const Painted &b : texts) {
                if (&a == &b || a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control))
                    continue;
                QVERIFY2(!a.ink.intersects(b.ink), qPrintable(describe(a) + " overlaps " + describe(b)));
                // A label's letters keep off the other controls too (their letters lie within them),
                // from the label's own left edge on: where a control lies over the
                // label's first column (the jump bar's last button, one pixel into the title beside
                // it), that column is the control's, and a smaller drawing keeps it (the edge may
                // round to two).
                QRect other(b.control->mapTo(client, QPoint(0, 0)), b.control->size());
                const int labelLeft = a.control->mapTo(client, QPoint(0, 0)).x();
                if (other.left() < labelLeft && other.right() < labelLeft + 2)
                    other.setRight(labelLeft - 1);
                if (qobject_cast<ui::Label *>(a.control) && !qobject_cast<ui::Label *>(b.control))
                    QVERIFY2(!a.ink.intersects(other),
                             qPrintable(describe(a) + " runs into " + b.control->objectName()));
            }
        }
    }

    static void show(ui::Window *form) {
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    // Each screen as it opens, with a verdict shown, and with Next in place of Done and Restart.
    void workbookScreens_data() {
        QTest::addColumn<int>("screen");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QString("screen %1").arg(n))) << n;
    }
    void workbookScreens() {
        QFETCH(int, screen);
        workbook::Workbook book;
        workbook::ExerciseScreen &s = book.screen(screen);
        show(&s);
        checkWindow(&s);
        s.onDone(); // nothing answered: "Неверно!"
        QVERIFY(!s.verdict()->caption().isEmpty());
        checkWindow(&s);
        if (s.frame().next.has_value()) {
            find(&s, workbook::names::doneButton)->hide();
            find(&s, workbook::names::restartButton)->hide();
            find(&s, workbook::names::nextButton)->show();
            s.verdict()->setCaption(workbook::verdictRight);
            checkWindow(&s);
        }
    }

    // The tiles of a coordinate puzzle are one family: where one word must be drawn smaller to fit
    // its tile ("Терпенье" on screen 3), every word is, at the same height.
    void theTilesOfAPuzzleAtOneSize() {
        workbook::Workbook book;
        for (int screen : {1, 2, 3}) {
            workbook::ExerciseScreen &s = book.screen(screen);
            show(&s);
            QSet<int> heights;
            for (ui::Panel *tile : s.findChildren<ui::Panel *>())
                if (tile->accessibleDescription().startsWith(QStringLiteral("столбец")))
                    heights << tile->captionFont().pixelSize();
            QVERIFY2(
                heights.size() == 1,
                qPrintable(
                    QStringLiteral("screen %1: %2 sizes of tile letters").arg(screen).arg(heights.size())));
            s.hide();
        }
    }

    void crosswordBothPuzzles() {
        crossword::CrosswordWindow form;
        show(&form);
        checkWindow(&form);
        for (const char *item : {"crossword1Item", "crossword2Item"}) {
            form.menu->item(QString::fromLatin1(item))->trigger();
            checkWindow(&form);
        }
    }

    void oneWindowPrograms_data() {
        QTest::addColumn<QString>("program");
        for (const char *p : {"wordmaker", "shipyard", "devices", "journey"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void oneWindowPrograms() {
        QFETCH(QString, program);
        std::unique_ptr<ui::Window> form;
        if (program == "wordmaker")
            form = std::make_unique<wordmaker::WordmakerWindow>();
        else if (program == "shipyard")
            form = std::make_unique<shipyard::ShipyardWindow>();
        else if (program == "devices")
            form = std::make_unique<sorting::ClickToRemove>(devices::screenTable());
        else
            form = std::make_unique<sorting::ClickToRemove>(journey::screenTable());
        show(form.get());
        checkWindow(form.get());
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
