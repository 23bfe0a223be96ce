// crossword's actions: the check of crossword 2, all 23 cells, with five wrong cells turning purple
// (against 23 bare line edits checked against their accepted forms the same way): "check" clicks its
// button, "check-handler" calls the handler alone. With --size N one cell holds a text of N
// characters, a long paste, instead of its letter. "paste" times, one after the other, a paste of N
// characters (1 MiB by default) into an empty cell by Ctrl+V, the check clicked with that cell full,
// and one more key typed at the end of the long text, each with its repaint. "tab" moves the keyboard
// focus on by Tab through crossword 2.
#include "Harness.h"
#include "crossword/CrosswordWindow.h"
#include "crossword/rules/Grids.h"
#include "ui/controls/LineEdit.h"
#include "ui/look/Colors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <limits>
#include <vector>

namespace {

// Crossword 2's letters, its cells 1 ... 23, read from its words.
std::vector<QString> letters() {
    const crossword::Puzzle puzzle(*crossword::crossword2Table.grid, crossword::letterForms);
    std::vector<QString> l;
    for (int n = 1; n <= puzzle.cellCount(); ++n)
        l.push_back(QString(puzzle.cell(n).letter));
    return l;
}
constexpr int longCell = 5; // the cell that holds the long paste

// The texts in the cells before a check: every fifth cell wrong, and the long one when asked for.
std::vector<QString> texts(int size) {
    std::vector<QString> t = letters();
    for (size_t i = 4; i < t.size(); i += 5)
        t[i] = QStringLiteral("Х");
    if (size > 0)
        t[longCell - 1] = QString(size, QChar(0x042F)); // Я ...
    return t;
}

// The same crossword on bare Qt widgets: a coloured panel of line edits and a Check button.
struct BareCrossword {
    QWidget window;
    QWidget *panel;
    std::vector<QLineEdit *> cells;
    std::vector<QStringList> accepted;
    QPushButton *button;

    explicit BareCrossword(const std::vector<QString> &t) {
        const crossword::CrosswordTable &table = crossword::crossword2Table;
        window.setFixedSize(crossword::largestWindow);
        panel = new QWidget(&window);
        panel->setGeometry(ui::toWindow(table.rect));
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, table.color);
        panel->setPalette(p);
        const std::vector<QString> right = letters();
        for (size_t i = 0; i < t.size(); ++i) {
            auto *cell = new QLineEdit(panel);
            const int k = int(i);
            cell->setGeometry(24 + 34 * (k % 12), 40 + 64 * (k / 12), 33, 32);
            cell->setFont(bench::font(19, true));
            cell->setMaxLength(std::numeric_limits<int>::max());
            cell->setText(t[i]);
            cells.push_back(cell);
            accepted.push_back({right[i], right[i].toLower()});
        }
        button = new QPushButton(QStringLiteral("Проверка"), panel);
        button->setGeometry(ui::toWindow(table.buttonRect));
        QObject::connect(button, &QPushButton::clicked, [this] { check(); });
        bench::showAndExpose(&window);
    }
    void setColor(QLineEdit *cell, QColor c) {
        QPalette p = cell->palette();
        p.setColor(QPalette::Base, c);
        cell->setPalette(p);
    }
    void check() {
        for (size_t i = 0; i < cells.size(); ++i)
            if (!accepted[i].contains(cells[i]->text()))
                setColor(cells[i], ui::darkMagenta);
    }
    void uncolour() {
        for (QLineEdit *cell : cells)
            setColor(cell, ui::boxGround);
    }
};

// The window shown with crossword 2 open and its 23 cells holding the texts.
void showSecondFilled(crossword::CrosswordWindow &form, const std::vector<QString> &t) {
    bench::showAndExpose(&form);
    form.onShowSecond(); // "Кроссворд №2"
    for (size_t i = 0; i < t.size(); ++i)
        form.second.cell(int(i) + 1)->setText(t[i]);
}

// The check as the child starts it, by a click on its button, with the repaint of the cells it
// coloured; or (handlerOnly) its handler alone, called directly.
void check(const bench::Options &o, bool handlerOnly) {
    const std::vector<QString> t = texts(o.size);
    if (o.bare) {
        BareCrossword bare(t);
        bench::perEvent(
            o,
            [&](int) {
                if (handlerOnly)
                    bare.check();
                else
                    bench::click(bare.button);
            },
            [&](int) {
                bare.uncolour();
                bench::settle();
            });
        return;
    }
    crossword::CrosswordWindow form;
    showSecondFilled(form, t);
    bench::settle();
    bench::perEvent(
        o,
        [&](int) {
            if (handlerOnly)
                form.onCheckSecond();
            else
                bench::click(form.second.checkButton());
        },
        [&](int) {
            form.second.uncolour();
            bench::settle();
        });
}

// The median of a list of times, in ms.
double medianMs(std::vector<qint64> ns) {
    std::nth_element(ns.begin(), ns.begin() + long(ns.size() / 2), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

void paste(const bench::Options &o) {
    const int size = o.size > 0 ? o.size : 1 << 20;
    std::vector<QString> t = texts(0);
    std::unique_ptr<BareCrossword> bare;
    std::unique_ptr<crossword::CrosswordWindow> form;
    QLineEdit *cell;
    std::function<void()> clickCheck, uncolour;
    if (o.bare) {
        bare = std::make_unique<BareCrossword>(t);
        cell = bare->cells[longCell - 1];
        clickCheck = [&] { bench::click(bare->button); };
        uncolour = [&] { bare->uncolour(); };
    } else {
        form = std::make_unique<crossword::CrosswordWindow>();
        showSecondFilled(*form, t);
        cell = form->second.cell(longCell);
        clickCheck = [&] { bench::click(form->second.checkButton()); };
        uncolour = [&] { form->second.uncolour(); };
    }
    QGuiApplication::clipboard()->setText(QString(size, QChar(0x042F))); // Я ...
    std::vector<qint64> pasted, checked, typed;
    QElapsedTimer clock;
    auto timed = [&](std::vector<qint64> &into, bool counted, const std::function<void()> &act) {
        clock.start();
        act();
        bench::settle();
        if (counted)
            into.push_back(clock.nsecsElapsed());
    };
    for (int i = 0; i < o.warmup + std::max(1, o.count); ++i) {
        const bool counted = i >= o.warmup;
        uncolour();
        cell->clear();
        cell->setFocus();
        bench::settle();
        timed(pasted, counted, [&] { QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier); });
        timed(checked, counted, clickCheck);
        if (cell->palette().color(QPalette::Base) != ui::darkMagenta) {
            std::fprintf(stderr, "the check did not mark the long cell wrong\n");
            std::exit(1);
        }
        timed(typed, counted, [&] { QTest::keyClick(cell, Qt::Key_A); });
        // The program's cell refuses a text longer than it holds; bare Qt's takes it whole.
        const int held = o.bare || size <= ui::LineEdit::maxCharacters ? size + 1 : 1;
        if (cell->text().size() != held) {
            std::fprintf(stderr, "the cell holds %lld characters, not %d\n", qint64(cell->text().size()),
                         held);
            std::exit(1);
        }
    }
    bench::print("paste_ms", medianMs(pasted));
    bench::print("check_ms", medianMs(checked));
    bench::print("key_ms", medianMs(typed));
}

// The keyboard focus moved on by Tab through crossword 2's filled cells and its buttons, against the
// same through the bare crossword's line edits and button.
void tab(const bench::Options &o) {
    const std::vector<QString> t = texts(0);
    auto press = [](QWidget *window) { QTest::keyClick(window->windowHandle(), Qt::Key_Tab); };
    if (o.bare) {
        BareCrossword bare(t);
        bare.cells.front()->setFocus();
        bench::settle();
        bench::perEvent(o, [&](int) { press(&bare.window); });
        return;
    }
    crossword::CrosswordWindow form;
    showSecondFilled(form, t);
    form.second.cell(1)->setFocus();
    bench::settle();
    bench::perEvent(o, [&](int) { press(&form); });
}

} // namespace

int main(int argc, char **argv) {
    return bench::main(argc, argv, crossword::largestWindow,
                       {{"check", [](const bench::Options &o) { check(o, false); }},
                        {"check-handler", [](const bench::Options &o) { check(o, true); }},
                        {"paste", paste},
                        {"tab", tab}});
}
