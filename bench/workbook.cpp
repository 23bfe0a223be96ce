// workbook's actions: a tile click of screen 1 filling an answer cell (against a bare Qt window of
// nine framed labels and four line edits doing the same), a verdict shown by Done and emptied by its
// timer (against a bare push button and label), and many clicks on one figure slot of screen 4.
#include "workbook/Workbook.h"
#include "Harness.h"
#include "ui/platform/Clock.h"
#include "workbook/CipherScreen.h"
#include "workbook/Style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

// Screen 1's grid and answer cells on bare Qt widgets, at the places and font sizes of its tables.
struct BareCipher {
    QWidget window;
    std::array<bench::ClickableLabel *, 9> tiles{};
    std::array<QLineEdit *, 4> cells{};
    int cursor = 0;

    BareCipher() {
        const workbook::FrameTable &frame = workbook::frameOf(1);
        const workbook::CipherTable &t = workbook::cipherTable(1);
        window.setFixedSize(frame.clientWidth, frame.clientHeight);
        for (int i = 0; i < 9; ++i) {
            auto *tile = new bench::ClickableLabel(QString::fromUtf8(t.captions[size_t(i)]), &window);
            tile->setGeometry(t.tileLeft + t.pitchX * (i % t.columns), t.tileTop + t.pitchY * (i / t.columns),
                              t.tileWidth, t.tileHeight);
            tile->setFrameStyle(QFrame::Panel | QFrame::Raised);
            tile->setAlignment(Qt::AlignCenter);
            tile->setFont(bench::font(workbook::style::tile.height, true));
            tile->onClick = [this, tile] {
                cells[cursor]->setText(tile->text());
                cursor = (cursor + 1) % 4;
            };
            tiles[i] = tile;
        }
        for (int i = 0; i < 4; ++i) {
            const workbook::Clue &clue = t.clues[size_t(i)];
            auto *cell = new QLineEdit(&window);
            cell->setGeometry(clue.left, clue.top, t.cellWidth, 38);
            cell->setFont(bench::font(workbook::style::cell.height, true));
            cell->setAlignment(Qt::AlignCenter);
            cell->setEnabled(false);
            cells[i] = cell;
        }
        bench::showAndExpose(&window);
    }
};

void tileClick(const bench::Options &o) {
    if (o.bare) {
        BareCipher bare;
        bench::perEvent(o, [&](int i) { bench::click(bare.tiles[i % 9]); });
        return;
    }
    workbook::Workbook book;
    bench::showAndExpose(&book.screen(1));
    std::array<QWidget *, 9> tiles{};
    for (int k = 1; k <= 9; ++k)
        tiles[k - 1] = book.screen(1).findChild<QWidget *>(QStringLiteral("tile%1").arg(k));
    bench::perEvent(o, [&](int i) { bench::click(tiles[i % 9]); });
}

// Screen 1's Done and verdict on bare Qt widgets: a push button whose click shows the verdict in a
// label of the verdict's face, and the label emptied again.
struct BareVerdict {
    QWidget window;
    QPushButton *done;
    QLabel *verdict;

    BareVerdict() {
        const workbook::FrameTable &frame = workbook::frameOf(1);
        window.setFixedSize(frame.clientWidth, frame.clientHeight);
        done = new QPushButton(QStringLiteral("Готово"), &window);
        done->setGeometry(frame.done.left, frame.done.top, 65, 33);
        verdict = new QLabel(&window);
        verdict->move(frame.verdict.left, frame.verdict.top);
        QFont face(QString::fromLatin1(frame.verdictFace));
        face.setPixelSize(24);
        face.setWeight(QFont::DemiBold);
        verdict->setFont(face);
        QObject::connect(done, &QPushButton::clicked, verdict, [this] {
            verdict->setText(workbook::verdictWrong);
            verdict->adjustSize();
        });
        bench::showAndExpose(&window);
    }
};

// Even acts: Done clicked with the answer unfinished, "Неверно!" shown; odd acts: the verdict's
// timer falls due (its 2000 ms stepped on a virtual clock) and empties it. Each act repaints it.
void verdict(const bench::Options &o) {
    if (o.bare) {
        BareVerdict bare;
        bench::perEvent(o, [&](int i) {
            if (i % 2 == 0)
                bench::click(bare.done);
            else
                bare.verdict->clear();
        });
        return;
    }
    ui::VirtualClock clock;
    ui::Clock::setCurrent(&clock);
    {
        workbook::Workbook book;
        workbook::ExerciseScreen &screen = book.screen(1);
        bench::showAndExpose(&screen);
        auto *done = screen.findChild<QWidget *>(QString::fromLatin1(workbook::names::doneButton));
        bench::perEvent(o, [&](int i) {
            if (i % 2 == 0)
                bench::click(done);
            else
                clock.advance(2000);
        });
    }
    ui::Clock::setCurrent(nullptr);
}

// One figure slot of screen 4 clicked over and over: circle, triangle, square, circle ...
void slotGrowth(const bench::Options &o) {
    workbook::Workbook book;
    workbook::ExerciseScreen &screen = book.screen(4);
    bench::showAndExpose(&screen);
    auto *slot = screen.findChild<QWidget *>(QStringLiteral("slot1"));
    bench::growth(o, [&](int) { bench::click(slot, {44, 44}); });
}

} // namespace

int main(int argc, char **argv) {
    return bench::main(argc, argv, workbook::largestWindow,
                       {{"click", tileClick}, {"verdict", verdict}, {"slot-growth", slotGrowth}});
}
