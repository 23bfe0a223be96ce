// wordmaker under random events. The soak keeps its own word: the letters of the tiles that took a
// left press (each press starts a drag, and every drag ends, by a release, Esc or the loss of the
// mouse) or a Space or Return with the focus (a click on it), in order, emptied by "НОВОЕ СЛОВО". After every
// event the program's word is that word; "СЛОВО" shows it and adds it as the list's last line; only the
// dragged tile moves, and only to a place 50 pixels up and left of the pointer, or by a key to the word's
// next place in its row; a tile pressed and let go in place stays put; the controls keep their stacking;
// "НОВОЕ СЛОВО" puts every tile back in the row.
#include "Dragged.h"
#include "Support.h"
#include "wordmaker/WordmakerWindow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace wordmaker;

namespace {

// Words a child makes from АЛГОРИТМИЗАЦИЯ, as tile numbers.
const std::vector<std::vector<int>> words = {
    {8, 6, 5},                // МИР
    {7, 6, 3, 5},             // ТИГР
    {2, 6, 12, 1},            // ЛИЦА
    {3, 4, 5, 1},             // ГОРА
    {1, 2, 3, 4, 5, 6, 7, 8}, // АЛГОРИТМ
    {10, 1, 8, 4, 12},        // З А М О Ц (a word of its own)
};

class WordmakerSoak : public soak::Program, public QObject {
public:
    void start() override {
        form_ = std::make_unique<WordmakerWindow>();
        form_->showAndActivate();
        word_.clear();
        shown_.clear();
        stack_ = soak::stacking(form_->client());
        for (size_t n = 0; n < tileCount; ++n) {
            form_->tiles[n]->installEventFilter(this);
            sizes_[n] = form_->tiles[n]->size();
        }
        QObject::connect(form_->wordButton, &QAbstractButton::clicked, [this] {
            // "СЛОВО": the program has shown the word by now.
            ++words_;
            shown_ = word_;
            if (form_->wordLabel->text() != word_)
                problem_ = QStringLiteral("\"СЛОВО\" shows \"%1\", the word is \"%2\"")
                               .arg(form_->wordLabel->text(), word_);
            else if (form_->wordList->line(form_->wordList->lineCount() - 1) != word_)
                problem_ = QStringLiteral("\"СЛОВО\" added \"%1\", the word is \"%2\"")
                               .arg(form_->wordList->line(form_->wordList->lineCount() - 1), word_);
        });
        QObject::connect(form_->newWordButton, &QAbstractButton::clicked, [this] {
            word_.clear();
            shown_.clear();
            for (int n = 1; n <= tileCount; ++n)
                if (form_->tiles[size_t(n - 1)]->geometry() != ui::toWindow(tileHome(n)))
                    problem_ = QStringLiteral("\"НОВОЕ СЛОВО\" left tile %1 at %2,%3")
                                   .arg(n)
                                   .arg(form_->tiles[size_t(n - 1)]->x())
                                   .arg(form_->tiles[size_t(n - 1)]->y());
            newWord_ = true;
        });
    }
    void stop() override { form_.reset(); }
    std::vector<QWidget *> windows() const override { return {form_.get()}; }

    void before(const soak::Step &) override {
        for (int n = 0; n < tileCount; ++n)
            places_[size_t(n)] = form_->tiles[size_t(n)]->pos();
        pressed_.clear();
        keyed_.clear();
        newWord_ = false;
        problem_.clear();
    }

    void check(const soak::Step &step) override {
        SOAK_ASSERT(problem_.isEmpty(), problem_);
        SOAK_ASSERT(
            form_->word().letters() == word_,
            QStringLiteral("the word is \"%1\", the drags made \"%2\"").arg(form_->word().letters(), word_));
        SOAK_ASSERT(
            form_->wordLabel->text() == shown_,
            QStringLiteral("the word label shows \"%1\", not \"%2\"").arg(form_->wordLabel->text(), shown_));
        SOAK_ASSERT(soak::stacking(form_->client()) == stack_,
                    QStringLiteral("the controls changed their stacking"));
        if (!step.event || newWord_)
            return;
        for (int n = 1; n <= tileCount; ++n) {
            const ui::Panel *tile = form_->tiles[size_t(n - 1)];
            const QPoint was = places_[size_t(n - 1)];
            SOAK_ASSERT(tile->size() == sizes_[size_t(n - 1)],
                        QStringLiteral("tile %1 changed its size").arg(n));
            if (keyed_.contains(tile)) {
                SOAK_ASSERT(tile->pos() == keyed_[tile],
                            QStringLiteral("tile %1 went to %2,%3, not to the word's next place")
                                .arg(n)
                                .arg(tile->x())
                                .arg(tile->y()));
                continue;
            }
            if (!pressed_.contains(tile)) {
                SOAK_ASSERT(tile->pos() == was, QStringLiteral("tile %1 moved without being dragged").arg(n));
                continue;
            }
            SOAK_ASSERT(soak::placedByDrag(tile, was, step),
                        QStringLiteral("tile %1 went to %2,%3, where no pointer put it")
                            .arg(n)
                            .arg(tile->x())
                            .arg(tile->y()));
            if (step.event->kind == soak::Kind::Click)
                SOAK_ASSERT(tile->pos() == was,
                            QStringLiteral("tile %1 moved on a press and release in place").arg(n));
        }
    }

    void checkEnded() override {
        SOAK_ASSERT(!form_->isVisible(), QStringLiteral("the window is still shown after ВЫХОД"));
    }

    // A child makes a word: maybe a new one first, then drags its letters one by one to a row on the
    // window's ground, and shows it.
    void hint(soak::Input &input, quint32 amount) override {
        if (amount % 3 == 0)
            input.click(form_->newWordButton);
        const std::vector<int> &w = words[(amount / 3) % words.size()];
        for (size_t i = 0; i < w.size(); ++i)
            soak::dragTo(input, form_->tiles[size_t(w[i] - 1)],
                         QPoint(150 + 60 * int(i), 280 + 2 * int(amount % 40)));
        if (amount % 5)
            input.click(form_->wordButton);
    }

    QString summary() const override { return QStringLiteral("%1 words shown and checked").arg(words_); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The second press of a double click comes as a double-click event instead of a press.
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            auto *tile = static_cast<ui::Panel *>(watched);
            word_ += tile->caption(); // a press on a tile starts its drag, which will end and add it
            pressed_.insert(tile);
        }
        if (type == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool act = key->modifiers() == Qt::NoModifier &&
                             (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return);
            const bool keypadEnter =
                key->key() == Qt::Key_Enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if ((act || keypadEnter) && !key->isAutoRepeat() && !ui::AutoDrag::current()) {
                // A drag to the word's next place.
                keyed_[static_cast<QWidget *>(watched)] = ui::toWindow(form_->wordPlace());
                word_ += static_cast<ui::Panel *>(watched)->caption();
            }
        }
        return false;
    }

private:
    std::unique_ptr<WordmakerWindow> form_;
    QString word_, shown_;
    std::vector<const QWidget *> stack_;
    std::array<QSize, tileCount> sizes_;
    std::array<QPoint, tileCount> places_;
    QSet<const QWidget *> pressed_;
    QHash<const QWidget *, QPoint> keyed_; // a tile a key played, and where it is to go
    bool newWord_ = false;
    QString problem_;
    int words_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    soak::Options options;
    options.name = "wordmaker";
    options.largestWindow = wordmaker::largestWindow;
    options.profile.drags = true;
    options.profile.edits = true;
    options.profile.hints = true;
    options.make = [] { return std::make_unique<WordmakerSoak>(); };
    return soak::main(argc, argv, options);
}
