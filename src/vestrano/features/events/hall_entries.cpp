/*
 * Builds the list of activity entries for a hall board by joining the rows of the activities table
 * with the fixed `kEntries`. The table decides which keys stand on a board and in what order;
 * `kEntries` supplies the icon and the function that opens each one. `boardEntries` makes the
 * join, and `openEntries` narrows its result to the entries whose time window holds `now`.
 */
#include "vestrano/features/events/hall_entries.h"

#include <array>
#include <unordered_set>

#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/events/sign_in_screen.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/events/farm_screen.h"
#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/features/events/opening_rebate_screen.h"
#include "vestrano/features/tower/tower.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/state/activities.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano::hall {

namespace {

// The module is required before its class is used, as in the other wrappers here that call
// `requireModule`.
void enterRoleStory() {
    requireModule(RoleStoryMainPanel::kModulePath);
    RoleStoryMainPanel::enter();
}

void enterGauntlet() {
    requireModule(OneRide::kModulePath);
    OneRide::enter();
}
void enterTower() {
    requireModule(TowerBuildingMainPanel::kModulePath);
    TowerBuildingMainPanel::show();
}
void enterProtect() { ProtectPrincePanel::enter(); }
void stayTuned() { GameController::showPrompts(getLocalString("E_STR_STAY_TUNED"), COLOR_TYPE::GREEN); }
void cashRedBag() { ShowRedBagPanel(RED_BAG_ENTER_TYPE::CASH); }
void enterSignInFromHall() {
    requireModule(New_SignIn::kModulePath);
    New_SignIn::enter();
}
void openFarm() { FarmPanel::open(); }
void openFortuneGod() {
    requireModule(GetGoldPanel::kModulePath);
    GetGoldPanel::open();
}
void openRebate() {
    requireModule(OpenPayPanel::kModulePath);
    OpenPayPanel::open();
}

// `key` must equal the table's `Key` text exactly, or the row is left out. The size is written by
// hand: a longer list does not compile, and a shorter one leaves default entries at the end.
constexpr std::array<Entry, 12> kEntries{{
    {"oneride", "oneride.png", enterGauntlet},
    {"signin", "sign.png", enterSignInFromHall},
    {"protect", "protect.png", enterProtect},
    {"secret_room", "secret_room.png", SecretRoomMgr::enter},
    {"harvestgrain", "get_food.png", openFarm},
    {"fortunegod", "get_gold.png", openFortuneGod},
    {"role_story", "role_story.png", enterRoleStory},
    {"boss_aggression", "boss_aggression.png", stayTuned},
    {"tower", "tower.png", enterTower},
    {"patrol", "patrol.png", ShowPatrolMainPanel},
    {"red_bag", "red_bag.png", cashRedBag},
    {"open_pay", "charge_money.png", openRebate},
}};

}  // namespace

std::string Entry::iconPath() const { return std::string("uires/ui_3rd/common/function/activity/") + icon; }

// The pointer leads into the constant `kEntries`, so it stays valid for the whole run and callers
// may keep it.
const Entry* entryOf(std::string_view key) {
    for (const Entry& e : kEntries)
        if (e.key == key) return &e;
    return nullptr;
}

std::vector<Listed> boardEntries(int board) {
    GameData& data = GameData::instance();
    const TableMap byKey = data.getMapData(activities::kTable);
    std::vector<Listed> out;
    // Rows keep the table's order, not that of `kEntries`. A row whose board reads as none is
    // skipped for every board, since an empty optional never equals one that holds a number.
    for (const RowPtr& row : data.getArrayData(activities::kTable)) {
        std::string key = row->get("Key");
        const Entry* entry = entryOf(key);
        // A key written twice stands once, as the keyed read has it.
        if (entry == nullptr || byKey.find(key) != row || activities::board(*row) != std::optional<double>(board)) continue;
        // `key` is moved only here, after both lookups have used it; `entry` does not depend on
        // it.
        out.push_back({row, entry, std::move(key), activities::openLevel(*row)});
    }
    return out;
}

std::vector<Listed> openEntries(int board, std::int64_t now) {
    // Read once, so all windows are judged against the same opening value and the same `now`. The
    // erase keeps the order of the entries that remain.
    const std::optional<std::int64_t> opened = UserData::getOpenServerDays();
    std::vector<Listed> out = boardEntries(board);
    std::erase_if(out, [&](const Listed& l) { return !activities::window(*l.row, opened).holds(now); });
    return out;
}

}  // namespace vestrano::hall
