#pragma once
// The arena's daily payout: the band of ranks that pays, its three rewards (cash, soul and
// arena experience) and either the claim button or, once the day's payout is collected, the
// countdown to the next one. Filled once from the arena record when it opens; the claim closes
// it and goes through RankMgr::sendGetRewardRequest.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"

namespace vestrano {

class RankGetRewardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/rank/rank_reward_panel";
    static constexpr const char* kScreenName = "rank-reward-panel";
    static constexpr const char* kLayout = "panel/rank_reward_panel.json";
    static constexpr int kSlots = 3;
    static void load();

    static void show();

    // The rank whose band the pop-up shows: the current one once the payout is collected,
    // else the one held at the last payout.
    static std::int64_t shownRank();
    // The award strings of a band, in slot order: cash, soul and arena experience, each only
    // where the band has the column. None without a band.
    static std::vector<std::string> bandAwards(const RowPtr& band);
};

}  // namespace vestrano
