/*
 * Runs the contrast test on the workbook at its start and after onDone() on screens 1 to 10.
 */
#include "Contrast.h"
#include "workbook/Workbook.h"

int main(int argc, char **argv) {
    return contrast::run(argc, argv, workbook::largestWindow,
                         {"workbook",
                          [] { return std::make_shared<workbook::Workbook>(); },
                          {{"a wrong Done on every screen", [](void *windows) {
                                auto *book = static_cast<workbook::Workbook *>(windows);
                                // The start was measured before this, which left a letter in the
                                // empty edit boxes then showing.
                                for (int n = 1; n <= 10; ++n)
                                    book->screen(n).onDone();
                            }}}});
}
