#pragma once
// The VIP levels of vip.dat: one row per level from "0" up, with the total cash bought that
// reaches the level (`Cash`) and the level's privileges by column name.
#include <cstdint>
#include <string>

namespace vestrano {

struct VipProfile {
    static constexpr const char* kModulePath = "vestrano/data/vip_profile";
    // Forgets the highest level counted so far; logs "vip_profile reloaded".
    static void load();
    static void destroy();
};

// The cell of that level's row as a number; 0 (logged) when the row or cell is missing or the
// cell is not a number.
double loadVipProfileInt(std::int64_t vip, const std::string& key);
// The cell's text; the empty text (logged) when the row or cell is missing.
std::string loadVipProfileString(std::int64_t vip, const std::string& key);
// The number of rows of vip.dat minus 1, counted on first use and kept until the next load.
std::int64_t getMaxVipLevel();
// `Cash` of the level, the level first held within 0 .. the highest level.
std::int64_t getCashAccForLevel(std::int64_t vip);
// The cash between the level below and this one (both held within the levels), never below 0.
std::int64_t getCashToLevel(std::int64_t vip);

}  // namespace vestrano
