#pragma once
// The player object (PlayerCore) and its self object. The host owns the player's values and
// changes them only through login data, award application, the month card and purchases;
// the system applies the deltas of its replies itself through the add/set operations.
// Values are 64-bit; deltas are signed.
#include <cstdint>
#include <memory>
#include <string>

namespace host {

class RoleObject;
class RoleCardObject;
class EquipObject;
class GemObject;
class MaterialObject;
class GoodsObject;

// The logged-in player's own record: creation time, tutorial step, training seats, tavern
// counters. There is none before login.
class SelfObject {
public:
    virtual ~SelfObject() = default;
    [[nodiscard]] virtual std::int64_t GetPlayCreateTime() const = 0;
    [[nodiscard]] virtual std::int64_t GetGuideStepID() const = 0;
    virtual void SetGuideStepID(std::int64_t step) = 0;
    [[nodiscard]] virtual std::int64_t GetFightForce() const = 0;
    [[nodiscard]] virtual std::string GetBattleRoleIco() const = 0;
    // Seats "1".."5", each {"level": n (-1 closed), "time": t}.
    [[nodiscard]] virtual std::string getRoleTrainJson() const = 0;
    // Sets one field ("level", "time") of one seat; `value` is JSON text or a plain number.
    virtual void setRoleTrainData(int seat, const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual bool IsReachMaxLevelAndFullExp() const = 0;
    [[nodiscard]] virtual std::int64_t GetMaxLevel() const = 0;
    [[nodiscard]] virtual std::int64_t GetMaxLevelUpExp() const = 0;
    [[nodiscard]] virtual std::int64_t GetTavernCommonCount() const = 0;
    virtual void SetTavernCommonCount(std::int64_t v) = 0;
    [[nodiscard]] virtual std::int64_t GetTavernCommonFree() const = 0;
    virtual void SetTavernCommonFree(std::int64_t v) = 0;
    [[nodiscard]] virtual std::int64_t GetTavernCashCount() const = 0;
    virtual void SetTavernCashCount(std::int64_t v) = 0;
    [[nodiscard]] virtual std::int64_t GetTavernCashFree() const = 0;
    virtual void SetTavernCashFree(std::int64_t v) = 0;
    [[nodiscard]] virtual std::int64_t GetTavernCashRound() const = 0;
    virtual void SetTavernCashRound(std::int64_t v) = 0;
    [[nodiscard]] virtual std::int64_t GetTavernGold() const = 0;
};

class PlayerCore {
public:
    virtual ~PlayerCore() = default;

    // Identity. The auth key is a secret: it is never logged.
    [[nodiscard]] virtual std::int64_t getPlayerUID() const = 0;
    [[nodiscard]] virtual std::string getAuthKey() const = 0;
    [[nodiscard]] virtual std::string getPlayerName() const = 0;
    virtual void setPlayerName(const std::string& name) = 0;
    [[nodiscard]] virtual std::string getServerName() const = 0;
    [[nodiscard]] virtual std::int64_t getServerStatus() const = 0;

    // Level, experience, VIP. The server does not cap the level; JudegeIsReachMaxLevel
    // refreshes the reached-maximum state that IsReachMaxLevel then reports.
    [[nodiscard]] virtual std::int64_t getPlayerLevel() const = 0;
    virtual void setPlayerLevel(std::int64_t level) = 0;
    [[nodiscard]] virtual std::int64_t getPlayerExp() const = 0;
    virtual void setPlayerExp(std::int64_t exp) = 0;
    virtual void addPlayerExp(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getPlayerVIP() const = 0;
    virtual void setPlayerVIP(std::int64_t vip) = 0;
    [[nodiscard]] virtual std::int64_t getPlayerMaxLevel() const = 0;
    [[nodiscard]] virtual std::int64_t getPlayerMaxLevelExp() const = 0;
    virtual void JudegeIsReachMaxLevel(std::int64_t level, std::int64_t exp) = 0;
    [[nodiscard]] virtual bool IsReachMaxLevel() const = 0;
    [[nodiscard]] virtual bool IsReachMaxLevelAndFullExp() const = 0;
    [[nodiscard]] virtual std::int64_t getPlayerFightForce() const = 0;

    // Currencies.
    [[nodiscard]] virtual std::int64_t getCashValue() const = 0;
    virtual void addCashDelta(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getGoldValue() const = 0;
    virtual void addGoldDelta(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getFoodValue() const = 0;
    virtual void addFoodDelta(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getHonorValue() const = 0;
    virtual void addHonorDelta(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getSoulValue() const = 0;
    virtual void addSoulDelta(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getScoreValue() const = 0;
    virtual void setScoreValue(std::int64_t v) = 0;
    virtual void addScoreDelta(std::int64_t delta) = 0;
    virtual void addJadeDelta(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getCoinValue() const = 0;
    virtual void addCoinValue(std::int64_t delta) = 0;
    [[nodiscard]] virtual std::int64_t getRongLianValue() const = 0;
    virtual void setRongLianValue(std::int64_t v) = 0;
    // Changes a material's count through the object store (created when missing, clamped at 0).
    virtual void addMaterialDelta(std::int64_t id, std::int64_t delta) = 0;

    // Purchases, VIP and month card.
    [[nodiscard]] virtual std::int64_t getCashAccumulated() const = 0;
    [[nodiscard]] virtual std::int64_t getPayTimesForID(std::int64_t id) const = 0;
    [[nodiscard]] virtual bool getVipBoughtForLevel(std::int64_t level) const = 0;
    virtual void markVipBoughtForLevel(std::int64_t level) = 0;
    [[nodiscard]] virtual std::int64_t getVipBuyTimes(std::int64_t level) const = 0;
    [[nodiscard]] virtual std::int64_t getActiveMonthPlayerLeftDays() const = 0;
    [[nodiscard]] virtual bool isActiveMonthPlayerDayAwardClaimed() const = 0;
    [[nodiscard]] virtual bool IsSignInOKToday() const = 0;

    // Owned objects; none (nullptr) when not owned.
    [[nodiscard]] virtual std::shared_ptr<RoleObject> getRoleObjectByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<RoleCardObject> getRoleCardObjectByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<EquipObject> getEquipObjectByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<GemObject> getGemObjectByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<MaterialObject> getMaterialObjectByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<GoodsObject> getPawnObjectByID(std::int64_t id) const = 0;
    // A catalogue piece of that slot and forge level, not owned; none when there is no such piece.
    [[nodiscard]] virtual std::shared_ptr<EquipObject> getEquipObjectByTypeAndForgeLv(
        const std::string& slot, std::int64_t forgeLevel) const = 0;
    // JSON id lists (ascending, or formation order for the assigned heroes).
    [[nodiscard]] virtual std::string getAllRolesId() const = 0;
    [[nodiscard]] virtual std::string getAllAssignedRolesId() const = 0;
    [[nodiscard]] virtual std::string getAllCanHelpRolesId() const = 0;
    [[nodiscard]] virtual std::int64_t getRoleCardCount() const = 0;
    [[nodiscard]] virtual std::int64_t getRoleCardCountById(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::int64_t getPawnCountByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::string getMaterialNameByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::string getMaterialIcoByID(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::int64_t getMaterialCount(std::int64_t id) const = 0;
    [[nodiscard]] virtual std::string getMaterialDesc(std::int64_t id) const = 0;

    // Equipment bag size.
    [[nodiscard]] virtual std::int64_t getEquipMaxSize() const = 0;
    virtual void setEquipMaxSize(std::int64_t v) = 0;
    [[nodiscard]] virtual std::int64_t getEquipExpand() const = 0;
    virtual void setEquipExpand(std::int64_t v) = 0;

    // Formation: an object "0".."8" -> hero id (<= 0 empty, > 1000 mercenary). A text that is
    // not such an object is refused with a log line and the stored formation stays.
    [[nodiscard]] virtual std::string getPlayerTeamJson() const = 0;
    virtual void setPlayerTeamByJsonStr(const std::string& json) = 0;
    // The helper formation; "" when the player has none.
    [[nodiscard]] virtual std::string getHelperTeamJson() const = 0;
    virtual void setHelperTeamByJsonStr(const std::string& json) = 0;
    [[nodiscard]] virtual bool isAssignRole(std::int64_t rid) const = 0;
    [[nodiscard]] virtual bool isRoleHelper(std::int64_t rid) const = 0;
    [[nodiscard]] virtual std::int64_t getFightersCount() const = 0;

    // None before login.
    [[nodiscard]] virtual SelfObject* getSelfObject() = 0;
};

}  // namespace host
