#pragma once
// The figure-grid kind of screen: a 3 x 3 grid of given figures and empty slots. A click on a slot
// shows its next figure, circle, triangle, square, circle ...; Done finds the grid right when every
// slot shows its answer.
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/Panel.h"
#include "workbook/ExerciseScreen.h"
#include "workbook/rules/Choices.h"

#include <array>
#include <vector>

namespace workbook {

// A figure, and the option of a slot's choice that shows it, counted from 1: the choice cursor's
// values, the figure that a slot's next click shows.
enum class Figure { Circle = 1, Triangle = 2, Square = 3 };

// A cell of the grid: givenFigure<i> for a given figure in the i-th cell (from 1, row by row), slot<k>
// for the k-th slot, with its pictures slot<k>Question, slot<k>Circle, slot<k>Triangle, slot<k>Square.
struct GridCell {
    Figure figure; // the given figure, or the slot's answer
    bool slot;
};

constexpr GridCell given(Figure figure) {
    return {.figure = figure, .slot = false};
}
constexpr GridCell slot(Figure answer) {
    return {.figure = answer, .slot = true};
}

struct FigureGridTable {
    std::array<GridCell, 9> cells; // row by row from the top-left cell
};

// The tables of screens 4 to 6.
const FigureGridTable &figureGridTable(int screen);

class FigureGridScreen : public ExerciseScreen {
    Q_OBJECT
public:
    FigureGridScreen(const FrameTable &frame, const FigureGridTable &table, const Screens &screens);

    // One step of slot k, from a click on the slot or on the picture it shows.
    void onSlotClick(int slot);

    int slotCount() const { return figures_.size(); }
    int choiceCursor(int slot) const { return figures_.cursor(slot - 1); }

protected:
    void makePuzzle() override;
    bool answerIsRight() const override;
    void clearAnswer() override;

private:
    struct Slot {
        ui::Panel *panel;
        ui::Image *question;
        std::array<ui::Image *, 3> figures; // circle, triangle, square
    };
    void showSlot(int k); // slot k's pictures and name as its choice stands

    const FigureGridTable &table_;
    Choices figures_;         // each slot's figure, in the order of the table's slots
    std::vector<Slot> slots_; // their controls
};

} // namespace workbook
