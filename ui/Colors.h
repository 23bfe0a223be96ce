#pragma once
// The colours the programs draw in, with fixed values: the sixteen of the standard palette (and sky
// blue), and those of the windows' own parts (faces, bevels, boxes, menu bar).
#include <QColor>

namespace ui {

inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clTeal{0, 128, 128};
inline const QColor clGray{128, 128, 128};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clAqua{0, 255, 255};
inline const QColor clWhite{255, 255, 255};
inline const QColor clSkyBlue{166, 202, 240};

// The colours of the windows' own parts. Fixed, whatever the desktop's scheme, so that every
// classroom machine shows the same thing, and chosen so that every letter the programs draw on them
// reaches a contrast of 3 : 1 at least (ui/Contrast.h): red letters on the button face, white ones
// and the menu's black ones on the menu bar.
inline const QColor clBtnFace{236, 234, 228};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clBtnShadow{128, 128, 128};
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clGradientActiveCaption{185, 209, 234};
inline const QColor clMenuBar{116, 138, 170};
inline const QColor clInfoBk{255, 255, 225};

} // namespace ui
