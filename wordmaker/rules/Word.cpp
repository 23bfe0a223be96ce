/*
 * Turns tile numbers into letters and gathers them in drag order.
 */
#include "wordmaker/rules/Word.h"

namespace wordmaker {

QString letterOf(int tile) {
    static const QString row = QStringLiteral("АЛГОРИТМИЗАЦИЯ");
    // Tiles count from 1: tile 4 reads index 3, "О".
    return row.mid(tile - 1, 1);
}

void Word::add(int tile) {
    letters_ += letterOf(tile);
}

void Word::clear() {
    letters_.clear();
    shown_.clear();
}

} // namespace wordmaker
