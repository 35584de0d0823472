#pragma once
// The one place where the system reads and changes the player's state. Most of it lives in
// the host (the player object, its self object, the global data and the object store): the
// facade forwards to them under stable names and returns what the host returns. It holds
// itself the few values the host does not keep (pill count, guild-dungeon score, heart, head
// icons, trial formation, cached total fight force, delayed level-up flag), applies the rule
// for raising the player's level and the rules over the tables, the owned objects and the
// clock (prices by purchase count, open levels, troop lookups, the login day).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/objects.h"
#include "vestrano/runtime/hook.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// A formation: the hero id in each of its slots "0".."8" (0 or less empty, 1..999 one of the
// player's own heroes, above 1000 a hired one).
struct Formation {
    static constexpr std::size_t kSlots = 9;
    std::array<std::int64_t, kSlots> heroes{};
    bool operator==(const Formation&) const = default;

    // The host's record: an object keyed by slot, or a list holding slots "1".."8" in order;
    // ids as numbers or numeric texts, anything else an empty slot. None for any other value.
    static std::optional<Formation> read(const Json& record);
    // As the host keeps it: every slot, keyed "0".."8".
    [[nodiscard]] Json record() const;
    // Slots holding one of the player's own heroes.
    [[nodiscard]] std::int64_t ownHeroes() const;
};

// One training seat: its level (-1: not open) and the server time it comes free (none: not
// training, or not a whole number).
struct TrainingSeat {
    std::int64_t level = -1;
    std::optional<std::int64_t> time;
};

// One game server of the host's list: `serverID`, `serverName`, `serverUrl`, `status`.
struct ServerRecord {
    std::int64_t id = 0;
    std::string name;
    std::string url;
    std::int64_t status = -1;
};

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
    // announcement for the battle result screen (`getShowLvUp`), which then refreshes the
    // city's functions itself.
    static void setPlayerLevel(std::int64_t level, bool delayShow = false);
    // What the city does on a raised level, told whether the announcement is held for the
    // battle result screen: its currency frame refreshes the city's opened functions (unless
    // held), decides again which event buttons the level shows and packs them. The frame
    // installs it when it loads.
    static Hook<void(bool held)>& levelRaised();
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
    // The owned heroes' ids, read from that text.
    static std::vector<std::int64_t> getAllRoleIdList();
    static std::string getAllAssignedRolesId();
    static std::string getAllCanHelpRolesId();
    static std::int64_t getRoleCardCount();
    static std::int64_t getRoleCardCountById(std::int64_t id);
    static std::int64_t getPawnCountById(std::int64_t id);
    static std::string getMaterialName(std::int64_t id);
    static std::string getMaterialIco(std::int64_t id);
    static std::int64_t getMaterialCount(std::int64_t id);
    static std::string getMaterialDesc(std::int64_t id);
    // The ids of the owned objects of one type, as the host lists them (none when the host has
    // none; an entry that is not a whole number is left out).
    static std::vector<std::int64_t> getVXObjectsID(host::ObjectType type);
    static std::vector<std::int64_t> getEquipVXObjIDBySlot(const std::string& slot);

    // ---- equipment bag ----
    static std::int64_t getEquipMaxSize();
    static void setEquipMaxSize(std::int64_t n);
    static std::int64_t getEquipExpand();
    static void setEquipExpand(std::int64_t n);

    // ---- formations ----
    // The main formation as the host holds it (all slots empty without one).
    static Formation getTeamData();
    static void saveTeamData(const Formation& team);
    // None when the player has no helper formation.
    static std::optional<Formation> getHelperTeamData();
    static void saveHelperTeamData(const Formation& team);
    // The id may come as a number or a numeric text.
    static bool isAssignRole(const Json& rid);
    static bool isRoleHelper(const Json& rid);
    static std::int64_t getCurFightersCount();
    // Slots of the main formation holding one of the player's own heroes (ids 1 to 999).
    static std::int64_t getAssignRoleNum();
    // The trial formation; the main formation becomes it when none is held.
    static Formation getShiLianTeamData();
    // None drops it.
    static void saveShiLianTeamData(const std::optional<Formation>& team);

    // ---- self object (the fallback without one) ----
    static std::int64_t getCreatePlayerTime();
    static std::int64_t getGuideStepID();
    static void setGuideStepID(std::int64_t step);
    static std::int64_t getFightForce();
    // The training seats the self object keeps (none without it), in the host's order.
    static std::vector<TrainingSeat> getTrainingData();
    // Seat `seat` (1 to 5) of the record, keyed by its number; none when the record lacks it.
    static std::optional<TrainingSeat> getTrainingSeat(int seat);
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

    // ---- rules over the tables, the owned objects and the clock ----
    // The price of the purchase after `timesBought` ones, from the column `key` of buy.dat:
    // the column's numeric cells top to bottom, the last one repeating for every later
    // purchase. None for a column without prices and for a negative count.
    static std::optional<std::int64_t> getBuyCostByKeyAndTimes(const std::string& key, std::int64_t timesBought);
    // The price of purchase number `purchase` (1, 2, ...) from the column `key` of the buy.dat
    // row keyed by that number; the last price is not repeated. None when that row is missing
    // or its cell is empty or no number: the purchases end where the column ends.
    static std::optional<std::int64_t> getBuyCostByKey(const std::string& key, std::int64_t purchase);
    // The gold cost of today's next gold recruit; raises without a self object.
    static std::int64_t getGoldSolicitCost();
    // The first level of level.dat at which `n` helper slots are open, or 999.
    static std::int64_t getFateNumOpenLv(std::int64_t n);
    // The troop columns of a hero (role.dat) or, for an id above 1000, a monster (monsters.dat).
    // The id may come as a number or a numeric text; a missing id or row gives the default
    // (God 0, Soldier 1, GodUrl empty), a cell that is not a number gives it too (logged).
    static double getSoldierGodByID(const Json& id);
    static double getSoldierTypeByID(const Json& id);
    static std::string getSoldierGodUrlByID(const Json& id);
    // SoldierModel of the first soldier.dat row of that troop type and level, or empty.
    static std::string getSoldierModelUrlByID(double soldierType, double soldierLevel);
    // True when the unworn equipment fills the bag's capacity.
    static bool isEquipFull();
    // True when the hero is one of the player's heroes placed as a guild mercenary.
    static bool isHire(double heroId);
    // True when an owned hero's role.dat row has that OriginId.
    static bool isSameOriginRoleId(double originId = 0);
    // The icon and id of the owned hero with the highest fight force above 0 (the first of
    // equals); the empty text and 0 without one.
    struct HeadPic {
        std::string icon;
        std::int64_t id = 0;
    };
    static HeadPic getPlayerHeadPic();
    // The host's server records in rising serverID order (none without any).
    static std::vector<ServerRecord> getServerMap();
    // A whole file by its full path, as the host's file reader gives it; none when unreadable.
    static std::optional<std::string> getFileData(const std::string& fullPath, const std::string& mode = "r");
};

// ---- the login day (the host calls these by name) ----
// Today's login day number: year, month and day of the game day of the server clock (a game
// day begins at 05:00 in the device's zone) as eight digits, or 19700101 while that clock is
// in 1970.
std::int64_t PlayerCoreData_getCurrentDateDigital();
// 1 when a login day is stored under "UniqueLoginDateDigitals" and it is not today's, else 0.
int PlayerCoreData_isLoginOutOfDate();
// Stores today's login day number under "UniqueLoginDateDigitals".
void PlayerCoreData_markLoginDateDigital();

}  // namespace vestrano
