/*
 * Maps text keys to functions that open a game screen, using constant tables that are searched
 * from the top. Daily tasks have one table; the growth events share a second one, and the six-day
 * event adds a third. A target either names another feature's opener directly or goes through a
 * small wrapper here, which first requires the module it shows. The returned bool tells the caller
 * whether a screen was opened.
 */
#include "vestrano/features/events/daily_task_goto.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/features/arena/arena.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/mines/mines.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/smelting/smelting.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/features/tower/tower.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano::daily_task {

namespace {

// The wrappers of this kind call requireModule before the class is used, and the order matters:
// the call that follows relies on the module being there.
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
void recharge() {
    requireModule(RechargePanel::kModulePath);
    RechargePanel::show();
}
void heroStories() {
    requireModule(RoleStoryMainPanel::kModulePath);
    RoleStoryMainPanel::enter();
}
void otherItems() { openBag(BagPage::Consume); }
// Also serves as a marker: both lookups compare a target with this function to recognise a key
// that is known but leads nowhere.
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

using Target = std::pair<std::string_view, void (*)()>;

// The keys both growth events know.
constexpr std::array<Target, 11> kGrowthTargets{{
    {"ChargeUI", recharge},
    {"BattleUI", campaignMap},
    {"CharExpUI", idleRewards},
    {"ShopUI", openShop},
    {"ProtectUI", ProtectPrincePanel::enter},
    {"OneRideUI", gauntlet},
    {"RoleUI", openRoleListPanel},
    {"RankUI", openArena},
    {"RoleShopUI", openPieceShop},
    {"TowerUI", tower},
    {"SecretRoomUI", SecretRoomMgr::enter},
}};
// The six-day sprint's own keys; the seven-day event's own, `CloseUI`, only closes its screen.
constexpr std::array<Target, 5> kSprintTargets{{
    {"TrainUI", TrainingSeatsScreen::open},
    {"DuplicateUI", campaignMap},
    {"RoleStoryUI", heroStories},
    {"SmeltUI", openSmelting},
    {"BagOtherUI", otherItems},
}};

// The table's size is a template parameter, so tables of different lengths share this search. An
// entry whose target is the marker counts as no match, and the caller then reports the key.
template <std::size_t N>
bool run(const std::array<Target, N>& table, std::string_view key) {
    for (const auto& [name, open] : table) {
        if (name != key || open == nothing) continue;
        open();
        return true;
    }
    return false;
}

}  // namespace

// The shared table is searched first, then the sprint's own if the event is SixDay. For example,
// "TrainUI" opens the training seats for SixDay, but for SevenDay it is missed in the shared
// table, logged, and gives false.
bool goToGrowthTarget(GrowthEvent event, std::string_view key) {
    if (run(kGrowthTargets, key)) return true;
    if (event == GrowthEvent::SixDay && run(kSprintTargets, key)) return true;
    cclog(std::string(event == GrowthEvent::SixDay ? "SixDaysGrowPanel" : "SevenDaysGrowPanel") + ": the go-to key '" +
          std::string(key) + "' opens nothing");
    return false;
}

// A known key without a screen returns false silently: "HarvestFarm" matches, runs the empty
// function and ends there. Only a key absent from the table reaches the log line.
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
