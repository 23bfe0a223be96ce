#include "ui/Application.h"
#include "wordmaker/Unit1.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, wordmaker::largestWindow);
    wordmaker::TForm1 Form1;
    return app.run();
}
