#pragma once
// The crossword window shown on the offscreen platform, its menu clicked at its items, its cells
// found by name, and the letters that solve both crosswords, square by square.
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

// The right letter of every cell, by the number in its name.
inline std::map<int, QString> solution(int crossword) {
    struct Letter {
        const char *letter;
        std::vector<int> cells;
    };
    static const std::vector<Letter> one = {{"А", {28, 33, 36, 40}},
                                            {"Б", {25}},
                                            {"В", {29}},
                                            {"Е", {43}},
                                            {"И", {35}},
                                            {"К", {26, 41, 46}},
                                            {"Л", {27, 34, 45}},
                                            {"О", {24}},
                                            {"Р", {39}},
                                            {"С", {31, 32}},
                                            {"Т", {37}},
                                            {"У", {38}},
                                            {"Ц", {44}},
                                            {"Ъ", {42}}};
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
    void show(int crossword) { menu(crossword == 1 ? "r11" : "N21"); }
    void check(int crossword) { click(form.get(), crossword == 1 ? "Button2" : "Button1"); }

    ui::Edit *cell(int n) const { return find<ui::Edit>(form.get(), QStringLiteral("Edit%1").arg(n)); }
    ui::Panel *panel(int crossword) const {
        return find<ui::Panel>(form.get(), crossword == 1 ? "Panel1" : "Panel2");
    }

    void solve(int crossword) {
        for (const auto &[n, letter] : solution(crossword))
            cell(n)->setText(letter);
    }
    // The cells of both crosswords that are purple now, in the order of their numbers.
    std::vector<int> purpleCells() const {
        std::vector<int> cells;
        for (int crossword : {2, 1}) // Edit1..Edit23, then Edit24..Edit46
            for (int n : cellsOf(crossword))
                if (cell(n)->color() == fixture::purple)
                    cells.push_back(n);
        return cells;
    }

    std::unique_ptr<crossword::CrosswordWindow> form;
};

} // namespace fixture
