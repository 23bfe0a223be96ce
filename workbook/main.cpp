/*
 * Creates the application first, since Qt widgets need one, then the workbook.
 */
#include "ui/platform/Application.h"
#include "workbook/Workbook.h"

int main(int argc, char **argv) {
    ui::Application app(argc, argv, workbook::largestWindow, QStringLiteral("ru.informatika.Workbook"));
    workbook::Workbook book;
    return app.run();
}
