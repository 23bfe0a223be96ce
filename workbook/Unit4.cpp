#include "workbook/Unit4.h"

namespace workbook {

namespace {
constexpr Figure circle = Figure::Circle, triangle = Figure::Triangle, square = Figure::Square;
constexpr bool given = false, slot = true;
// clang-format off
const FigureGridTable grid = {{{
    {"BitBtn2", triangle, given}, {"BitBtn3", circle, given}, {"BitBtn4", square, given},
    {"BitBtn5", square, given},   {"BitBtn6", triangle, given}, {"BitBtn7", circle, given},
    {"BitBtn8", circle, given},   {"BitBtn9", square, given},   {"Panel1", triangle, slot},
}}};
// clang-format on
} // namespace

TForm4::TForm4(Screens &screens) : FigureGridScreen(frameOf(4), grid, screens) {}

} // namespace workbook
