/*
 * Drives the city's buildings from one table: a tap looks up its row, passes the row's level and
 * name tests, reports to the tutorial and opens the feature. The same rows decide which titles
 * turn grey. Marker messages take a second path, through a route table that turns each one into
 * showing or hiding the light and badge of a button the scene passes in. City::load exposes taps
 * and scene calls to the host by name. Apart from its constant tables this code keeps no state, so
 * button handles come from the caller on each call.
 */
#include "vestrano/features/city/city_scene.h"

#include "host/color.h"
#include "host/entries.h"
#include "host/host.h"
#include "vestrano/features/city/status_checks.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/plugin_frame.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/features/profile/profile.h"
#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/features/arena/arena.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/mines/mines.h"
#include "vestrano/features/smelting/smelting.h"
#include "vestrano/features/tower/tower.h"
#include "vestrano/features/events/events.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

using MSG = UiMan::MSG;

// Only the farm's routes name a badge image, so its one marker can tell full from new; the other
// buildings' badges keep the image they have.
constexpr const char* kFullBadge = "uires/ui_3rd/common/image/full_point.png";
constexpr const char* kNewBadge = "uires/ui_3rd/common/image/new_point.png";

// The table's open field takes a function without arguments, so this wrapper supplies the one
// genActivityHall needs.
void openActivityHall() { genActivityHall(1); }

// The tower checks its own open level.
void openTower() {
    requireModule(TowerBuildingMainPanel::kModulePath);
    TowerBuildingMainPanel::show();
}

// Names are compared by content, and an unknown one throws instead of opening the wrong feature.
// The reference stays valid because the table is static.
const CityBuilding& building(const char* widget) {
    for (const CityBuilding& b : cityBuildings())
        if (std::string_view(b.widget) == widget) return b;
    throw Error(std::string("no city building ") + widget);
}

// The rule every building's tap follows: its open level, then the name, then the tutorial's
// report, then the feature.
void tapBuilding(const CityBuilding& b) {
    // A null key skips the test here and leaves it to the feature. With a level of 20 in
    // global.dat, a player at 19 gets the red prompt and one at 20 passes.
    if (b.tapLevelKey != nullptr) {
        const double level = getGlobalIntegerValue(b.tapLevelKey, 0);
        if (static_cast<double>(PlayerCoreData::getPlayerLevel()) < level) {
            GameController::showPrompts(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {level}), COLOR_TYPE::RED);
            return;
        }
    }
    // Tested after the level, so a player who is still too low is never asked for a name. The tap
    // ends with the name dialog, which receives the entry type.
    if (b.nameEntry != 0 && PlayerCoreData::getPlayerName().empty()) {
        openInputPlayerName(b.nameEntry);
        return;
    }
    // Reached only when both tests have passed, so a refused tap does not count for the tutorial.
    // The report goes out before the feature opens.
    if (b.guideKey != nullptr) PlayerGuideData::mainsceneOnClickAPI(b.guideKey);
    b.open();
}

}  // namespace

// Built at the first call and constant afterwards, so callers may keep pointers to its rows. The
// tavern and the tower have a title level but no tap level: their grey title does not stop the
// tap, which goes on to the feature. The tap column holds addresses only, so the handlers' own
// lookup in this table never runs while it is being built.
const std::vector<CityBuilding>& cityBuildings() {
    static const std::vector<CityBuilding> kBuildings = {
        {"shop_btn", "StoreOpenLevel", "StoreOpenLevel", 0, "shop", openShop, shopClick},
        {"smelt_btn", "ForgeOpenLevel", "ForgeOpenLevel", 0, "smelt", openSmelting, smeltClick},
        {"mine_btn", "MineOpenLevel", "MineOpenLevel", static_cast<int>(NAME_ENTRY_TYPE::MINE), nullptr, enterGoldMine,
         mineClick},
        {"rank_btn", "RankOpenLevel", "RankOpenLevel", static_cast<int>(NAME_ENTRY_TYPE::ARENA), "rank", openArena, rankClick},
        {"activity_btn", "ActivitiesOpenLevel", "ActivitiesOpenLevel", 0, nullptr, openActivityHall, activityClick},
        {"tavern_btn", nullptr, "GetGodRoleOpenLevel", 0, nullptr, openTavern, tavernClick},
        {"farm_btn", nullptr, nullptr, 0, nullptr, FarmPanel::open, farmClick},
        {"tower_btn", nullptr, "TowerOpenLevel", 0, nullptr, openTower, towerClick},
        {"train_btn", "TrainingOpenLevel", "TrainingOpenLevel", 0, "train", TrainingSeatsScreen::open, trainClick},
        {"legion_btn", "LegionOpenLevel", "LegionOpenLevel", static_cast<int>(NAME_ENTRY_TYPE::LEGION), nullptr,
         enterGuild, legionClick},
    };
    return kBuildings;
}

// These handlers take no arguments, so one address serves both the table's tap column and the host
// entries. Each name must match a row of the table, or building() throws on the tap.
void shopClick() { tapBuilding(building("shop_btn")); }
void smeltClick() { tapBuilding(building("smelt_btn")); }
void mineClick() { tapBuilding(building("mine_btn")); }
void rankClick() { tapBuilding(building("rank_btn")); }
void activityClick() { tapBuilding(building("activity_btn")); }
void tavernClick() { tapBuilding(building("tavern_btn")); }
void farmClick() { tapBuilding(building("farm_btn")); }
void towerClick() { tapBuilding(building("tower_btn")); }
void trainClick() { tapBuilding(building("train_btn")); }
void legionClick() { tapBuilding(building("legion_btn")); }

void onClickDuplicate() {
    PlayerGuideData::mainsceneOnClickAPI("duplicate");
    requireModule(DuplicateScene::kModulePath);
    DuplicateScene::showDuplicateScene();
}

// Sets the grey both ways, so a call after a level-up also clears it: with a title level of 20 the
// title is grey at 19 and normal at 20. Buttons missing from the map and titles that are not alive
// are skipped.
void updateBuildsOpenStatus(const CityButtons& builds) {
    const auto level = static_cast<double>(PlayerCoreData::getPlayerLevel());
    for (const CityBuilding& b : cityBuildings()) {
        // Only the farm has no title level, so its title is never touched here.
        if (b.titleLevelKey == nullptr) continue;
        auto it = builds.find(b.widget);
        if (it == builds.end()) continue;
        host::ui::ImageView title = it->second.title;
        if (title.alive()) title.setGrey(level < getGlobalIntegerValue(b.titleLevelKey, 0));
    }
}

void showLightEffect(const CityButton& button) {
    plugin::showLight(button.light.widget(), button.badge.widget(), false);
}

void hideLightEffect(const CityButton& button) { plugin::hideLight(button.light.widget(), button.badge.widget()); }

// Must agree with the routes in routeMarkerMessage: a message missing here is not subscribed to by
// the scene, and one missing there has no effect.
const std::vector<UiMan::Msg>& cityMarkerMessages() {
    static const std::vector<UiMan::Msg> kMessages = {
        MSG::CITY_FOOD_SHOW_FULL, MSG::CITY_FOOD_SHOW_NEW,  MSG::CITY_FOOD_HIDE_NEW,   MSG::CITY_RANK_SHOW_NEW,   MSG::CITY_RANK_HIDE_NEW,
        MSG::CITY_SMELT_SHOW_NEW, MSG::CITY_SMELT_HIDE_NEW, MSG::CITY_TAVERN_SHOW_NEW, MSG::CITY_TAVERN_HIDE_NEW, MSG::CITY_TRAIN_SHOW_NEW,
        MSG::CITY_TRAIN_HIDE_NEW, MSG::CITY_TOWER_SHOW_NEW, MSG::CITY_TOWER_HIDE_NEW,
    };
    return kMessages;
}

// The gold mine and the tower have no pointer message, so the list holds eight of the ten
// buildings.
const std::vector<std::pair<UiMan::Msg, const char*>>& cityPointerMessages() {
    static const std::vector<std::pair<UiMan::Msg, const char*>> kMessages = {
        {MSG::PLAYERGUIDE_CITY_SHOPBTN, "shop_btn"},         {MSG::PLAYERGUIDE_CITY_SMELTBTN, "smelt_btn"},
        {MSG::PLAYERGUIDE_CITY_TAVERNBTN, "tavern_btn"},     {MSG::PLAYERGUIDE_CITY_TRAINBTN, "train_btn"},
        {MSG::PLAYERGUIDE_CITY_RANKBTN, "rank_btn"},         {MSG::PLAYERGUIDE_CITY_FARMBTN, "farm_btn"},
        {MSG::PLAYERGUIDE_CITY_ACTIVITYBTN, "activity_btn"}, {MSG::PLAYERGUIDE_CITY_LEGIONBTN, "legion_btn"},
    };
    return kMessages;
}

// The result says whether the message was recognised, not whether a marker changed: a known
// message for a button that is not in the map still gives true.
bool routeMarkerMessage(const std::string& msg, const CityButtons& builds) {
    struct Route {
        UiMan::Msg msg;
        const char* button;
        bool show;
        const char* badge;  // the farm's badge image set first; null: left as it is
    };
    // Each message has one row, and the search stops at the first match.
    static const Route kRoutes[] = {
        {MSG::CITY_FOOD_SHOW_FULL, "farm_btn", true, kFullBadge},  {MSG::CITY_FOOD_SHOW_NEW, "farm_btn", true, kNewBadge},
        {MSG::CITY_FOOD_HIDE_NEW, "farm_btn", false, nullptr},     {MSG::CITY_RANK_SHOW_NEW, "rank_btn", true, nullptr},
        {MSG::CITY_RANK_HIDE_NEW, "rank_btn", false, nullptr},     {MSG::CITY_SMELT_SHOW_NEW, "smelt_btn", true, nullptr},
        {MSG::CITY_SMELT_HIDE_NEW, "smelt_btn", false, nullptr},   {MSG::CITY_TAVERN_SHOW_NEW, "tavern_btn", true, nullptr},
        {MSG::CITY_TAVERN_HIDE_NEW, "tavern_btn", false, nullptr}, {MSG::CITY_TRAIN_SHOW_NEW, "train_btn", true, nullptr},
        {MSG::CITY_TRAIN_HIDE_NEW, "train_btn", false, nullptr},   {MSG::CITY_TOWER_SHOW_NEW, "tower_btn", true, nullptr},
        {MSG::CITY_TOWER_HIDE_NEW, "tower_btn", false, nullptr},
    };
    for (const Route& r : kRoutes) {
        if (msg != r.msg.text()) continue;
        auto it = builds.find(r.button);
        if (it == builds.end()) return true;
        const CityButton& button = it->second;
        if (r.badge != nullptr) {
            // Only on a button that has both marker images, so a half marker stays untouched.
            host::ui::ImageView badge = button.badge;
            // Tested before the texture is loaded, since a later return would leave a changed
            // badge without its light.
            if (!badge.alive() || !button.light.alive()) return true;
            // The image changes even while the marker is showing, so a farm going from new to full
            // swaps its badge although the running light is left alone.
            badge.loadTexture(r.badge);
        }
        if (r.show) showLightEffect(button);
        else hideLightEffect(button);
        return true;
    }
    return false;
}

void cityCheckStatus(const std::string& name) {
    using Check = void (*)();
    // The keys are the checks' own names, not widget names: "smelt" here, "smelt_btn" in the
    // buildings table.
    static const std::pair<const char*, Check> kChecks[] = {
        {"rank", checkRank},   {"tower", checkTower}, {"smelt", checkRongLian},         {"tavern", checkFreeSolicit},
        {"train", checkTrain}, {"bag", checkBag},     {"dragon_ball", checkDragonBall}, {"shop_role", checkShopRole},
    };
    if (name == "hero") {
        checkHero();
        return;
    }
    for (const auto& [checkName, check] : kChecks)
        if (name == checkName) return check();
}

// Registers by name what the host may call. The clicks share the functions used for taps on the
// buttons, so both ways in obey the same level and name rules.
void City::load() {
    using Fn = void (*)();
    // The lambdas capture nothing, which lets them convert to the plain function pointers this
    // table stores.
    static const std::pair<const char*, Fn> kEntries[] = {
        {"onClickGoldMine", mineClick},
        {"onClickRank", rankClick},
        {"onClickLegion", legionClick},
        {"onClickActivity", activityClick},
        {"onClickTavern", tavernClick},
        {"onClickTower", towerClick},
        {"onClickTrain", trainClick},
        {"onClickRongLian", smeltClick},
        {"onClickShop", shopClick},
        {"onClickDuplicate", onClickDuplicate},
        // The city scene's own entries; its module loads when the host first asks for it.
        {"showCityScene", [] { cityPanel().showCityScene(); }},
        {"updateMainCity", [] { cityPanel().updateMainCity(); }},
        {"updatePlayerInfo", [] { cityPanel().updatePlayerInfo(); }},
    };
    // The init-capture copies the pointer out of the structured binding, which C++17 does not let
    // a lambda capture by its plain name.
    for (const auto& [name, fn] : kEntries)
        host::entries().add(name, [fn = fn](const Json&) {
            // The host's argument is ignored and an empty Json is the answer, as these functions
            // return nothing.
            fn();
            return Json();
        });
}

}  // namespace vestrano
