#pragma once
// The recharge packs of recharge.dat by pack id (1 to 6 the packs, 7 the month card): price in
// real money (`Rmb`), cash bought (`Cash`), image (`Url`) and the notes before and after the
// first purchase.
#include <cstdint>
#include <string>

namespace vestrano {

struct Recharge {
    static constexpr const char* kModulePath = "vestrano/data/recharge";
    // Forgets the pack count; logs "recharge reloaded".
    static void load();
    static void destroy();
};

// The cell of that pack's row as a number; 0 (logged) when missing or not a number.
double loadRechargeProfileInt(std::int64_t id, const std::string& key);
// The cell's text; the empty text (logged) when missing.
std::string loadRechargeProfileString(std::int64_t id, const std::string& key);
// The number of distinct pack ids, counted on first use and kept until the next load.
std::int64_t getRechargeItemCount();

}  // namespace vestrano
