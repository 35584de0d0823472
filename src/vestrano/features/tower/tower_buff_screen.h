#pragma once
// The buff choice: the three buffs the tower record offers, each with its price in the run's
// stars, the stars there are to spend and the run's buff totals. One is bought at a time; the
// tower screen redraws from the changed record. The choice can be left without buying: the
// offer stays in the record.
#include <functional>

#include "vestrano/features/tower/tower_record.h"

namespace vestrano {

class TowerBuildingBuffPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tower/tower_building_buff_panel";
    static constexpr const char* kScreenName = "tower-choose-buff-panel";
    static void load();
    static TowerBuildingBuffPanel& instance();

    // Opens the choice for the record's offer; `onLeft` runs when the player closes it without
    // buying. Nothing opens without an offer.
    static void show(const tower::TowerRecord& record, std::function<void()> onLeft = {});
};

}  // namespace vestrano
