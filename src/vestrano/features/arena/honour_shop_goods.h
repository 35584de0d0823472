#pragma once
// What the honour shop offers, read from its tables: the rank rewards of rankshop.dat in the
// states the server reports, and the god pieces of godexchange.dat for the player's level.
// A row whose equipment has no equips.dat row, or whose god stats have no godequip.dat row,
// is left out with one log line, so no row ever shows half a good.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano::arena {

// The state of a rank reward as the server keeps it.
enum class RewardState { Locked, Open };

struct ShopGood {
    std::string id;  // rankshop.dat or godexchange.dat Id: what the purchase sends
    RewardState state = RewardState::Open;
    bool equipment = false;   // an equipment good (a god piece); else an item of `award`
    std::string award;        // "kind.id:count" of an item good
    RowPtr equip;             // the equips.dat row of an equipment good
    std::int64_t godAttrId = 0;
    std::string honor;        // the price as the table writes it
    double price = 0;         // the price as a number
    std::string rankLimit;    // the rank that opens a locked good
    bool bought = false;      // bought while the shop is open: the mark, no button
};

// The rank rewards of `arena_reward` (rankshop.dat id to state: 0 locked, 1 open, 2 or more
// bought), in the order of their ids as numbers; bought ones and ids rankshop.dat lacks are
// left out. Keys and states may be numbers or numeric texts; an entry of neither is logged
// and left out. Empty for a reward record that is missing, empty or not a record.
std::vector<ShopGood> rankRewardGoods(const Json& arenaReward);

// The god pieces of godexchange.dat, in file order, whose MinLv..MaxLv holds `level` (both
// included); their price is the Honor of their godequip.dat row.
std::vector<ShopGood> godEquipGoods(std::int64_t level);

}  // namespace vestrano::arena
