#pragma once
// Fonts asked for by face name, pixel height, colour and style. A face that is not installed is
// replaced by an installed one with Cyrillic (installSubstitutions, called once before any font exists).
#include "ui/Colors.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <utility>

namespace ui {

struct Font {
    QString face = QStringLiteral("MS Sans Serif");
    int height = 11; // character height in pixels
    QColor color = clWindowText;
    bool bold = false;
    bool italic = false;
};

inline Font bold(QString face, int height, QColor color) {
    return {.face = std::move(face), .height = height, .color = color, .bold = true};
}

// Registers the substitutes of every face the layouts use. Safe to call more than once.
void installSubstitutions();

// The Qt font for a face, with the corrections the substitutes need.
QFont toQFont(const Font &font);

} // namespace ui
