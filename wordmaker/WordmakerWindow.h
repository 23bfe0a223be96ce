#pragma once
// The word game's one window: fourteen letter tiles spelling АЛГОРИТМИЗАЦИЯ, dragged one after
// another; every finished drag appends the tile's letter to the current word (rules/Word.h). "СЛОВО"
// shows the word and adds it to the word list, "НОВОЕ СЛОВО" starts a new word with the tiles back in
// their row.
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Window.h"
#include "ui/input/AutoDrag.h"
#include "wordmaker/rules/Word.h"

#include <array>

namespace wordmaker {

// The program's largest window, for fitting it to the screen: what the maximized window must hold at
// factor 1, from the top-left corner to the right of the tile Я and the foot of "ВЫХОД".
inline constexpr QSize largestWindow{953, 633};
// Where the window stands and how large it is, its frame included, when it is not maximized.
inline constexpr ui::Rect normalPlace{211, 189, 696, 477};

// One letter tile of the row: tile n stands at left 72 + 64 (n - 1), top 136, and shows letterOf(n).
struct Tile {
    const char *name;
    QColor color;
    const char *face;
    QColor letterColor;
};

extern const std::array<Tile, tileCount> tileTable;
ui::Rect tileHome(int n); // where tile n (1 to 14) stands in the row
// The top of the word's own row, where the keys put the tiles of the word's letters, each below the
// place of a tile in the row (Word::nextPlace()).
inline constexpr int wordRowTop = 216;
// Where the pointer holds a dragged tile: this far right of and below its top-left corner, past its
// 49 pixels, so that the pointer never lies over the tile it drags.
inline constexpr QPoint grip{50, 50};

class WordmakerWindow : public ui::Window {
    Q_OBJECT
public:
    WordmakerWindow();

    // A tile's drag ends; the pointer is over the window's uncovered ground during a drag (source:
    // the dragged control).
    void onTileDragEnded(int n);
    bool onGroundDragOver(QWidget *source, QPoint at, ui::DragState state);
    void onExit();     // ВЫХОД
    void onNewWord();  // НОВОЕ СЛОВО
    void onShowWord(); // СЛОВО

    const Word &word() const { return word_; }
    // Where the keys put the tile of the word's next letter: its top-left corner.
    QPoint wordPlace() const;

    ui::Label *wordLabel;                     // the word "СЛОВО" showed last
    std::array<ui::Panel *, tileCount> tiles; // the row, in the order of its letters
    ui::GlyphButton *exitButton;              // ВЫХОД
    ui::GlyphButton *newWordButton;           // НОВОЕ СЛОВО
    ui::GlyphButton *wordButton;              // СЛОВО
    ui::Panel *divider;                       // the sky-blue strip below the row
    ui::TextBox *wordList;                    // the words shown, a line each; the child may type in it

private:
    Word word_;
};

} // namespace wordmaker
