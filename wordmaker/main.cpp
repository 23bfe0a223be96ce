/*
 * Starts the program: the application object comes first, then its window, and the result of the
 * run becomes the exit status.
 */
#include "ui/Application.h"
#include "wordmaker/WordmakerWindow.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, wordmaker::largestWindow);
    wordmaker::WordmakerWindow window;
    return app.run();
}
