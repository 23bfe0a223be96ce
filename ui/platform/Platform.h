#pragma once
// The window system a program connects to, chosen before the application object exists.

namespace ui {

// On a Wayland desktop that also runs X11 programs (XWayland), the programs take X11: there the
// windows' own places, the centred screens and the mouse grabs of a drag work as on any X11
// desktop, where Wayland leaves placing windows to the desktop. With Wayland alone they take Wayland.
// A platform the user chose (QT_QPA_PLATFORM, or -platform on the command line) is left as it is.
void choosePlatform();

// Whether the window system that Qt will take can be reached: an X server at DISPLAY, or a Wayland
// compositor at WAYLAND_DISPLAY (or its socket handed over), whichever QT_QPA_PLATFORM lists; true
// for any other platform chosen (offscreen for the tests, a VNC server ...), which Qt alone knows.
bool desktopReachable();

// Where there is no desktop to show windows on (no DISPLAY, a wrong one, Wayland without a
// compositor), says so on the error output in Russian and English, in lines that begin with the
// program's name, and ends the program with status 1: Qt itself would abort with a message about
// reinstalling. Nothing is checked where a platform or a display is given on the command line.
void requireDesktop(int argc, char **argv);

} // namespace ui
