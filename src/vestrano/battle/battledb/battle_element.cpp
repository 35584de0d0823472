/*
 * Reads numeric table cells as a double or a whole number, with 0 standing in for a missing value.
 */
#include "vestrano/battle/battledb/battle_element.h"

#include "vestrano/data/game_data.h"

namespace vestrano {

double tableNumber(const Row& row, std::string_view column) { return row.number(column).value_or(0); }

std::int64_t tableWhole(const Row& row, std::string_view column) {
    double v = tableNumber(row, column);
    // Casting a double outside the integer's range is undefined, hence the bounds; NaN fails both
    // comparisons and gives 0. The cast cuts towards zero: 2.9 gives 2, -2.9 gives -2.
    return v >= -9e15 && v <= 9e15 ? static_cast<std::int64_t>(v) : 0;
}

}  // namespace vestrano
