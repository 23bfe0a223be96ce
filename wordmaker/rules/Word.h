#pragma once
// The word game's rules, apart from its window: the row of fourteen letters, and the word a child
// makes of them. Every finished drag of a tile adds the tile's letter, wherever the tile went (a drag
// ended by Esc, or over a button, adds it too, and so does a press and release in place): the word is
// the order of the drags, never of the places. "СЛОВО" shows the word as it is then; "НОВОЕ СЛОВО"
// empties the word and what is shown.
#include <QString>

namespace wordmaker {

inline constexpr int tileCount = 14;
// The letter of tile n (1 to 14) of the row, which spells АЛГОРИТМИЗАЦИЯ.
QString letterOf(int tile);

class Word {
public:
    void add(int tile); // the drag of tile n (1 to 14) ended
    void show() { shown_ = letters_; }
    void clear();

    const QString &letters() const { return letters_; }
    const QString &shown() const { return shown_; } // the word as "СЛОВО" last showed it
    // Where in the word's own row of places the next letter's tile goes: 0 to 13, the first place
    // again after fourteen letters.
    int nextPlace() const { return int(letters_.size() % tileCount); }

private:
    QString letters_, shown_;
};

} // namespace wordmaker
