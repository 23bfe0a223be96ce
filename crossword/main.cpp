#include "crossword/Unit1.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, crossword::largestWindow);
    // The window shows its menu alone at first: the two crosswords are built once it is painted.
    crossword::TForm1 Form1(crossword::TForm1::Creation::CrosswordsLater);
    return app.run([&Form1] { Form1.buildCrosswords(); });
}
