#include "crossword/Crossword.h"

#include "ui/Accessible.h"
#include "ui/Hint.h"
#include "ui/KeyGroup.h"
#include "ui/Label.h"
#include "ui/Speech.h"
#include "ui/TabOrder.h"

#include <algorithm>
#include <map>

namespace crossword {

namespace {

const QString sans = QStringLiteral("MS Sans Serif");
const QString purpleCell = QStringLiteral("отмечена фиолетовым"); // what a child who sees it sees
constexpr int pitch = 32; // cells of a word lie 32 pixels apart, so neighbours overlap by one pixel

// What a cell is while the crossword is being built: where it lies, its letter, and its places in
// the words it belongs to ("слово 1 по вертикали, буква 5").
struct Square {
    int left = 0, top = 0;
    QChar letter;
    QStringList places;
};

QString place(const Word &word, int k) {
    return QStringLiteral("слово %1 %2, буква %3")
        .arg(word.number)
        .arg(word.direction == Direction::Down ? QStringLiteral("по вертикали")
                                               : QStringLiteral("по горизонтали"))
        .arg(k);
}

QStringList acceptedForms(int cell, QChar letter, const std::vector<LetterForms> &letters,
                          const std::vector<ExtraForm> &extras) {
    QStringList forms;
    for (const LetterForms &l : letters)
        if (l.letter == letter)
            forms = l.forms;
    for (const ExtraForm &e : extras)
        if (e.cell == cell)
            forms << QString::fromUtf8(e.form);
    return forms;
}

} // namespace

Crossword::Crossword(QWidget *container, const CrosswordTable &table, const std::vector<LetterForms> &letters)
    : panel_(new ui::Panel(container, QString::fromLatin1(table.panel), table.rect, table.color)) {
    const QString name = panel_->objectName();
    panel_->hide();
    panel_->setAccessibleName(QString::fromUtf8(table.title));
    if (table.showHints)
        ui::setShowHint(panel_, true);

    // A clue's lines, each after the first, read as one text: a clue begins with its number.
    std::vector<std::vector<QLabel *>> clues;
    QString clueName;
    for (const Question &q : table.questions) {
        const QString caption = QString::fromUtf8(q.caption);
        const bool first = clues.empty() || caption.front().isDigit();
        if (first)
            clueName = name + QStringLiteral("Clue") + caption.section(u'.', 0, 0);
        const QString lineName =
            first ? clueName : clueName + QStringLiteral("Line%1").arg(clues.back().size() + 1);
        auto *line =
            new ui::Label(panel_, lineName, {q.left, q.top}, ui::bold(sans, 13, table.labelColor), caption);
        if (first)
            clues.emplace_back();
        clues.back().push_back(line);
    }
    std::map<int, QString> clueOf; // by the word's number, as read
    for (const std::vector<QLabel *> &clue : clues) {
        ui::joinLines(clue);
        clueOf[clue.front()->text().section(u'.', 0, 0).toInt()] = clue.front()->accessibleName();
    }

    std::map<int, Square> squares; // by the cell's number
    for (const Word &word : table.words) {
        auto *tile = new ui::Panel(panel_, name + QStringLiteral("Tile%1").arg(word.number),
                                   {word.tileLeft, word.tileTop, 33, 33});
        tile->setUiFont(ui::bold(sans, 19, table.digitColor));
        tile->setCaption(QString::number(word.number));
        ui::speakOn(tile, clueOf[word.number]); // read aloud: the clue, when its number is clicked
        if (word.hint)
            ui::setHint(tile, QString::fromUtf8(word.hint));

        const QString answer = QString::fromUtf8(word.answer);
        for (int k = 1; k <= int(word.cells.size()); ++k) {
            Square &s = squares[word.cells[k - 1]];
            s.left = word.tileLeft + (word.direction == Direction::Across ? pitch * k : 0);
            s.top = word.tileTop + (word.direction == Direction::Down ? pitch * k : 0);
            s.letter = answer[k - 1];
            s.places << place(word, k);
        }
    }

    std::vector<QWidget *> tabOrder;
    std::vector<QWidget *> squaresInGrid;
    const ui::Font letterFont = ui::bold(sans, 19, table.letterColor);
    for (const auto &[number, s] : squares) {
        auto *edit = new ui::Edit(panel_, name + QStringLiteral("Cell%1").arg(number),
                                  {s.left, s.top, 33, 32}, letterFont);
        edit->setAlignment(Qt::AlignCenter); // a letter in the middle of its square
        edit->setAccessibleName(QString::fromUtf8(table.title) + QStringLiteral(", ") +
                                s.places.join(QStringLiteral(" и ")));
        cells_.push_back({edit, acceptedForms(number, s.letter, letters, table.extras)});
        tabOrder.push_back(edit);
        squaresInGrid.push_back(edit);
    }
    // Tab keeps to the cells' order; the arrows keep to the grid's rows and columns.
    new ui::KeyGroup(squaresInGrid, ui::KeyGroup::Tab::Through, ui::KeyGroup::Arrows::InLine);

    button_ =
        new ui::Button(panel_, name + QStringLiteral("Check"), table.buttonRect, QStringLiteral("Проверка"));
    tabOrder.push_back(button_);
    ui::setTabOrder(tabOrder);
}

int Crossword::check() {
    int wrong = 0;
    for (Cell &cell : cells_) {
        // Whole texts compared exactly: a text of another length is unequal at once, however long.
        const QString text = cell.edit->text();
        if (std::find(cell.accepted.cbegin(), cell.accepted.cend(), text) == cell.accepted.cend()) {
            cell.edit->setColor(ui::clPurple);
            cell.edit->setAccessibleDescription(purpleCell);
            ++wrong;
        }
    }
    return wrong;
}

void Crossword::uncolour() {
    for (Cell &cell : cells_) {
        cell.edit->setColor(ui::clWindow);
        cell.edit->setAccessibleDescription(QString());
    }
}

void Crossword::empty() {
    for (Cell &cell : cells_)
        cell.edit->setText(QString());
}

} // namespace crossword
