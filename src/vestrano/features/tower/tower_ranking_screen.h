#pragma once
// The tower's ranking: the best star totals of the players in rank order, and the player's own
// place with the best total the tower screen holds. It changes nothing.
#include <cstdint>

#include "vestrano/features/tower/tower_record.h"

namespace vestrano {

class TowerBuildingTopListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tower/tower_building_top_list_panel";
    static constexpr const char* kScreenName = "tower-top-list-panel";
    static void load();
    static TowerBuildingTopListPanel& instance();

    // Opens on a fetched ranking with the player's best total.
    static void open(std::int64_t myTopStar, const tower::TopList& top);
};

}  // namespace vestrano
