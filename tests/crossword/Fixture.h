#pragma once
// The crossword window shown on the offscreen platform, its menu clicked at its items, its cells
// reached by crossword and number, and the letters that solve both crosswords, square by square.
#include "Support.h"
#include "crossword/CrosswordWindow.h"

#include <QAction>
#include <QColor>

#include <map>
#include <memory>
#include <vector>

namespace fixture {

using support::click;
using support::find;

inline const QColor window{255, 255, 255}; // clWindow, the edit-box background
inline const QColor purple{128, 0, 128};

// The right letter of every cell of a crossword, by its number.
inline std::map<int, QString> solution(int crossword) {
    struct Letter {
        const char *letter;
        std::vector<int> cells;
    };
    static const std::vector<Letter> one = {
        {"А", {5, 9, 12, 16}}, {"Б", {2}},         {"В", {6}},  {"Е", {19}}, {"И", {11}},
        {"К", {3, 17, 22}},    {"Л", {4, 10, 21}}, {"О", {1}},  {"Р", {15}}, {"С", {7, 8}},
        {"Т", {13}},           {"У", {14}},        {"Ц", {20}}, {"Ъ", {18}}};
    static const std::vector<Letter> two = {
        {"А", {2, 5}},  {"Б", {4}},          {"Г", {11}},         {"Д", {10}},   {"Е", {15}},
        {"И", {22}},    {"Л", {13}},         {"М", {12, 18, 23}}, {"Н", {6, 7}}, {"О", {3, 9, 16, 19}},
        {"Р", {8, 20}}, {"Т", {14, 17, 21}}, {"Ш", {1}}};
    std::map<int, QString> cells;
    for (const Letter &l : crossword == 1 ? one : two)
        for (int n : l.cells)
            cells[n] = QString::fromUtf8(l.letter);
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
        form->showForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // A real click on the menu bar's item.
    void menu(const char *item) {
        ui::MainMenu *bar = form->menu;
        QAction *action = bar->item(QString::fromLatin1(item));
        QVERIFY(action);
        click(bar, bar->actionGeometry(action).center());
    }
    void show(int crossword) { menu(crossword == 1 ? "crossword1Item" : "crossword2Item"); }
    void check(int crossword) { click(of(crossword).checkButton()); }

    crossword::Crossword &of(int crossword) const { return crossword == 1 ? form->first : form->second; }
    ui::Edit *cell(int crossword, int n) const { return of(crossword).cell(n); }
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
