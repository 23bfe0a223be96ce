#pragma once
// The comparison of two groups of things by how many there are: the sign a child puts between them.
namespace workbook {

// In the order the sign button steps through them (its options 0, 1, 2).
enum class Sign { Greater, Less, Equal };

constexpr Sign compare(int left, int right) {
    return left > right ? Sign::Greater : left < right ? Sign::Less : Sign::Equal;
}

} // namespace workbook
