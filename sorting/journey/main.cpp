#include "sorting/journey/Unit1.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, journey::largestWindow);
    journey::TForm1 Form1;
    return app.run();
}
