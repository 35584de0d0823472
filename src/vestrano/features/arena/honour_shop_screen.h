#pragma once
// The arena's honour shop: honour spent on two tabs of one screen. The rank rewards are
// one-time goods the ladder opens (locked ones show the rank that opens them); the god pieces
// of the player's level band may be exchanged any number of times. Opened only by
// RankMgr::sendGetHonorShopRequest with the `get_arena_reward` reply, from the arena's
// exchange button or the defeat screen's link; the arena may or may not lie underneath.
#include "vestrano/runtime/value.h"

namespace vestrano {

class RankHonorShopPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/rank/rank_honor_shop_panel";
    static constexpr const char* kScreenName = "rank-honor-shop-panel";
    static constexpr const char* kLayout = "panel/rank_honor_shop_panel.json";
    // One row of goods to the next, two goods to a row.
    static constexpr double kRowHeight = 175;
    static void load();

    // The shop on the reply's data (`arena_reward`: rankshop.dat id to state).
    static void show(const Json& data);
};

}  // namespace vestrano
