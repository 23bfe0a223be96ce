// devices and journey, the two click-to-remove screens: which pictures go on a click, which stay,
// and Exit; the same played with the keys, and what a screen reader is told.
#include "Keys.h"
#include "Support.h"
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"
#include "ui/access/Announce.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <memory>
#include <vector>

using sorting::ClickToRemove;
using support::click;
using support::find;

namespace {

// What the windows are to do beyond what their tables say.
struct Expected {
    QStringList reading; // the pictures in reading order: rows from the top, each from the left
    QString joiner;      // between the title and the instruction, in what a screen reader is told
};

// clang-format off
const Expected devicesExpected = {
    .reading = {"systemUnit", "monitor", "plane", "mouse", "taxi", "locomotive", "keyboard"},
    .joiner = ". ", // the title has no stop of its own
};
const Expected journeyExpected = {
    .reading = {"globe", "bookAndCompass", "telephone", "treasureMap", "alarmClock", "books", "beachThings", "lifeRing"},
    .joiner = " ", // after the title's question mark
};
// clang-format on

const Expected &expected(const QString &program) {
    // Any name but "devices" leads to journey, here and in make(), so a further program needs its
    // own branch in both.
    return program == "devices" ? devicesExpected : journeyExpected;
}

const sorting::ScreenTable &tableOf(const QString &program) {
    return program == "devices" ? devices::screenTable() : journey::screenTable();
}

// The names of the table's odd pictures, or of its fitting ones.
std::vector<const char *> picturesOf(const QString &program, sorting::Role role) {
    std::vector<const char *> names;
    for (const sorting::Picture &p : tableOf(program).pictures)
        if (p.role == role)
            names.push_back(p.name);
    return names;
}
std::vector<const char *> oddOf(const QString &program) {
    return picturesOf(program, sorting::Role::Odd);
}
std::vector<const char *> fittingOf(const QString &program) {
    return picturesOf(program, sorting::Role::Fitting);
}

std::unique_ptr<ClickToRemove> make(const QString &program) {
    return std::make_unique<sorting::ClickToRemove>(tableOf(program));
}

// The share of a picture's rectangle that shows something other than the window's colour.
double drawnShare(ClickToRemove &form, const QString &picture) {
    const QRect r = find(&form, picture)->geometry();
    // The client area is grabbed, not the picture, so that once the picture is hidden the shot
    // holds what lies in its place. RGB32 makes each pixel opaque, as QColor::rgb() is, so the two
    // compare equal where the colours do.
    const QImage shot = form.client()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = form.color().rgb();
    int drawn = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixel(x, y) != ground;
    // Divided by the size of the shot, not of r, since a grab on a scaled screen has more pixels
    // than the rectangle. With 1000 differing pixels in a 100 by 50 shot the share is 0.2.
    return double(drawn) / (shot.width() * shot.height());
}

// Asks isHidden(), not isVisible(): a picture counts only when it was hidden itself, not because
// its window is. The names come back sorted, so lists compared with them must be sorted too.
QStringList hiddenPictures(const ClickToRemove &form) {
    QStringList hidden;
    for (const ui::Image *image : form.images)
        if (image->isHidden())
            hidden << image->objectName();
    hidden.sort();
    return hidden;
}

void addPrograms() {
    // QFETCH finds a column by this name and type, so both must match the variable fetched in the
    // tests.
    QTest::addColumn<QString>("program");
    QTest::newRow("devices") << QString("devices");
    QTest::newRow("journey") << QString("journey");
}

} // namespace

class SortingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    // One form at a time, made by open() and dropped by cleanup(), while the session lasts for the
    // whole run.
    std::unique_ptr<ClickToRemove> form;

    void open(const QString &program) {
        form = make(program);
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    // Shared by all the tests, so most of them compare its count of quits with one taken at their
    // own start.
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    // Qt Test calls this after every row, a failed one included, so no window is left over for the
    // next row.
    void cleanup() { form.reset(); }

    void windowAtItsPlace_data() { addPrograms(); }
    void windowAtItsPlace() {
        QFETCH(QString, program);
        open(program);
        const sorting::ScreenTable &t = tableOf(program);
        QVERIFY(form->isMainWindow());
        QCOMPARE(form->windowTitle(), QString("Form1")); // the title bar it has always had
        QCOMPARE(form->pos(), QPoint(t.left, t.top));
        QCOMPARE(form->client()->size(),
                 program == "devices" ? devices::largestWindow : journey::largestWindow);
        QCOMPARE(form->color(), t.color);
        QCOMPARE(form->images.size(), t.pictures.size());
        for (size_t i = 0; i < t.pictures.size(); ++i) {
            QCOMPARE(form->images[i]->objectName(), QString(t.pictures[i].name));
            QCOMPARE(form->images[i]->geometry(), QRect(t.pictures[i].rect.left, t.pictures[i].rect.top,
                                                        t.pictures[i].rect.width, t.pictures[i].rect.height));
            QCOMPARE(form->rule().isOdd(i), t.pictures[i].role == sorting::Role::Odd);
        }
        QCOMPARE(form->exitButton->text(), QString("Выход"));
        QVERIFY(!form->exitButton->icon().isNull());
    }

    // Each title and instruction on one line, inside the window.
    void textsFitOnOneLine_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        for (const QString program : {"devices", "journey"}) {
            QTest::newRow(qPrintable(program + " title"))
                << program << "titleLabel" << QString::fromUtf8(tableOf(program).title.text);
            QTest::newRow(qPrintable(program + " instruction"))
                << program << "instructionLabel" << QString::fromUtf8(tableOf(program).instruction.text);
        }
    }
    void textsFitOnOneLine() {
        QFETCH(QString, program);
        QFETCH(QString, label);
        QFETCH(QString, text);
        open(program);
        auto *l = find<ui::Label>(form.get(), label);
        QCOMPARE(l->text(), text);
        QVERIFY(!l->wordWrap());
        const QFontMetrics m(l->captionFont()); // the font the text is drawn in
        const QRect line = m.boundingRect(text).translated(l->geometry().topLeft());
        QVERIFY2(m.horizontalAdvance(text) <= l->width(),
                 qPrintable(QString::number(m.horizontalAdvance(text))));
        QVERIFY(m.height() <= l->height());
        QVERIFY2(line.left() >= -1 && line.right() < form->client()->width(),
                 qPrintable(QString("%1..%2").arg(line.left()).arg(line.right())));
    }

    void devicesTitleReachesAcrossTheWindow() {
        open("devices");
        const ui::Rect r = devices::screenTable().title.rect;
        QCOMPARE(form->title->geometry(), QRect(r.left, r.top, r.width, r.height)); // not fitted to its text
        QCOMPARE(form->title->geometry().right(), form->client()->width() - 1);
        QVERIFY(form->title->font().bold() && form->title->font().italic());
    }

    // One click on each picture at its centre, then a second on the same spot.
    void clickOnePicture_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("odd");
        for (const QString program : {"devices", "journey"}) {
            for (const char *p : oddOf(program))
                QTest::newRow(qPrintable(program + " " + p)) << program << QString(p) << true;
            for (const char *p : fittingOf(program))
                QTest::newRow(qPrintable(program + " " + p)) << program << QString(p) << false;
        }
    }
    void clickOnePicture() {
        QFETCH(QString, program);
        QFETCH(QString, picture);
        QFETCH(bool, odd);
        open(program);
        auto *image = find<ui::Image>(form.get(), picture);
        QVERIFY(!image->accessibleName().isEmpty());
        QVERIFY2(drawnShare(*form, picture) > 0.2, "the picture is not drawn");
        const QPoint centre = image->geometry().center();

        click(image);
        QCOMPARE(image->isVisible(), !odd);
        QCOMPARE(hiddenPictures(*form), odd ? QStringList{picture} : QStringList{});
        if (odd) {
            QCOMPARE(form->client()->childAt(centre), nullptr); // the window's ground is there now
            QVERIFY2(drawnShare(*form, picture) < 0.02, "the window's colour does not show");
        }

        click(form->client(), centre);
        QCOMPARE(hiddenPictures(*form), odd ? QStringList{picture} : QStringList{});
        QVERIFY(form->isVisible());
        QCOMPARE(session->quits, 0);
    }

    void fittingPicturesIgnoreRepeatedClicks_data() { addPrograms(); }
    void fittingPicturesIgnoreRepeatedClicks() {
        QFETCH(QString, program);
        open(program);
        for (int round = 0; round < 5; ++round)
            for (const char *p : fittingOf(program))
                click(form.get(), p);
        QCOMPARE(hiddenPictures(*form), QStringList{});
    }

    // Every order of the odd pictures ends the same: they are gone, the fitting ones stay, and no
    // other window appears.
    void oddPicturesInAnyOrder_data() { addPrograms(); }
    void oddPicturesInAnyOrder() {
        QFETCH(QString, program);
        std::vector<const char *> order = oddOf(program);
        QStringList all;
        for (const char *p : order)
            all << p;
        all.sort();
        std::sort(order.begin(), order.end(),
                  [](const char *a, const char *b) { return QString(a) < QString(b); });
        int orders = 0;
        do {
            open(program);
            QStringList gone;
            for (const char *p : order) {
                QVERIFY(!form->rule().isDone());
                click(form.get(), p);
                gone << p;
                gone.sort();
                QCOMPARE(hiddenPictures(*form), gone);
                for (size_t i = 0; i < form->images.size(); ++i) // what is shown is what the rule has
                    QCOMPARE(form->images[i]->isHidden(), form->rule().isGone(i));
            }
            QVERIFY(form->rule().isDone());
            QCOMPARE(hiddenPictures(*form), all);
            int windows = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                windows += w->isVisible();
            QCOMPARE(windows, 1);
            ++orders;
        } while (std::next_permutation(order.begin(), order.end(),
                                       [](const char *a, const char *b) { return QString(a) < QString(b); }));
        QCOMPARE(orders, order.size() == 3 ? 6 : 24);
    }

    void exitAtAnyTime_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("removedFirst");
        for (const QString program : {"devices", "journey"})
            for (int n = 0; n <= int(oddOf(program).size()); ++n)
                QTest::newRow(qPrintable(QString("%1 after %2").arg(program).arg(n))) << program << n;
    }
    void exitAtAnyTime() {
        QFETCH(QString, program);
        QFETCH(int, removedFirst);
        open(program);
        for (int i = 0; i < removedFirst; ++i)
            click(form.get(), oddOf(program)[i]);
        const int before = session->quits;
        click(form->exitButton);
        QCOMPARE(session->quits, before + 1);
        QVERIFY(!form->isVisible());
    }

    // The pictures are one stop of Tab and Exit the other, the focus at first on the first picture
    // in reading order, and the labels take none.
    void thePicturesAndExitTakeTheFocus_data() { addPrograms(); }
    void thePicturesAndExitTakeTheFocus() {
        QFETCH(QString, program);
        open(program);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        support::Keyboard keys;
        const QString first = expected(program).reading.front();
        QCOMPARE(keys.focused(), first);
        keys.press(Qt::Key_Right);
        const QString second = keys.focused();
        QVERIFY(expected(program).reading.contains(second) && second != first);
        keys.press(Qt::Key_Tab);
        QCOMPARE(keys.focused(), QString("exitButton"));
        keys.press(Qt::Key_Tab);
        QCOMPARE(keys.focused(), second);
        for (const char *label : {"titleLabel", "instructionLabel"})
            QCOMPARE(find(form.get(), label)->focusPolicy(), Qt::NoFocus);
    }

    // When the window is shown a screen reader is told its task; and when a picture goes, the focus
    // goes on to the next picture in reading order, not in the table's (which leads from one odd
    // picture to the next).
    void theTaskIsToldAndTheFocusGoesOnInReadingOrder_data() { addPrograms(); }
    void theTaskIsToldAndTheFocusGoesOnInReadingOrder() {
        QFETCH(QString, program);
        open(program);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(ui::announcementOf(form.get()));
        const sorting::ScreenTable &t = tableOf(program);
        QCOMPARE(ui::announcementOf(form.get())->accessibleName(), QString::fromUtf8(t.title.text) +
                                                                       expected(program).joiner +
                                                                       QString::fromUtf8(t.instruction.text));
        support::Keyboard keys;
        QStringList left = expected(program).reading;
        for (const char *p : oddOf(program)) {
            QVERIFY2(keys.walkTo(find(form.get(), p)), p);
            const qsizetype at = left.indexOf(p);
            keys.press(Qt::Key_Space);
            left.removeAt(at);
            QCOMPARE(keys.focused(), left[at % left.size()]);
        }
    }

    // A child with the keyboard alone: the arrows to each odd picture and Space; each goes, the focus
    // staying among the pictures, the fitting ones pressed stay; then Tab to Exit and Space.
    void theKeysTakeAwayTheOddPictures_data() { addPrograms(); }
    void theKeysTakeAwayTheOddPictures() {
        QFETCH(QString, program);
        open(program);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        support::Keyboard keys;
        const int quits = session->quits;
        for (const char *p : fittingOf(program)) {
            QVERIFY2(keys.walkTo(find(form.get(), p)), p);
            keys.press(Qt::Key_Return);
        }
        QCOMPARE(hiddenPictures(*form), QStringList{});
        QStringList gone;
        for (const char *p : oddOf(program)) {
            QVERIFY2(keys.walkTo(find(form.get(), p)), p);
            keys.press(Qt::Key_Space);
            gone << p;
            gone.sort();
            QCOMPARE(hiddenPictures(*form), gone);
            QVERIFY(expected(program).reading.contains(keys.focused()));
        }
        QCOMPARE(session->quits, quits);
        keys.press({Qt::Key_Tab, Qt::Key_Space});
        QCOMPARE(session->quits, quits + 1);
        qInfo("%s: %d keys", qPrintable(program), keys.count);
    }

    // A stray Space or Return at the start lands on the first picture, not on Exit.
    void aStrayKeyAtTheStartEndsNothing_data() { addPrograms(); }
    void aStrayKeyAtTheStartEndsNothing() {
        QFETCH(QString, program);
        open(program);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        support::Keyboard keys;
        const int quits = session->quits;
        // In journey Image1 is odd, so Space takes it away and Return goes to whatever has the
        // focus next; in devices Image1 fits and stays.
        keys.press({Qt::Key_Space, Qt::Key_Return});
        QCOMPARE(session->quits, quits);
        QVERIFY(form->isVisible());
    }

    // To a screen reader every picture is a button named by what it shows, odd or not, and pressing
    // it does what a click does; the window is named by its program.
    void everyPictureIsAButtonAlike_data() { addPrograms(); }
    void everyPictureIsAButtonAlike() {
        QFETCH(QString, program);
        open(program);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
                 QString::fromUtf8(tableOf(program).name));
        for (ui::Image *image : form->images) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(image);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QStringList odd;
        for (const char *p : oddOf(program))
            odd << p;
        odd.sort();
        QCOMPARE(hiddenPictures(*form), odd);
    }
};

// Creates the QApplication that widgets need, then runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SortingTest)
#include "tst_sorting.moc"
