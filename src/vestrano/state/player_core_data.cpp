/*
 * Gives the rest of the game one static face over the player's values: many calls go straight to
 * the host's player object, while values the host does not hold live in PlayerCoreState, made by
 * load and dropped by destroy. Host JSON is decoded on the way out, into formations, training
 * seats or id lists, and teams are encoded on the way back. A level rise flows from setPlayerLevel
 * to the levelRaised hook and, when a set bonus opens, into updatePlayerFightForce, whose cached
 * total getPlayerFightForce returns. The price, hero and login-day rules towards the end combine
 * game tables, owned objects and server time.
 */
#include "vestrano/state/player_core_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "host/entries.h"
#include "host/files.h"
#include "host/global_data.h"
#include "host/host.h"
#include "host/kv_store.h"
#include "host/player.h"
#include "host/user_data.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/bag_reading.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {

namespace {

// The values the host never sees.
struct PlayerCoreState {
    static constexpr const char* kModulePath = PlayerCoreData::kModulePath;
    std::int64_t strongDanCount = 0;
    // None until a first set or add, so callers can tell an unknown score from a score of 0; heart
    // works the same way.
    std::optional<std::int64_t> legionDuplicateScore;
    std::optional<std::int64_t> heart;
    std::optional<std::string> head, roundHead;
    // None means not chosen yet: getShiLianTeamData then copies the main team.
    std::optional<Formation> shiLianTeam;
    std::int64_t totalFightForce = 0;
    // What the total was summed over: the host's hero id list, and Role::fightForceEdits once the
    // sum was taken (none while some hero's figure was not above 0, which every read computes
    // again). While both still hold, one hero's change moves the total by its difference alone.
    std::string totalOverIds;
    std::optional<std::uint64_t> totalAtEdits;
    bool showLvUp = false;
    // The host's last id list text of each object type and its decoding: every check of the
    // city's show lists the bag, whose text changes only when pieces come or go.
    struct IdList {
        std::string text;
        std::vector<std::int64_t> ids;
    };
    // Keyed by host::ObjectType as an int; a changed text replaces its entry, so there is at most
    // one list per type.
    std::map<int, IdList> idLists;
};

PlayerCoreState& state() { return ModuleState<PlayerCoreState>::instance(); }
host::PlayerCore& player() { return host::player(); }

// The lead hero's pictures stand in for the head icons until the player picks a hero.
constexpr const char* kHeroIconDir = "uires/ui_3rd/icon/hero/";
constexpr const char* kLeadHeroIcon = "uires/ui_3rd/icon/hero/leader_icon.png";
constexpr const char* kLeadHeroRoundHead = "uires/ui_3rd/icon/hero/leader_head.png";

// Host JSON that may be empty (no such data): empty text gives `fallback`, anything else is decoded.
Json decodeOr(const std::string& text, Json fallback) {
    if (text.empty()) return fallback;
    return json::decode(text);
}

// A whole number as wholeNumber reads it; anything else is 0.
std::int64_t wholeOf(const Json& v) { return wholeNumber(v).value_or(0); }

std::int64_t idOf(const Json& rid) { return wholeOf(rid); }
std::int64_t countOf(const Json& v) { return wholeOf(v); }

// "hero/<name>_big.png" -> "<dir><name>_head.png".
std::string roundHeadFromUrl(std::string url) {
    if (auto at = url.find("hero/"); at != std::string::npos) url.erase(at, 5);
    const std::string big = "_big.png";
    // The size test guards the subtraction: for a url shorter than the eight characters of
    // "_big.png" the unsigned position would wrap. Only an ending is cut; the same text elsewhere
    // stays.
    if (url.size() >= big.size() && url.compare(url.size() - big.size(), big.size(), big) == 0)
        url.erase(url.size() - big.size());
    std::string path(kHeroIconDir);
    path.append(url).append("_head.png");
    return path;
}

}  // namespace

void PlayerCoreData::load() {
    ModuleState<PlayerCoreState>::create();
    host::entries().add("PlayerCoreData_isLoginOutOfDate",
                        [](const Json&) { return Json(PlayerCoreData_isLoginOutOfDate()); });
    // The host marks the day again once the server clock is known (the start-up mark is taken
    // before any server time).
    host::entries().add("PlayerCoreData_markLoginDateDigital", [](const Json&) {
        PlayerCoreData_markLoginDateDigital();
        return Json();
    });
}
void PlayerCoreData::destroy() { ModuleState<PlayerCoreState>::destroy(); }

// The hook is a function-local static, built on first use and outside PlayerCoreState, so destroy
// and a new load leave what is attached to it in place.
Hook<void(bool)>& PlayerCoreData::levelRaised() {
    static Hook<void(bool)> hook;
    return hook;
}

// ---- identity ----
std::int64_t PlayerCoreData::getUID() { return player().getPlayerUID(); }
std::string PlayerCoreData::getAuthKey() { return player().getAuthKey(); }
std::string PlayerCoreData::getPlayerName() { return player().getPlayerName(); }
void PlayerCoreData::setPlayerName(const std::string& name) { player().setPlayerName(name); }
std::string PlayerCoreData::getOpenID() { return host::globalData().getOpenID(); }
std::string PlayerCoreData::getOpenKey() { return host::globalData().getOpenKey(); }
std::string PlayerCoreData::getServerName() { return player().getServerName(); }
std::int64_t PlayerCoreData::getServerStatus() { return player().getServerStatus(); }

// ---- level ----
std::int64_t PlayerCoreData::getPlayerLevel() { return player().getPlayerLevel(); }

void PlayerCoreData::setPlayerLevel(std::int64_t level, bool delayShow) {
    // Read before the host's level is overwritten, since the suit check below needs the level the
    // player came from.
    const std::int64_t oldLevel = player().getPlayerLevel();
    host::SelfObject* self = player().getSelfObject();
    const bool atMax = self != nullptr && self->IsReachMaxLevelAndFullExp();
    // At the maximum the caller passes the host's maximum level, which is not higher.
    if (level <= oldLevel && !atMax) return;
    player().setPlayerLevel(level);
    // Set before the hook runs, so that a handler reading getShowLvUp already sees it.
    if (delayShow) state().showLvUp = true;
    levelRaised()(delayShow);

    // Set bonuses that open at the new level enter every hero's attributes.
    std::vector<std::string> layers;
    const std::pair<const char*, const char*> suits[] = {
        {"SuitLevel", "base_equipsuit"}, {"GemSuitLevel", "base_gemsuit"}, {"EquipLevelSuitLevel", "base_levelsuit"}};
    for (const auto& [key, layer] : suits) {
        const double openLevel = getGlobalIntegerValue(key, 0);
        // Only a crossing counts: from 9 to 12 with an opening level of 10, 9 < 10 and 12 >= 10
        // add the layer, while from 10 to 11 nothing is added again. A call at the maximum that
        // does not raise the level therefore adds no layer, though the hook has run.
        if (static_cast<double>(oldLevel) < openLevel && static_cast<double>(level) >= openLevel) layers.push_back(layer);
    }
    if (layers.empty()) return;
    layers.push_back("base_origin");
    updatePlayerFightForce(layers);
}

void PlayerCoreData::setShowLvUp(bool flag) { state().showLvUp = flag; }
bool PlayerCoreData::getShowLvUp() { return state().showLvUp; }
std::int64_t PlayerCoreData::getPlayerExp() { return player().getPlayerExp(); }
void PlayerCoreData::setPlayerExp(std::int64_t v) { player().setPlayerExp(v); }
void PlayerCoreData::addPlayerExp(std::int64_t v) { player().addPlayerExp(v); }
std::int64_t PlayerCoreData::getPlayerVIP() { return player().getPlayerVIP(); }
void PlayerCoreData::setPlayerVIP(std::int64_t v) { player().setPlayerVIP(v); }

// ---- currencies ----
namespace {
// A cost a reply or a table gives never takes a currency below 0: it stops there, with one log
// line. (A figure already below 0 is not taken lower.)
std::int64_t flooredDelta(const char* currency, std::int64_t held, std::int64_t v) {
    // Gains pass untouched. The sum is saturated so that a huge loss cannot wrap round to a
    // positive figure and slip past the test.
    if (v >= 0 || addSaturated(held, v) >= 0) return v;
    cclog(std::string("player: ") + currency + " " + std::to_string(held) + " less " + std::to_string(negSaturated(v)) +
          " would fall below 0; it stops at 0");
    // Held 30 with a change of -50 gives -30, which lands on 0; held -5 with -10 gives 0, so the
    // figure stays at -5.
    return held > 0 ? -held : 0;
}
}  // namespace

std::int64_t PlayerCoreData::getCashValue() { return player().getCashValue(); }
// The held figure is read at the moment of the change, so the floor is judged against what the
// host holds now. The other floored adds work alike.
void PlayerCoreData::addCashDelta(std::int64_t v) { player().addCashDelta(flooredDelta("cash", getCashValue(), v)); }
std::int64_t PlayerCoreData::getGoldValue() { return player().getGoldValue(); }
void PlayerCoreData::addGoldDelta(std::int64_t v) { player().addGoldDelta(flooredDelta("gold", getGoldValue(), v)); }
std::int64_t PlayerCoreData::getFoodValue() { return player().getFoodValue(); }
void PlayerCoreData::addFoodDelta(std::int64_t v) { player().addFoodDelta(flooredDelta("food", getFoodValue(), v)); }
std::int64_t PlayerCoreData::getHonorValue() { return player().getHonorValue(); }
void PlayerCoreData::addHonorDelta(std::int64_t v) { player().addHonorDelta(flooredDelta("honor", getHonorValue(), v)); }
std::int64_t PlayerCoreData::getSoulValue() { return player().getSoulValue(); }
// Takes a change, not a new total, despite its name; addCoinValue below does too.
void PlayerCoreData::addSoulValue(std::int64_t v) { player().addSoulDelta(flooredDelta("soul", getSoulValue(), v)); }
std::int64_t PlayerCoreData::getScoreValue() { return player().getScoreValue(); }
void PlayerCoreData::setScoreValue(std::int64_t v) { player().setScoreValue(v); }
void PlayerCoreData::addScoreDelta(std::int64_t v) { player().addScoreDelta(flooredDelta("score", getScoreValue(), v)); }
void PlayerCoreData::addJadeDelta(std::int64_t v) { player().addJadeDelta(v); }
std::int64_t PlayerCoreData::getCoinValue() { return player().getCoinValue(); }
void PlayerCoreData::addCoinValue(std::int64_t v) { player().addCoinValue(flooredDelta("coin", getCoinValue(), v)); }
std::int64_t PlayerCoreData::getRongLianValue() { return player().getRongLianValue(); }
void PlayerCoreData::setRongLianValue(std::int64_t v) { player().setRongLianValue(v); }
void PlayerCoreData::addMaterialDelta(std::int64_t id, std::int64_t v) { player().addMaterialDelta(id, v); }

// ---- purchases ----
std::int64_t PlayerCoreData::getCashAccumulated() { return player().getCashAccumulated(); }
std::int64_t PlayerCoreData::getPayTimesForID(std::int64_t id) { return player().getPayTimesForID(id); }
bool PlayerCoreData::getVipBoughtForLevel(std::int64_t level) { return player().getVipBoughtForLevel(level); }
void PlayerCoreData::markVipBoughtForLevel(std::int64_t level) { player().markVipBoughtForLevel(level); }
std::int64_t PlayerCoreData::getVipBuyTimes(std::int64_t level) { return player().getVipBuyTimes(level); }
std::int64_t PlayerCoreData::getActiveMonthPlayerLeftDays() { return player().getActiveMonthPlayerLeftDays(); }
bool PlayerCoreData::isActiveMonthPlayerDayAwardClaimed() { return player().isActiveMonthPlayerDayAwardClaimed(); }
bool PlayerCoreData::IsSignInOKToday() { return player().IsSignInOKToday(); }

// ---- owned objects ----
std::shared_ptr<host::RoleObject> PlayerCoreData::getRoleById(std::int64_t id) { return player().getRoleObjectByID(id); }
std::shared_ptr<host::RoleCardObject> PlayerCoreData::getRoleCardById(std::int64_t id) {
    return player().getRoleCardObjectByID(id);
}
std::shared_ptr<host::EquipObject> PlayerCoreData::getEquipById(std::int64_t id) { return player().getEquipObjectByID(id); }
std::shared_ptr<host::GemObject> PlayerCoreData::getGemById(std::int64_t id) { return player().getGemObjectByID(id); }
std::shared_ptr<host::MaterialObject> PlayerCoreData::getMaterialById(std::int64_t id) {
    return player().getMaterialObjectByID(id);
}
std::shared_ptr<host::GoodsObject> PlayerCoreData::getPawnById(std::int64_t id) { return player().getPawnObjectByID(id); }
std::shared_ptr<host::EquipObject> PlayerCoreData::getVirtualEquipByTypeAndForgeLv(const std::string& slot,
                                                                                  std::int64_t forgeLevel) {
    return player().getEquipObjectByTypeAndForgeLv(slot, forgeLevel);
}
std::string PlayerCoreData::getAllRolesId() { return player().getAllRolesId(); }
std::string PlayerCoreData::getAllAssignedRolesId() { return player().getAllAssignedRolesId(); }
std::string PlayerCoreData::getAllCanHelpRolesId() { return player().getAllCanHelpRolesId(); }
std::int64_t PlayerCoreData::getRoleCardCount() { return player().getRoleCardCount(); }
std::int64_t PlayerCoreData::getRoleCardCountById(std::int64_t id) { return player().getRoleCardCountById(id); }
std::int64_t PlayerCoreData::getPawnCountById(std::int64_t id) { return player().getPawnCountByID(id); }
std::string PlayerCoreData::getMaterialName(std::int64_t id) { return player().getMaterialNameByID(id); }
std::string PlayerCoreData::getMaterialIco(std::int64_t id) { return player().getMaterialIcoByID(id); }
std::int64_t PlayerCoreData::getMaterialCount(std::int64_t id) { return player().getMaterialCount(id); }
std::string PlayerCoreData::getMaterialDesc(std::int64_t id) { return player().getMaterialDesc(id); }
namespace {
// The whole numbers of an id list text, in order.
std::vector<std::int64_t> idList(const std::string& text) {
    // Texts that plainIdList can read skip the JSON decoder. For the rest, entries that are not
    // whole numbers are dropped and the others keep their order: [3, null, 7] gives 3 and 7. A
    // text that is not an array gives an empty list.
    if (std::optional<std::vector<std::int64_t>> plain = plainIdList(text)) return std::move(*plain);
    std::vector<std::int64_t> out;
    const Json list = decodeOr(text, Json::array());
    if (list.is_array())
        for (const Json& id : list)
            if (auto n = wholeNumber(id)) out.push_back(*n);
    return out;
}
}  // namespace

std::vector<std::int64_t> PlayerCoreData::getAllRoleIdList() { return idList(getAllRolesId()); }

std::vector<std::int64_t> PlayerCoreData::getVXObjectsID(host::ObjectType type) {
    // The host's own list wins when it offers one; the text and its cache serve only when it gives
    // none.
    if (std::optional<std::vector<std::int64_t>> ids = host::objects().GetVXObjectsIDs(type)) return std::move(*ids);
    std::string text = host::objects().GetVXObjectsIDJson(type);
    auto& lists = state().idLists;
    auto known = lists.find(int(type));
    // Equal texts mean equal ids, so a comparison replaces the decoding. Nothing has to clear the
    // cache on a change: the differing text itself makes the entry stale.
    if (known != lists.end() && known->second.text == text) return known->second.ids;
    // Decoded before the next line moves text away; ids is copied into the cache because it is
    // also the return value.
    std::vector<std::int64_t> ids = idList(text);
    lists.insert_or_assign(int(type), PlayerCoreState::IdList{std::move(text), ids});
    return ids;
}
std::vector<std::int64_t> PlayerCoreData::getEquipVXObjIDBySlot(const std::string& slot) {
    return idList(host::objects().GetEquipVXObjectsIDJsonBySlot(slot));
}

// ---- equipment bag ----
std::int64_t PlayerCoreData::getEquipMaxSize() { return player().getEquipMaxSize(); }
void PlayerCoreData::setEquipMaxSize(std::int64_t n) { player().setEquipMaxSize(n); }
std::int64_t PlayerCoreData::getEquipExpand() { return player().getEquipExpand(); }
void PlayerCoreData::setEquipExpand(std::int64_t n) { player().setEquipExpand(n); }

// ---- formations ----
std::optional<Formation> Formation::read(const Json& record) {
    // None, unlike a team with empty slots, tells callers there was no record: getTeamData turns
    // it into a default Formation, getHelperTeamData passes it on.
    if (!record.is_object() && !record.is_array()) return std::nullopt;
    Formation f;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // An array starts at slot 1, so slot 0 stays empty: [12, 34] puts 12 in slot 1 and 34 in
        // slot 2. The bounds test keeps record[slot - 1] valid for short arrays, whose missing
        // slots become 0. An object is read by slot text, from "0" onwards.
        const Json& id = record.is_array() ? (slot >= 1 && slot <= record.size() ? record[slot - 1] : Json())
                                           : field(record, std::to_string(slot));
        f.heroes[slot] = wholeNumber(id).value_or(0);
    }
    return f;
}

Json Formation::record() const {
    Json out = Json::object();
    // Writes every slot, empty ones as 0, under the keys that read looks up, so a saved team reads
    // back the same even when it first came from an array.
    for (std::size_t slot = 0; slot < kSlots; ++slot) out[std::to_string(slot)] = heroes[slot];
    return out;
}

std::int64_t Formation::ownHeroes() const {
    // Ids 1 to 999 count; 0 is an empty slot and larger ids are left out, so 0, 12, 1005 and 340
    // count as 2.
    return std::count_if(heroes.begin(), heroes.end(), [](std::int64_t id) { return id >= 1 && id <= 999; });
}

Formation PlayerCoreData::getTeamData() {
    return Formation::read(decodeOr(player().getPlayerTeamJson(), Json())).value_or(Formation{});
}
void PlayerCoreData::saveTeamData(const Formation& team) {
    player().setPlayerTeamByJsonStr(json::encode(team.record()));
}
std::optional<Formation> PlayerCoreData::getHelperTeamData() {
    return Formation::read(decodeOr(player().getHelperTeamJson(), Json()));
}
void PlayerCoreData::saveHelperTeamData(const Formation& team) {
    player().setHelperTeamByJsonStr(json::encode(team.record()));
}
bool PlayerCoreData::isAssignRole(const Json& rid) { return player().isAssignRole(idOf(rid)); }
bool PlayerCoreData::isRoleHelper(const Json& rid) { return player().isRoleHelper(idOf(rid)); }
std::int64_t PlayerCoreData::getCurFightersCount() { return player().getFightersCount(); }

std::int64_t PlayerCoreData::getAssignRoleNum() { return getTeamData().ownHeroes(); }

Formation PlayerCoreData::getShiLianTeamData() {
    PlayerCoreState& s = state();
    // The main team is copied once, and later changes to it do not follow. Saving none through
    // saveShiLianTeamData clears the copy, and the next read takes the main team afresh.
    if (!s.shiLianTeam) s.shiLianTeam = getTeamData();
    return *s.shiLianTeam;
}

void PlayerCoreData::saveShiLianTeamData(const std::optional<Formation>& team) { state().shiLianTeam = team; }

// ---- self object ----
std::int64_t PlayerCoreData::getCreatePlayerTime() {
    // The self object can be null; the readers in this section then give 0, none or an empty list
    // and the setters do nothing, whereas getGoldSolicitCost throws.
    host::SelfObject* self = player().getSelfObject();
    return self ? self->GetPlayCreateTime() : 0;
}
std::int64_t PlayerCoreData::getGuideStepID() {
    host::SelfObject* self = player().getSelfObject();
    return self ? self->GetGuideStepID() : 0;
}
void PlayerCoreData::setGuideStepID(std::int64_t step) {
    if (host::SelfObject* self = player().getSelfObject()) self->SetGuideStepID(step);
}
// The host's own figure; getPlayerFightForce returns the total kept in PlayerCoreState instead.
std::int64_t PlayerCoreData::getFightForce() {
    host::SelfObject* self = player().getSelfObject();
    return self ? self->GetFightForce() : 0;
}
std::vector<TrainingSeat> PlayerCoreData::getTrainingData() {
    std::vector<TrainingSeat> out;
    host::SelfObject* self = player().getSelfObject();
    if (self == nullptr) return out;
    const Json seats = decodeOr(self->getRoleTrainJson(), Json::array());
    // Either shape is walked by its elements, so an object's seat keys are lost here;
    // getTrainingSeat finds a seat by its key. A missing level becomes -1 and a missing time stays
    // none.
    if (!seats.is_array() && !seats.is_object()) return out;
    for (const Json& seat : seats)
        out.push_back({wholeNumber(field(seat, "level")).value_or(-1), wholeNumber(field(seat, "time"))});
    return out;
}
std::optional<TrainingSeat> PlayerCoreData::getTrainingSeat(int seat) {
    host::SelfObject* self = player().getSelfObject();
    if (self == nullptr) return std::nullopt;
    const Json seats = decodeOr(self->getRoleTrainJson(), Json::object());
    // Seat 2 is the record under the key "2"; anything but an object there means there is no such
    // seat.
    const Json& record = field(seats, std::to_string(seat));
    if (!record.is_object()) return std::nullopt;
    return TrainingSeat{wholeNumber(field(record, "level")).value_or(-1), wholeNumber(field(record, "time"))};
}
void PlayerCoreData::setTrainingData(int seat, const std::string& key, const Json& value) {
    if (host::SelfObject* self = player().getSelfObject()) self->setRoleTrainData(seat, key, textOf(value));
}

// ---- fight force ----
namespace {
// The total over every owned hero, whichever were recomputed (a hero never computed is computed
// by its read), and what it was summed over.
void sumFightForce(const std::vector<Role>& heroes, std::string ids) {
    PlayerCoreState& s = state();
    s.totalFightForce = 0;
    bool allAbove0 = true;
    for (const Role& hero : heroes) {
        // Reading a figure may compute it, which is why the edit counter is taken only after the
        // loop: read earlier, it could miss edits made by the sum itself.
        const std::int64_t force = hero.getFightForce();
        allAbove0 = allAbove0 && force > 0;
        s.totalFightForce = addSaturated(s.totalFightForce, force);
    }
    s.totalOverIds = std::move(ids);
    // One figure at or below 0 leaves the mark empty, so the next single-hero change takes the
    // full sum.
    s.totalAtEdits = allAbove0 ? std::optional(Role::fightForceEdits()) : std::nullopt;
}

// The heroes and every figure the total was summed from are as they were then.
bool totalStillHolds(const std::string& ids) {
    const PlayerCoreState& s = state();
    // A total at INT64_MAX may have been cut off by saturation, so the true sum is lost and a
    // difference cannot be applied to it.
    return s.totalAtEdits && *s.totalAtEdits == Role::fightForceEdits() && s.totalFightForce != INT64_MAX &&
           s.totalOverIds == ids;
}
}  // namespace

// Recomputes the given layers for one hero when heroId is above 0, otherwise for all, then brings
// the total up to date. The short path needs an unchanged hero list and unchanged figures; when
// that fails, or the hero's new figure is not above 0, the whole list is summed again.
void PlayerCoreData::updatePlayerFightForce(const std::vector<std::string>& layers, std::int64_t heroId) {
    // One pass: the bond layers read the heroes' origins once, not once per hero.
    Role::UpdatePass pass;
    std::string ids = getAllRolesId();
    if (heroId > 0 && totalStillHolds(ids)) {
        // Only this hero's figure moves: the total moves by its difference, and the heroes are
        // neither listed nor ordered.
        const std::optional<Role> hero = Role::findById(heroId);
        if (!hero) return;
        // Read before the update, or the hero's old share of the total would be lost. With a total
        // of 1000, a figure going from 200 to 260 gives 1000 - 200 + 260 = 1060.
        const std::int64_t before = hero->getFightForce();
        hero->updateAttrByType(layers);
        Role::heroesChanged();
        if (const std::int64_t after = hero->getFightForce(); after > 0) {
            PlayerCoreState& s = state();
            s.totalFightForce = addSaturated(s.totalFightForce - before, after);
            // Marks the counter after this hero's own update, so that the next single-hero change
            // can take the short path again.
            s.totalAtEdits = Role::fightForceEdits();
            return;
        }
        // A figure not above 0 is no base for later differences, so sumFightForce decides afresh
        // whether the total can be marked.
        sumFightForce(Role::getRolesWithSort(), std::move(ids));
        return;
    }
    const std::vector<Role> heroes = Role::getRolesWithSort();
    if (heroId > 0) {
        // An id the player does not own changes no attributes here, yet the total is still summed.
        if (auto hero = Role::findById(heroId)) hero->updateAttrByType(layers);
    } else {
        for (const Role& hero : heroes) hero.updateAttrByType(layers);
    }
    // Recomputed attributes can move heroes in the ordered list.
    Role::heroesChanged();
    sumFightForce(heroes, std::move(ids));
}

std::int64_t PlayerCoreData::getPlayerFightForce() {
    // 0 doubles as not summed yet. With no heroes, or figures that add up to 0, the total stays 0
    // and each read sums again.
    if (state().totalFightForce == 0) updatePlayerFightForce();
    return state().totalFightForce;
}

// ---- values the facade holds ----
void PlayerCoreData::addStrongDanDelta(const Json& v) {
    // Adds to the count as the getter gives it, floored at 0: with 3 held, adding -5 stores -2,
    // the next read resets it to 0, and adding 4 then gives 4, not 2.
    state().strongDanCount = addSaturated(getStrongDanCount(), countOf(v));
}

void PlayerCoreData::setStrongDanCount(const Json& v) {
    const std::int64_t n = countOf(v);
    state().strongDanCount = n < 0 ? 0 : n;
}

std::int64_t PlayerCoreData::getStrongDanCount() {
    PlayerCoreState& s = state();
    if (s.strongDanCount <= 0) s.strongDanCount = 0;
    return s.strongDanCount;
}

double PlayerCoreData::getGemLuckyValue() {
    return jsonNumber(field(UserData::getVstMarkData(), "lucky_value")).value_or(0);
}

void PlayerCoreData::setGemLuckyValue(double v) {
    Json& mark = UserData::getVstMarkData();
    // Keys can only be set on an object, so a mark of another shape is replaced whole. The
    // reference makes the write land in UserData's own record.
    if (!mark.is_object()) mark = Json::object();
    mark["lucky_value"] = v;
}

std::optional<std::int64_t> PlayerCoreData::getLegionDuplicateScore() { return state().legionDuplicateScore; }
void PlayerCoreData::addLegionDuplicateScore(std::int64_t v) {
    auto& score = state().legionDuplicateScore;
    score = score.value_or(0) + v;
}
void PlayerCoreData::setLegionDuplicateScore(std::int64_t v) { state().legionDuplicateScore = v; }

std::optional<std::int64_t> PlayerCoreData::getHeart() { return state().heart; }
void PlayerCoreData::addHeart(std::int64_t v) {
    auto& heart = state().heart;
    heart = heart.value_or(0) + v;
}
void PlayerCoreData::setHeart(std::int64_t v) { state().heart = v; }

std::optional<std::string> PlayerCoreData::getPlayerHead() { return state().head; }
std::optional<std::string> PlayerCoreData::getPlayerRoundHead() { return state().roundHead; }

void PlayerCoreData::setPlayerHead(std::int64_t heroId) {
    PlayerCoreState& s = state();
    // The lead pictures go in before the lookup, so a first call with an unknown hero still leaves
    // a pair set; on later calls an unknown hero keeps the pair already chosen.
    if (!s.head) {
        s.head = kLeadHeroIcon;
        s.roundHead = kLeadHeroRoundHead;
    }
    auto card = RoleCard::findById(heroId);
    if (!card) return;
    RowPtr row = card->getData();
    s.head = card->getResource(RESOURCE_TYPE::ICON);
    s.roundHead = roundHeadFromUrl(row ? row->get("Url") : std::string());
}

// ---- rules over the tables, the owned objects and the clock ----

namespace {

constexpr const char* kLoginDayKey = "UniqueLoginDateDigitals";

// The row of a hero (role.dat) or of a monster (monsters.dat, ids above 1000) by the id's
// decimal text; none for a missing id or row.
RowPtr soldierRowOf(const Json& id) {
    const std::optional<double> n = jsonNumber(id);
    if (!n) return nullptr;
    // 45 is looked up as "45" in role.dat and 1203 as "1203" in monsters.dat; 1000 itself still
    // goes to role.dat.
    return GameData::instance().getMapData(*n > 1000 ? "monsters.dat" : "role.dat").find(numberText(*n));
}

double soldierNumber(const Json& id, const char* column, double fallback) {
    // A missing row gives the fallback quietly; a row whose cell is not a number gives it with a
    // log line.
    const RowPtr row = soldierRowOf(id);
    if (!row) return fallback;
    if (auto n = row->number(column)) return *n;
    cclog(std::string("PlayerCoreData: ") + column + " of " + textOf(id) + " is not a number");
    return fallback;
}

}  // namespace

std::optional<std::int64_t> PlayerCoreData::getBuyCostByKeyAndTimes(const std::string& key, std::int64_t timesBought) {
    if (timesBought < 0) return std::nullopt;
    std::vector<double> prices;
    for (const RowPtr& row : GameData::instance().getArrayData("buy.dat")) {
        // Blank and non-numeric cells are passed over, so timesBought counts priced cells, not
        // table rows.
        std::optional<std::string_view> cell = row->find(key);
        if (!cell || cell->empty()) continue;
        if (auto price = toNumber(*cell)) prices.push_back(*price);
    }
    if (prices.empty()) return std::nullopt;
    // The last price stands for every later purchase.
    const auto last = static_cast<std::int64_t>(prices.size()) - 1;
    // With prices 10, 20 and 50, timesBought 0 gives 10, 2 gives 50, and 7 is cut to index 2 and
    // gives 50 as well.
    return clampedAmount(prices[static_cast<std::size_t>(std::min(timesBought, last))]);
}

std::optional<std::int64_t> PlayerCoreData::getBuyCostByKey(const std::string& key, std::int64_t purchase) {
    // Here the purchase number is the row's id, and nothing stands in for a missing row or price:
    // past the table's end the answer is none.
    const RowPtr row = GameData::instance().findRow("buy.dat", std::to_string(purchase));
    if (!row) return std::nullopt;
    const std::optional<double> price = row->number(key);
    if (!price) return std::nullopt;
    return clampedAmount(*price);
}

std::int64_t PlayerCoreData::getGoldSolicitCost() {
    host::SelfObject* self = player().getSelfObject();
    if (self == nullptr) throw Error("selfObj must be here ");
    const double recruits = static_cast<double>(self->GetTavernGold());
    const double price = getGlobalIntegerValue("TempleBuyRolePrice", 0);
    const double percent = getGlobalIntegerValue("GetGodRolePricePercent", 0);
    // Each recruit multiplies the price: 200 at 150 percent after 2 recruits is 200 * 1.5 * 1.5 =
    // 450, and 0 recruits leave the base price. In the rounding below, 260000 becomes 300000 and
    // 140000 becomes 100000, while exactly 100000 is left alone.
    double cost = price * std::pow(percent / 100, recruits);
    // Large costs are shown in whole hundred thousands.
    if (cost > 100000) cost = std::floor(cost / 100000 + 0.5) * 100000;
    return clampedAmount(std::floor(cost));
}

std::int64_t PlayerCoreData::getFateNumOpenLv(std::int64_t n) {
    // The first row whose limit reaches n decides, so the answer is the lowest level only while
    // level.dat lists its levels in rising order. With limits 1, 1, 2 at levels 10, 11, 12, n = 2
    // gives 12.
    for (const RowPtr& row : GameData::instance().getArrayData("level.dat")) {
        std::optional<double> open = row->number("HelpPosLimit");
        if (open && *open >= static_cast<double>(n)) return clampedAmount(row->number("Level").value_or(0));
    }
    return 999;
}

double PlayerCoreData::getSoldierGodByID(const Json& id) { return soldierNumber(id, "God", 0); }
double PlayerCoreData::getSoldierTypeByID(const Json& id) { return soldierNumber(id, "Soldier", 1); }

std::string PlayerCoreData::getSoldierGodUrlByID(const Json& id) {
    const RowPtr row = soldierRowOf(id);
    return row ? row->get("GodUrl") : std::string();
}

std::string PlayerCoreData::getSoldierModelUrlByID(double soldierType, double soldierLevel) {
    // A cell that is not a number equals no value, so such a row does not match; the first
    // matching row wins.
    for (const RowPtr& row : GameData::instance().getArrayData("soldier.dat"))
        if (row->number("Soldier") == soldierType && row->number("Level") == soldierLevel) return row->get("SoldierModel");
    return {};
}

// Holding exactly the maximum is already full: 50 unworn pieces of 50 give true.
bool PlayerCoreData::isEquipFull() {
    // Every owned piece counts once; a piece a hero wears is not in the bag.
    return BagReading::current()->unworn() >= getEquipMaxSize();
}

bool PlayerCoreData::isHire(double heroId) {
    const std::vector<std::int64_t> placed = UserData::getMercenaryData();
    // Compared as doubles, so a heroId with a fraction matches no placed hero rather than being
    // cut to a whole id.
    return std::any_of(placed.begin(), placed.end(), [heroId](std::int64_t rid) { return static_cast<double>(rid) == heroId; });
}

bool PlayerCoreData::isSameOriginRoleId(double originId) {
    const TableMap heroes = GameData::instance().getMapData("role.dat");
    for (const Json& id : decodeOr(getAllRolesId(), Json::array())) {
        const RowPtr row = heroes.find(numberText(jsonNumber(id).value_or(0)));
        if (row && row->number("OriginId") == originId) return true;
    }
    return false;
}

PlayerCoreData::HeadPic PlayerCoreData::getPlayerHeadPic() {
    HeadPic best;
    std::int64_t bestForce = 0;
    for (const Role& hero : Role::getRolesWithSort()) {
        const std::int64_t force = hero.getFightForce();
        // Strictly greater, so of equal heroes the first in sorted order wins: 300, 450, 450 picks
        // the second. Heroes at 0 or below are never picked, and if no other is left the icon is
        // not looked up.
        if (force > bestForce) {
            bestForce = force;
            best.id = hero.id;
        }
    }
    if (best.id != 0) best.icon = Role::getResourceByIdAndResType(best.id, RESOURCE_TYPE::ICON);
    return best;
}

std::vector<ServerRecord> PlayerCoreData::getServerMap() {
    std::vector<ServerRecord> servers;
    const std::string text = host::userData().getServerListJson();
    Json list;
    // Bad text must not stop the caller: list stays null, which is neither array nor object, and
    // the result is empty.
    try {
        list = decodeOr(text, Json::array());
    } catch (const Error& e) {
        cclog(std::string("PlayerCoreData: the server list is not JSON: ") + e.what());
    }
    if (list.is_array() || list.is_object())
        for (const Json& server : list)
            servers.push_back({wholeNumber(field(server, "serverID")).value_or(0), strField(server, "serverName"),
                               strField(server, "serverUrl"), wholeNumber(field(server, "status")).value_or(-1)});
    // Stable, so servers with the same id, among them those that gave none and became 0, keep the
    // host's order.
    std::stable_sort(servers.begin(), servers.end(), [](const ServerRecord& a, const ServerRecord& b) { return a.id < b.id; });
    return servers;
}

std::optional<std::string> PlayerCoreData::getFileData(const std::string& fullPath, const std::string&) {
    // The host's reader knows one mode, whole-text reading.
    return host::files().readDataChunk(fullPath);
}

// ---- the login day ----

std::int64_t PlayerCoreData_getCurrentDateDigital() {
    const std::int64_t now = UserData::getServerTime();
    LocalDate date = Time::localDate(now);
    // A clock still in 1970 gives one fixed day; without this return, the hours before 05:00 on
    // that year's first day would fall back into 1969.
    if (date.year == 1970) return 19700101;
    // The login day turns over at 05:00: at 04:59 the day before still counts. Taking off 86400
    // seconds and converting again, instead of lowering the day number, lets the calendar handle
    // month and year borders.
    if (date.secondOfDay < 5 * 3600) date = Time::localDate(now - 86400);
    return static_cast<std::int64_t>(date.year) * 10000 + date.month * 100 + date.day;
}

int PlayerCoreData_isLoginOutOfDate() {
    const std::int64_t stored = host::kv().getIntegerForKey(kLoginDayKey);
    // A stored 0 counts as no mark and is not out of date. Otherwise any difference counts, even a
    // stored day later than today, and the answer stays 1 until the day is marked again or
    // matches.
    return stored != 0 && stored != PlayerCoreData_getCurrentDateDigital() ? 1 : 0;
}

void PlayerCoreData_markLoginDateDigital() {
    // A mark taken while the clock still reads 1970 stores that fixed day, which differs from the
    // real day once the server time arrives; marking again through the entry added in load
    // replaces it.
    host::kv().setIntegerForKey(kLoginDayKey, PlayerCoreData_getCurrentDateDigital());
}

}  // namespace vestrano
