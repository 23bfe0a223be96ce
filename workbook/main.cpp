#include "ui/Application.h"
#include "workbook/Workbook.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, workbook::largestWindow);
    // Screen 1 is on the screen before the ten windows that are hidden at the start are built.
    workbook::Workbook book(workbook::Workbook::Creation::FirstScreenFirst);
    return app.run([&book] { book.createRest(); });
}
