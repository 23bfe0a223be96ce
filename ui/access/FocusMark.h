#pragma once
// The focus mark: a thick ring around the control that has the keyboard focus (around the chosen
// item where a menu bar has it), that a child sees from the back of the class: a core of
// markColour between two black edges, so that it stands out on every ground, light or dark, at
// markWidth unscaled pixels (scaled with the window). The ring lies around the control, inside the
// window; a control carried by the keyboard (AutoDrag) wears it twice as wide.
//
// The mark shows only once a key of play without a mouse has been pressed (Tab, an arrow, Home, End,
// Space, Return) and goes again at the next press of a mouse button or a finger, so that play with
// the mouse shows no mark. It is no control: the pointer goes through it, and assistive
// technology does not see it.
#include <QColor>

class QWidget;

namespace ui {

inline const QColor markColour{255, 140, 0}; // dark orange
constexpr int markEdge = 1, markCore = 3;    // unscaled pixels: edge, core, edge
constexpr int markWidth = 2 * markEdge + markCore;

// Called by initialise(), before any window exists; once is enough.
void installFocusMark();

// Whether the keys are in use: a key of play was pressed after the last press of the mouse.
bool keysInUse();

// The mark follows the focus, and the focused control's moves, by itself; a control that changes how
// it is carried says so.
void refreshFocusMark();

// The mark of a window, if it shows (for tests): its ring in the window's coordinates.
QWidget *focusMarkOf(const QWidget *window);

} // namespace ui
