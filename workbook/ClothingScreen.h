#pragma once
// Screen 10: sort ten clothing pictures into clothes, footwear and headwear. Each card's category
// button steps its caption through the three categories; Done wants all ten right.
#include "ui/controls/GlyphButton.h"
#include "workbook/ChoiceButton.h"
#include "workbook/ExerciseScreen.h"
#include "workbook/rules/Choices.h"

#include <array>

namespace workbook {

// Card i (from 1): the panel card<i>, its picture cardPicture<i> and its category button
// categoryButton<i>.
struct ClothingCard {
    enum Category { Clothes, Footwear, Headwear }; // the category button's options, in its order
    ui::Rect panelAt;
    ui::Rect imageAt; // inside the panel
    QSize picture;    // the picture's own size, drawn unscaled and clipped to the control
    const char *file;
    const char *shows;
    ui::Rect buttonAt; // inside the panel
    Category right;
};

// The ten cards, by column (left, middle, right), top to bottom.
const ClothingCard &clothingCard(int card);

class ClothingScreen : public ExerciseScreen {
    Q_OBJECT
public:
    explicit ClothingScreen(const Screens &screens);

    // The category step of one card's button, card 0..9 in the order of the cards' table.
    void onCategoryClick(int card);

protected:
    void makePuzzle() override;
    bool answerIsRight() const override;
    void clearAnswer() override;

private:
    Choices categories_; // each card's category
    std::array<ChoiceButton, 10> buttons_;
};

} // namespace workbook
