#pragma once
// What assistive technology (a screen reader, a switch device) is told of the controls that Qt has no
// kind of its own for. A window is a window, named by its accessible name or else its title. A panel,
// picture or shape with a click handler is a button, and its press action runs that handler as a
// click would, never while the control is hidden or disabled; one without is a panel or a picture.
// A control in automatic drag mode (AutoDrag) is a button too, played as the keys play it: its press
// is a click on it, or, for a control that is carried, picks it up and puts it down; such a control
// also offers moves left, right, up and down (one arrow key's step each) and putting back (Escape).
// The actions are named in Russian, their names and localized names alike: "нажать", for a carried
// control "взять" or "поставить", "передвинуть влево" ... "передвинуть вниз", "вернуть на место"
// (Qt's own name of the press is taken as well). Each control is named by its accessible name (a
// panel's is its caption); a control whose hint shows is described by it. A window's announcement
// (ui/access/Announce.h) is a notification.
#include <vector>

class QLabel;

namespace ui {

// Called by initialise(), before any window exists; once is enough.
void installAccessibility();

// Labels that are the lines of one text (a clue over two lines): to assistive technology the first
// is the whole text, its lines joined by spaces, and the others are not there on their own.
void joinLines(const std::vector<QLabel *> &lines);

} // namespace ui
