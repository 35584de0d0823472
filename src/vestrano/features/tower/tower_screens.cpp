/*
 * Adds six entries to the table it is given, one for each tower panel and the treasure shop. An
 * entry holds the panel's name and module path, a function that opens it from JSON arguments,
 * sample JSON and a label. The opening functions load the panel's module first, turn the arguments
 * into the record or reply value the panel takes, and then call the panel's own opener. Arguments
 * that do not read leave a default value, so the opener is still called.
 */
#include "vestrano/features/tower/tower_screens.h"

#include "vestrano/features/tower/tower_buff_screen.h"
#include "vestrano/features/tower/tower_ranking_screen.h"
#include "vestrano/features/tower/tower_reward_screen.h"
#include "vestrano/features/tower/tower_screen.h"
#include "vestrano/features/tower/tower_sweep_screen.h"
#include "vestrano/features/tower/treasure_shop_screen.h"

namespace vestrano {

namespace {

// A tower record of the arguments, or the sample run: floor 4 next, two buffs, a buff offer
// and a ready milestone.
tower::TowerRecord towerArg(const Json& args) {
    // Both outcomes return a record, so the three entries that use this need no failure path:
    // arguments that readTowerRecord cannot read give a default-constructed one.
    if (auto record = tower::readTowerRecord(args)) return *record;
    return {};
}

const Json& sampleTower() {
    // Built at the first call and kept for the rest of the run, so the reference returned stays
    // valid. The buff and reward entries share it; the main panel has a shorter sample of its own,
    // without `have_buff`.
    static const Json kRecord = {{"process", 3}, {"history", 40}, {"total", 9}, {"remain", 6},
                                 {"buff", {{"attack", 0.05}, {"defence", 0.1}}}, {"have_buff", Json::array({1, 4, 6})},
                                 {"last_two", {{"1", 3}, {"2", 2}, {"3", 1}}}, {"award", {{"1", 1}, {"2", 0}}},
                                 {"fail_flag", 0}, {"cash", 0}};
    return kRecord;
}

}  // namespace

void addTowerScreens(std::vector<ScreenEntry>& table) {
    // Inserted at the end, so entries already in the table keep their order before these.
    table.insert(table.end(), {
        // ---- the tower and its shop, on records fetched already ----
        {TowerBuildingMainPanel::kScreenName, TowerBuildingMainPanel::kModulePath,
         [](const Json& args) {
             // Loading comes before opening here and in the other entries: an opener such as
             // TowerMopupPanel::open calls instance(), and load() is what creates that state.
             loaded<TowerBuildingMainPanel>();
             TowerBuildingMainPanel::open(towerArg(args));
         },
         Json{{"process", 3}, {"history", 40}, {"total", 9}, {"remain", 6}, {"buff", {{"attack", 0.05}}},
              {"last_two", {{"1", 3}, {"2", 2}, {"3", 1}}}, {"award", {{"1", 1}}}},
         "TowerBuildingMainPanelScreen"},
        {TowerBuildingBuffPanel::kScreenName, TowerBuildingBuffPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingBuffPanel>();
             TowerBuildingBuffPanel::show(towerArg(args));
         },
         sampleTower(), "TowerBuildingBuffPanelScreen"},
        {TowerBuildingRewardPanel::kScreenName, TowerBuildingRewardPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingRewardPanel>();
             TowerBuildingRewardPanel::show(towerArg(args));
         },
         sampleTower(), "TowerBuildingRewardPanelScreen"},
        {TowerMopupPanel::kScreenName, TowerMopupPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerMopupPanel>();
             tower::SweepOutcome out;
             // read() is called directly on the arguments, which therefore have the form of the
             // server's reply (`awards1`, `awards2` and so on).
             if (auto read = tower::TowerSweep().read(args)) out = *read;
             // The best total is 40, the limit 12 and 3 floors were passed before, so the first
             // row is numbered floor 4.
             TowerMopupPanel::open(40, 12, 3, out);
         },
         Json{{"awards1", Json::array({Json::array({"user", "gold", 500}), Json::array({"material", 6, 2})})},
              {"awards2", Json::array({Json::array({"user", "gold", 600})})},
              {"awards3", Json::array({Json::array({"user", "soul", 20})})}},
         "TowerMopupPanelScreen"},
        {TowerBuildingTopListPanel::kScreenName, TowerBuildingTopListPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingTopListPanel>();
             tower::TopList top;
             if (auto read = tower::TowerTop().read(args)) top = *read;
             TowerBuildingTopListPanel::open(40, top);
         },
         Json{{"tops", Json::array({Json{{"name", "Ironfist"}, {"num", 120}}, Json{{"name", "Lark"}, {"num", 96}},
                                    Json{{"name", "Mossback"}, {"num", 81}}, Json{{"name", "Wren"}, {"num", 60}}})},
              {"rank", 7}},
         "TowerBuildingTopListPanelScreen"},
        {TreasureShop::kScreenName, TreasureShop::kModulePath,
         [](const Json& args) {
             loaded<TreasureShop>();
             TreasureGoods goods;
             // Of the two sample goods, place 1 has `available` 1 and place 2 has 0, so readGood
             // marks the first as on sale and the second as not.
             if (auto read = TreasureGet().read(args)) goods = *read;
             TreasureShop::show(9, goods);
         },
         Json{{"shop",
               {{"refresh_count", 0},
                {"goods",
                 {{"1", {{"type", "material"}, {"id", 6}, {"num", 5}, {"available", 1}, {"ptype", "cash"}, {"isdiscount", 1},
                         {"oldprice", 100}, {"price", 75}, {"cid", 1}}},
                  {"2", {{"type", "gold"}, {"id", 0}, {"num", 20000}, {"available", 0}, {"ptype", "cash"}, {"isdiscount", 1},
                         {"oldprice", 60}, {"price", 48}, {"cid", 2}}}}}}}},
         "TreasureShopScreen"},
    });
}

}  // namespace vestrano
