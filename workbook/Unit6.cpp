#include "workbook/Unit6.h"

namespace workbook {

namespace {
constexpr Figure circle = Figure::Circle, triangle = Figure::Triangle, square = Figure::Square;
constexpr bool given = false, slot = true;
// clang-format off
const FigureGridTable grid = {{{
    {"BitBtn3", circle, given},   {"Panel1", square, slot},     {"BitBtn5", triangle, given},
    {"BitBtn6", square, given},   {"Panel2", triangle, slot},   {"Panel3", circle, slot},
    {"Panel4", triangle, slot},   {"Panel5", circle, slot},     {"Panel6", square, slot},
}}};
// clang-format on
} // namespace

TForm6::TForm6(Screens &screens) : FigureGridScreen(frameOf(6), grid, screens) {}

} // namespace workbook
