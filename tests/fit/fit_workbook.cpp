/*
 * Runs the shared fit tests on the Workbook, against workbook::largestWindow.
 */
#include "Fit.h"
#include "workbook/Workbook.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, workbook::largestWindow,
                    [] { return std::make_shared<workbook::Workbook>(); });
}
