// Every window on the screen of the classroom it is started in (the test runs on screens of
// 800 x 600 and 1024 x 768): a window keeps its given place wherever it fits; where it does not,
// it is moved inside the screen's available area as far as its size allows, its top-left corner on
// the screen.
#include "Support.h"
#include "crossword/CrosswordWindow.h"
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"
#include "workbook/Workbook.h"

#include <QScreen>

class PlacementTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    // Shows the window and checks where it is. given: its given place, or none for a window
    // centred on the screen.
    static void checkPlace(ui::Window *form, std::optional<QPoint> given) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize frame(2 * ui::Window::frameBorder,
                          2 * ui::Window::frameBorder + ui::Window::frameTitleBar);
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QRect outer(form->pos(), form->size() + frame);
        const QString where = QString("%1 at %2,%3 %4x%5 on %6x%7")
                                  .arg(form->objectName())
                                  .arg(outer.x())
                                  .arg(outer.y())
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(area.contains(outer.topLeft()), qPrintable(where));
        // Each way round: inside the area where it fits, else at its edge.
        if (outer.width() <= area.width())
            QVERIFY2(outer.left() >= area.left() && outer.right() <= area.right(), qPrintable(where));
        else
            QCOMPARE(outer.left(), area.left());
        if (outer.height() <= area.height())
            QVERIFY2(outer.top() >= area.top() && outer.bottom() <= area.bottom(), qPrintable(where));
        else
            QCOMPARE(outer.top(), area.top());
        if (given && area.contains(QRect(*given, outer.size())))
            QCOMPARE(outer.topLeft(), *given);
        if (!given && area.contains(QRect(QPoint(), outer.size())))
            QVERIFY2(std::abs(outer.center().x() - area.center().x()) <= 1 &&
                         std::abs(outer.center().y() - area.center().y()) <= 1,
                     qPrintable(where + " is not centred"));
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void workbookScreensAreCentred() {
        workbook::Workbook book;
        for (int n = 1; n <= 10; ++n)
            checkPlace(&book.screen(n), std::nullopt);
    }

    void windowsAtGivenPlaces_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QPoint>("given");
        QTest::newRow("crossword") << "crossword" << crossword::windowPlace;
        QTest::newRow("devices") << "devices"
                                 << QPoint(devices::screenTable().left, devices::screenTable().top);
        QTest::newRow("journey") << "journey"
                                 << QPoint(journey::screenTable().left, journey::screenTable().top);
    }
    void windowsAtGivenPlaces() {
        QFETCH(QString, program);
        QFETCH(QPoint, given);
        std::unique_ptr<ui::Window> form;
        if (program == "crossword")
            form = std::make_unique<crossword::CrosswordWindow>();
        else if (program == "devices")
            form = std::make_unique<sorting::ClickToRemove>(devices::screenTable());
        else
            form = std::make_unique<sorting::ClickToRemove>(journey::screenTable());
        QCOMPARE(form->pos(), given); // the given place, before the screen is taken into account
        checkPlace(form.get(), given);
    }
};

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
