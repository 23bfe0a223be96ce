#pragma once
// The crossword window: a menu bar over two crosswords on the same spot, at most one of them shown.
// The menu bar has the keyboard focus at start; a crossword chosen from it by the keys takes the
// focus to its first cell. A check's result is said to a screen reader.
#include "crossword/Crossword.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"

namespace crossword {

// The program's largest window, for fitting it to the screen: the window, menu bar included.
inline constexpr QSize largestWindow{688, 448};

class TForm1 : public ui::Form {
    Q_OBJECT
public:
    // Both crosswords start hidden, until the menu shows one.
    TForm1();

    void r11Click();     // "Кроссворд №1"
    void N21Click();     // "Кроссворд №2"
    void N2Click();      // "Очистка"
    void N1Click();      // "Выход"
    void Button2Click(); // Check of crossword 1
    void Button1Click(); // Check of crossword 2

    ui::MainMenu *MainMenu1;
    Crossword One; // Panel1
    Crossword Two; // Panel2
};

} // namespace crossword
