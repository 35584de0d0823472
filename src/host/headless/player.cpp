/*
 * Fills the headless player from login data and answers questions that need more than one stored
 * value: formation membership, fight force, level cap and item counts. Loading replaces the
 * values, both formations and the self object in one pass, and later calls read or change that
 * state. Formation questions go through `teamIds`, which turns seat-keyed JSON into a list of hero
 * ids; the object store supplies the heroes themselves. In the other direction, the store asks
 * this player whether a hero is assigned, through a callback that lives as long as the player
 * does.
 */
#include "host/headless/player.h"

#include <algorithm>

#include "host/headless/json_fields.h"

namespace host::headless {

namespace {
// Mercenaries stand in the formation under ids above this; they are not the player's heroes.
constexpr std::int64_t kMercenaryIdFloor = 1000;
constexpr int kTeamSeats = 9;
constexpr int kTrainSeats = 5;

// An entry whose key or count does not read as an integer is dropped, so one bad pair does not
// spoil the rest.
std::map<std::int64_t, std::int64_t> countsByKey(const host::Json& v) {
    std::map<std::int64_t, std::int64_t> out;
    forEachEntry(v, [&](const std::string& key, const host::Json& n) {
        auto id = asInt(host::Json(key));
        auto count = asInt(n);
        if (id && count) out[*id] = *count;
    });
    return out;
}

// Training seats arrive as an object "1".."5" or a list; they are kept as the object.
host::Json trainSeats(const host::Json& v) {
    host::Json out = host::Json::object();
    forEachEntry(v, [&](const std::string& key, const host::Json& seat) { out[key] = seat; });
    return out;
}
}  // namespace

// Seats outside 1 to 5 are ignored. The value is kept as parsed JSON where possible, so the text
// `12` is stored as a number, while text that does not parse is stored as a plain string. A seat
// or key not yet present is created.
void Self::setRoleTrainData(int seat, const std::string& key, const std::string& value) {
    if (seat < 1 || seat > kTrainSeats) return;
    auto parsed = parseJson(value);
    s_.train[std::to_string(seat)][key] = parsed ? *parsed : host::Json(value);
}

// The callback captures `this` and reads the formation at the time of the call, so later team
// changes need no new registration.
Player::Player(host::Console& console, ObjectStore& store) : console_(console), store_(store) {
    store_.setAssignedCheck([this](std::int64_t rid) { return isAssignRole(rid); });
}

// Without this the store, which outlives the player, would keep a callback into a destroyed
// object.
Player::~Player() { store_.setAssignedCheck(nullptr); }

// An empty key is not registered as a secret, but it still replaces the stored one.
void Player::setAuthKey(const std::string& key) {
    if (!key.empty()) console_.addSecret(key);
    v_.authKey = key;
}

// An absent argument leaves its value untouched, so days and claim state can be updated
// separately.
void Player::setMonthCard(std::optional<std::int64_t> days, std::optional<bool> claimed) {
    if (days) v_.monthCardDays = *days;
    if (claimed) v_.monthCardClaimed = *claimed;
}

// Replaces any earlier self object, which ends the life of pointers and references to it.
Self& Player::makeSelf(Self::State state) {
    self_ = std::make_unique<Self>(*this, std::move(state));
    return *self_;
}

namespace {
// Falls back to a shared empty object, so readers get their defaults without a separate check.
// Otherwise the result points into `loginData` and must not outlive it.
const host::Json& userRecord(const host::Json& loginData) {
    static const host::Json none = host::Json::object();
    return loginData.is_object() && loginData.contains("user") ? loginData["user"] : none;
}
}  // namespace

std::string Player::authKeyOf(const host::Json& loginData) { return textField(userRecord(loginData), "auth_key", ""); }

// Builds the values in a fresh record, so a field missing from the login falls back to a default
// and nothing lingers from the previous login, except the server name and status.
void Player::loadLogin(const host::Json& data) {
    const host::Json& u = userRecord(data);
    PlayerValues v;
    v.uid = intField(u, "uid", 0);
    v.name = textField(u, "name", "");
    // The current server values serve as defaults here, which is why `v_` may only be overwritten
    // further down.
    v.serverName = textField(u, "server_name", v_.serverName);
    v.serverStatus = intField(u, "server_status", v_.serverStatus);
    v.level = intField(u, "level", v.level);
    v.exp = intField(u, "exp", 0);
    v.vip = intField(u, "vip", 0);
    v.maxLevel = intField(u, "max_level", v.maxLevel);
    v.maxLevelExp = intField(u, "max_level_exp", v.maxLevelExp);
    v.cash = intField(u, "cash", 0);
    v.gold = intField(u, "gold", 0);
    v.food = intField(u, "food", 0);
    v.honor = intField(u, "honor", 0);
    v.soul = intField(u, "soul", 0);
    v.score = intField(u, "score", 0);
    v.jade = intField(u, "jade", 0);
    v.coin = intField(u, "coin", 0);
    v.rongLian = intField(u, "smelt_value", 0);
    v.cashAccumulated = intField(u, "cash_accumulated", 0);
    if (u.contains("pay_times")) v.payTimes = countsByKey(u["pay_times"]);
    if (u.contains("vip_buy_times")) v.vipBuyTimes = countsByKey(u["vip_buy_times"]);
    if (u.contains("vip_bought")) {
        // Only the entry values matter here, the keys are ignored; repeated levels collapse in the
        // set.
        forEachEntry(u["vip_bought"], [&](const std::string&, const host::Json& l) {
            if (auto level = asInt(l)) v.vipBought.insert(*level);
        });
    }
    if (u.contains("month_card")) {
        v.monthCardDays = intField(u["month_card"], "days", 0);
        v.monthCardClaimed = truthField(u["month_card"], "claimed", false);
    }
    v.signedInToday = truthField(u, "sign_in_today", false);
    v.equipMaxSize = intField(u, "equip_max_size", 0);
    v.equipExpand = intField(u, "equip_expand", 0);
    v_ = std::move(v);
    // Must follow the assignment above: the new record has an empty auth key and would wipe one
    // set earlier.
    setAuthKey(authKeyOf(data));
    reachedMax_ = false;

    // A login without a usable team empties the formation rather than keeping the old one.
    team_ = host::Json::object();
    if (data.is_object() && data.contains("team") && data["team"].is_object()) team_ = data["team"];
    helperTeam_.reset();
    if (data.is_object() && data.contains("helper_team") && data["helper_team"].is_object())
        helperTeam_ = data["helper_team"];

    Self::State s;
    s.createTime = intField(u, "create_time", 0);
    s.guideStep = intField(u, "guide_step", 0);
    s.battleRoleIco = textField(u, "battle_role_ico", "");
    if (u.contains("role_train")) s.train = trainSeats(u["role_train"]);
    if (u.contains("tavern")) {
        const auto& t = u["tavern"];
        s.tavernCommonCount = intField(t, "common_count", 0);
        s.tavernCommonFree = intField(t, "common_free", 0);
        s.tavernCashCount = intField(t, "cash_count", 0);
        s.tavernCashFree = intField(t, "cash_free", 0);
        s.tavernCashRound = intField(t, "cash_round", 0);
        s.tavernGold = intField(t, "gold", 0);
    }
    makeSelf(std::move(s));
}

// Stores a verdict on the level and exp passed in, without changing the player's own. With a cap
// of level 100 and 500 exp, (100, 499) gives false, while (100, 500) and (101, 0) give true.
void Player::JudegeIsReachMaxLevel(std::int64_t level, std::int64_t exp) {
    reachedMax_ = level > v_.maxLevel || (level == v_.maxLevel && exp >= v_.maxLevelExp);
}

// Applies the same test to the current level and exp each time, independent of the stored verdict.
bool Player::IsReachMaxLevelAndFullExp() const {
    return v_.level > v_.maxLevel || (v_.level == v_.maxLevel && v_.exp >= v_.maxLevelExp);
}

// Seated ids without a role in the store add nothing, and neither do mercenaries.
std::int64_t Player::getPlayerFightForce() const {
    std::int64_t sum = 0;
    for (auto rid : teamIds(team_))
        if (auto r = store_.role(rid)) sum = addClamped(sum, r->GetFightForce());
    return sum;
}

void Player::addMaterialDelta(std::int64_t id, std::int64_t delta) {
    store_.changeCount(host::OBJECT_TYPE_MATERIAL, id, delta);
}

std::int64_t Player::getPayTimesForID(std::int64_t id) const {
    auto it = v_.payTimes.find(id);
    return it == v_.payTimes.end() ? 0 : it->second;
}

std::int64_t Player::getVipBuyTimes(std::int64_t level) const {
    auto it = v_.vipBuyTimes.find(level);
    return it == v_.vipBuyTimes.end() ? 0 : it->second;
}

// Gives the first catalog match as a newly built object with only its table id set, or null when
// nothing matches. It describes a kind of equipment and is not added to the store here.
std::shared_ptr<host::EquipObject> Player::getEquipObjectByTypeAndForgeLv(const std::string& slot,
                                                                        std::int64_t forgeLevel) const {
    for (const auto& [tableId, def] : std::as_const(store_).catalog().equips) {
        if (def.slot != slot || def.forgeLevel != forgeLevel) continue;
        EquipState s;
        s.tableId = tableId;
        return std::make_shared<Equip>(def, s);
    }
    return nullptr;
}

std::string Player::getAllRolesId() const { return store_.GetVXObjectsIDJson(host::OBJECT_TYPE_ROLE); }

// A JSON array in seat order, leaving out ids the store has no role for; `[]` when nothing
// remains.
std::string Player::getAllAssignedRolesId() const {
    std::vector<std::int64_t> out;
    for (auto rid : teamIds(team_))
        if (store_.role(rid)) out.push_back(rid);
    return host::Json(out).dump();
}

std::string Player::getAllCanHelpRolesId() const {
    // The hero cards held: heroes out of play, which may be fielded or placed as helpers.
    return store_.GetVXObjectsIDJson(host::OBJECT_TYPE_ROLE_CARD);
}

// An id the store does not hold counts as 0; the goods and material counts below follow the same
// rule.
std::int64_t Player::getRoleCardCountById(std::int64_t id) const {
    auto c = store_.card(id);
    return c ? c->GetCount() : 0;
}

std::int64_t Player::getPawnCountByID(std::int64_t id) const {
    auto g = store_.goods(id);
    return g ? g->GetCount() : 0;
}

std::int64_t Player::getMaterialCount(std::int64_t id) const {
    auto m = store_.material(id);
    return m ? m->GetCount() : 0;
}

// Gives nothing for text that is not a JSON object, so callers overwrite their formation only on
// success. `what` just names the formation in the message.
std::optional<host::Json> Player::readTeam(const std::string& json, const char* what) const {
    auto team = parseJson(json);
    if (!team || !team->is_object()) {
        console_.show(std::string("host: ") + what + " is not a formation object; kept the old one");
        return std::nullopt;
    }
    return team;
}

std::vector<std::int64_t> Player::teamIds(const host::Json& team) const {
    // Seats "0".."8" in seat order; empty seats and mercenaries are not the player's heroes.
    std::vector<std::int64_t> out;
    for (int seat = 0; seat < kTeamSeats; ++seat) {
        auto rid = intField(team, std::to_string(seat).c_str(), 0);
        // With seats 0, 1 and 2 holding 7, 1000 and 1001, the result is 7 and 1000: the floor
        // itself still counts as a hero, and 1001 is a mercenary.
        if (rid > 0 && rid <= kMercenaryIdFloor) out.push_back(rid);
    }
    return out;
}

void Player::setPlayerTeamByJsonStr(const std::string& json) {
    if (auto team = readTeam(json, "team")) team_ = *team;
}

// Empty text means no helper formation was ever given since login, which differs from `{}`, a
// formation with empty seats.
std::string Player::getHelperTeamJson() const { return helperTeam_ ? helperTeam_->dump() : ""; }

void Player::setHelperTeamByJsonStr(const std::string& json) {
    if (auto team = readTeam(json, "helper team")) helperTeam_ = *team;
}

// Also answers the store's callback. A seated mercenary gives false, because `teamIds` filters it
// out.
bool Player::isAssignRole(std::int64_t rid) const {
    auto ids = teamIds(team_);
    return rid > 0 && std::find(ids.begin(), ids.end(), rid) != ids.end();
}

bool Player::isRoleHelper(std::int64_t rid) const {
    if (!helperTeam_ || rid <= 0) return false;
    auto ids = teamIds(*helperTeam_);
    return std::find(ids.begin(), ids.end(), rid) != ids.end();
}

// For seats holding 7, 1000 and 1001 this gives 3, where `teamIds` would list two.
std::int64_t Player::getFightersCount() const {
    // Every occupied seat fights, mercenaries included.
    std::int64_t n = 0;
    for (int seat = 0; seat < kTeamSeats; ++seat)
        if (intField(team_, std::to_string(seat).c_str(), 0) > 0) ++n;
    return n;
}

}  // namespace host::headless
