#pragma once
// The star milestones: the four nearest of those the record has not had claimed, each with its
// piece of equipment; a ready one is claimed here and leaves the record.
#include "vestrano/features/tower/tower_record.h"

namespace vestrano {

class TowerBuildingRewardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tower/tower_building_reward_panel";
    static constexpr const char* kScreenName = "tower-reward-panel";
    static constexpr int kItems = 4;
    static void load();
    static TowerBuildingRewardPanel& instance();

    static void show(const tower::TowerRecord& record);

    struct Milestone {
        std::int64_t id = 0;
        std::int64_t needStars = 0;
        std::string reward;  // the award string of its equipment
        bool ready = false;
    };
    // The record's milestones that towergoal.dat has, fewest stars first.
    static std::vector<Milestone> milestones(const tower::TowerRecord& record);
};

}  // namespace vestrano
