#pragma once
// The crossword window: a menu bar over two crosswords on the same spot, at most one of them shown.
// The menu bar has the keyboard focus at start; a crossword chosen from it by the keys takes the
// focus to its first cell. A check's result is said to a screen reader.
#include "crossword/Crossword.h"
#include "ui/controls/MenuBar.h"
#include "ui/controls/Window.h"

namespace crossword {

// Where the window opens on the screen, and its outer size, frame included, at factor 1.
inline constexpr QPoint windowPlace{179, 168};
inline constexpr QSize windowOuterSize{696, 475};
// The program's largest window, for fitting it to the screen: the window, menu bar included, without
// its frame (688 x 448).
inline constexpr QSize largestWindow =
    windowOuterSize -
    QSize(2 * ui::Window::frameBorder, 2 * ui::Window::frameBorder + ui::Window::frameTitleBar);

// The two crosswords, the menu's first and second.
extern const CrosswordTable crossword1Table, crossword2Table;

class CrosswordWindow : public ui::Window {
    Q_OBJECT
public:
    // Both crosswords start hidden, until the menu shows one.
    CrosswordWindow();

    // What the menu's items and the crosswords' Check buttons do.
    void onShowFirst();   // "Кроссворд №1"
    void onShowSecond();  // "Кроссворд №2"
    void onClear();       // "Очистка"
    void onExit();        // "Выход"
    void onCheckFirst();  // Check of crossword 1
    void onCheckSecond(); // Check of crossword 2

    ui::MenuBar *menu;
    Crossword first, second;
};

} // namespace crossword
