/*
 * Builds the ship game's window from a table of nine parts and lets each be dragged over the
 * ground. Starting a drag records the part's number in draggedPart_, and each drag-over of the
 * form then moves the part with that number, so the start must come before the moves. The table's
 * order sets the stacking, while the numbers serve the lookup.
 */
#include "shipyard/Unit1.h"

#include "ui/Image.h"
#include "ui/Shape.h"

namespace shipyard {

using namespace ui;

// clang-format off
const std::array<Part, partCount> partTable = {{
    {"korma",  {24, 448, 369, 145}, 1, ":/shipyard/hull.svg",   false, {}, "корпус"},
    {"parus",  {40, 184, 193, 241}, 3, ":/shipyard/sail.svg",   false, {}, "парус"},
    {"machta", {392, 72, 9, 289},   5, nullptr,                 false, clMaroon, "мачта"},
    {"simvol", {40, 24, 97, 129},   4, ":/shipyard/emblem.svg", false, {}, "солнце"},
    {"flag",   {240, 32, 113, 41},  2, ":/shipyard/flag.svg",   false, {}, "флаг"},
    {"o1",     {248, 112, 57, 57},  6, nullptr,                 true,  clBlue, "синий круг"},
    {"o3",     {288, 280, 57, 57},  8, nullptr,                 true,  clBlue, "синий круг"},
    {"o2",     {272, 184, 57, 57},  7, nullptr,                 true,  clBlue, "синий круг"},
    {"yakor",  {160, 40, 41, 73},   9, ":/shipyard/anchor.svg", false, {}, "якорь"},
}};
// clang-format on

TForm1::TForm1() : Form(QStringLiteral("Form1")) {
    setWindowTitle(QStringLiteral("кораблик"));
    setColor(clSkyBlue);
    setFormFont({QStringLiteral("MS Sans Serif"), 11, clWindowText});
    // The exit button's rectangle ends at 912 + 105 = 1017 and 652 + 45 = 697, outside the
    // designed 696 by 480, so it is the maximized window that brings it into view.
    setPlacement(Placement::Maximized);
    setDesignedGeometry(231, 149, 696, 480);
    QWidget *c = client();

    // Siblings created later lie above earlier ones, so reordering the rows changes which part
    // covers which.
    for (const Part &p : partTable) {
        const QString name = QString::fromLatin1(p.name);
        QWidget *control;
        // A null picture is what makes a part a shape; circle and fill count only then.
        if (p.picture) {
            auto *image = new Image(c, name, p.rect);
            image->setPicture(QString::fromLatin1(p.picture), Image::Fit::Stretch);
            control = image;
        } else {
            control =
                new Shape(c, name, p.rect, p.circle ? Shape::Kind::Circle : Shape::Kind::Rectangle, p.fill);
        }
        control->setAccessibleName(QString::fromUtf8(p.shows));
        auto *drag = new AutoDrag(control);
        drag->onStartDrag = [this, number = p.number] { PartStartDrag(number); };
        // The slot comes from the number, not the row: the sail is the second row but has number 3
        // and goes to slot 2. Each number from 1 to 9 must occur once, or a slot is overwritten or
        // left unset.
        byNumber_[p.number - 1] = control;
    }

    BitBtn1 = new BitBtn(c, QStringLiteral("BitBtn1"), {912, 652, 105, 45},
                         {QStringLiteral("A La Russ"), 15, clWindowText, true, true}, QStringLiteral("выход"),
                         BitBtn::Kind::Ignore);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    onDragOver = [this](QWidget *source, QPoint at, DragState state) {
        return FormDragOver(source, at, state);
    };
}

void TForm1::PartStartDrag(int number) {
    draggedPart_ = number;
}

// Puts the part's top-left corner 50 pixels left of and above the pointer: at 300, 200 it goes to
// 250, 150. The mast, 9 wide, and the flag, 41 high, thus stay clear of the pointer. The part is
// found by the recorded number; the source and the drag state are ignored.
bool TForm1::FormDragOver(QWidget *, QPoint at, DragState) {
    // The same offset for every part, whatever its size: a part wider and higher than 50 pixels then
    // lies under the pointer and refuses, so it follows in jumps.
    if (draggedPart_ >= 1 && draggedPart_ <= partCount)
        part(draggedPart_)->move(at.x() - 50, at.y() - 50);
    // The answer is the same whether or not a part was moved.
    return true;
}

void TForm1::BitBtn1Click() {
    closeForm();
}

} // namespace shipyard
