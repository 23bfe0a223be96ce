#pragma once
// The window system a program connects to, chosen before the application object exists.

namespace ui {

// On a Wayland desktop that also runs X11 programs (XWayland), the programs take X11: there the
// designed window places, the centred screens and the mouse grabs of a drag work as on any X11
// desktop, where Wayland leaves placing windows to the desktop. With Wayland alone they take Wayland.
// A platform the user chose (QT_QPA_PLATFORM, or -platform on the command line) is left as it is.
void choosePlatform();

} // namespace ui
