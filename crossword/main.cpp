/*
 * Sets up the application first, then the crossword window, and returns run()'s result as the exit
 * code.
 */
#include "crossword/CrosswordWindow.h"
#include "ui/platform/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, crossword::largestWindow, QStringLiteral("ru.informatika.Crossword"));
    crossword::CrosswordWindow window;
    return app.run();
}
