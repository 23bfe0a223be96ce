/*
 * Supplies the data of the devices game: window, texts and seven pictures, each with its role.
 * ClickToRemove makes the controls from it and hands the roles to its rule, where three odd
 * pictures mean three successful presses until oddLeft is 0.
 */
#include "sorting/devices/Devices.h"

namespace devices {

using sorting::Role;

// The table is built on the first call, and later calls return the same object. Picture order is
// stacking order: the monitor, listed after the mouse, covers the mouse's left edge from x = 471
// to 496. The title ends in neither "?" nor ".", so the spoken task becomes "Найдите устройства
// компьютера. Уберите лишние предметы".
const sorting::ScreenTable &screenTable() {
    // clang-format off
    static const sorting::ScreenTable table = {
        .name = "Устройства компьютера",
        .left = 195, .top = 103, .outerWidth = outerSize.width(), .outerHeight = outerSize.height(),
        .color = ui::green,
        .title = {.rect = {-1, 24, 824, 58}, .text = "Найдите устройства компьютера",
                  .font = {.face = QStringLiteral("MS Sans Serif"), .height = 48, .color = ui::darkRed, .bold = true, .italic = true}},
        .titleAcrossWindow = true,
        .instruction = {.rect = {287, 544, 271, 24}, .text = "Уберите лишние предметы",
                        .font = ui::bold(QStringLiteral("MS Sans Serif"), 19, ui::darkMagenta)},
        .exit = {727, 528, 81, 41},
        .exitFont = {.face = QStringLiteral("MS Serif"), .height = 11, .color = ui::textColour},
        .pictures = {
            {.name = "keyboard",   .rect = {255, 376, 209, 81},  .path = ":/devices/keyboard.svg",   .description = "клавиатура",     .role = Role::Fitting},
            {.name = "mouse",      .rect = {471, 232, 137, 81},  .path = ":/devices/mouse.svg",      .description = "мышь",           .role = Role::Fitting},
            {.name = "monitor",    .rect = {263, 104, 233, 225}, .path = ":/devices/monitor.svg",    .description = "монитор",        .role = Role::Fitting},
            {.name = "taxi",       .rect = {495, 328, 233, 209}, .path = ":/devices/taxi.svg",       .description = "такси",          .role = Role::Odd},
            {.name = "plane",      .rect = {615, 104, 161, 161}, .path = ":/devices/plane.svg",      .description = "самолёт",        .role = Role::Odd},
            {.name = "locomotive", .rect = {7, 392, 225, 193},   .path = ":/devices/locomotive.svg", .description = "паровоз",        .role = Role::Odd},
            {.name = "systemUnit", .rect = {39, 112, 193, 201},  .path = ":/devices/systemunit.svg", .description = "системный блок", .role = Role::Fitting},
        },
    };
    // clang-format on
    return table;
}

} // namespace devices
