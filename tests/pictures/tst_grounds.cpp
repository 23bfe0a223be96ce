// No picture shows a box: the pixels just inside each picture's rectangle are those of the ground it
// lies on (the window's, or its card's or slot's), except where the drawing itself reaches the edge.
// A picture's ground is transparent, or exactly the colour it lies on. So are a glyph's on its button.
// The workbook's pictures drawn on white are the clothing cards and the sign screens' pages: white is
// their own ground.
#include "Support.h"
#include "shipyard/ShipyardWindow.h"
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "workbook/Workbook.h"

#include <QRegularExpression>

#include <memory>

namespace {

const QRegularExpression drawnOnWhite(QStringLiteral("/(cloth_[a-z]+|compare[0-9])\\.svg$"));

// The pixels along the edge of an image, each once.
std::vector<QPoint> edge(QSize size) {
    std::vector<QPoint> points;
    for (int x = 0; x < size.width(); ++x) {
        points.push_back({x, 0});
        if (size.height() > 1)
            points.push_back({x, size.height() - 1});
    }
    for (int y = 1; y < size.height() - 1; ++y) {
        points.push_back({0, y});
        if (size.width() > 1)
            points.push_back({size.width() - 1, y});
    }
    return points;
}

// The drawings here touch their rectangle's edge at a few places at most; a ground of their own
// would fill the whole edge.
constexpr double leastGround = 0.75;

// The share of the pixels just inside the picture's rectangle that show the ground beneath it, as it
// is with the picture hidden (the window's colour, a card or slot, or a picture below).
double groundShown(ui::Image *image) {
    const bool visible = image->isVisible();
    const QRect rect(image->mapTo(image->window(), QPoint(0, 0)), image->size());
    image->show();
    const QImage with = image->window()->grab(rect).toImage();
    image->hide();
    const QImage without = image->window()->grab(rect).toImage();
    image->setVisible(visible);
    const std::vector<QPoint> ring = edge(with.size());
    int ground = 0;
    for (QPoint p : ring)
        ground += with.pixel(p) == without.pixel(p);
    return double(ground) / ring.size();
}

// The share of a glyph's edge pixels that are transparent.
double transparentEdge(const ui::GlyphButton *button) {
    const QImage glyph = button->icon().pixmap(button->iconSize(), button->devicePixelRatioF()).toImage();
    const std::vector<QPoint> ring = edge(glyph.size());
    int clear = 0;
    for (QPoint p : ring)
        clear += qAlpha(glyph.pixel(p)) == 0;
    return double(clear) / ring.size();
}

} // namespace

class GroundsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    // Every picture and glyph of the window.
    static void checkWindow(ui::Window *form, int &pictures) {
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (ui::Image *image : form->findChildren<ui::Image *>()) {
            if (image->picturePath().isEmpty() || drawnOnWhite.match(image->picturePath()).hasMatch())
                continue;
            const double shown = groundShown(image);
            QVERIFY2(shown >= leastGround,
                     qPrintable(QString("%1/%2 (%3): %4 % of its edge shows the ground")
                                    .arg(form->objectName(), image->objectName(), image->picturePath())
                                    .arg(int(shown * 100))));
            ++pictures;
        }
        for (ui::GlyphButton *button : form->findChildren<ui::GlyphButton *>()) {
            if (button->icon().isNull())
                continue;
            const double clear = transparentEdge(button);
            QVERIFY2(clear >= leastGround,
                     qPrintable(QString("%1/%2's glyph: %3 % of its edge is transparent")
                                    .arg(form->objectName(), button->objectName())
                                    .arg(int(clear * 100))));
            ++pictures;
        }
        form->hide();
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void workbook() {
        workbook::Workbook book;
        int pictures = 0;
        for (int n = 1; n <= 10; ++n) {
            checkWindow(&book.screen(n), pictures);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(pictures, 60); // screens 4 to 6: 11 slots of four pictures, 16 given figures
    }

    void oneWindowPrograms_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("least"); // pictures and glyphs it has
        // devices and journey: every picture of the table, and Exit's glyph
        QTest::newRow("devices") << "devices" << int(devices::screenTable().pictures.size()) + 1;
        QTest::newRow("journey") << "journey" << int(journey::screenTable().pictures.size()) + 1;
        QTest::newRow("shipyard") << "shipyard" << 6;
    }
    void oneWindowPrograms() {
        QFETCH(QString, program);
        QFETCH(int, least);
        std::unique_ptr<ui::Window> form;
        if (program == "devices")
            form = std::make_unique<sorting::ClickToRemove>(devices::screenTable());
        else if (program == "journey")
            form = std::make_unique<sorting::ClickToRemove>(journey::screenTable());
        else
            form = std::make_unique<shipyard::ShipyardWindow>();
        int pictures = 0;
        checkWindow(form.get(), pictures);
        if (!QTest::currentTestFailed())
            QCOMPARE(pictures, least);
    }
};

QTEST_MAIN(GroundsTest)
#include "tst_grounds.moc"
