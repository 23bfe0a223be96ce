#include "wordmaker/WordmakerWindow.h"

#include "ui/access/Announce.h"
#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"

#include <algorithm>

namespace wordmaker {

using namespace ui;

// clang-format off
const std::array<Tile, tileCount> tileTable = {{
    {.name = "tileA1", .color = paleBlue, .face = "a_RewinderMedium",  .letterColor = blue},
    {.name = "tileL",  .color = darkGreen,                 .face = "@Arial Unicode MS", .letterColor = green},
    {.name = "tileG",  .color = darkRed,                .face = "@Arial Unicode MS", .letterColor = red},
    {.name = "tileO",  .color = darkMagenta,                .face = "@Arial Unicode MS", .letterColor = magenta},
    {.name = "tileR",  .color = cyan,                  .face = "a_RewinderMedium",  .letterColor = blue},
    {.name = "tileI1", .color = magenta,               .face = "@Arial Unicode MS", .letterColor = darkMagenta},
    {.name = "tileT",  .color = yellow,                .face = "@Arial Unicode MS", .letterColor = darkGray},
    {.name = "tileM",  .color = green,                  .face = "@Arial Unicode MS", .letterColor = darkCyan},
    {.name = "tileI2", .color = magenta,               .face = "@Arial Unicode MS", .letterColor = darkMagenta},
    {.name = "tileZ",  .color = menuBarGround,               .face = "@Arial Unicode MS", .letterColor = white},
    {.name = "tileA2", .color = paleBlue, .face = "a_RewinderMedium",  .letterColor = blue},
    {.name = "tileTs", .color = red,                   .face = "@Arial Unicode MS", .letterColor = darkRed},
    {.name = "tileI3", .color = magenta,               .face = "@Arial Unicode MS", .letterColor = darkMagenta},
    {.name = "tileYa", .color = blue,                  .face = "@Arial Unicode MS", .letterColor = yellow},
}};
// clang-format on

Rect tileHome(int n) {
    // A step of 64 leaves 15 pixels between tiles 49 wide. Tile 14 starts at 72 + 64 * 13 = 904
    // and ends at 953, the width in largestWindow, so a change here must be made there too.
    return {72 + 64 * (n - 1), 136, 49, 49};
}

WordmakerWindow::WordmakerWindow() : Window(QStringLiteral("wordmakerWindow")) {
    setWindowTitle(QStringLiteral("ПИШИ-ЧИТАЙ"));
    setTask(QStringLiteral("Составь слово из букв"));
    setColor(paleBlue);
    setWindowFont({QStringLiteral("MS Sans Serif"), 11, textColour});
    setPlacement(Placement::Maximized);
    setOuterGeometry(normalPlace.left, normalPlace.top, normalPlace.width, normalPlace.height);
    QWidget *c = client();

    wordLabel = new Label(c, QStringLiteral("wordLabel"), {257, 392, 8, 29},
                          bold(QStringLiteral("a_Campus"), 24, blue));
    wordLabel->setNoWidthLimit(); // a long word runs on beneath the button and the word list

    for (int n = 1; n <= tileCount; ++n) {
        const Tile &t = tileTable[n - 1];
        auto *tile = new Panel(c, QString::fromLatin1(t.name), tileHome(n), t.color);
        tile->setUiFont({.face = QString::fromLatin1(t.face),
                         .height = 29,
                         .color = t.letterColor,
                         .bold = true,
                         .italic = true});
        tile->setCaption(letterOf(n));
        // The two А and the three И tiles told apart by their places in the row.
        tile->setAccessibleName(QStringLiteral("%1, плитка %2").arg(tile->caption()).arg(n));
        // Space is a click: a drag that adds the letter, and takes the tile to the word's row.
        auto *drag = new AutoDrag(tile);
        drag->keyDropAt = [this] { return std::optional<QPoint>(wordPlace() + grip); };
        drag->onEndDrag = [this, n](QWidget *) { onTileDragEnded(n); };
        tiles[n - 1] = tile;
    }

    exitButton = new GlyphButton(c, QStringLiteral("exitButton"), {800, 592, 89, 41},
                                 bold(QStringLiteral("Tahoma"), 11, blue), QStringLiteral("ВЫХОД"));
    newWordButton =
        new GlyphButton(c, QStringLiteral("newWordButton"), {449, 376, 137, 41},
                        bold(QStringLiteral("a_MonumentoTitul"), 16, blue), QStringLiteral("НОВОЕ СЛОВО"));
    wordButton = new GlyphButton(c, QStringLiteral("wordButton"), {121, 384, 81, 41},
                                 {.face = QStringLiteral("a_FuturaRoundDemi"),
                                  .height = 16,
                                  .color = blue,
                                  .bold = true,
                                  .italic = true},
                                 QStringLiteral("СЛОВО"));
    divider = new Panel(c, QStringLiteral("divider"), {105, 296, 793, 9}, skyBlue);
    wordList = new TextBox(c, QStringLiteral("wordList"), {624, 371, 290, 182},
                           bold(QStringLiteral("@Arial Unicode MS"), 13, blue));
    wordLabel->setAccessibleDescription(QStringLiteral("Слово"));
    wordList->setAccessibleName(QStringLiteral("Список слов"));
    // The keyboard: the tiles (one stop, the arrows along the row), then "СЛОВО", "НОВОЕ СЛОВО",
    // the word list and "ВЫХОД" last, the focus at first on the first tile.
    // The arrows go along the row by the tiles' places in it, wherever a tile has been taken.
    std::vector<QWidget *> order(tiles.begin(), tiles.end());
    std::vector<Rect> row;
    for (int n = 1; n <= tileCount; ++n)
        row.push_back(tileHome(n));
    (new KeyGroup(order))->setFixedPlaces(row);
    order.insert(order.end(), {wordButton, newWordButton, wordList, exitButton});
    ui::setTabOrder(order);
    setFirstFocus(tiles.front());

    exitButton->onClick = [this] { onExit(); };
    newWordButton->onClick = [this] { onNewWord(); };
    wordButton->onClick = [this] { onShowWord(); };
    onDragOver = [this](QWidget *source, QPoint at, DragState state) {
        return onGroundDragOver(source, at, state);
    };
}

void WordmakerWindow::onTileDragEnded(int n) {
    word_.add(n);
    announce(this, QStringLiteral("буква %1 — в слове: %2").arg(letterOf(n), word_.letters()));
}

QPoint WordmakerWindow::wordPlace() const {
    // In a row of its own between the tile row and the divider, under the tiles' places.
    return {tileHome(word_.nextPlace() + 1).left, wordRowTop};
}

bool WordmakerWindow::onGroundDragOver(QWidget *source, QPoint at, DragState) {
    // The tile's top-left corner goes the grip left of and above the pointer, so the pointer never
    // lies over the tile it drags. Only tiles are dragged here.
    if (std::ranges::find(tiles, source) != tiles.end())
        moveControl(source, at.x() - grip.x(), at.y() - grip.y());
    return true;
}

void WordmakerWindow::onExit() {
    closeByProgram();
}

void WordmakerWindow::onNewWord() {
    word_.clear();
    wordLabel->setCaption(word_.shown());
    for (int n = 1; n <= tileCount; ++n)
        moveControl(tiles[n - 1], tileHome(n).left, tileHome(n).top);
}

void WordmakerWindow::onShowWord() {
    word_.show();
    wordLabel->setCaption(word_.shown());
    wordList->addLine(word_.shown());
    announce(this, word_.shown()); // a child who cannot see the label hears the word
}

} // namespace wordmaker
