#include "vestrano/features/events/daily_task_goto.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/features/arena/arena.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/mines/mines.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/smelting/smelting.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/features/tower/tower.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano::daily_task {

namespace {

void campaignMap() {
    requireModule(DuplicateScene::kModulePath);
    DuplicateScene::showDuplicateScene();
}
void idleRewards() { duplicate::askIdleRewards(false); }
void tower() {
    requireModule(TowerBuildingMainPanel::kModulePath);
    TowerBuildingMainPanel::show();
}
void gauntlet() {
    requireModule(OneRide::kModulePath);
    OneRide::enter();
}
void nothing() {}

constexpr std::array<std::pair<std::string_view, void (*)()>, 14> kTargets{{
    {"PVE", campaignMap},
    {"HungReward", idleRewards},
    {"SmeltingEquip", openSmelting},
    {"EnrollRole", openTavern},
    {"HeroStore", openPieceShop},
    {"TrainRole", TrainingSeatsScreen::open},
    {"HeroStrong", openRoleListPanel},
    {"ChallengeRank", openArena},
    {"ChallengeTower", tower},
    {"ProtectionEmperor", ProtectPrincePanel::enter},
    {"OneRide", gauntlet},
    {"OccupyMine", enterGoldMine},
    {"StoreBuy", openShop},
    // The farm's task has no screen of its own to go to.
    {"HarvestFarm", nothing},
}};

}  // namespace

bool goToTarget(std::string_view action) {
    for (const auto& [key, open] : kTargets) {
        if (key != action) continue;
        open();
        return open != nothing;
    }
    cclog("DailyTaskPanel: no go-to target for the action '" + std::string(action) + "'");
    return false;
}

}  // namespace vestrano::daily_task
