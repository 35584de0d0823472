#pragma once
// What a use of a bag item gave, as the green prompt lines the item screens show.
#include <string>
#include <vector>

#include "vestrano/state/user_data.h"

namespace vestrano {

// The name a gain line gives an award's item: the held object's name (an equipment piece by its
// own id), else its table row's.
std::string gainedItemName(const AwardRecord& award);

// The line of one gain of `count`, or "" for a kind or id that gives none.
std::string gainLine(const std::string& kind, const std::string& id, std::int64_t count);

// The item information's report: one line per entry with a count above 0, in list order; every
// entry also announces its item on the bus (gems, materials, cards, equipment) or refreshes the
// main city (the player's own values). The lines go out as one green prompt.
void reportEachGain(const AwardList& awards);

// The batch use's report: counts summed per kind and id first, one line per sum above 0, no bus
// message; each of the player's own values refreshes the main city.
void reportSummedGains(const AwardList& awards);

}  // namespace vestrano
