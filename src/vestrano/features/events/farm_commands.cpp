/*
 * Reads the two harvest replies into typed results and books a harvest's food.
 */
#include "vestrano/features/events/farm_commands.h"

#include <utility>

#include "vestrano/state/player_core_data.h"

namespace vestrano::farm {

std::optional<Offer> GetHarvestGrain::read(const Json& data) const {
    ReplyFields f(data);
    // The raw reply is kept next to `available`, because the screens open on the JSON.
    Offer offer{data, f.whole("available")};
    return f.done(std::move(offer));
}

std::optional<Harvested> HarvestGrain::read(const Json& data) const {
    ReplyFields f(data);
    Harvested h{f.whole("available"), f.whole("food")};
    return f.done(h);
}

// `food` is the gain, not the new total.
void HarvestGrain::apply(const Harvested& h) const { PlayerCoreData::addFoodDelta(h.food); }

}  // namespace vestrano::farm
