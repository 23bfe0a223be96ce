#pragma once
// The figure-grid kind of screen: a 3 x 3 grid of given figures and empty slots. A click on a slot
// shows its next figure, circle, triangle, square, circle ...; Done finds the grid right when every
// slot shows its answer.
#include "ui/BitBtn.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "workbook/Counter.h"
#include "workbook/ExerciseScreen.h"

#include <array>
#include <vector>

namespace workbook {

// The choice cursor's values: the figure that a slot's next click shows.
enum class Figure { Circle = 1, Triangle = 2, Square = 3 };

struct GridCell {
    const char *name; // BitBtn<n> for a given figure, Panel<k> for the k-th slot
    Figure figure;    // the given figure, or the slot's answer
    bool slot;
};

constexpr GridCell given(const char *name, Figure figure) {
    return {.name = name, .figure = figure, .slot = false};
}
constexpr GridCell slot(const char *name, Figure answer) {
    return {.name = name, .figure = answer, .slot = true};
}

struct FigureGridTable {
    std::array<GridCell, 9> cells; // row by row from the top-left cell
};

// The tables of screens 4 to 6.
const FigureGridTable &figureGridTable(int screen);

class FigureGridScreen : public ExerciseScreen {
    Q_OBJECT
public:
    FigureGridScreen(const FrameTable &frame, const FigureGridTable &table, Screens &screens);

    // One slot step on slot k: the layouts' Panel<k>Click and Image<4k-3>Click ... Image<4k>Click.
    void onSlotClick(int slot);

    int slotCount() const { return int(slots_.size()); }
    int choiceCursor(int slot) const { return slots_[slot - 1].cursor.value(); }

protected:
    void makePuzzle() override;
    bool answerIsRight() const override;
    void clearAnswer() override;

private:
    struct Slot {
        ui::Panel *panel = nullptr; // the controls: made with the puzzle's
        ui::Image *question = nullptr;
        std::array<ui::Image *, 3> figures{}; // circle, triangle, square
        Figure answer;
        Counter cursor{3};
        ui::Image *figure(Figure f) const { return figures[int(f) - 1]; }
    };

    const FigureGridTable &table_;
    std::vector<Slot> slots_; // made with the screen, in the order of the table's slots
};

} // namespace workbook
