/*
 * Supplies a click-to-remove form with the journey table, which is kept private to this source.
 * Constructing the form calls the table function, which fills the table once, and hands the result
 * to the base class. The form adds no behaviour of its own.
 */
#include "sorting/journey/Unit1.h"

namespace journey {

namespace {

using Role = sorting::Picture::Role;

const sorting::ScreenTable &screenTable() {
    // Values go by position: left 189, top 98, outer width 836, outer height 630. Swapping two
    // numbers still compiles and moves or resizes the window.
    static const sorting::ScreenTable table = {
        189,
        98,
        836,
        630,
        ui::clInfoBk,
        {"Label1",
         {184, 16, 509, 37},
         "Что мы возьмём в путешествие?",
         {QStringLiteral("MS Sans Serif"), 32, ui::clRed, true, true}},
        false,
        {"Label2",
         {88, 72, 214, 29},
         "Уберите лишнее",
         ui::bold(QStringLiteral("MS Sans Serif"), 24, ui::clMaroon)},
        {672, 544, 97, 41},
        {}, // the window's font
        {
            {"Image1", {16, 128, 169, 145}, ":/journey/telephone.svg", "телефон", Role::Odd},
            {"Image2", {416, 64, 177, 209}, ":/journey/globe.svg", "глобус", Role::Fitting},
            {"Image3", {624, 88, 153, 97}, ":/journey/bookcompass.svg", "книга и циркуль", Role::Odd},
            {"Image4", {240, 392, 185, 137}, ":/journey/lifering.svg", "спасательный круг", Role::Fitting},
            {"Image5", {456, 352, 193, 201}, ":/journey/beach.svg", "вещи для пляжа", Role::Fitting},
            {"Image6", {208, 176, 177, 177}, ":/journey/treasuremap.svg", "карта сокровищ", Role::Fitting},
            {"Image7", {648, 240, 113, 105}, ":/journey/alarmclock.svg", "будильник", Role::Odd},
            {"Image8", {16, 328, 185, 185}, ":/journey/books.svg", "стопка книг", Role::Odd},
        },
    };
    return table;
}

} // namespace

TForm1::TForm1() : ClickToRemove(screenTable()) {}

} // namespace journey
