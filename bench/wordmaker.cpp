// wordmaker's actions: one pointer move of a tile's drag over the window's ground (the hit test, the
// tile's move, the repaint of its old and new place), against a bare Qt label moved the same way by
// its own mouse moves; and many words added to the word list by "СЛОВО".
#include "Harness.h"
#include "ui/look/Colors.h"
#include "wordmaker/WordmakerWindow.h"

#include <QtMath>

#include <array>
#include <vector>

namespace {

// Where the pointer goes, in the window: round a circle over the ground between the row of tiles
// and the blue bar, one pixel step after another.
std::vector<QPoint> path() {
    std::vector<QPoint> points;
    for (int k = 0; k < 240; ++k) {
        const double a = 2 * M_PI * k / 240;
        points.push_back(
            QPoint(350 + int(std::lround(40 * std::cos(a))), 245 + int(std::lround(40 * std::sin(a)))));
    }
    return points;
}

// A bare tile: a coloured framed label that follows the pointer while the button is held, 50 pixels
// left of and above it, over the window's uncovered ground.
class BareTile : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override {
        e->accept();
        const QPoint at = mapTo(window(), e->position().toPoint());
        if (!window()->childAt(at))
            move(at - QPoint(50, 50));
    }
};

struct BareRow {
    QWidget window;
    std::array<BareTile *, wordmaker::tileCount> tiles{};

    BareRow() {
        QPalette p = window.palette();
        p.setColor(QPalette::Window, ui::paleBlue);
        window.setPalette(p);
        for (int n = 1; n <= wordmaker::tileCount; ++n) {
            auto *tile = new BareTile(wordmaker::letterOf(n), &window);
            const ui::Rect home = wordmaker::tileHome(n);
            tile->setGeometry(home.left, home.top, home.width, home.height);
            tile->setFrameStyle(QFrame::Panel | QFrame::Raised);
            tile->setAlignment(Qt::AlignCenter);
            tile->setAutoFillBackground(true);
            QPalette tp = tile->palette();
            tp.setColor(QPalette::Window, wordmaker::tileTable[n - 1].color);
            tile->setPalette(tp);
            QFont f = bench::font(29, true);
            f.setItalic(true);
            tile->setFont(f);
            tiles[n - 1] = tile;
        }
        window.setWindowState(Qt::WindowMaximized);
        bench::showAndExpose(&window);
    }
};

void dragMove(const bench::Options &o) {
    const std::vector<QPoint> points = path();
    std::unique_ptr<BareRow> bare;
    std::unique_ptr<wordmaker::WordmakerWindow> form;
    QWidget *window, *tile;
    if (o.bare) {
        bare = std::make_unique<BareRow>();
        window = &bare->window;
        tile = bare->tiles[0];
    } else {
        form = std::make_unique<wordmaker::WordmakerWindow>();
        bench::showAndExpose(form.get());
        window = form.get();
        tile = form->tiles[0];
    }
    bench::press(window, bench::inWindow(tile));
    bench::perEvent(o, [&](int i) { bench::move(window, points[i % points.size()]); });
    bench::release(window, points[(o.warmup + o.count - 1) % points.size()]);
}

// A tile dragged once, so that the word is "А"; then "СЛОВО" again and again, a line more each time.
void listGrowth(const bench::Options &o) {
    wordmaker::WordmakerWindow form;
    bench::showAndExpose(&form);
    bench::press(&form, bench::inWindow(form.tiles[0]));
    bench::move(&form, {350, 245});
    bench::release(&form, {350, 245});
    bench::growth(o, [&](int) { bench::click(form.wordButton); });
    bench::print("lines", form.wordList->lineCount());
}

} // namespace

int main(int argc, char **argv) {
    return bench::main(argc, argv, wordmaker::largestWindow,
                       {{"move", dragMove}, {"list-growth", listGrowth}});
}
