#include "shipyard/ShipyardWindow.h"

#include "ui/Announce.h"
#include "ui/Image.h"
#include "ui/KeyGroup.h"
#include "ui/Shape.h"
#include "ui/TabOrder.h"

namespace shipyard {

using namespace ui;
using enum Shape::Kind;

// clang-format off
const std::array<Part, partCount> partTable = {{
    {.name = "hull",      .rect = {24, 448, 369, 145}, .number = 1, .picture = ":/shipyard/hull.svg",     .shows = "корпус"},
    {.name = "sail",      .rect = {40, 184, 193, 241}, .number = 3, .picture = ":/shipyard/sail.svg",     .shows = "парус"},
    {.name = "mast",      .rect = {392, 72, 9, 289},   .number = 5, .shape = Rectangle, .fill = clMaroon, .shows = "мачта", .ending = "а"},
    {.name = "emblem",    .rect = {40, 24, 97, 129},   .number = 4, .picture = ":/shipyard/emblem.svg",   .shows = "солнце", .ending = "о"},
    {.name = "flag",      .rect = {240, 32, 113, 41},  .number = 2, .picture = ":/shipyard/flag.svg",     .shows = "флаг"},
    {.name = "porthole1", .rect = {248, 112, 57, 57},  .number = 6, .shape = Circle,    .fill = clBlue,   .shows = "иллюминатор 1"},
    {.name = "porthole3", .rect = {288, 280, 57, 57},  .number = 8, .shape = Circle,    .fill = clBlue,   .shows = "иллюминатор 3"},
    {.name = "porthole2", .rect = {272, 184, 57, 57},  .number = 7, .shape = Circle,    .fill = clBlue,   .shows = "иллюминатор 2"},
    {.name = "anchor",    .rect = {160, 40, 41, 73},   .number = 9, .picture = ":/shipyard/anchor.svg",   .shows = "якорь"},
}};
// clang-format on

ShipyardWindow::ShipyardWindow() : Form(QStringLiteral("shipyardWindow")) {
    setWindowTitle(QStringLiteral("кораблик"));
    setAccessibleName(QStringLiteral("Кораблик"));
    setTask(QStringLiteral("Собери кораблик из частей"));
    setColor(clSkyBlue);
    setFormFont({QStringLiteral("MS Sans Serif"), 11, clWindowText});
    setPlacement(Placement::Maximized);
    setDesignedGeometry(231, 149, 696, 480);
    QWidget *c = client();

    std::vector<QWidget *> parts; // in the table's order, for the keyboard
    for (const Part &p : partTable) {
        const QString name = QString::fromLatin1(p.name);
        QWidget *control;
        if (p.picture) {
            auto *image = new Image(c, name, p.rect);
            image->setPicture(QString::fromLatin1(p.picture), Image::Fit::Stretch);
            control = image;
        } else {
            control = new Shape(c, name, p.rect, p.shape, p.fill);
        }
        control->setAccessibleName(QString::fromUtf8(p.shows));
        // Carried without a button held too: by a click and a click, or by the keys.
        auto *drag = new AutoDrag(control, AutoDrag::Play::Carry);
        drag->onStartDrag = [this, number = p.number] { onPartStartDrag(number); };
        drag->onCarrying = [this, &p](AutoDrag::Carrying what, Direction d) { onPartCarrying(p, what, d); };
        byNumber_[p.number - 1] = control;
        parts.push_back(control);
    }

    exitButton = new BitBtn(c, QStringLiteral("exitButton"), {912, 652, 105, 45},
                            {.face = QStringLiteral("A La Russ"),
                             .height = 15,
                             .color = clWindowText,
                             .bold = true,
                             .italic = true},
                            QStringLiteral("выход"), BitBtn::Kind::Ignore);
    exitButton->onClick = [this] { onExit(); };
    // The keyboard: the parts (one stop, the arrows among them), then "выход"; the hull first.
    new KeyGroup(parts);
    parts.push_back(exitButton);
    ui::setTabOrder(parts);
    setFirstFocus(parts.front());
    onDragOver = [this](QWidget *source, QPoint at, DragState state) {
        return onGroundDragOver(source, at, state);
    };
}

void ShipyardWindow::onPartStartDrag(int number) {
    draggedPart_ = number;
}

bool ShipyardWindow::onGroundDragOver(QWidget *, QPoint at, DragState) {
    // The same offset for every part, whatever its size: a part wider and higher than 50 pixels then
    // lies under the pointer and refuses, so it follows in jumps.
    if (draggedPart_ >= 1 && draggedPart_ <= partCount)
        moveControl(part(draggedPart_), at.x() - 50, at.y() - 50);
    return true;
}

void ShipyardWindow::onPartCarrying(const Part &part, AutoDrag::Carrying what, Direction direction) {
    using enum AutoDrag::Carrying;
    const QString name = QString::fromUtf8(part.shows), ending = QString::fromUtf8(part.ending);
    QString said;
    switch (what) {
    case PickedUp:
        said = QStringLiteral("%1 взят%2").arg(name, ending);
        break;
    case Moved: {
        static const char *const ways[] = {"левее", "правее", "выше", "ниже"}; // as Direction runs
        said = QStringLiteral("%1: %2").arg(name, QString::fromUtf8(ways[int(direction)]));
        break;
    }
    case Stopped:
        said = QStringLiteral("%1: дальше нельзя").arg(name);
        break;
    case PutDown:
        said = QStringLiteral("%1 поставлен%2").arg(name, ending);
        break;
    case PutBack:
        said = QStringLiteral("%1 положен%2 на место").arg(name, ending);
        break;
    }
    announce(this, said);
}

void ShipyardWindow::onExit() {
    closeForm();
}

} // namespace shipyard
