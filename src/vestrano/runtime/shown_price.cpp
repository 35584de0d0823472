/*
 * Rounds amounts through their label text before comparing or subtracting them.
 */
#include "vestrano/runtime/shown_price.h"

#include <cmath>
#include <optional>

#include "vestrano/runtime/value.h"

namespace vestrano {

double shownValue(double value) {
    if (!std::isfinite(value)) return 0;
    return toNumber(numberText(value)).value_or(0);
}

bool coversPrice(double purse, double price) { return shownValue(purse) >= shownValue(price); }

// The difference is rounded again because subtracting rounded values can bring back binary noise:
// 0.3 - 0.1 gives 0.19999999999999998.
double leftAfterPrice(double purse, double price) { return shownValue(shownValue(purse) - shownValue(price)); }

}  // namespace vestrano
