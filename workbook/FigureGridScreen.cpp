#include "workbook/FigureGridScreen.h"

#include "ui/access/Announce.h"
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
    const char *role; // the picture's object name after its slot's: slot1Circle
};

// clang-format off
const FigureLook looks[3] = {
    {.glyph = ":/workbook/circle_w.svg",   .picture = ":/workbook/circle.svg",   .inSlot = {12, 12, 64, 64}, .name = "круг",        .role = "Circle"},
    {.glyph = ":/workbook/triangle_w.svg", .picture = ":/workbook/triangle.svg", .inSlot = {12, 12, 65, 65}, .name = "треугольник", .role = "Triangle"},
    {.glyph = ":/workbook/square_w.svg",   .picture = ":/workbook/square.svg",   .inSlot = {12, 11, 65, 65}, .name = "квадрат",     .role = "Square"},
};
// clang-format on
const FigureLook &lookOf(Figure f) {
    return looks[int(f) - 1];
}

const QSize figureSize{65, 65};
const char *const questionName = "знак вопроса";

// Drawn unscaled from the control's top-left corner and clipped to it.
ui::Image *picture(QWidget *slot, const char *role, const ui::Rect &at, const char *path, QSize size,
                   const char *name) {
    auto *image = new ui::Image(slot, slot->objectName() + QLatin1String(role), at);
    image->setPicture(QString::fromLatin1(path), ui::Image::Fit::Clip, size);
    image->setAccessibleName(QString::fromUtf8(name));
    return image;
}

std::vector<int> answers(const FigureGridTable &table) {
    std::vector<int> right;
    for (const GridCell &cell : table.cells)
        if (cell.slot)
            right.push_back(int(cell.figure) - 1);
    return right;
}

} // namespace

FigureGridScreen::FigureGridScreen(const FrameTable &frame, const FigureGridTable &table,
                                   const Screens &screens)
    : ExerciseScreen(frame, screens), table_(table), figures_(3, answers(table)) {}

void FigureGridScreen::makePuzzle() {
    const FigureGridTable &table = table_;
    QWidget *c = client();
    std::vector<QWidget *> grid; // the nine cells row by row, for the arrow keys
    for (int i = 0; i < 9; ++i) {
        const GridCell &cell = table.cells[i];
        const ui::Rect at{columnLeft[i % 3], rowTop[i / 3], cellSize, cellSize};
        const FigureLook &look = lookOf(cell.figure);
        const QString where = QStringLiteral("строка %1, столбец %2").arg(i / 3 + 1).arg(i % 3 + 1);
        if (!cell.slot) {
            // A given figure: no caption and no click action; pressing it only shows it pressed.
            auto *given =
                new ui::GlyphButton(c, QStringLiteral("givenFigure%1").arg(i + 1), at, style::window);
            given->setGlyph(QString::fromLatin1(look.glyph), figureSize);
            given->setAccessibleName(QString::fromUtf8(look.name));
            given->setAccessibleDescription(where);
            grid.push_back(given);
            continue;
        }
        const int k = int(slots_.size()) + 1;
        auto *panel = new ui::Panel(c, QStringLiteral("slot%1").arg(k), at);
        panel->setAccessibleDescription(where);
        grid.push_back(panel);
        Slot slot{
            .panel = panel,
            .question =
                picture(panel, "Question", {5, 4, 76, 77}, ":/workbook/question.svg", {85, 85}, questionName),
            .figures = {},
        };
        for (int f = 0; f < 3; ++f) {
            slot.figures[f] =
                picture(panel, looks[f].role, looks[f].inSlot, looks[f].picture, figureSize, looks[f].name);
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
        slots_.push_back(slot);
    }
    // The arrows walk the whole grid, given figures too: a child who cannot see it hears them.
    setPuzzleKeys({grid}, slots_.front().panel);
}

void FigureGridScreen::onSlotClick(int k) {
    ensureControls();
    figures_.step(k - 1);
    showSlot(k);
    ui::announce(this, slots_[size_t(k - 1)].panel->accessibleName()); // said only when asked
}

void FigureGridScreen::showSlot(int k) {
    const Slot &s = slots_[size_t(k - 1)];
    const std::optional<int> shown = figures_.shown(k - 1);
    s.question->setVisible(!shown);
    for (int f = 0; f < 3; ++f)
        s.figures[size_t(f)]->setVisible(shown == f);
    s.panel->setAccessibleName(QString::fromUtf8(shown ? looks[*shown].name : questionName));
}

bool FigureGridScreen::answerIsRight() const {
    return figures_.isRight();
}

void FigureGridScreen::clearAnswer() {
    figures_.clear();
    for (int k = 1; k <= slotCount(); ++k)
        showSlot(k);
}

} // namespace workbook
