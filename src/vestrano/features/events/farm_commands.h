#pragma once
// The farm's grain harvest, a server offer of the module `activity`: whether one can be taken
// now, and the harvest itself (one at a time, shared by the farm and the older harvest screen).
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"

namespace vestrano::farm {

inline constexpr const char* kModule = "vestrano/panel/farm/farm_panel";
inline constexpr const char* kHarvestModule = "vestrano/panel/activity/get_food/get_food_panel";

// get_harvest_grain: the harvest record; `available` 0 while a harvest can be taken.
struct Offer {
    Json data;
    std::int64_t available = 1;
};
class GetHarvestGrain : public Command<GetHarvestGrain, Offer> {
public:
    static constexpr CommandInfo kInfo{"get_harvest_grain", "activity", kModule, "harvest_grain.get"};
    GetHarvestGrain() = default;
    [[nodiscard]] std::optional<Offer> read(const Json& data) const;
    void apply(const Offer&) const {}
};

// harvest_grain: the food gained and the offer's new `available`.
struct Harvested {
    std::int64_t available = 1;
    std::int64_t food = 0;
};
class HarvestGrain : public Command<HarvestGrain, Harvested> {
public:
    static constexpr CommandInfo kInfo{"harvest_grain", "activity", kModule, "harvest_grain.harvest"};
    HarvestGrain() = default;
    [[nodiscard]] std::optional<Harvested> read(const Json& data) const;
    void apply(const Harvested& h) const;
};

}  // namespace vestrano::farm
