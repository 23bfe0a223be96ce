// The crossword under random events. After every event: at most one crossword is shown, and once
// one was, always one; a cell is purple only after a check found its text wrong or it was purple
// before, and white only at the start or after "Очистка", which leaves every cell white and empty;
// a check colours exactly the wrong cells of its own crossword; a hidden crossword keeps its letters.
#include "Soak.h"
#include "crossword/CrosswordWindow.h"
#include "crossword/rules/Grids.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QSet>

#include <array>

namespace {

const QColor white{255, 255, 255}; // boxGround
const QColor purple{128, 0, 128};  // darkMagenta

// Each crossword's puzzle, apart from the window's: a cell's text counts as right where the text
// shown in it is right in this one.
crossword::Puzzle puzzle(int crossword) {
    return crossword::Puzzle(crossword == 1 ? crossword::crossword1Grid : crossword::crossword2Grid,
                             crossword::letterForms);
}

// One square with its expected letter. The form owns the edit box, so the pointer is good only
// until stop() destroys the form.
struct Cell {
    int crossword, number;
    QChar letter;
    QLineEdit *edit;
};

// Whether the text shown in the cell is one of its accepted forms.
bool accepted(std::array<crossword::Puzzle, 2> &puzzles, const Cell &c) {
    crossword::Puzzle &p = puzzles[size_t(c.crossword - 1)];
    p.enter(c.number, c.edit->text());
    return p.right(c.number);
}

class CrosswordSoak : public soak::Program {
public:
    void start() override {
        form_ = std::make_unique<crossword::CrosswordWindow>();
        form_->showAndActivate();
        cells_.clear();
        for (int c : {1, 2})
            for (int n = 1; n <= puzzles_[size_t(c - 1)].cellCount(); ++n)
                cells_.push_back({c, n, puzzles_[size_t(c - 1)].cell(n).letter,
                                  (c == 1 ? form_->first : form_->second).cell(n)});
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
            colours_ << static_cast<ui::LineEdit *>(c.edit)->color();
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
            const QColor colour = static_cast<ui::LineEdit *>(c.edit)->color();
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
                const QColor expected = accepted(puzzles_, c) ? was : purple;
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
    std::array<crossword::Puzzle, 2> puzzles_{puzzle(1), puzzle(2)};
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
    // Each call makes a new object, so no snapshot or count carries over from one to another.
    options.make = [] { return std::make_unique<CrosswordSoak>(); };
    return soak::main(argc, argv, options);
}
