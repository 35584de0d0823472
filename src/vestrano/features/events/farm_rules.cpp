/*
 * Works out the farm's countdowns from numbers passed in, including the current time; only foodCap
 * reads game and player data.
 */
#include "vestrano/features/events/farm_rules.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "vestrano/runtime/value.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::farm {

std::int64_t foodCap() {
    const RowPtr row = GameData::instance().getMapData("level.dat").find(std::to_string(PlayerCoreData::getPlayerLevel()));
    return row ? row->whole("FoodMax").value_or(0) : 0;
}

// With cap 100, food 90, farm time 1000 and now 1600, the missing 10 units take 3600 seconds, so
// the store is full at 4600 and 3000 seconds remain. Huge gaps are held at INT64_MAX instead of
// overflowing.
std::int64_t secondsToFull(std::int64_t farmTime, std::int64_t food, std::int64_t cap, std::int64_t now) {
    const std::int64_t missing = subSaturated(cap, food);
    const std::int64_t full = addSaturated(farmTime, missing > INT64_MAX / kGrowSeconds ? INT64_MAX : missing * kGrowSeconds);
    return full > now ? full - now : 0;
}

std::int64_t secondsToNext(std::int64_t farmTime, std::int64_t now) {
    const std::int64_t next = addSaturated(farmTime, kGrowSeconds);
    return next > now ? next - now : 0;
}

void spanText(std::int64_t s, char* out, std::size_t size) {
    std::snprintf(out, size, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, s / 3600, s / 60 % 60, s % 60);
}

// Minutes don't wrap either: 3600 seconds give "60:00".
void minuteText(std::int64_t s, char* out, std::size_t size) {
    std::snprintf(out, size, "%02" PRId64 ":%02" PRId64, s / 60, s % 60);
}

}  // namespace vestrano::farm
