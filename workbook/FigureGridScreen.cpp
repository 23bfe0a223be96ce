#include "workbook/FigureGridScreen.h"

#include "ui/Announce.h"
#include "workbook/Style.h"

namespace workbook {

namespace {

constexpr int cellSize = 89;
constexpr int columnLeft[3] = {16, 104, 192};
constexpr int rowTop[3] = {96, 184, 272};

struct FigureLook {
    const char *glyph;   // a given figure's glyph: the bare figure on a transparent ground
    const char *picture; // a slot's picture: the figure on button-face grey
    ui::Rect inSlot;
    const char *name;
};

// clang-format off
const FigureLook looks[3] = {
    {.glyph = ":/workbook/circle_w.svg",   .picture = ":/workbook/circle.svg",   .inSlot = {12, 12, 64, 64}, .name = "круг"},
    {.glyph = ":/workbook/triangle_w.svg", .picture = ":/workbook/triangle.svg", .inSlot = {12, 12, 65, 65}, .name = "треугольник"},
    {.glyph = ":/workbook/square_w.svg",   .picture = ":/workbook/square.svg",   .inSlot = {12, 11, 65, 65}, .name = "квадрат"},
};
// clang-format on
const FigureLook &lookOf(Figure f) {
    return looks[int(f) - 1];
}

const QSize figureSize{65, 65};
const char *const questionName = "знак вопроса";

// Drawn unscaled from the control's top-left corner and clipped to it.
ui::Image *picture(QWidget *slot, int number, const ui::Rect &at, const char *path, QSize size,
                   const char *name) {
    auto *image = new ui::Image(slot, QStringLiteral("Image%1").arg(number), at);
    image->setPicture(QString::fromLatin1(path), ui::Image::Fit::Clip, size);
    image->setAccessibleName(QString::fromUtf8(name));
    return image;
}

} // namespace

FigureGridScreen::FigureGridScreen(const FrameTable &frame, const FigureGridTable &table, Screens &screens)
    : ExerciseScreen(frame, screens), table_(table) {
    for (const GridCell &cell : table.cells)
        if (cell.slot)
            slots_.push_back({.answer = cell.figure});
}

void FigureGridScreen::makePuzzle() {
    const FigureGridTable &table = table_;
    QWidget *c = client();
    std::vector<QWidget *> grid; // the nine cells row by row, for the arrow keys
    int slotsMade = 0;
    for (int i = 0; i < 9; ++i) {
        const GridCell &cell = table.cells[i];
        const ui::Rect at{columnLeft[i % 3], rowTop[i / 3], cellSize, cellSize};
        const FigureLook &look = lookOf(cell.figure);
        const QString where = QStringLiteral("строка %1, столбец %2").arg(i / 3 + 1).arg(i % 3 + 1);
        if (!cell.slot) {
            // A given figure: no caption and no click action; pressing it only shows it pressed.
            auto *given = new ui::BitBtn(c, QString::fromLatin1(cell.name), at, style::window);
            given->setGlyph(QString::fromLatin1(look.glyph), figureSize);
            given->setAccessibleName(QString::fromUtf8(look.name));
            given->setAccessibleDescription(where);
            grid.push_back(given);
            continue;
        }
        const int k = ++slotsMade;
        Slot &slot = slots_[k - 1];
        auto *panel = new ui::Panel(c, QString::fromLatin1(cell.name), at);
        panel->setAccessibleDescription(where);
        grid.push_back(panel);
        slot.panel = panel;
        slot.question =
            picture(panel, 4 * k - 3, {5, 4, 76, 77}, ":/workbook/question.svg", {85, 85}, questionName);
        for (int f = 0; f < 3; ++f) {
            slot.figures[f] =
                picture(panel, 4 * k - 2 + f, looks[f].inSlot, looks[f].picture, figureSize, looks[f].name);
            slot.figures[f]->hide();
        }
        // Named by what it shows, so that a screen reader says it as the child sees it.
        panel->setAccessibleName(QString::fromUtf8(questionName));
        // A click anywhere on the slot counts once: on the bevel it reaches the panel, on the
        // visible picture the picture; hidden pictures get none.
        panel->onClick = [this, k] { onSlotClick(k); };
        slot.question->onClick = panel->onClick;
        for (ui::Image *figure : slot.figures)
            figure->onClick = panel->onClick;
    }
    // The arrows walk the whole grid, given figures too: a child who cannot see it hears them.
    setPuzzleKeys({grid}, slots_.front().panel);
}

void FigureGridScreen::onSlotClick(int k) {
    ensureControls();
    Slot &s = slots_[k - 1];
    switch (Figure(s.cursor.value())) {
    case Figure::Circle:
        s.question->hide();
        s.figure(Figure::Square)->hide();
        s.figure(Figure::Circle)->show();
        break;
    case Figure::Triangle:
        s.figure(Figure::Circle)->hide();
        s.figure(Figure::Triangle)->show();
        break;
    case Figure::Square:
        s.figure(Figure::Triangle)->hide();
        s.figure(Figure::Square)->show();
        break;
    }
    s.panel->setAccessibleName(QString::fromUtf8(lookOf(Figure(s.cursor.value())).name));
    ui::announce(this, s.panel->accessibleName()); // a screen reader says a new name only when asked
    s.cursor.advance();
}

bool FigureGridScreen::answerIsRight() const {
    for (const Slot &s : slots_)
        if (s.figure(s.answer)->isHidden())
            return false;
    return true;
}

void FigureGridScreen::clearAnswer() {
    for (Slot &s : slots_) {
        s.question->show();
        s.panel->setAccessibleName(QString::fromUtf8(questionName));
        for (ui::Image *figure : s.figures)
            figure->hide();
        s.cursor.reset();
    }
}

} // namespace workbook
