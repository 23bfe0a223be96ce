// click_to_remove_table devices|journey: the program's table as the end-to-end tests read it, one
// line a thing, rectangles in client coordinates at factor 1, texts in UTF-8 to the end of the line:
//   window CLIENT_WIDTH CLIENT_HEIGHT LEFT TOP R,G,B     (the frame's outer top-left on the screen)
//   name TEXT                                           (what a screen reader calls the window)
//   title TEXT
//   instruction TEXT
//   exit LEFT TOP WIDTH HEIGHT
//   picture NAME LEFT TOP WIDTH HEIGHT odd|fitting TEXT (one a picture in the table's order, TEXT
//                                                        what a screen reader calls it)
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"

#include <cstdio>
#include <cstring>

namespace {

void print(const sorting::ScreenTable &t, QSize client) {
    std::printf("window %d %d %d %d %d,%d,%d\n", client.width(), client.height(), t.left, t.top,
                t.color.red(), t.color.green(), t.color.blue());
    std::printf("name %s\ntitle %s\ninstruction %s\n", t.name, t.title.text, t.instruction.text);
    std::printf("exit %d %d %d %d\n", t.exit.left, t.exit.top, t.exit.width, t.exit.height);
    for (const sorting::Picture &p : t.pictures)
        std::printf("picture %s %d %d %d %d %s %s\n", p.name, p.rect.left, p.rect.top, p.rect.width,
                    p.rect.height, p.role == sorting::Role::Odd ? "odd" : "fitting", p.description);
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "devices") == 0)
        print(devices::screenTable(), devices::largestWindow);
    else if (argc == 2 && std::strcmp(argv[1], "journey") == 0)
        print(journey::screenTable(), journey::largestWindow);
    else {
        std::fprintf(stderr, "usage: %s devices|journey\n", argv[0]);
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
