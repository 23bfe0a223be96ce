#pragma once
// The crossword window shown on the offscreen platform, its menu clicked at its items, its cells
// reached by crossword and number, and the letters that solve both crosswords, square by square.
#include "Support.h"
#include "crossword/CrosswordWindow.h"
#include "crossword/rules/Grids.h"

#include <QAction>
#include <QColor>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace fixture {

using support::click;
using support::find;

inline const QColor window{255, 255, 255}; // boxGround, the edit-box background
inline const QColor purple{128, 0, 128};

inline const crossword::CrosswordTable &table(int crossword) {
    return crossword == 1 ? crossword::crossword1Table : crossword::crossword2Table;
}

// The right letter of every cell of a crossword, by its number, read from its words.
inline std::map<int, QString> solution(int crossword) {
    const crossword::Puzzle puzzle(*table(crossword).grid, crossword::letterForms);
    std::map<int, QString> cells;
    for (int n = 1; n <= puzzle.cellCount(); ++n)
        cells[n] = QString(puzzle.cell(n).letter);
    return cells;
}

// Types text as a keyboard does, Cyrillic included: per character a press and release of its key
// (Qt names a letter's key by its capital), with Shift for a capital.
inline void type(QWidget *control, const QString &text) {
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(ch.toUpper().unicode()), QString(ch),
                            ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

inline std::vector<int> cellsOf(int crossword) {
    std::vector<int> numbers;
    for (const auto &[n, letter] : solution(crossword))
        numbers.push_back(n);
    return numbers;
}

// A cell: its crossword, and its number there.
using Cell = std::pair<int, int>;

struct Window {
    Window() : form(std::make_unique<crossword::CrosswordWindow>()) {
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // A real click on the menu bar's item.
    void menu(const char *item) {
        ui::MenuBar *bar = form->menu;
        QAction *action = bar->item(QString::fromLatin1(item));
        QVERIFY(action);
        click(bar, bar->actionGeometry(action).center());
    }
    void show(int crossword) { menu(crossword == 1 ? "crossword1Item" : "crossword2Item"); }
    void check(int crossword) { click(of(crossword).checkButton()); }

    crossword::Crossword &of(int crossword) const { return crossword == 1 ? form->first : form->second; }
    ui::LineEdit *cell(int crossword, int n) const { return of(crossword).cell(n); }
    ui::Panel *panel(int crossword) const { return of(crossword).panel(); }

    void solve(int crossword) {
        for (const auto &[n, letter] : solution(crossword))
            cell(crossword, n)->setText(letter);
    }
    // The cells of both crosswords that are purple now, crossword 1's first.
    std::vector<Cell> purpleCells() const {
        std::vector<Cell> cells;
        for (int crossword : {1, 2})
            for (int n : cellsOf(crossword))
                if (cell(crossword, n)->color() == fixture::purple)
                    cells.push_back({crossword, n});
        return cells;
    }

    std::unique_ptr<crossword::CrosswordWindow> form;
};

} // namespace fixture
