#pragma once
// The tower: the run's group of three floors, the next floor's star rules, the run's stars and
// buffs, and the ways on from there (reset, sweep, milestones, ranking, the treasure shop). A
// floor is fought through the formation screen and the server's battle report; the buff
// choice opens whenever the record offers one. The record is the screen's own: fetched at each
// opening, replaced by every reply and bus message that carries one.
#include <cstdint>

#include "vestrano/features/tower/tower_record.h"

namespace vestrano {

class TowerBuildingMainPanel {
public:
    static constexpr const char* kModulePath = tower::kOwner;
    static constexpr const char* kScreenName = "tower-building-main-panel";
    static void load();
    static TowerBuildingMainPanel& instance();

    // From the city, the activity hall and the links: the open level, then the record, then
    // the screen.
    static void show();
    // The screen on a record already fetched.
    static void open(const tower::TowerRecord& record);
};

}  // namespace vestrano
