#include "shipyard/Unit1.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, shipyard::largestWindow);
    shipyard::TForm1 Form1;
    return app.run();
}
