#pragma once
// The program's two crosswords, their words and where they lie, and the accepted forms of every
// letter in them.
#include "crossword/rules/Puzzle.h"

namespace crossword {

extern const Grid crossword1Grid, crossword2Grid;
extern const std::vector<LetterForms> letterForms;

} // namespace crossword
