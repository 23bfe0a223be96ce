#include "workbook/Unit5.h"

namespace workbook {

namespace {
constexpr Figure circle = Figure::Circle, triangle = Figure::Triangle, square = Figure::Square;
constexpr bool given = false, slot = true;
// clang-format off
const FigureGridTable grid = {{{
    {"BitBtn3", triangle, given}, {"BitBtn4", square, given},   {"BitBtn5", circle, given},
    {"BitBtn6", square, given},   {"BitBtn7", circle, given},   {"Panel1", triangle, slot},
    {"Panel2", circle, slot},     {"Panel3", triangle, slot},   {"Panel4", square, slot},
}}};
// clang-format on
} // namespace

TForm5::TForm5(Screens &screens) : FigureGridScreen(frameOf(5), grid, screens) {}

} // namespace workbook
