#pragma once
// What assistive technology (a screen reader, a switch device) is told of the controls that Qt has no
// kind of its own for. A window is a window, named by its accessible name or else its title. A panel,
// picture or shape with a click handler is a button, and its press action runs that handler as a
// click would, never while the control is hidden or disabled; one without is a panel or a picture.
// A control in automatic drag mode (AutoDrag) is a button too, played as the keys play it: its press
// is a click on it, or, for a control that is carried, picks it up and puts it down; such a control
// also offers "move left", "move right", "move up", "move down" (one arrow key's step each) and "put
// back" (Escape). Each is named by its accessible name (a panel's is its caption); a control whose
// hint shows is described by it. A window's announcement (ui/Announce.h) is a notification.
namespace ui {

// Called by initialise(), before any window exists; once is enough.
void installAccessibility();

} // namespace ui
