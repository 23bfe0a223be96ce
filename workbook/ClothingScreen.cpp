/*
 * Builds the ten picture cards and lets each card's button step through the categories. The chosen
 * categories live in categories_, and buttons_ only shows them, so a click changes categories_
 * first and then redraws and speaks the one button. The table's order ties everything together:
 * index i means the same card in cards, in the right answers, in categories_ and in buttons_.
 * Object names and clothingCard count cards from 1, the click handler from 0.
 */
#include "workbook/ClothingScreen.h"

#include "ui/controls/Image.h"
#include "ui/controls/Panel.h"

namespace workbook {

namespace {

// The categories in the order the buttons step through them; the footwear caption is "Обувь".
const ChoiceButton::Captions categories = {"Одежда", "Обувь", "Головной убор"};
using enum ClothingCard::Category;

const ui::Font categoryFont = ui::bold(QStringLiteral("Comic Sans MS"), 15, ui::black);

// By column (left, middle, right), top to bottom.
// clang-format off
const ClothingCard cards[10] = {
    {.panelAt = {0, 72, 249, 89},     .imageAt = {8, 8, 107, 71},  .picture = {108, 71},
     .file = "cloth_shoes.svg",     .shows = "ботинки",       .buttonAt = {120, 16, 121, 49}, .right = Footwear},
    {.panelAt = {0, 168, 249, 113},   .imageAt = {160, 8, 77, 97}, .picture = {77, 100},
     .file = "cloth_winterhat.svg", .shows = "вязаная шапка", .buttonAt = {16, 32, 121, 49},  .right = Headwear},
    {.panelAt = {0, 288, 249, 81},    .imageAt = {8, 8, 105, 66},  .picture = {105, 66},
     .file = "cloth_heels.svg",     .shows = "туфли",         .buttonAt = {120, 16, 121, 49}, .right = Footwear},
    {.panelAt = {256, 72, 257, 65},   .imageAt = {8, 8, 97, 52},   .picture = {99, 53},
     .file = "cloth_trainers.svg",  .shows = "кроссовки",     .buttonAt = {128, 8, 121, 49},  .right = Footwear},
    {.panelAt = {256, 144, 257, 89},  .imageAt = {160, 8, 92, 74}, .picture = {92, 74},
     .file = "cloth_trousers.svg",  .shows = "брюки",         .buttonAt = {8, 24, 129, 49},   .right = Clothes},
    {.panelAt = {256, 240, 257, 89},  .imageAt = {8, 8, 116, 75},  .picture = {116, 75},
     .file = "cloth_skirt.svg",     .shows = "юбка",          .buttonAt = {128, 24, 121, 49}, .right = Clothes},
    {.panelAt = {256, 336, 257, 73},  .imageAt = {144, 8, 99, 60}, .picture = {99, 60},
     .file = "cloth_brimhat.svg",   .shows = "шляпа",         .buttonAt = {8, 16, 121, 49},   .right = Headwear},
    {.panelAt = {520, 72, 249, 81},   .imageAt = {8, 8, 67, 65},   .picture = {67, 66},
     .file = "cloth_jumper.svg",    .shows = "свитер",        .buttonAt = {120, 16, 121, 49}, .right = Clothes},
    {.panelAt = {520, 160, 249, 81},  .imageAt = {152, 8, 89, 62}, .picture = {89, 62},
     .file = "cloth_cap.svg",       .shows = "кепка",         .buttonAt = {8, 16, 121, 49},   .right = Headwear},
    {.panelAt = {520, 248, 249, 105}, .imageAt = {8, 8, 83, 88},   .picture = {83, 89},
     .file = "cloth_dress.svg",     .shows = "платье",        .buttonAt = {120, 32, 121, 49}, .right = Clothes},
};
// clang-format on

std::vector<int> rightCategories() {
    // The enum values serve as option numbers, so they must keep the order of the captions:
    // Footwear is 1, and caption 1 is "Обувь".
    std::vector<int> right;
    for (const ClothingCard &card : cards)
        right.push_back(card.right);
    return right;
}

} // namespace

// Takes 1 to 10, unlike onCategoryClick, which takes 0 to 9.
const ClothingCard &clothingCard(int card) {
    return cards[card - 1];
}

// The number of options comes from the caption list, 3 here; the right answers are copied from the
// table before any control exists.
ClothingScreen::ClothingScreen(const Screens &screens)
    : ExerciseScreen(frameOf(10), screens), categories_(int(categories.size()), rightCategories()) {}

void ClothingScreen::makePuzzle() {
    std::vector<QWidget *> buttons, places;
    for (int i = 0; i < 10; ++i) {
        const ClothingCard &card = cards[i];
        // The panel is the parent of the picture and the button, so their places count from its
        // corner: card 4's button at (128, 8) in a panel at (256, 72) stands at (384, 80) in the
        // client area.
        auto *panel = new ui::Panel(client(), QStringLiteral("card%1").arg(i + 1), card.panelAt);
        auto *image = new ui::Image(panel, QStringLiteral("cardPicture%1").arg(i + 1), card.imageAt);
        // Clip keeps the picture at its own size: the first card's picture is 108 wide in a
        // control of 107, so one pixel is cut off instead of the whole being scaled.
        image->setPicture(QStringLiteral(":/workbook/") + QString::fromLatin1(card.file),
                          ui::Image::Fit::Clip, card.picture);
        image->setAccessibleName(QString::fromUtf8(card.shows));
        auto *button = new ui::GlyphButton(panel, QStringLiteral("categoryButton%1").arg(i + 1),
                                           card.buttonAt, categoryFont, QStringLiteral("?"));
        button->setAccessibleDescription(QString::fromUtf8(card.shows)); // which card it answers for
        button->onClick = [this, i] { onCategoryClick(i); };
        // Until this assignment the entry holds a null button, so show() must not be called on it
        // earlier. The constructor shows "?" and sets its spoken name.
        buttons_[i] = ChoiceButton(button, &categories);
        buttons.push_back(button);
        // Buttons sit on the right of some cards and on the left of others (x 120 on card 1, 16 on
        // card 2), so the panels give the arrows straighter columns than the buttons would.
        places.push_back(panel);
    }
    // The arrows go from card to card: down a column, across to the neighbouring column.
    setPuzzleKeys({buttons}, nullptr, places);
}

void ClothingScreen::onCategoryClick(int card) {
    // A click handled before the first showing would otherwise meet buttons that are not made yet.
    ensureControls();
    categories_.step(card);
    buttons_[size_t(card)].show(categories_.shown(card));
    // Comes after show(), which sets the accessible name that is spoken here.
    buttons_[size_t(card)].announce();
}

bool ClothingScreen::answerIsRight() const {
    return categories_.isRight();
}

// Reached from Done and Restart, which make the controls first, so every entry of buttons_ has its
// button by now.
void ClothingScreen::clearAnswer() {
    categories_.clear();
    for (ChoiceButton &button : buttons_)
        button.show(std::nullopt);
}

} // namespace workbook
