/*
 * Reads numeric table cells with 0 as the fallback, the whole-number form building on the plain
 * one.
 */
#include "vestrano/features/battle/battle_element.h"

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

double tableNumber(const Row& row, std::string_view column) { return row.number(column).value_or(0); }

std::int64_t tableWhole(const Row& row, std::string_view column) {
    return wholeNumber(Json(tableNumber(row, column))).value_or(0);
}

}  // namespace vestrano
