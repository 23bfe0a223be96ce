/*
 * Builds a crossword's controls from its table and ties them to the puzzle by number: cell n is
 * cells_[n - 1] here and cell(n) there. Clues are built before tiles, which take their text from
 * them, and cells before the tab order that lists them. Afterwards letters go from each edit's
 * textChanged into the puzzle, and the puzzle's check comes back as colours and descriptions on
 * the cells.
 */
#include "crossword/Crossword.h"

#include "ui/access/Accessible.h"
#include "ui/access/Speech.h"
#include "ui/controls/Hint.h"
#include "ui/controls/Label.h"
#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"

#include <map>

namespace crossword {

namespace {

const QString sans = QStringLiteral("MS Sans Serif");
const QString purpleCell = QStringLiteral("отмечена фиолетовым"); // what a child who sees it sees

// "слово 1 по вертикали, буква 5"
QString place(const Puzzle::Place &p) {
    return QStringLiteral("слово %1 %2, буква %3")
        .arg(p.word)
        .arg(p.direction == Direction::Down ? QStringLiteral("по вертикали")
                                            : QStringLiteral("по горизонтали"))
        .arg(p.letter);
}

} // namespace

// The table is kept by reference, so it must outlive the crossword, and its grid is dereferenced
// at once, so it must not be null. The panel stays hidden until show().
Crossword::Crossword(QWidget *container, const CrosswordTable &table, const std::vector<LetterForms> &letters)
    : table_(table), puzzle_(*table.grid, letters),
      panel_(new ui::Panel(container, QString::fromLatin1(table.panel), table.rect, table.color)) {
    panel_->hide();
    panel_->setAccessibleName(QString::fromUtf8(table.title));
    if (table.showHints)
        ui::setShowHint(panel_, true);
    addTiles(addClues());
    addCells();
    button_ = new ui::Button(panel_, panel_->objectName() + QStringLiteral("Check"), table.buttonRect,
                             QStringLiteral("Проверка"));
    std::vector<QWidget *> tabOrder(cells_.begin(), cells_.end());
    tabOrder.push_back(button_);
    ui::setTabOrder(tabOrder);
}

std::map<int, QString> Crossword::addClues() {
    // A clue's lines, each after the first, read as one text: a clue begins with its number.
    std::vector<std::vector<QLabel *>> clues;
    QString clueName;
    for (const Question &q : table_.questions) {
        const QString caption = QString::fromUtf8(q.caption);
        // The very first line opens a clue whatever its caption, so clues.back() below never meets
        // an empty list. A continuation line must not begin with a digit, or it would open a clue
        // of its own, nor be empty, as front() needs a character.
        const bool first = clues.empty() || caption.front().isDigit();
        if (first)
            clueName = panel_->objectName() + QStringLiteral("Clue") + caption.section(u'.', 0, 0);
        // The second line of clue 2 finds one line already stored, so it becomes
        // "crossword1Clue2Line2".
        const QString lineName =
            first ? clueName : clueName + QStringLiteral("Line%1").arg(clues.back().size() + 1);
        auto *line =
            new ui::Label(panel_, lineName, {q.left, q.top}, ui::bold(sans, 13, table_.labelColor), caption);
        if (first)
            clues.emplace_back();
        clues.back().push_back(line);
    }
    std::map<int, QString> clueOf;
    for (const std::vector<QLabel *> &clue : clues) {
        // Joined before the name is read: the map takes the first label's accessible name as the
        // text of the whole clue, under the number before its first dot.
        ui::joinLines(clue);
        clueOf[clue.front()->text().section(u'.', 0, 0).toInt()] = clue.front()->accessibleName();
    }
    return clueOf;
}

void Crossword::addTiles(const std::map<int, QString> &clueOf) {
    for (const Word &word : puzzle_.words()) {
        const QString clue = clueOf.contains(word.number) ? clueOf.at(word.number) : QString();
        auto *tile = new ui::Panel(panel_, panel_->objectName() + QStringLiteral("Tile%1").arg(word.number),
                                   {word.tile.x(), word.tile.y(), square, square});
        tile->setUiFont(ui::bold(sans, 19, table_.digitColor));
        tile->setCaption(QString::number(word.number));
        ui::speakOn(tile, clue); // read aloud: the clue, when its number is clicked
        if (table_.showHints)
            ui::setHint(tile, clue);
    }
}

void Crossword::addCells() {
    const ui::Font letterFont = ui::bold(sans, 19, table_.letterColor);
    for (int number = 1; number <= puzzle_.cellCount(); ++number) {
        const Puzzle::Cell &c = puzzle_.cell(number);
        auto *edit = new ui::LineEdit(panel_, panel_->objectName() + QStringLiteral("Cell%1").arg(number),
                                      {c.at.x(), c.at.y(), square, square - 1}, letterFont);
        edit->setAlignment(Qt::AlignCenter); // a letter in the middle of its square
        QStringList places;
        // A square where two words cross has two places, and its name gives both, joined by "и".
        for (const Puzzle::Place &p : c.places)
            places << place(p);
        edit->setAccessibleName(QString::fromUtf8(table_.title) + QStringLiteral(", ") +
                                places.join(QStringLiteral(" и ")));
        // textChanged also fires for text set by the program, so empty() reaches the puzzle by
        // this same path.
        QObject::connect(edit, &QLineEdit::textChanged, panel_,
                         [this, number](const QString &text) { puzzle_.enter(number, text); });
        cells_.push_back(edit);
    }
    // Tab keeps to the cells' order; the arrows keep to the grid's rows and columns.
    new ui::KeyGroup(std::vector<QWidget *>(cells_.begin(), cells_.end()), ui::KeyGroup::Tab::Through,
                     ui::KeyGroup::Arrows::InLine);
}

// Colours are only added here: a cell left purple by an earlier check stays so, even if no longer
// listed, until uncolour().
int Crossword::check() {
    const std::vector<int> wrong = puzzle_.check();
    for (int number : wrong) {
        cell(number)->setColor(ui::darkMagenta);
        cell(number)->setAccessibleDescription(purpleCell);
    }
    return int(wrong.size());
}

void Crossword::uncolour() {
    puzzle_.unmark();
    for (ui::LineEdit *edit : cells_) {
        edit->setColor(ui::boxGround);
        edit->setAccessibleDescription(QString());
    }
}

// Each cell that held a letter passes its new empty text to the puzzle through textChanged;
// colours are left alone.
void Crossword::empty() {
    for (ui::LineEdit *edit : cells_)
        edit->setText(QString());
}

} // namespace crossword
