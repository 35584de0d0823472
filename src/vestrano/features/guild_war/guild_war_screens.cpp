/*
 * Registers each guild war screen in the screen table with sample arguments, so that it can be
 * opened without a server reply. Opening a row runs in a fixed order: takeSample stores the guild
 * and war records, the panel's module is loaded, and then show is called. Screens that need only
 * the stored records use warScreen, those opened on reply data use warDataScreen, and the shop
 * goods screen has a row of its own because its show takes a typed record.
 */
#include "vestrano/features/guild_war/guild_war_screens.h"

#include "vestrano/features/guild_war/battlefield_screen.h"
#include "vestrano/features/guild_war/challenge_screen.h"
#include "vestrano/features/guild_war/city_screen.h"
#include "vestrano/features/guild_war/first_guards_screen.h"
#include "vestrano/features/guild_war/report_screen.h"
#include "vestrano/features/guild_war/result_screen.h"
#include "vestrano/features/guild_war/rules_screen.h"
#include "vestrano/features/guild_war/sign_up_screen.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_shop_goods_screen.h"
#include "vestrano/features/guild_war/war_shop_screen.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_data.h"

namespace vestrano {

namespace {

// What a war screen opened from the table reads: `guild`, a guild record (its id names the own
// side of the report), `war`, a get reply's data, and `enemy`, a get_enemy reply's data; each
// left out leaves that record as it is.
void takeSample(const Json& args) {
    // The controller's module is made present before any record is stored.
    if (!ModuleState<LegionWarController>::exists()) requireModule(LegionWarController::kModulePath);
    if (const Json& guild = field(args, "guild"); guild.is_object()) LegionData::setData(guild);
    if (const Json& war = field(args, "war"); war.is_object()) LegionWarData::setWarData(war);
    if (const Json& enemy = field(args, "enemy"); enemy.is_object()) LegionWarData::setEnemyWarData(enemy);
}

// Guild 12 is the own side and 31 the enemy, matching the report's keys. Cities 1 to 10 are all
// present, some with empty guard arrays, and `num` agrees with the four listed members. Each call
// decodes a new value, so a caller may change its copy without touching another row's.
Json sample() {
    return json::decode(R"({
      "guild": {"id": 12, "name": "Dawn Riders", "num": 4, "lv": 3, "list": {
        "10086": {"name": "Wanderer", "lv": 30, "place": 1, "fightforce": 5200},
        "20001": {"name": "Moss", "lv": 33, "place": 2, "fightforce": 6100},
        "20003": {"name": "Fern", "lv": 31, "place": 3, "fightforce": 5800},
        "20004": {"name": "Ash", "lv": 29, "place": 4, "fightforce": 4900}}},
      "war": {"progress": "prepare", "left_time": 0, "position": 1,
        "my_city": {"1": [{"uid": 10086, "name": "Wanderer", "state": 0}, {"uid": 20001, "name": "Moss", "state": 1}],
                    "2": [{"uid": 20003, "name": "Fern", "state": 0}], "3": [], "4": [], "5": [], "6": [], "7": [], "8": [],
                    "9": [], "10": [{"uid": 20004, "name": "Ash", "state": 0}]},
        "my_info": {"fight_count": 0, "spy_count": 2},
        "report": {"12": {"name": "Dawn Riders", "guarder": 24}, "31": {"name": "Iron Vale", "guarder": 18}}}})");
}

// Makes the row for a panel whose show takes no arguments. Its opener captures nothing and works
// from the arguments it is handed.
template <class Panel>
ScreenEntry warScreen(const char* suite) {
    return {Panel::kScreenName, Panel::kModulePath,
            [](const Json& args) {
                // The records must be in place before show, since a screen may read them while it
                // is built, as the first guards list does with the guild's members.
                takeSample(args);
                loaded<Panel>();
                Panel::show();
            },
            sample(), suite};
}

// A war screen opened on `data` of its arguments (the reply data it opens on).
template <class Panel>
ScreenEntry warDataScreen(const char* suite, const char* data, const char* war = nullptr) {
    Json args = sample();
    args["data"] = json::decode(data);
    // update replaces top-level keys only: {"progress": "fire"} changes the phase and leaves the
    // sample's cities, report and counts as they were.
    if (war) args["war"].update(json::decode(war));
    return {Panel::kScreenName, Panel::kModulePath,
            [](const Json& a) {
                // The same arguments serve twice: takeSample reads the guild and war records from
                // them, and show gets the `data` part alone.
                takeSample(a);
                loaded<Panel>();
                Panel::show(field(a, "data"));
            },
            std::move(args), suite};
}

// Enemy city 3 with two of its three guard slots filled, one guard in state 0 and one in state 1,
// so the free slot is drawn as well. `args` repeats the request's values, which the screen expects
// beside the reply.
constexpr const char* kCitySample = R"({"args": {"lid": "31", "city": 3}, "city_info": {"defend_buf": 120, "guard": [
    {"uid": 40001, "name": "Brand", "fight_force": 5100, "headpic": 2, "state": 0},
    {"uid": 40002, "name": "Cinder", "fight_force": 4700, "headpic": 3, "state": 1}]}})";
// Follows on from the city sample: the same guard, city and guild. The infos mix entries with
// `monster` 0 and 1, repeat id 1001 and include a fight force of 0.
constexpr const char* kChallengeSample = R"({"enemy_level": 3, "infos": [
    {"id": 1, "monster": 0, "fight_force": 1450}, {"id": 2, "monster": 0, "fight_force": 0}, {"id": 3, "monster": 0, "fight_force": 1300},
    {"id": 1001, "monster": 1, "fight_force": 800}, {"id": 4, "monster": 0, "fight_force": 1200}, {"id": 18, "monster": 0, "fight_force": 2100},
    {"id": 1001, "monster": 1, "fight_force": 800}],
    "args": {"uid": 40001, "name": "Brand", "fight_force": 5100, "city_id": 3, "legion_id": "31", "type": "attack"}})";
// The three members cover two attacks, one attack and no fight list at all. One fight force is
// text, the others are numbers, so both forms reach the row builder.
constexpr const char* kReportSample = R"({"record": {
    "10086": {"name": "Wanderer", "fight_force": 5200, "fight": [{"Brand": 0}, {"Cinder": 1}], "spy": [3, 120], "defend": [2, 1]},
    "20001": {"name": "Moss", "fight_force": "6100", "fight": [{"Brand": 1}], "spy": [1], "defend": [0, 0]},
    "20003": {"name": "Fern", "fight_force": 5800}}})";
// The difference of 6 agrees with the counts, 24 - 18, and selects the picture for a positive
// result. The report is an array here, in the order the screen draws the guilds. The third award
// is of a kind that awardLine has no name for.
constexpr const char* kResultSample = R"({"guard_diff": 6, "report": [
    {"name": "Dawn Riders", "icon": 3, "guarder": 24}, {"name": "Iron Vale", "icon": 5, "guarder": 18}],
    "awards": [["user", "gold", 2000], ["user", "legion_honor", 40], ["material", 84, 2]]})";
// Nine goods keyed by id as text; only goods 3 has a value other than 0.
constexpr const char* kShopSample = R"({"legion_honor": 1000, "legion_war_shop": {"count": 0, "goods": {
    "1": 0, "2": 0, "3": 1, "4": 0, "5": 0, "6": 0, "7": 0, "8": 0, "9": 0}}})";

}  // namespace

// Appends one row a screen. The rows are independent, since each carries its own sample and stores
// its records again on opening.
void addGuildWarScreens(std::vector<ScreenEntry>& table) {
    table.push_back(warScreen<LegionWarBattleFieldPanel>("LegionWarBattleFieldPanelScreen"));
    table.push_back(warScreen<LegionWarRegisterPanel>("LegionWarRegisterPanelScreen"));
    table.push_back(warScreen<LegionWarDefenceListPanel>("LegionWarDefenceListPanelScreen"));
    table.push_back(warDataScreen<LegionWarLookCityPanel>("LegionWarLookCityPanelScreen", kCitySample));
    table.push_back(warDataScreen<LegionWarChallengePanel>("LegionWarChallengePanelScreen", kChallengeSample, R"({"progress": "fire"})"));
    table.push_back(warDataScreen<LegionWarReportPanel>("LegionWarReportPanelScreen", kReportSample));
    table.push_back(warDataScreen<LegionWarResultPanel>("LegionWarResultPanelScreen", kResultSample));
    table.push_back(warScreen<LegionWarRulePanel>("LegionWarRulePanelScreen"));
    table.push_back(warDataScreen<LegionWarShopPanel>("LegionWarShopPanelScreen", kShopSample));
    Json goods = sample();
    // The cost has a fraction on purpose of the reading below: jsonNumber keeps 266.4, where a
    // whole-number read would not.
    goods["data"] = Json{{"showHeart", true}, {"heart", 20}, {"shopId", "2"}, {"cost", 266.4}, {"haveHonor", 1000}, {"award", "material.1001:5"}};
    table.push_back({LegionWarShopGoodsPanel::kScreenName, LegionWarShopGoodsPanel::kModulePath,
                     [](const Json& a) {
                         takeSample(a);
                         loaded<LegionWarShopGoodsPanel>();
                         const ScreenArgs d = ScreenArgs(a)["data"];
                         // The record is filled completely from `data` before show. A cost or
                         // honour that is no number becomes 0, and a missing showHeart becomes
                         // false.
                         guild_war::WarGoodsRecord r;
                         r.showHeart = d["showHeart"].flag(false);
                         r.heart = d["heart"].whole();
                         r.shopId = d["shopId"].text("");
                         r.cost = jsonNumber(d["cost"].json()).value_or(0);
                         r.haveHonor = jsonNumber(d["haveHonor"].json()).value_or(0);
                         r.award = d["award"].text("");
                         LegionWarShopGoodsPanel::show(r);
                     },
                     std::move(goods), "LegionWarShopGoodsPanelScreen"});
}

}  // namespace vestrano
