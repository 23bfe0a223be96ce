#include "sorting/devices/Unit1.h"

namespace devices {

namespace {

using Role = sorting::Picture::Role;

const sorting::ScreenTable &screenTable() {
    static const sorting::ScreenTable table = {
        195,
        103,
        831,
        634,
        ui::clLime,
        // Designed at 48 px. Liberation Sans, which stands in for MS Sans Serif, sets the line 866 px
        // wide at 48 px, wider than the window; 45 px (812 px) is the largest size that keeps it on one
        // line across the window.
        {"Label1",
         {-1, 24, 824, 58},
         "Найдите устройства компьютера",
         {QStringLiteral("MS Sans Serif"), 45, ui::clMaroon, true, true}},
        true,
        {"Label2",
         {287, 544, 271, 24},
         "Уберите лишние предметы",
         ui::bold(QStringLiteral("MS Sans Serif"), 19, ui::clPurple)},
        {727, 528, 81, 41},
        {QStringLiteral("MS Serif"), 11, ui::clWindowText},
        {
            {"Image1", {255, 376, 209, 81}, ":/devices/keyboard.jpg", "клавиатура", Role::Fitting},
            {"Image2", {471, 232, 137, 81}, ":/devices/mouse.svg", "мышь", Role::Fitting},
            {"Image3", {263, 104, 233, 225}, ":/devices/monitor.svg", "монитор", Role::Fitting},
            {"Image4", {495, 328, 233, 209}, ":/devices/taxi.svg", "такси", Role::Odd},
            {"Image5", {615, 104, 161, 161}, ":/devices/plane.svg", "самолёт", Role::Odd},
            {"Image6", {7, 392, 225, 193}, ":/devices/locomotive.svg", "паровоз", Role::Odd},
            {"Image7", {39, 112, 193, 201}, ":/devices/systemunit.svg", "системный блок", Role::Fitting},
        },
    };
    return table;
}

} // namespace

TForm1::TForm1() : ClickToRemove(screenTable()) {}

} // namespace devices
