/*
 * Starts the word game: the application object comes before its window, then run() gives the exit
 * code.
 */
#include "ui/platform/Application.h"
#include "wordmaker/WordmakerWindow.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, wordmaker::largestWindow, QStringLiteral("ru.informatika.Wordmaker"));
    wordmaker::WordmakerWindow window;
    return app.run();
}
