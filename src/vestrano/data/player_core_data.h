#pragma once
// The one place where the system reads and changes the player's state. Most of it lives in
// the host (the player object, its self object, the global data and the object store): the
// facade forwards to them under stable names and returns what the host returns. It holds
// itself the few values the host does not keep (pill count, guild-dungeon score, heart, head
// icons, trial formation, cached total fight force, delayed level-up flag), and applies the
// rule for raising the player's level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/objects.h"
#include "vestrano/value.h"

namespace vestrano {

class PlayerCoreData {
public:
    static constexpr const char* kModulePath = "vestrano/data/player_core_data";
    // Reloaded at every start-up: the values the facade holds start afresh.
    static void load();
    static void destroy();

    // The strengthening pill: the host's 16-bit material counts are too small for it, so the
    // system counts material 6 itself.
    static constexpr std::int64_t kPillMaterialId = 6;

    // ---- identity ----
    static std::int64_t getUID();
    static std::string getAuthKey();  // secret: never log it
    static std::string getPlayerName();
    static void setPlayerName(const std::string& name);
    static std::string getOpenID();
    static std::string getOpenKey();  // secret
    static std::string getServerName();
    static std::int64_t getServerStatus();

    // ---- level ----
    static std::int64_t getPlayerLevel();
    // Raises the level and runs the level-up steps: a level that is not higher is ignored,
    // except at the maximum level with full experience. `delayShow` (a battle reply) keeps the
    // announcement for the battle result screen instead of refreshing the city's functions.
    static void setPlayerLevel(std::int64_t level, bool delayShow = false);
    static void setShowLvUp(bool flag);
    static bool getShowLvUp();
    static std::int64_t getPlayerExp();
    static void setPlayerExp(std::int64_t v);
    static void addPlayerExp(std::int64_t v);
    static std::int64_t getPlayerVIP();
    static void setPlayerVIP(std::int64_t v);

    // ---- currencies (signed deltas) ----
    static std::int64_t getCashValue();
    static void addCashDelta(std::int64_t v);
    static std::int64_t getGoldValue();
    static void addGoldDelta(std::int64_t v);
    static std::int64_t getFoodValue();
    static void addFoodDelta(std::int64_t v);
    static std::int64_t getHonorValue();
    static void addHonorDelta(std::int64_t v);
    static std::int64_t getSoulValue();
    static void addSoulValue(std::int64_t v);  // adds a delta, despite its name
    static std::int64_t getScoreValue();
    static void setScoreValue(std::int64_t v);
    static void addScoreDelta(std::int64_t v);
    static void addJadeDelta(std::int64_t v);
    static std::int64_t getCoinValue();
    static void addCoinValue(std::int64_t v);
    static std::int64_t getRongLianValue();
    static void setRongLianValue(std::int64_t v);
    static void addMaterialDelta(std::int64_t id, std::int64_t v);

    // ---- purchases ----
    static std::int64_t getCashAccumulated();
    static std::int64_t getPayTimesForID(std::int64_t id);
    static bool getVipBoughtForLevel(std::int64_t level);
    static void markVipBoughtForLevel(std::int64_t level);
    static std::int64_t getVipBuyTimes(std::int64_t level);
    static std::int64_t getActiveMonthPlayerLeftDays();
    static bool isActiveMonthPlayerDayAwardClaimed();
    static bool IsSignInOKToday();

    // ---- owned objects (none when not owned) ----
    static std::shared_ptr<host::RoleObject> getRoleById(std::int64_t id);
    static std::shared_ptr<host::RoleCardObject> getRoleCardById(std::int64_t id);
    static std::shared_ptr<host::EquipObject> getEquipById(std::int64_t id);
    static std::shared_ptr<host::GemObject> getGemById(std::int64_t id);
    static std::shared_ptr<host::MaterialObject> getMaterialById(std::int64_t id);
    static std::shared_ptr<host::GoodsObject> getPawnById(std::int64_t id);
    static std::shared_ptr<host::EquipObject> getVirtualEquipByTypeAndForgeLv(const std::string& slot,
                                                                              std::int64_t forgeLevel);
    // JSON texts of id lists, as the host gives them (callers decode them).
    static std::string getAllRolesId();
    static std::string getAllAssignedRolesId();
    static std::string getAllCanHelpRolesId();
    static std::int64_t getRoleCardCount();
    static std::int64_t getRoleCardCountById(std::int64_t id);
    static std::int64_t getPawnCountById(std::int64_t id);
    static std::string getMaterialName(std::int64_t id);
    static std::string getMaterialIco(std::int64_t id);
    static std::int64_t getMaterialCount(std::int64_t id);
    static std::string getMaterialDesc(std::int64_t id);
    // The decoded id list of the owned objects of one type (an empty list when the host has none).
    static Json getVXObjectsID(host::ObjectType type);
    static Json getEquipVXObjIDBySlot(const std::string& slot);

    // ---- equipment bag ----
    static std::int64_t getEquipMaxSize();
    static void setEquipMaxSize(std::int64_t n);
    static std::int64_t getEquipExpand();
    static void setEquipExpand(std::int64_t n);

    // ---- formations: slot texts "0".."8" to hero ids (<= 0 empty, 1..999 own, > 1000 hired) ----
    // A fresh decoded copy on every call; callers change it and store it back.
    static Json getTeamData();
    static void saveTeamData(const Json& team);
    // Null when the player has no helper formation.
    static Json getHelperTeamData();
    static void saveHelperTeamData(const Json& team);
    // The id may come as a number or a numeric text.
    static bool isAssignRole(const Json& rid);
    static bool isRoleHelper(const Json& rid);
    static std::int64_t getCurFightersCount();
    // Slots of the main formation holding one of the player's own heroes (ids 1 to 999).
    static std::int64_t getAssignRoleNum();
    // A copy of the trial formation; the main formation becomes it when none is held.
    static Json getShiLianTeamData();
    // Holds a copy; anything that is not a record drops it.
    static void saveShiLianTeamData(const Json& team);

    // ---- self object (the fallback without one) ----
    static std::int64_t getCreatePlayerTime();
    static std::int64_t getGuideStepID();
    static void setGuideStepID(std::int64_t step);
    static std::int64_t getFightForce();
    static Json getTrainingData();
    static void setTrainingData(int seat, const std::string& key, const Json& value);

    // ---- fight force ----
    // Recomputes the named attribute layers of one owned hero (heroId > 0) or of every owned
    // hero, then the cached total over all owned heroes.
    static void updatePlayerFightForce(const std::vector<std::string>& layers = {"all"}, std::int64_t heroId = 0);
    // The cached total, computed first while it is 0.
    static std::int64_t getPlayerFightForce();

    // ---- values the facade holds ----
    // Pill count. Numbers or numeric texts; a text that is not a number counts as 0.
    static void addStrongDanDelta(const Json& v);
    static void setStrongDanCount(const Json& v);
    // Never below 0: a stored value of 0 or less reads as 0 and is stored back as 0.
    static std::int64_t getStrongDanCount();
    // The gem forging luck, kept in the user store's own mark record.
    static double getGemLuckyValue();
    static void setGemLuckyValue(double v);
    // None until first added (or set by the login data).
    static std::optional<std::int64_t> getLegionDuplicateScore();
    static void addLegionDuplicateScore(std::int64_t v);
    static void setLegionDuplicateScore(std::int64_t v);
    static std::optional<std::int64_t> getHeart();
    static void addHeart(std::int64_t v);
    static void setHeart(std::int64_t v);
    // None until the first setPlayerHead.
    static std::optional<std::string> getPlayerHead();
    static std::optional<std::string> getPlayerRoundHead();
    // Both head icons from the hero card of `heroId`; the lead hero's pictures before any.
    static void setPlayerHead(std::int64_t heroId);
};

}  // namespace vestrano
