#pragma once
// Amounts (cash, prices, counts) read from tables and replies as doubles and held as 64-bit
// integers: fractions go toward zero and figures beyond the range stop at its ends, so a wild
// table cell or reply can never wrap round to a negative price or count.
#include <cmath>
#include <cstdint>
#include <limits>

namespace vestrano {

inline std::int64_t clampedAmount(double value) {
    // 2^63 is exactly representable; every double below it converts safely.
    constexpr double kTop = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= kTop) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kTop) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// The same for a count or an id held as an int: beyond the int range it stops at its ends.
inline int clampedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace vestrano
