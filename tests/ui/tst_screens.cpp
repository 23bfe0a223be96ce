// A window moved to a screen of another pixel ratio (a laptop's window dragged onto the classroom's
// high-density board) draws its pictures and its buttons' glyphs again at that ratio: they look there
// exactly as in a window made there, not as their old pixels enlarged.
#include "Support.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace {

// A window with a picture and a button with a glyph, shown on a screen.
struct Window {
    QWidget window;
    ui::Image *image;
    ui::GlyphButton *button;

    // Made for the screen, its controls rendered at its ratio, whichever screen is the primary one.
    explicit Window(QScreen *screen) {
        window.setScreen(screen);
        window.setFixedSize(200, 100);
        image = new ui::Image(&window, QStringLiteral("picture"), {10, 10, 65, 65});
        image->setPicture(QStringLiteral(":/ui/exit.svg"), ui::Image::Fit::Stretch);
        button = new ui::GlyphButton(&window, QStringLiteral("button"), {90, 10, 81, 41},
                                     ui::Font{.face = QStringLiteral("MS Serif"), .height = 11},
                                     QStringLiteral("Выход"), ui::GlyphButton::Kind::Exit);
        show(screen);
    }
    void show(QScreen *screen) {
        window.setScreen(screen);
        window.move(screen->geometry().topLeft() + QPoint(50, 50));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
    }
    static QImage shown(QWidget *control) { return control->grab().toImage(); }
};

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    QScreen *plain = nullptr, *dense = nullptr;

private slots:
    void initTestCase() {
        session = std::make_unique<support::Session>();
        for (QScreen *screen : QGuiApplication::screens())
            (screen->devicePixelRatio() > 1 ? dense : plain) = screen;
        QVERIFY(plain && dense);
        QCOMPARE(plain->devicePixelRatio(), 1.0);
        QCOMPARE(dense->devicePixelRatio(), 2.0);
    }
    void cleanupTestCase() { session.reset(); }

    void movedToAScreenOfAnotherRatio_data() {
        QTest::addColumn<bool>("toDense");
        QTest::newRow("to the dense screen") << true;
        QTest::newRow("back to the plain one") << false;
    }
    void movedToAScreenOfAnotherRatio() {
        QFETCH(bool, toDense);
        QScreen *from = toDense ? plain : dense, *to = toDense ? dense : plain;
        Window moved(from);
        QCOMPARE(moved.window.devicePixelRatioF(), from->devicePixelRatio());
        moved.window.hide();
        moved.show(to);
        QCOMPARE(moved.window.devicePixelRatioF(), to->devicePixelRatio());
        Window made(to);
        for (QWidget *control : {static_cast<QWidget *>(moved.image), static_cast<QWidget *>(moved.button)}) {
            const QImage now = Window::shown(control);
            QCOMPARE(now.devicePixelRatio(), to->devicePixelRatio());
            QVERIFY2(now == Window::shown(made.window.findChild<QWidget *>(control->objectName())),
                     qPrintable(control->objectName() + " differs from one made on " + to->name()));
        }
    }
};

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
