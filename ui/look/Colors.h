#pragma once
// The colours the programs draw in, with fixed values: the sixteen of the standard palette (and sky
// blue), and those of the windows' own parts (faces, bevels, boxes, menu bar).
#include <QColor>

namespace ui {

inline const QColor black{0, 0, 0};
inline const QColor darkRed{128, 0, 0};
inline const QColor darkGreen{0, 128, 0};
inline const QColor darkBlue{0, 0, 128};
inline const QColor darkMagenta{128, 0, 128};
inline const QColor darkCyan{0, 128, 128};
inline const QColor darkGray{128, 128, 128};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor magenta{255, 0, 255};
inline const QColor cyan{0, 255, 255};
inline const QColor white{255, 255, 255};
inline const QColor skyBlue{166, 202, 240};

// The colours of the windows' own parts. Fixed, whatever the desktop's scheme, so that every
// classroom machine shows the same thing, and chosen so that every letter the programs draw on them
// reaches a contrast of 3 : 1 at least (ui/access/Contrast.h): red letters on the button face, white ones
// and the menu's black ones on the menu bar.
inline const QColor buttonFace{236, 234, 228};
inline const QColor bevelLight{255, 255, 255};
inline const QColor bevelShadow{128, 128, 128};
inline const QColor boxGround{255, 255, 255};
inline const QColor textColour{0, 0, 0};
inline const QColor paleBlue{185, 209, 234};
inline const QColor menuBarGround{116, 138, 170};
inline const QColor paleYellow{255, 255, 225};

} // namespace ui
