#pragma once
// Fonts asked for by face name, pixel height, colour and style. A face that is not installed is
// replaced by the first installed of its substitutes, each with Cyrillic (toQFont), or else by DejaVu
// Sans.
#include "ui/look/Colors.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace ui {

struct Font {
    QString face = QStringLiteral("MS Sans Serif");
    int height = 11; // character height in pixels
    QColor color = textColour;
    bool bold = false;
    bool italic = false;
};

inline Font bold(QString face, int height, QColor color) {
    return {.face = std::move(face), .height = height, .color = color, .bold = true};
}

// The faces of the table of substitutes (ui/look/faces.txt), in its order, and the substitutes of a face,
// best first: the installed families that draw it where it is not installed itself (none for a face
// the table does not name).
QStringList substitutedFaces();
const QStringList &substitutesOf(const QString &face);

// The Qt font for a face, with the corrections the substitutes need, at the windows' pixels.
QFont toQFont(const Font &font);

// The font a caption is drawn in where it has room pixels across: the font itself where the caption
// fits, else the same face at the largest smaller pixel height at which it does (a substitute face
// may run wider than the face it stands for). Every control that shows a caption in a
// fixed space draws it so.
QFont fittedFont(const QFont &font, const QString &caption, int room);

// The one search for a fitted size: the largest pixel height, at most the font's own and at least
// smallest, at which a text fits room pixels across, as width measures the text in the font at that
// height; 0 where it fits at none. fittedFont measures a caption's advance; an edit box its letters'
// ink (ui/controls/LineEdit.h).
int fittingPixelSize(const QFont &font, qreal room, int smallest,
                     const std::function<qreal(const QFont &)> &width);

// A control's fitted caption font, measured again only when its font, caption or room change.
class CaptionFit {
public:
    const QFont &font(const QFont &font, const QString &caption, int room) const;

private:
    mutable QFont font_, fitted_;
    mutable QString caption_;
    mutable int room_ = -1;
};

} // namespace ui
