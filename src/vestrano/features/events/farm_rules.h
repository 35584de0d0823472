#pragma once
// The farm's clocks: one unit of food grows every 360 seconds from the farm time (the city's
// food tick sets it) up to the cap of the player's level (FoodMax of level.dat).
#include <cstddef>
#include <cstdint>

namespace vestrano::farm {

inline constexpr std::int64_t kGrowSeconds = 360;

// FoodMax of the player's level; 0 without a row.
[[nodiscard]] std::int64_t foodCap();
// Seconds until the store is full at `now` (0 once it is, or when the food is above the cap).
[[nodiscard]] std::int64_t secondsToFull(std::int64_t farmTime, std::int64_t food, std::int64_t cap, std::int64_t now);
// Seconds until the next unit grows (0 once its time has passed).
[[nodiscard]] std::int64_t secondsToNext(std::int64_t farmTime, std::int64_t now);

// "HH:MM:SS" of a span (hours not wrapped at 24) and "MM:SS", into `out` of at least 24 bytes,
// with no allocation: the farm draws them every second.
void spanText(std::int64_t seconds, char* out, std::size_t size);
void minuteText(std::int64_t seconds, char* out, std::size_t size);

}  // namespace vestrano::farm
