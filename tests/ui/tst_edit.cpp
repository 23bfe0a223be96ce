// An answer cell as a child meets it: it holds a short word at most, whether typed or pasted, a right click
// opens no (English) menu, and a disabled cell still shows its letters in its own colour.
#include "Support.h"
#include "ui/controls/LineEdit.h"
#include "ui/look/Colors.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace {

// A window holding one answer cell of the crossword's size and font.
struct Cell {
    QWidget window;
    ui::LineEdit *edit;

    Cell() {
        window.setFixedSize(80, 60);
        edit = new ui::LineEdit(&window, QStringLiteral("lineEdit"), {10, 10, 33, 32},
                                ui::bold(QStringLiteral("MS Sans Serif"), 19, ui::darkBlue));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
    }
    QImage shown() const {
        QCoreApplication::processEvents(); // the repaint that the last change asked for
        return window.screen()
            ->grabWindow(window.winId(), edit->x(), edit->y(), edit->width(), edit->height())
            .toImage();
    }
};

} // namespace

class EditTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    // A cell holds a short word at most: a paste longer than that is refused whole (the cell keeps
    // what it had, cheaply), one that fits is cut to the room left, and typing stops at the end.
    void aCellHoldsAShortWordAtMost_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const int most = ui::LineEdit::maxCharacters;
        QTest::newRow("1 MB, refused")
            << QStringLiteral("Ж") << QString(1 << 20, u'К') << QStringLiteral("Ж");
        QTest::newRow("one beyond, refused")
            << QStringLiteral("Ж") << QString(most + 1, u'К') << QStringLiteral("Ж");
        QTest::newRow("the whole cell") << QString() << QString(most, u'К') << QString(most, u'К');
        QTest::newRow("cut to the room") << QString(most - 2, u'Ж') << QStringLiteral("КОТ")
                                         << QString(most - 2, u'Ж') + QStringLiteral("КО");
        QTest::newRow("a full cell takes none")
            << QString(most, u'Ж') << QStringLiteral("К") << QString(most, u'Ж');
    }
    void aCellHoldsAShortWordAtMost() {
        QFETCH(QString, held);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        Cell cell;
        cell.edit->setText(held);
        QGuiApplication::clipboard()->setText(pasted);
        support::click(cell.edit);
        cell.edit->end(false);
        QTest::keyClick(cell.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell.edit->text(), after);
        QTest::keyClicks(cell.edit, QString(ui::LineEdit::maxCharacters, u'o'));
        QCOMPARE(cell.edit->text().size(), ui::LineEdit::maxCharacters);
        QVERIFY(cell.edit->text().startsWith(after));
    }

    void aRightClickOpensNoMenu() {
        Cell cell;
        QTest::mouseClick(cell.edit, Qt::RightButton, {}, cell.edit->rect().center());
        QCoreApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<QMenu *>(w) && w->isVisible()), "a context menu opened");
    }

    // Tab into a cell selects its letter, so that typing replaces it: the child sees it selected.
    void aSelectedLetterShowsAsSelected() {
        Cell cell;
        cell.edit->setText(QStringLiteral("Ж"));
        cell.edit->setFocus();
        cell.edit->selectAll();
        const QColor highlight = cell.edit->palette().color(QPalette::Highlight);
        const QImage image = cell.shown();
        int highlighted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                highlighted += image.pixelColor(x, y) == highlight;
        QVERIFY2(highlighted > 50,
                 qPrintable(QString("%1 pixels of the selection's colour").arg(highlighted)));
    }

    // A cell keeps the looks it has drawn: each change (its ground, its letter, the focus) shows at
    // once, and a look it takes again is the one it had.
    void everyChangeShowsAndALookTakenAgainIsTheSame() {
        Cell cell;
        cell.edit->setText(QStringLiteral("Ж"));
        QTRY_VERIFY(cell.edit->hasFocus()); // the window's one control takes it when shown
        cell.edit->clearFocus();
        const QImage white = cell.shown();
        cell.edit->setColor(ui::darkMagenta);
        const QImage purple = cell.shown();
        QVERIFY(purple != white);
        QCOMPARE(purple.pixelColor(3, 3), ui::darkMagenta);
        cell.edit->setColor(ui::boxGround);
        QCOMPARE(cell.shown(), white);
        cell.edit->setText(QStringLiteral("Ш"));
        const QImage other = cell.shown();
        QVERIFY(other != white);
        cell.edit->setText(QStringLiteral("Ж"));
        QCOMPARE(cell.shown(), white);
        cell.edit->setFocus();
        cell.edit->deselect();
        QTRY_VERIFY(cell.edit->hasFocus());
        const QImage focused = cell.shown(); // with the cursor
        QVERIFY(focused != white);
        cell.edit->setCursorPosition(0);
        QVERIFY(cell.shown() != focused); // the cursor before the letter
        cell.edit->clearFocus();
        QTRY_COMPARE(cell.shown(), white);
    }

    void aDisabledCellShowsItsLettersInItsOwnColour() {
        Cell cell;
        cell.edit->setText(QStringLiteral("Ж"));
        cell.edit->setEnabled(false);
        const QImage image = cell.shown();
        bool navy = false;
        for (int y = 0; y < image.height() && !navy; ++y)
            for (int x = 0; x < image.width() && !navy; ++x)
                navy = image.pixelColor(x, y) == ui::darkBlue;
        QVERIFY2(navy, "no letter pixel of the cell's own colour");
    }
};

QTEST_MAIN(EditTest)
#include "tst_edit.moc"
