// An edit box holding a long text (a child's paste into an answer cell) draws only the characters
// around its cursor, yet must look and edit exactly as QLineEdit does with the whole text. The cases
// drive an edit box and a bare QLineEdit of the same font, colours and size through the same real
// events, with a repaint after each as the event loop makes it, and compare what the screen shows.
#include "Support.h"
#include "ui/Colors.h"
#include "ui/Edit.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

namespace {

// 100 000 characters of Russian with spaces and punctuation, the last ones distinct: 1.4 million
// pixels wide, as long a line as QLineEdit itself still scrolls through whole.
QString longText() {
    const QString phrase = QStringLiteral("Делу время, потехе час. ");
    QString text;
    while (text.size() < 100000 - 3)
        text += phrase;
    text.truncate(100000 - 3);
    return text + QStringLiteral("ЖУК");
}

// The edit box of an answer cell and a bare QLineEdit beside it with the same font, colours and size.
struct Cells {
    QWidget window;
    ui::Edit *edit;
    QLineEdit *bare;

    Cells() {
        window.setFixedSize(120, 60);
        edit = new ui::Edit(&window, QStringLiteral("Edit1"), {10, 10, 33, 32},
                            ui::bold(QStringLiteral("MS Sans Serif"), 19, ui::clNavy));
        edit->setMaxLength(INT_MAX); // as the crossword's cells
        bare = new QLineEdit(&window);
        bare->setGeometry(60, 10, 33, 32);
        bare->setFont(edit->font());
        bare->setPalette(edit->palette());
        bare->setMaxLength(INT_MAX);
        auto *elsewhere = new QWidget(&window); // holds the focus until a cell is clicked
        elsewhere->setGeometry(100, 10, 10, 10);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window was not activated");
        elsewhere->setFocus();
    }
    // What the screen shows of a cell.
    QImage shown(const QWidget *cell) {
        return window.screen()
            ->grabWindow(window.winId(), cell->x(), cell->y(), cell->width(), cell->height())
            .toImage();
    }
};

// Lets the event loop repaint what the last event changed, as it does between a child's keystrokes.
void settle() {
    QCoreApplication::processEvents();
}

void key(QLineEdit *e, Qt::Key k, Qt::KeyboardModifiers mods = {}, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(e, k, mods);
        settle();
    }
}

void type(QLineEdit *e, const QString &text) {
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key(ch.toUpper().unicode()), QString(ch), {});
        settle();
    }
}

void click(QLineEdit *e, int x) {
    support::click(e, {x, 16});
    settle();
}

// A child clicks into the empty cell and pastes the long text: the cursor stands at its end.
void paste(QLineEdit *e) {
    click(e, 16);
    key(e, Qt::Key_V, Qt::ControlModifier);
}

struct Case {
    const char *name;
    std::function<void(QLineEdit *)> act;
    bool drawnByTheBox; // whether the edit box ends up drawing its text itself
};

const std::vector<Case> &cases() {
    static const std::vector<Case> all = {
        {"a letter", [](QLineEdit *e) { e->setText(QStringLiteral("Я")); }, false},
        {"a word wider than the cell",
         [](QLineEdit *e) {
             click(e, 16);
             type(e, QStringLiteral("ЖУКИ"));
         },
         false},
        {"pasted, the cursor at its end", paste, true},
        {"set without focus", [](QLineEdit *e) { e->setText(longText()); }, true},
        {"disabled",
         [](QLineEdit *e) {
             e->setText(longText());
             e->setEnabled(false);
         },
         true},
        {"turned purple by a check",
         [](QLineEdit *e) {
             paste(e);
             ui::setColorRole(e, QPalette::Base, ui::clPurple);
         },
         true},
        {"the cursor a letter back, inside the cell",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Left);
         },
         true},
        {"the cursor pushing the text out of the cell",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Left, {}, 5);
         },
         true},
        {"the cursor back at the end",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Left, {}, 5);
             key(e, Qt::Key_End);
         },
         true},
        {"the cursor at the beginning",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Home);
         },
         true},
        {"the cursor from the beginning into the text",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Home);
             key(e, Qt::Key_Right, {}, 4);
         },
         true},
        {"letters rubbed out",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Backspace, {}, 2);
         },
         true},
        {"letters typed after it",
         [](QLineEdit *e) {
             paste(e);
             type(e, QStringLiteral("ЩЫ"));
         },
         true},
        {"a letter typed in the middle",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Left, {}, 2);
             type(e, QStringLiteral("Ы"));
         },
         true},
        {"all selected",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_A, Qt::ControlModifier);
         },
         true},
        {"the last letters selected",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_Left, Qt::ShiftModifier, 3);
         },
         true},
        {"tabbed into: all selected",
         [](QLineEdit *e) {
             e->setText(longText());
             e->setFocus(Qt::TabFocusReason);
         },
         true},
        {"a click on a letter",
         [](QLineEdit *e) {
             paste(e);
             click(e, 9);
         },
         true},
        {"a click, then a letter typed there",
         [](QLineEdit *e) {
             paste(e);
             click(e, 12);
             type(e, QStringLiteral("Ы"));
         },
         true},
        {"a double click on a word",
         [](QLineEdit *e) {
             paste(e);
             QTest::mouseDClick(e, Qt::LeftButton, {}, {14, 16});
         },
         true},
        {"letters selected by dragging",
         [](QLineEdit *e) {
             paste(e);
             QTest::mousePress(e, Qt::LeftButton, {}, {27, 16});
             QMouseEvent move(QEvent::MouseMove, QPointF(6, 16), e->mapToGlobal(QPointF(6, 16)), Qt::NoButton,
                              Qt::LeftButton, {});
             QCoreApplication::sendEvent(e, &move);
             QTest::mouseRelease(e, Qt::LeftButton, {}, {6, 16});
         },
         true},
        {"everything rubbed out",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_A, Qt::ControlModifier);
             key(e, Qt::Key_Backspace);
         },
         false},
        {"replaced by a pasted word wider than the cell",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_A, Qt::ControlModifier);
             QGuiApplication::clipboard()->setText(QStringLiteral("ЖУКИЖУКИ"));
             key(e, Qt::Key_V, Qt::ControlModifier);
             QGuiApplication::clipboard()->setText(longText());
         },
         true},
        {"replaced by a typed letter",
         [](QLineEdit *e) {
             paste(e);
             key(e, Qt::Key_A, Qt::ControlModifier);
             type(e, QStringLiteral("Ж"));
         },
         false},
    };
    return all;
}

} // namespace

class EditTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() {
        session = std::make_unique<support::Session>();
        // A steady cursor, so that two cells are compared in the same phase of its blinking.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QGuiApplication::clipboard()->setText(longText());
    }
    void cleanupTestCase() { session.reset(); }
    void cleanup() { QGuiApplication::styleHints()->setCursorFlashTime(0); }

    void looksAndEditsAsQLineEdit_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(cases().size()); ++i)
            QTest::newRow(cases()[i].name) << i;
    }
    void looksAndEditsAsQLineEdit() {
        QFETCH(int, index);
        const Case &c = cases()[index];
        Cells cells;
        struct Seen {
            QImage image;
            QString text, selected;
            int cursor;
        } seen[2];
        int i = 0;
        for (QLineEdit *e : {static_cast<QLineEdit *>(cells.edit), cells.bare}) {
            c.act(e);
            settle();
            seen[i++] = {cells.shown(e), e->text(), e->selectedText(), e->cursorPosition()};
            if (e == cells.edit)
                QCOMPARE(cells.edit->drawsItsOwnText(), c.drawnByTheBox);
        }
        QCOMPARE(seen[0].text, seen[1].text);
        QCOMPARE(seen[0].cursor, seen[1].cursor);
        QCOMPARE(seen[0].selected, seen[1].selected);
        QCOMPARE(seen[0].image, seen[1].image);
    }

    // Beyond 8.4 million pixels QLineEdit's line tells no x (it would show and click into the middle of
    // a megabyte). The box shows the end and places a click there as QLineEdit does in a short text
    // of the same end, by a whole number of pixels (64 letters) shorter.
    void aTextBeyondQLineEditsReachShowsItsEnd() {
        Cells cells;
        const QChar letter(u'Я');
        const QString end = QStringLiteral("ЯЯЖУК");
        const int repeats =
            64 * int(9e6 / (64 * QFontMetricsF(cells.edit->font()).horizontalAdvance(letter)) + 1);
        cells.edit->setText(QString(repeats, letter) + end);
        cells.bare->setText(end);
        QImage seen[2];
        for (int i = 0; i < 2; ++i) {
            QLineEdit *e = i == 0 ? static_cast<QLineEdit *>(cells.edit) : cells.bare;
            e->setFocus();
            settle();
            seen[i] = cells.shown(e);
        }
        QVERIFY(cells.edit->drawsItsOwnText());
        QCOMPARE(seen[0], seen[1]);

        for (int i = 0; i < 2; ++i) {
            QLineEdit *e = i == 0 ? static_cast<QLineEdit *>(cells.edit) : cells.bare;
            click(e, 12);
            seen[i] = cells.shown(e);
        }
        QCOMPARE(cells.edit->text().size() - cells.edit->cursorPosition(),
                 cells.bare->text().size() - cells.bare->cursorPosition());
        QCOMPARE(seen[0], seen[1]);
    }

    // The cursor in a long text blinks on the screen as QLineEdit's does: the box shows the bare cell's
    // two frames in turn.
    void theCursorBlinksAsQLineEdits() {
        QGuiApplication::styleHints()->setCursorFlashTime(100);
        Cells cells;
        std::vector<QImage> frames[2];
        for (int i = 0; i < 2; ++i) {
            QLineEdit *e = i == 0 ? static_cast<QLineEdit *>(cells.edit) : cells.bare;
            paste(e);
            // Every frame the cell shows, until it is back at the first.
            std::vector<QImage> &seen = frames[i];
            seen.push_back(cells.shown(e));
            QVERIFY(QTest::qWaitFor([&] {
                const QImage now = cells.shown(e);
                if (now == seen.front())
                    return seen.size() > 1;
                if (std::find(seen.begin(), seen.end(), now) == seen.end())
                    seen.push_back(now);
                return false;
            }));
        }
        QCOMPARE(frames[1].size(), size_t(2)); // the cursor on, and off
        QVERIFY(frames[0] == frames[1]);
    }
};

QTEST_MAIN(EditTest)
#include "tst_edit.moc"
