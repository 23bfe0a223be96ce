/*
 * Lays out ten clothing cards, each a panel with a picture and a button that steps through three
 * categories, and checks that every card shows its right one. The constant cards table drives it:
 * a card's index there is also its index in choices_, so the constructor, the click handler and
 * the check agree on a card by number alone. Clearing resets the same choices.
 */
#include "workbook/Unit10.h"

#include "ui/Image.h"
#include "ui/Panel.h"

namespace workbook {

namespace {

// The categories in the order the buttons step through them; the footwear caption is "Обовь".
const ChoiceButton::Choices categories = {"Одежда", "Обовь", "Головной убор"};
// Each value is an index into categories, so both lists must keep one order: Footwear is 1 and
// categories[1] is "Обовь".
enum Category { Clothes, Footwear, Headwear };

const ui::Font categoryFont = ui::bold(QStringLiteral("Comic Sans MS"), 15, ui::clBlack);

// The rows below are positional, so a field moved here must move in all ten rows too.
struct Card {
    const char *panel;
    ui::Rect panelAt;
    const char *image;
    ui::Rect imageAt; // inside the panel
    // The winter hat is 100 high in a control 97 high, so its bottom 3 rows are cut off.
    QSize picture;    // the picture's own size, drawn unscaled and clipped to the control
    const char *file;
    const char *shows;
    const char *button;
    ui::Rect buttonAt; // inside the panel
    Category right;
};

// By column (left, middle, right), top to bottom.
// clang-format off
const Card cards[10] = {
    {"Panel10", {0, 72, 249, 89},    "Image10", {8, 8, 107, 71},   {108, 71}, "cloth_shoes.svg",
     "ботинки",       "BitBtn5",  {120, 16, 121, 49}, Footwear},
    {"Panel1",  {0, 168, 249, 113},  "Image1",  {160, 8, 77, 97},  {77, 100}, "cloth_winterhat.svg",
     "вязаная шапка", "BitBtn14", {16, 32, 121, 49},  Headwear},
    {"Panel2",  {0, 288, 249, 81},   "Image2",  {8, 8, 105, 66},   {105, 66}, "cloth_heels.svg",
     "туфли",         "BitBtn7",  {120, 16, 121, 49}, Footwear},
    {"Panel4",  {256, 72, 257, 65},  "Image4",  {8, 8, 97, 52},    {99, 53},  "cloth_trainers.svg",
     "кроссовки",     "BitBtn8",  {128, 8, 121, 49},  Footwear},
    {"Panel5",  {256, 144, 257, 89}, "Image5",  {160, 8, 92, 74},  {92, 74},  "cloth_trousers.svg",
     "брюки",         "BitBtn9",  {8, 24, 129, 49},   Clothes},
    {"Panel6",  {256, 240, 257, 89}, "Image6",  {8, 8, 116, 75},   {116, 75}, "cloth_skirt.svg",
     "юбка",          "BitBtn10", {128, 24, 121, 49}, Clothes},
    {"Panel7",  {256, 336, 257, 73}, "Image7",  {144, 8, 99, 60},  {99, 60},  "cloth_brimhat.svg",
     "шляпа",         "BitBtn11", {8, 16, 121, 49},   Headwear},
    {"Panel8",  {520, 72, 249, 81},  "Image8",  {8, 8, 67, 65},    {67, 66},  "cloth_jumper.svg",
     "свитер",        "BitBtn12", {120, 16, 121, 49}, Clothes},
    {"Panel9",  {520, 160, 249, 81}, "Image9",  {152, 8, 89, 62},  {89, 62},  "cloth_cap.svg",
     "кепка",         "BitBtn13", {8, 16, 121, 49},   Headwear},
    {"Panel3",  {520, 248, 249, 105}, "Image3", {8, 8, 83, 88},    {83, 89},  "cloth_dress.svg",
     "платье",        "BitBtn6",  {120, 32, 121, 49}, Clothes},
};
// clang-format on

} // namespace

TForm10::TForm10(Screens &screens) : ExerciseScreen(frameOf(10), screens) {
    for (int i = 0; i < 10; ++i) {
        const Card &card = cards[i];
        auto *panel = new ui::Panel(client(), QString::fromLatin1(card.panel), card.panelAt);
        auto *image = new ui::Image(panel, QString::fromLatin1(card.image), card.imageAt);
        image->setPicture(QStringLiteral(":/workbook/") + QString::fromLatin1(card.file),
                          ui::Image::Fit::Clip, card.picture);
        image->setAccessibleName(QString::fromUtf8(card.shows));
        auto *button = new ui::BitBtn(panel, QString::fromLatin1(card.button), card.buttonAt, categoryFont,
                                      QStringLiteral("?"));
        button->setAccessibleDescription(QString::fromUtf8(card.shows)); // which card it answers for
        // i is captured by value, since the loop variable is gone by the time a click comes.
        button->onClick = [this, i] { CategoryClick(i); };
        choices_[i] = ChoiceButton(button, &categories);
    }
}

void TForm10::CategoryClick(int card) {
    // card counts from 0, as in cards, unlike the slots of FigureGridScreen, which count from 1.
    choices_[card].step();
}

bool TForm10::answerIsRight() const {
    // The first card that does not show its right caption ends the check; card 0, the boots, needs
    // categories[1].
    for (int i = 0; i < 10; ++i)
        if (!choices_[i].shows(categories[cards[i].right]))
            return false;
    return true;
}

void TForm10::clearAnswer() {
    for (ChoiceButton &choice : choices_)
        choice.reset();
}

} // namespace workbook
