/*
 * Declares the player's state and the self object that presents part of it. `Player` owns the
 * plain values, both formations and the `Self`, and borrows the console and the object store, to
 * which item lookups are passed on. `Self` keeps its own record of guide, training and tavern
 * figures but asks the player for fight force and level caps, so those follow the player's current
 * state. Most accessors are direct reads or writes of one value; a login replaces the whole state,
 * and the self object does not exist before the first login or `makeSelf` call.
 */
#pragma once
// The headless player object. Its values come from the login data's "user" and "team"
// records (see `loadLogin`), from award application and from scripted purchases; the system
// changes them through the add/set operations when it applies its replies. Deltas come from
// the server's figures, so a sum beyond the 64-bit range stops at its end instead of wrapping.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "host/console.h"
#include "host/json.h"
#include "host/player.h"
#include "host/headless/json_fields.h"
#include "host/headless/objects.h"

namespace host::headless {

// A view of the player plus the record it was made with. It refers back to the player that owns it
// and must not outlive it.
class Self final : public host::SelfObject {
public:
    // Defaults describe a record with nothing in it: zero counts, no icon and no training seats.
    struct State {
        std::int64_t createTime = 0, guideStep = 0;
        std::string battleRoleIco;
        host::Json train = host::Json::object();  // seat text -> {"level", "time"}
        std::int64_t tavernCommonCount = 0, tavernCommonFree = 0, tavernCashCount = 0, tavernCashFree = 0,
                     tavernCashRound = 0, tavernGold = 0;
    };
    Self(const host::PlayerCore& player, State state) : player_(player), s_(std::move(state)) {}
    // The reference ends with this object, so it must not be kept across another login, which
    // makes a new one.
    [[nodiscard]] const State& state() const { return s_; }

    [[nodiscard]] std::int64_t GetPlayCreateTime() const override { return s_.createTime; }
    [[nodiscard]] std::int64_t GetGuideStepID() const override { return s_.guideStep; }
    void SetGuideStepID(std::int64_t step) override { s_.guideStep = step; }
    // Summed anew from the formation at each call, so a team change shows at once.
    [[nodiscard]] std::int64_t GetFightForce() const override { return player_.getPlayerFightForce(); }
    [[nodiscard]] std::string GetBattleRoleIco() const override { return s_.battleRoleIco; }
    // Gives the whole seat object as text, including what `setRoleTrainData` has written since
    // login.
    [[nodiscard]] std::string getRoleTrainJson() const override { return s_.train.dump(); }
    void setRoleTrainData(int seat, const std::string& key, const std::string& value) override;
    [[nodiscard]] bool IsReachMaxLevelAndFullExp() const override { return player_.IsReachMaxLevelAndFullExp(); }
    // The caps are read from the player, not copied into the record, so there is one place to
    // change them.
    [[nodiscard]] std::int64_t GetMaxLevel() const override { return player_.getPlayerMaxLevel(); }
    [[nodiscard]] std::int64_t GetMaxLevelUpExp() const override { return player_.getPlayerMaxLevelExp(); }
    [[nodiscard]] std::int64_t GetTavernCommonCount() const override { return s_.tavernCommonCount; }
    // Stored as given, with no range check; the other tavern setters and the guide step work the
    // same way.
    void SetTavernCommonCount(std::int64_t v) override { s_.tavernCommonCount = v; }
    [[nodiscard]] std::int64_t GetTavernCommonFree() const override { return s_.tavernCommonFree; }
    void SetTavernCommonFree(std::int64_t v) override { s_.tavernCommonFree = v; }
    [[nodiscard]] std::int64_t GetTavernCashCount() const override { return s_.tavernCashCount; }
    void SetTavernCashCount(std::int64_t v) override { s_.tavernCashCount = v; }
    [[nodiscard]] std::int64_t GetTavernCashFree() const override { return s_.tavernCashFree; }
    void SetTavernCashFree(std::int64_t v) override { s_.tavernCashFree = v; }
    [[nodiscard]] std::int64_t GetTavernCashRound() const override { return s_.tavernCashRound; }
    void SetTavernCashRound(std::int64_t v) override { s_.tavernCashRound = v; }
    // Has no setter: the figure stays as the record gave it until a new self object is made.
    [[nodiscard]] std::int64_t GetTavernGold() const override { return s_.tavernGold; }

private:
    // Held as const: this object reads the player but changes only its own record.
    const host::PlayerCore& player_;
    State s_;
};

// The player's own values, as the "user" record of the login data gives them.
struct PlayerValues {
    std::int64_t uid = 0;
    // The auth key goes through `setAuthKey` instead of being read along with the other fields, so
    // that it gets registered with the console.
    std::string authKey, name, serverName;
    std::int64_t serverStatus = 0;
    // A player without login data stands at level 1, not 0.
    std::int64_t level = 1, exp = 0, vip = 0;
    // These caps hold when the login names none. With an exp cap of 0, reaching level 100 with 0
    // exp already counts as full.
    std::int64_t maxLevel = 100, maxLevelExp = 0;
    std::int64_t cash = 0, gold = 0, food = 0, honor = 0, soul = 0, score = 0, jade = 0, coin = 0, rongLian = 0;
    std::int64_t cashAccumulated = 0;
    // Keyed by pack id and by VIP level. A missing key means zero times, so readers use `find` and
    // do not add entries.
    std::map<std::int64_t, std::int64_t> payTimes, vipBuyTimes;
    // Holds just the levels already bought; absence means not bought.
    std::set<std::int64_t> vipBought;
    std::int64_t monthCardDays = 0;
    bool monthCardClaimed = false;
    bool signedInToday = false;
    std::int64_t equipMaxSize = 0, equipExpand = 0;
};

// Ties the values, formations and store together behind the `host::PlayerCore` interface. Both the
// store's callback and the self object point at this instance, so it has to stay at one address
// for its whole life.
class Player final : public host::PlayerCore {
public:
    // Console and store are borrowed and must outlive the player; the destructor still calls into
    // the store.
    Player(host::Console& console, ObjectStore& store);
    ~Player() override;
    // A copy would leave the store's callback and the self object tied to the first instance.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Fills the player from login data: "user" (values and the self object's record), "team"
    // and "helper_team". The secret auth key is registered with the console before it is kept.
    void loadLogin(const host::Json& loginData);
    // The auth key login data carries ("" when none).
    [[nodiscard]] static std::string authKeyOf(const host::Json& loginData);
    // Refers to the live record: a login assigns into the same object, so a kept reference then
    // shows the new values.
    [[nodiscard]] const PlayerValues& values() const { return v_; }
    // Tests and the purchase stand-in set values directly.
    PlayerValues& mutableValues() { return v_; }
    void setAuthKey(const std::string& key);
    // Sets only the parts that are given.
    void setMonthCard(std::optional<std::int64_t> days, std::optional<bool> claimed);
    void addCashAccumulated(std::int64_t delta) { v_.cashAccumulated = addClamped(v_.cashAccumulated, delta); }
    // A pack seen for the first time starts from the map's default of 0, so its first purchase
    // gives 1.
    void addPayTimes(std::int64_t pack) { v_.payTimes[pack] = addClamped(v_.payTimes[pack], 1); }
    // The current game server, as the chosen server's record names it; a login keeps it unless
    // its own data names one.
    void setServer(std::string name, std::int64_t status) {
        v_.serverName = std::move(name);
        v_.serverStatus = status;
    }
    // Makes the self object (login does); `state` is its record.
    Self& makeSelf(Self::State state);

    // host::PlayerCore
    [[nodiscard]] std::int64_t getPlayerUID() const override { return v_.uid; }
    [[nodiscard]] std::string getAuthKey() const override { return v_.authKey; }
    [[nodiscard]] std::string getPlayerName() const override { return v_.name; }
    void setPlayerName(const std::string& name) override { v_.name = name; }
    [[nodiscard]] std::string getServerName() const override { return v_.serverName; }
    [[nodiscard]] std::int64_t getServerStatus() const override { return v_.serverStatus; }
    [[nodiscard]] std::int64_t getPlayerLevel() const override { return v_.level; }
    // Changes the level alone; the verdict behind `IsReachMaxLevel` stays until
    // `JudegeIsReachMaxLevel` is called again.
    void setPlayerLevel(std::int64_t level) override { v_.level = level; }
    [[nodiscard]] std::int64_t getPlayerExp() const override { return v_.exp; }
    void setPlayerExp(std::int64_t exp) override { v_.exp = exp; }
    // Exp simply accumulates here: passing a cap neither raises the level nor resets the exp.
    void addPlayerExp(std::int64_t delta) override { v_.exp = addClamped(v_.exp, delta); }
    [[nodiscard]] std::int64_t getPlayerVIP() const override { return v_.vip; }
    void setPlayerVIP(std::int64_t vip) override { v_.vip = vip; }
    [[nodiscard]] std::int64_t getPlayerMaxLevel() const override { return v_.maxLevel; }
    [[nodiscard]] std::int64_t getPlayerMaxLevelExp() const override { return v_.maxLevelExp; }
    void JudegeIsReachMaxLevel(std::int64_t level, std::int64_t exp) override;
    // Returns the last stored verdict, which is false after a login until `JudegeIsReachMaxLevel`
    // runs. Use `IsReachMaxLevelAndFullExp` for an answer from the current values.
    [[nodiscard]] bool IsReachMaxLevel() const override { return reachedMax_; }
    [[nodiscard]] bool IsReachMaxLevelAndFullExp() const override;
    [[nodiscard]] std::int64_t getPlayerFightForce() const override;

    [[nodiscard]] std::int64_t getCashValue() const override { return v_.cash; }
    // A negative delta spends. At the largest 64-bit value, adding 1 leaves the sum there; the
    // other currencies below add in the same way.
    void addCashDelta(std::int64_t d) override { v_.cash = addClamped(v_.cash, d); }
    [[nodiscard]] std::int64_t getGoldValue() const override { return v_.gold; }
    void addGoldDelta(std::int64_t d) override { v_.gold = addClamped(v_.gold, d); }
    [[nodiscard]] std::int64_t getFoodValue() const override { return v_.food; }
    void addFoodDelta(std::int64_t d) override { v_.food = addClamped(v_.food, d); }
    [[nodiscard]] std::int64_t getHonorValue() const override { return v_.honor; }
    void addHonorDelta(std::int64_t d) override { v_.honor = addClamped(v_.honor, d); }
    [[nodiscard]] std::int64_t getSoulValue() const override { return v_.soul; }
    void addSoulDelta(std::int64_t d) override { v_.soul = addClamped(v_.soul, d); }
    [[nodiscard]] std::int64_t getScoreValue() const override { return v_.score; }
    // Replaces the score outright, whereas `addScoreDelta` applies a change to it.
    void setScoreValue(std::int64_t v) override { v_.score = v; }
    void addScoreDelta(std::int64_t d) override { v_.score = addClamped(v_.score, d); }
    // Jade has no getter of its own in this class; it can be read through `values()`.
    void addJadeDelta(std::int64_t d) override { v_.jade = addClamped(v_.jade, d); }
    [[nodiscard]] std::int64_t getCoinValue() const override { return v_.coin; }
    void addCoinValue(std::int64_t d) override { v_.coin = addClamped(v_.coin, d); }
    [[nodiscard]] std::int64_t getRongLianValue() const override { return v_.rongLian; }
    void setRongLianValue(std::int64_t v) override { v_.rongLian = v; }
    // Materials are counted in the object store rather than in `PlayerValues`, so this change goes
    // there.
    void addMaterialDelta(std::int64_t id, std::int64_t delta) override;

    [[nodiscard]] std::int64_t getCashAccumulated() const override { return v_.cashAccumulated; }
    [[nodiscard]] std::int64_t getPayTimesForID(std::int64_t id) const override;
    [[nodiscard]] bool getVipBoughtForLevel(std::int64_t level) const override { return v_.vipBought.count(level) != 0; }
    // Marking a level twice has no further effect, and the buy count of that level is kept
    // separately.
    void markVipBoughtForLevel(std::int64_t level) override { v_.vipBought.insert(level); }
    [[nodiscard]] std::int64_t getVipBuyTimes(std::int64_t level) const override;
    [[nodiscard]] std::int64_t getActiveMonthPlayerLeftDays() const override { return v_.monthCardDays; }
    [[nodiscard]] bool isActiveMonthPlayerDayAwardClaimed() const override { return v_.monthCardClaimed; }
    [[nodiscard]] bool IsSignInOKToday() const override { return v_.signedInToday; }

    // This and the lookups below hand out the store's object as its interface type. Callers must
    // be ready for null when the id is not held.
    [[nodiscard]] std::shared_ptr<host::RoleObject> getRoleObjectByID(std::int64_t id) const override { return store_.role(id); }
    [[nodiscard]] std::shared_ptr<host::RoleCardObject> getRoleCardObjectByID(std::int64_t id) const override { return store_.card(id); }
    [[nodiscard]] std::shared_ptr<host::EquipObject> getEquipObjectByID(std::int64_t id) const override { return store_.equip(id); }
    [[nodiscard]] std::shared_ptr<host::GemObject> getGemObjectByID(std::int64_t id) const override { return store_.gem(id); }
    [[nodiscard]] std::shared_ptr<host::MaterialObject> getMaterialObjectByID(std::int64_t id) const override { return store_.material(id); }
    // What the interface calls a pawn is a goods object in the store.
    [[nodiscard]] std::shared_ptr<host::GoodsObject> getPawnObjectByID(std::int64_t id) const override { return store_.goods(id); }
    [[nodiscard]] std::shared_ptr<host::EquipObject> getEquipObjectByTypeAndForgeLv(const std::string& slot,
                                                                                 std::int64_t forgeLevel) const override;
    [[nodiscard]] std::string getAllRolesId() const override;
    [[nodiscard]] std::string getAllAssignedRolesId() const override;
    [[nodiscard]] std::string getAllCanHelpRolesId() const override;
    // Counts kinds of cards; for the number of copies of one card use `getRoleCardCountById`.
    [[nodiscard]] std::int64_t getRoleCardCount() const override { return std::int64_t(store_.cardKinds()); }
    [[nodiscard]] std::int64_t getRoleCardCountById(std::int64_t id) const override;
    [[nodiscard]] std::int64_t getPawnCountByID(std::int64_t id) const override;
    // Name, icon and description come from the catalog, so they do not depend on how many the
    // player holds. `std::as_const` is needed to reach the const `catalog()`, since a const method
    // does not make the object behind a reference member const.
    [[nodiscard]] std::string getMaterialNameByID(std::int64_t id) const override { return std::as_const(store_).catalog().material(id).name; }
    [[nodiscard]] std::string getMaterialIcoByID(std::int64_t id) const override { return std::as_const(store_).catalog().material(id).icon; }
    [[nodiscard]] std::int64_t getMaterialCount(std::int64_t id) const override;
    [[nodiscard]] std::string getMaterialDesc(std::int64_t id) const override { return std::as_const(store_).catalog().material(id).desc; }

    [[nodiscard]] std::int64_t getEquipMaxSize() const override { return v_.equipMaxSize; }
    // Only records the figure; nothing in this class enforces it as a limit.
    void setEquipMaxSize(std::int64_t v) override { v_.equipMaxSize = v; }
    [[nodiscard]] std::int64_t getEquipExpand() const override { return v_.equipExpand; }
    void setEquipExpand(std::int64_t v) override { v_.equipExpand = v; }

    // Includes mercenaries and any other entries of the formation, unlike the id lists, which hold
    // heroes only.
    [[nodiscard]] std::string getPlayerTeamJson() const override { return team_.dump(); }
    // Text that is not a JSON object leaves the current formation in place and shows a message on
    // the console.
    void setPlayerTeamByJsonStr(const std::string& json) override;
    [[nodiscard]] std::string getHelperTeamJson() const override;
    void setHelperTeamByJsonStr(const std::string& json) override;
    [[nodiscard]] bool isAssignRole(std::int64_t rid) const override;
    // False for every id while no helper formation is set.
    [[nodiscard]] bool isRoleHelper(std::int64_t rid) const override;
    [[nodiscard]] std::int64_t getFightersCount() const override;

    // Null until the self object is made. The player keeps ownership, so the pointer must be
    // fetched again after a login.
    [[nodiscard]] host::SelfObject* getSelfObject() override { return self_.get(); }

private:
    [[nodiscard]] std::optional<host::Json> readTeam(const std::string& json, const char* what) const;
    // Hero ids in seat order, shared by both formations. An id seated twice is listed twice.
    [[nodiscard]] std::vector<std::int64_t> teamIds(const host::Json& team) const;

    host::Console& console_;
    ObjectStore& store_;
    PlayerValues v_;
    // Written by `JudegeIsReachMaxLevel` and cleared by a login; changes to level or exp do not
    // touch it.
    bool reachedMax_ = false;
    // Stays a JSON object at all times: it starts as one, and both login and the setter reject
    // other types. Seats are keyed by text, "0" to "8".
    host::Json team_ = host::Json::object();
    // Without a value when no helper formation was given, which is distinct from an empty one.
    std::optional<host::Json> helperTeam_;
    // Declared last and so destroyed first, while the player members it can read through its
    // reference still exist.
    std::unique_ptr<Self> self_;
};

}  // namespace host::headless
