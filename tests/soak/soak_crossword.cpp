// The crossword under random events. After every event: at most one crossword is shown, and once
// one was, always one; a cell is purple only after a check found its text wrong or it was purple
// before, and white only at the start or after "Очистка", which leaves every cell white and empty;
// a check colours exactly the wrong cells of its own crossword; a hidden crossword keeps its letters.
#include "Soak.h"
#include "crossword/CrosswordWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QSet>

#include <map>

namespace {

const QColor white{255, 255, 255}; // clWindow
const QColor purple{128, 0, 128};  // clPurple

// The letter of every square, by the number of its cell, read along the words.
std::map<int, QChar> squares(int crossword) {
    struct Word {
        const char *answer;
        std::vector<int> cells;
    };
    static const std::vector<Word> one = {{"КЛАВИАТУРА", {3, 4, 5, 6, 11, 12, 13, 14, 15, 16}},
                                          {"КЛАСС", {3, 10, 9, 8, 7}},
                                          {"ЦИКЛ", {20, 11, 17, 21}},
                                          {"ОБЪЕКТ", {1, 2, 18, 19, 22, 13}}};
    static const std::vector<Word> two = {{"АЛГОРИТМ", {5, 13, 11, 9, 8, 22, 21, 23}},
                                          {"ШАБЛОН", {1, 2, 4, 13, 3, 6}},
                                          {"МЕТОД", {12, 15, 14, 9, 10}},
                                          {"МОНИТОР", {18, 19, 7, 22, 17, 16, 20}}};
    std::map<int, QChar> letters;
    for (const Word &w : crossword == 1 ? one : two) {
        const QString answer = QString::fromUtf8(w.answer);
        for (size_t i = 0; i < w.cells.size(); ++i)
            letters[w.cells[i]] = answer[qsizetype(i)];
    }
    return letters;
}

// Whether a cell's text counts as right: its letter in either case, or a Latin look-alike.
bool accepted(int crossword, int cell, QChar letter, const QString &text) {
    static const std::map<QChar, QChar> latin = {{u'А', u'a'}, {u'В', u'b'}, {u'Е', u'e'}, {u'И', u'n'},
                                                 {u'К', u'k'}, {u'М', u'm'}, {u'Н', u'h'}, {u'О', u'o'},
                                                 {u'Р', u'p'}, {u'С', u'c'}, {u'Т', u't'}, {u'У', u'y'}};
    if (text.size() != 1)
        return false;
    const QChar c = text[0];
    if (c == letter || c == letter.toLower())
        return true;
    const auto it = latin.find(letter);
    if (it != latin.end() && (c == it->second || c == it->second.toUpper()))
        return true;
    return crossword == 2 && cell == 20 && c == u'r';
}

struct Cell {
    int crossword, number;
    QChar letter;
    QLineEdit *edit;
};

class CrosswordSoak : public soak::Program {
public:
    void start() override {
        form_ = std::make_unique<crossword::CrosswordWindow>();
        form_->showForm();
        cells_.clear();
        for (int c : {1, 2})
            for (const auto &[n, letter] : squares(c))
                cells_.push_back({c, n, letter, (c == 1 ? form_->first : form_->second).cell(n)});
        everShown_ = false;
        for (QAction *a : form_->menu->actions())
            QObject::connect(a, &QAction::triggered, [this, a] { chosen_ << a->objectName(); });
        for (int c : {1, 2})
            QObject::connect(checkButton(c), &QAbstractButton::clicked, [this, c] { checked_ << c; });
    }
    void stop() override { form_.reset(); }
    std::vector<QWidget *> windows() const override { return {form_.get()}; }

    void before(const soak::Step &) override {
        texts_.clear();
        colours_.clear();
        for (const Cell &c : cells_) {
            texts_ << c.edit->text();
            colours_ << static_cast<ui::Edit *>(c.edit)->color();
        }
        shown_ = {panel(1)->isVisible(), panel(2)->isVisible()};
        chosen_.clear();
        checked_.clear();
    }

    void check(const soak::Step &step) override {
        const bool one = !panel(1)->isHidden(), two = !panel(2)->isHidden();
        SOAK_ASSERT(!(one && two), QStringLiteral("both crosswords are shown"));
        if (everShown_)
            SOAK_ASSERT(one || two, QStringLiteral("no crossword is shown after one was"));
        everShown_ = one || two;

        const bool cleared = chosen_.contains(QStringLiteral("clearItem"));
        for (size_t i = 0; i < cells_.size(); ++i) {
            const Cell &c = cells_[i];
            const QColor colour = static_cast<ui::Edit *>(c.edit)->color();
            const QString at = QStringLiteral("crossword %1, cell %2 \"%3\": ")
                                   .arg(c.crossword)
                                   .arg(c.number)
                                   .arg(c.edit->text());
            SOAK_ASSERT(colour == white || colour == purple,
                        at + QStringLiteral("colour %1").arg(colour.name()));
            if (!step.event)
                continue;
            const QColor was = colours_[qsizetype(i)];
            if (cleared) {
                SOAK_ASSERT(colour == white && c.edit->text().isEmpty(), at + QStringLiteral("not cleared"));
                continue;
            }
            if (checked_.contains(c.crossword)) {
                const QColor expected =
                    accepted(c.crossword, c.number, c.letter, c.edit->text()) ? was : purple;
                SOAK_ASSERT(colour == expected, at + QStringLiteral("%1 after a check").arg(colour.name()));
            } else {
                SOAK_ASSERT(colour == was, at + QStringLiteral("changed colour without a check or a clear"));
            }
            if (c.edit->text() != texts_[qsizetype(i)]) {
                SOAK_ASSERT(!panel(c.crossword)->isHidden() || shown_[c.crossword - 1],
                            at + QStringLiteral("typed into while its crossword was hidden"));
                SOAK_ASSERT(step.event->kind != soak::Kind::Click || !step.target,
                            at + QStringLiteral("a click changed its text"));
            }
        }
        if (!step.event)
            return;
        if (chosen_.contains(QStringLiteral("crossword1Item")))
            SOAK_ASSERT(one, QStringLiteral("\"Кроссворд №1\" did not show crossword 1"));
        if (chosen_.contains(QStringLiteral("crossword2Item")))
            SOAK_ASSERT(two, QStringLiteral("\"Кроссворд №2\" did not show crossword 2"));
        if (chosen_.isEmpty())
            SOAK_ASSERT(one == shown_[0] && two == shown_[1],
                        QStringLiteral("a crossword came or went without the menu"));
        if (!checked_.isEmpty() || cleared)
            ++checks_;
    }

    void checkEnded() override {
        SOAK_ASSERT(!form_->isVisible(), QStringLiteral("the window is still shown after Выход"));
    }

    // A child who knows the words: chooses a crossword, types letters into some cells (mostly the
    // right ones), and checks.
    void hint(soak::Input &input, quint32 amount) override {
        const int c = amount % 2 ? 1 : 2;
        if (panel(c)->isHidden()) {
            QAction *item = form_->menu->item(c == 1 ? QStringLiteral("crossword1Item")
                                                     : QStringLiteral("crossword2Item"));
            input.click(form_->menu, form_->menu->actionGeometry(item).center());
        }
        quint32 r = amount;
        for (const Cell &cell : cells_) {
            if (cell.crossword != c)
                continue;
            r = r * 1103515245u + 12345u;
            if ((r >> 16) % 3 == 0)
                continue;
            input.click(cell.edit);
            input.key(Qt::Key_A, Qt::ControlModifier);
            const QChar letter = (r >> 20) % 8 ? cell.letter : QChar(u'Ж');
            input.key(letter.unicode(), Qt::ShiftModifier, QString(letter));
        }
        input.click(checkButton(c));
    }

    QString summary() const override { return QStringLiteral("%1 checks and clears verified").arg(checks_); }

private:
    QWidget *panel(int c) const { return c == 1 ? form_->first.panel() : form_->second.panel(); }
    QAbstractButton *checkButton(int c) const {
        return c == 1 ? form_->first.checkButton() : form_->second.checkButton();
    }

    std::unique_ptr<crossword::CrosswordWindow> form_;
    std::vector<Cell> cells_;
    QStringList texts_;
    QList<QColor> colours_;
    std::array<bool, 2> shown_{};
    bool everShown_ = false;
    QSet<QString> chosen_; // the menu items chosen during the event
    QSet<int> checked_;    // the crosswords checked during the event
    int checks_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    soak::Options options;
    options.name = "crossword";
    options.largestWindow = crossword::largestWindow;
    options.profile.menus = true;
    options.profile.edits = true;
    options.profile.hints = true;
    options.make = [] { return std::make_unique<CrosswordSoak>(); };
    return soak::main(argc, argv, options);
}
