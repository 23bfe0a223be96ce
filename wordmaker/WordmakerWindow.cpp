#include "wordmaker/WordmakerWindow.h"

#include "ui/Announce.h"
#include "ui/KeyGroup.h"
#include "ui/TabOrder.h"

#include <algorithm>

namespace wordmaker {

using namespace ui;

// clang-format off
const std::array<Tile, tileCount> tileTable = {{
    {.name = "tileA1", .color = clGradientActiveCaption, .face = "a_RewinderMedium",  .letterColor = clBlue},
    {.name = "tileL",  .color = clGreen,                 .face = "@Arial Unicode MS", .letterColor = clLime},
    {.name = "tileG",  .color = clMaroon,                .face = "@Arial Unicode MS", .letterColor = clRed},
    {.name = "tileO",  .color = clPurple,                .face = "@Arial Unicode MS", .letterColor = clFuchsia},
    {.name = "tileR",  .color = clAqua,                  .face = "a_RewinderMedium",  .letterColor = clBlue},
    {.name = "tileI1", .color = clFuchsia,               .face = "@Arial Unicode MS", .letterColor = clPurple},
    {.name = "tileT",  .color = clYellow,                .face = "@Arial Unicode MS", .letterColor = clGray},
    {.name = "tileM",  .color = clLime,                  .face = "@Arial Unicode MS", .letterColor = clTeal},
    {.name = "tileI2", .color = clFuchsia,               .face = "@Arial Unicode MS", .letterColor = clPurple},
    {.name = "tileZ",  .color = clMenuBar,               .face = "@Arial Unicode MS", .letterColor = clWhite},
    {.name = "tileA2", .color = clGradientActiveCaption, .face = "a_RewinderMedium",  .letterColor = clBlue},
    {.name = "tileTs", .color = clRed,                   .face = "@Arial Unicode MS", .letterColor = clMaroon},
    {.name = "tileI3", .color = clFuchsia,               .face = "@Arial Unicode MS", .letterColor = clPurple},
    {.name = "tileYa", .color = clBlue,                  .face = "@Arial Unicode MS", .letterColor = clYellow},
}};
// clang-format on

Rect tileHome(int n) {
    return {72 + 64 * (n - 1), 136, 49, 49};
}

WordmakerWindow::WordmakerWindow() : Form(QStringLiteral("wordmakerWindow")) {
    setWindowTitle(QStringLiteral("ПИШИ-ЧИТАЙ"));
    setTask(QStringLiteral("Составь слово из букв"));
    setColor(clGradientActiveCaption);
    setFormFont({QStringLiteral("MS Sans Serif"), 11, clWindowText});
    setPlacement(Placement::Maximized);
    setDesignedGeometry(normalPlace.left, normalPlace.top, normalPlace.width, normalPlace.height);
    QWidget *c = client();

    wordLabel = new Label(c, QStringLiteral("wordLabel"), {257, 392, 8, 29},
                          bold(QStringLiteral("a_Campus"), 24, clBlue));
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

    exitButton = new BitBtn(c, QStringLiteral("exitButton"), {800, 592, 89, 41},
                            bold(QStringLiteral("Tahoma"), 11, clBlue), QStringLiteral("ВЫХОД"));
    newWordButton =
        new BitBtn(c, QStringLiteral("newWordButton"), {449, 376, 137, 41},
                   bold(QStringLiteral("a_MonumentoTitul"), 16, clBlue), QStringLiteral("НОВОЕ СЛОВО"));
    wordButton = new BitBtn(c, QStringLiteral("wordButton"), {121, 384, 81, 41},
                            {.face = QStringLiteral("a_FuturaRoundDemi"),
                             .height = 16,
                             .color = clBlue,
                             .bold = true,
                             .italic = true},
                            QStringLiteral("СЛОВО"));
    divider = new Panel(c, QStringLiteral("divider"), {105, 296, 793, 9}, clSkyBlue);
    wordList = new Memo(c, QStringLiteral("wordList"), {624, 371, 290, 182},
                        bold(QStringLiteral("@Arial Unicode MS"), 13, clBlue));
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
    closeForm();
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
