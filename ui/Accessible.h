#pragma once
// What assistive technology (a screen reader, a switch device) is told of the controls that Qt has no
// kind of its own for. A window is a window, named by its accessible name or else its title. A panel,
// picture or shape with a click handler is a button, and its press action runs that handler as a
// click would, never while the control is hidden or disabled; one without is a panel or a picture.
// Each is named by its accessible name (a panel's is its caption); a control whose hint shows is
// described by it.
namespace ui {

// Called by initialise(), before any window exists; once is enough.
void installAccessibility();

} // namespace ui
