#pragma once
// The application object: sets up fonts, colours and style before any window exists, knows the main
// window (the first one created) and runs the event loop.
#include <QApplication>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace ui {

class Window;

// Everything the controls rely on from the application: accessibility, the fixed desktop palette
// and one widget style on every machine. Called by Application; tests call it on their own.
void initialise();

class Application {
public:
    // largestWindow: the program's largest window, in unscaled pixels (see connectFitted); the
    // windows are scaled to fit the screen, and grown to it with the option "--large". With the
    // option "--speak" the program reads aloud (ui/access/Speech.h). appId: the program's name on the
    // desktop (ru.informatika.Workbook), under which it runs as one copy (see SingleInstance): where
    // a copy of it runs already, that one comes to the front and this process ends here with status
    // 0. Without one (tests, tools) every start runs.
    Application(int &argc, char **argv, QSize largestWindow, const QString &appId = {});
    ~Application();

    // Shows the main window and runs the event loop until the main window closes.
    int run();

    static Window *mainWindow();
    static void registerWindow(Window *form);
    static void unregisterWindow(Window *form);

    // Ends the event loop once the current event has been handled. Tests may set another handler.
    static void quit();
    static void setQuitHandler(std::function<void()> handler);

private:
    QVariantMap startup_; // taken before app_, which takes it out of the environment
    std::unique_ptr<QApplication> app_;
};

} // namespace ui
