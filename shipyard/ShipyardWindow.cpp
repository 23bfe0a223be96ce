/*
 * Builds the ship game's window from partTable and keeps its controls in step with the yard. One
 * index n means the same part in the table, in the yard and in parts, so all three must keep one
 * order. A mouse drag runs from pickUp through onGroundDragOver, which updates the yard first and
 * then moves the control to match; carrying without a held button also reports to onPartCarrying,
 * which speaks each step.
 */
#include "shipyard/ShipyardWindow.h"

#include "ui/access/Announce.h"
#include "ui/controls/Image.h"
#include "ui/controls/Shape.h"
#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"

#include <algorithm>

namespace shipyard {

using namespace ui;
using enum Shape::Kind;

// clang-format off
const std::array<Part, partCount> partTable = {{
    {.name = "hull",      .rect = {24, 448, 369, 145}, .picture = ":/shipyard/hull.svg",     .shows = "корпус"},
    {.name = "sail",      .rect = {40, 184, 193, 241}, .picture = ":/shipyard/sail.svg",     .shows = "парус"},
    {.name = "mast",      .rect = {392, 72, 9, 289},   .shape = Rectangle, .fill = darkRed, .shows = "мачта", .ending = "а"},
    {.name = "emblem",    .rect = {40, 24, 97, 129},   .picture = ":/shipyard/emblem.svg",   .shows = "солнце", .ending = "о"},
    {.name = "flag",      .rect = {240, 32, 113, 41},  .picture = ":/shipyard/flag.svg",     .shows = "флаг"},
    {.name = "porthole1", .rect = {248, 112, 57, 57},  .shape = Circle,    .fill = blue,   .shows = "иллюминатор 1"},
    {.name = "porthole3", .rect = {288, 280, 57, 57},  .shape = Circle,    .fill = blue,   .shows = "иллюминатор 3"},
    {.name = "porthole2", .rect = {272, 184, 57, 57},  .shape = Circle,    .fill = blue,   .shows = "иллюминатор 2"},
    {.name = "anchor",    .rect = {160, 40, 41, 73},   .picture = ":/shipyard/anchor.svg",   .shows = "якорь"},
}};
// clang-format on

namespace {

// Rows are copied in table order, which gives the yard the same part numbers as the table.
QList<QRect> startPlaces() {
    QList<QRect> places;
    for (const Part &p : partTable)
        places.append(QRect(p.rect.left, p.rect.top, p.rect.width, p.rect.height));
    return places;
}

} // namespace

ShipyardWindow::ShipyardWindow() : Window(QStringLiteral("shipyardWindow")), yard_(startPlaces()) {
    setWindowTitle(QStringLiteral("кораблик"));
    setAccessibleName(QStringLiteral("Кораблик"));
    setTask(QStringLiteral("Собери кораблик из частей"));
    setColor(skyBlue);
    setWindowFont({QStringLiteral("MS Sans Serif"), 11, textColour});
    setPlacement(Placement::Maximized);
    setOuterGeometry(normalPlace.left, normalPlace.top, normalPlace.width, normalPlace.height);
    QWidget *c = client();

    // Qt stacks later children over earlier ones, so creating the controls in table order puts the
    // hull at the bottom and the anchor on top.
    for (int n = 0; n < partCount; ++n) {
        const Part &p = partTable[n];
        const QString name = QString::fromLatin1(p.name);
        QWidget *control;
        // A row with a picture ignores its shape and fill; they count only when picture is null.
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
        // The yard must note the place before the drag moves the part, or putBack would return it
        // to where an earlier drag began. n is captured by value because the loop variable is gone
        // when the callback runs.
        drag->onStartDrag = [this, n] { yard_.pickUp(n); };
        drag->onCarrying = [this, n](AutoDrag::Carrying what, Direction d) { onPartCarrying(n, what, d); };
        parts[n] = control;
    }

    // The right and bottom edges, 912 + 105 = 1017 and 652 + 45 = 697, are largestWindow in the
    // header; change them together.
    exitButton = new GlyphButton(c, QStringLiteral("exitButton"), {912, 652, 105, 45},
                                 {.face = QStringLiteral("A La Russ"),
                                  .height = 15,
                                  .color = textColour,
                                  .bold = true,
                                  .italic = true},
                                 QStringLiteral("выход"), GlyphButton::Kind::Exit);
    exitButton->onClick = [this] { onExit(); };
    // The keyboard: the parts (one stop, the arrows among them), then "выход"; the hull first.
    std::vector<QWidget *> order(parts.begin(), parts.end());
    // The group is made while the list holds only the parts; the exit button joins it afterwards,
    // for the Tab order alone.
    new KeyGroup(order);
    order.push_back(exitButton);
    ui::setTabOrder(order);
    setFirstFocus(parts.front());
    onDragOver = [this](QWidget *source, QPoint at, DragState state) {
        return onGroundDragOver(source, at, state);
    };
}

bool ShipyardWindow::onGroundDragOver(QWidget *source, QPoint at, DragState) {
    // The same grip for every part, whatever its size: a part wider and higher than it then lies
    // under the pointer, where the ground hears nothing, so it follows in jumps. Kept: the child
    // meets it, and it is how the game has always played.
    const auto n = std::ranges::find(parts, source) - parts.begin();
    // When source is not one of the parts, find returns the end and n equals partCount: nothing
    // moves, yet the drag is still accepted.
    if (n < partCount) {
        yard_.dragTo(n, at);
        showPlace(int(n));
    }
    return true;
}

// The yard's rectangle is the one that counts; the control is only moved to its top-left corner,
// its size left alone.
void ShipyardWindow::showPlace(int n) {
    const QRect place = yard_.place(n);
    moveControl(parts[n], place.left(), place.top());
}

// Of the five events only PutBack changes the yard here; the others are just announced. direction
// is read for Moved alone.
void ShipyardWindow::onPartCarrying(int n, AutoDrag::Carrying what, Direction direction) {
    using enum AutoDrag::Carrying;
    const Part &part = partTable[n];
    if (what == PutBack) { // the drag layer put the control back where the drag began
        // The yard goes back first, since showPlace reads the place from it.
        yard_.putBack(n);
        showPlace(n);
    }
    const QString name = QString::fromUtf8(part.shows), ending = QString::fromUtf8(part.ending);
    QString said;
    switch (what) {
    case PickedUp:
        // The ending makes the participle agree with the part's name: "мачта" with "а" gives
        // "мачта взята", "солнце" with "о" gives "солнце взято", and "флаг" with none gives "флаг
        // взят".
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
    closeByProgram();
}

} // namespace shipyard
