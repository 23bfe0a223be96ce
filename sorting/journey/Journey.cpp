/*
 * Supplies the journey screen as pure data: one constant table with the window's place and outer
 * size, its texts and fonts, the exit button and eight pictures. There is no behaviour here; a
 * sorting::ClickToRemove is constructed from the table, in the program as in its contrast test.
 * What tells the pictures apart for the game is their role: four are Role::Odd and four
 * Role::Fitting, so changing a role changes the puzzle's answer.
 */
#include "sorting/journey/Journey.h"

namespace journey {

using sorting::Role;

// The table is a local static, built on the first call and kept to the program's end, so the
// reference stays valid and later calls return the same object. Both callers make the application
// first, so the fonts and colours in it are put together after that and not before main().
const sorting::ScreenTable &screenTable() {
    // clang-format off
    static const sorting::ScreenTable table = {
        .name = "В путешествие",
        .left = 189, .top = 98, .outerWidth = outerSize.width(), .outerHeight = outerSize.height(),
        .color = ui::paleYellow,
        .title = {.rect = {184, 16, 509, 37}, .text = "Что мы возьмём в путешествие?",
                  .font = {.face = QStringLiteral("MS Sans Serif"), .height = 32, .color = ui::red, .bold = true, .italic = true}},
        .titleAcrossWindow = false,
        .instruction = {.rect = {88, 72, 214, 29}, .text = "Уберите лишнее",
                        .font = ui::bold(QStringLiteral("MS Sans Serif"), 24, ui::darkRed)},
        .exit = {672, 544, 97, 41},
        .exitFont = {}, // the window's font
        .pictures = {
            {.name = "telephone",      .rect = {16, 128, 169, 145},  .path = ":/journey/telephone.svg",   .description = "телефон",           .role = Role::Odd},
            {.name = "globe",          .rect = {416, 64, 177, 209},  .path = ":/journey/globe.svg",       .description = "глобус",            .role = Role::Fitting},
            {.name = "bookAndCompass", .rect = {624, 88, 153, 97},   .path = ":/journey/bookcompass.svg", .description = "книга и циркуль",   .role = Role::Odd},
            {.name = "lifeRing",       .rect = {240, 392, 185, 137}, .path = ":/journey/lifering.svg",    .description = "спасательный круг", .role = Role::Fitting},
            {.name = "beachThings",    .rect = {456, 352, 193, 201}, .path = ":/journey/beach.svg",       .description = "вещи для пляжа",    .role = Role::Fitting},
            {.name = "treasureMap",    .rect = {208, 176, 177, 177}, .path = ":/journey/treasuremap.svg", .description = "карта сокровищ",    .role = Role::Fitting},
            {.name = "alarmClock",     .rect = {648, 240, 113, 105}, .path = ":/journey/alarmclock.svg",  .description = "будильник",         .role = Role::Odd},
            {.name = "books",          .rect = {16, 328, 185, 185},  .path = ":/journey/books.svg",       .description = "стопка книг",       .role = Role::Odd},
        },
    };
    // clang-format on
    return table;
}

} // namespace journey
