#pragma once
// The hero object: a thin wrapper around the host's hero object joined with the hero's rows
// in the hero tables, and the static lookups in those tables (by hero id, troop type, level or
// quality), the ordered list of the player's heroes, image paths and the bond lists.
//
// A wrapper holds nothing but the id and the host object; all hero state lives in the host
// object (and, for attributes, in the attribute layers). Screens change a hero through the
// setters only after the server confirmed the change.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/color.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/soldier.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// One bonus of a bond: the text shown, the attribute key and the amount (fractions allowed).
struct FateStat {
    std::string desc;
    std::string type;
    double value = 0;
};
// A bond as the bond lists hold it.
struct Fate {
    std::int64_t id = 0;
    std::int64_t fateRid = 0;  // the hero origin (bond list) or hero id (helper bond list) it needs
    bool active = false;
    std::vector<FateStat> stat;
};

// The attribute keys of the layers: the eleven base keys, then the eight god keys.
inline constexpr std::size_t kBaseAttrCount = 11;
inline constexpr std::size_t kGodAttrCount = 19;
extern const std::array<std::string_view, kGodAttrCount> kAttrKeys;

// One attribute layer. A base record uses the eleven base keys (amounts added to the
// attribute); a god record all nineteen (for a base key, a proportion: 0.1 raises the attribute
// by a tenth). A god layer also keeps the types it met outside the nineteen keys, which never
// reach a total.
struct AttrRecord {
    std::array<double, kGodAttrCount> values{};
    std::map<std::string, double, std::less<>> other;

    // The value of a key, 0 for one the record lacks.
    [[nodiscard]] double get(std::string_view key) const;
    void add(std::string_view key, double amount);
    void set(std::string_view key, double value);
};

// A hero's cached attribute record: the seven layers, the two totals, the final attributes
// and the fight force. A member not yet computed is none.
struct AttrTab {
    // Made with every member none, without first clearing the whole record (two kilobytes a
    // hero, which a value-initialised record would write twice).
    AttrTab() {}
    std::optional<AttrRecord> base_origin, base_equipsuit, base_gemsuit, base_levelsuit, base_dragonball;
    std::optional<AttrRecord> god_equip, god_yuanfen;
    std::optional<AttrRecord> base_total, god_total;
    std::optional<AttrRecord> attr;
    std::optional<std::int64_t> fightForce;
};

class Role {
public:
    static constexpr const char* kModulePath = "vestrano/object/role";
    // The table indexes and the ordered hero list start afresh at every start-up; the bond
    // lists are kept for the life of the program (their records keep the table contents of
    // their first build).
    static void load();
    static void destroy();

    std::int64_t id = 0;
    std::shared_ptr<host::RoleObject> role;

    // A wrapper of the owned hero `rid`, or none when the player does not own it.
    static std::optional<Role> findById(std::int64_t rid);

    // ---- identity and display ----
    [[nodiscard]] std::string getName() const;
    // The hero's role.dat row, or nullptr.
    [[nodiscard]] RowPtr getData() const;
    [[nodiscard]] int getQuality() const;
    [[nodiscard]] host::Color getNameColor() const;
    [[nodiscard]] std::string getFrameUrl() const;
    [[nodiscard]] std::string getResource(RESOURCE_TYPE kind) const;
    [[nodiscard]] std::string getSoldierTypeIco() const;
    [[nodiscard]] std::string getAttackName() const;
    [[nodiscard]] std::string getAttrIcon(std::string_view attr) const;

    // ---- levels and experience ----
    [[nodiscard]] std::int64_t getLevel() const;
    void setLevel(std::int64_t level) const;
    [[nodiscard]] std::int64_t getExp() const;
    void setExp(std::int64_t exp) const;
    // Progress within the current level as a fraction, not clamped; 0 at level 1.
    [[nodiscard]] double getExpPercent() const;
    [[nodiscard]] std::int64_t getGodLevel() const;
    // Takes a number or a numeric text; anything else is logged and changes nothing.
    void setGodLevel(const Json& level) const;
    [[nodiscard]] std::int64_t getStrengthLevel() const;
    void setStrengthLevel(std::int64_t level) const;
    [[nodiscard]] std::int64_t getSoulLevel() const;

    // ---- growth, troop class, strengthening ----
    [[nodiscard]] double getGrowth() const;
    void setGrowth(double value) const;
    // The growth cap of the hero's quality and troop class level, or -1.
    [[nodiscard]] double getGrouthMax() const;
    // The material training consumes, or 0.
    [[nodiscard]] std::int64_t getGrouthMaterialId() const;
    [[nodiscard]] std::int64_t getGrouthAddStat(double growth, std::string_view attr) const;
    [[nodiscard]] Soldier getSoldier() const;
    void setSoldierLevel(std::int64_t level) const;
    [[nodiscard]] std::int64_t getAdvanceStat(std::int64_t soldierLevel, std::string_view attr) const;
    [[nodiscard]] std::int64_t getStrengthStat(std::int64_t strengthLevel, std::string_view attr) const;

    // ---- skills ----
    [[nodiscard]] std::int64_t getCurrActiveSkill() const;
    void setCurrActiveSkill(std::int64_t skillId) const;
    // SkillName of the hero's troop type and active skill, or "no find".
    [[nodiscard]] std::string getSkillName() const;
    [[nodiscard]] std::int64_t getCurSkillLevel(std::int64_t skillId) const;
    [[nodiscard]] std::int64_t getSkillOpenLevel(std::int64_t skillId) const;

    // ---- formation, equipment, bonds ----
    [[nodiscard]] bool isAssigned() const;
    [[nodiscard]] std::int64_t getEquipIdByType(const std::string& slot) const;
    // Records the id on the hero only; the caller sets the owner on the equipment.
    void setEquipIdByType(const std::string& slot, std::int64_t equipId) const;
    // Always nothing.
    [[nodiscard]] std::shared_ptr<host::EquipObject> getEquipBySite(const std::string& site) const;
    // The best spare piece for the slot that beats the worn one, or nullptr.
    [[nodiscard]] std::shared_ptr<host::EquipObject> getMaxEquipObj(const std::string& slot) const;
    [[nodiscard]] const std::vector<Fate>& getYuanFen() const;

    // ---- attribute layers and fight force ----
    // Recomputes the named layers ("base_origin" ... "god_yuanfen", "base", "god", "all"), the
    // totals of their groups and the fight force; a name outside these recomputes only the
    // fight force, from the cached totals.
    void updateAttrByType(const std::vector<std::string>& kinds) const;
    void updateAttrByType(const std::string& kind = "all") const;
    void calcBaseOrigin() const;
    void calcBaseEquipSuit() const;
    void calcBaseGemSuit() const;
    void calcBaseLevelSuit() const;
    void calcBaseDragonBall() const;
    void calcGodEquip() const;
    void calcGodYuanFen() const;
    void calcBaseAttrTotal() const;
    void calcGodAttrTotal() const;
    void calcFightForce() const;
    // The set reached by the worn items, -1 for none (cached per hero id).
    void calcEquipSuitId() const;
    void calcGemSuitId() const;
    void calcLevelSuitId() const;
    [[nodiscard]] std::int64_t getEquipSuitId() const;
    [[nodiscard]] std::int64_t getGemSuitId() const;
    [[nodiscard]] std::int64_t getLevelSuitId() const;
    // Recomputed with "all" first while the hero has no fight force above 0.
    [[nodiscard]] std::int64_t getFightForce() const;
    // The final attributes; a hero never computed is computed first.
    [[nodiscard]] std::int64_t getAttack() const;
    [[nodiscard]] std::int64_t getDefence() const;
    [[nodiscard]] std::int64_t getMDefence() const;
    [[nodiscard]] std::int64_t getSoldierHealth() const;
    [[nodiscard]] std::int64_t getCritDamage() const;
    [[nodiscard]] std::int64_t getFortitude() const;
    [[nodiscard]] std::int64_t getBlock() const;
    [[nodiscard]] std::int64_t getMiss() const;
    [[nodiscard]] std::int64_t getUnblock() const;
    [[nodiscard]] std::int64_t getHit() const;
    [[nodiscard]] std::int64_t getPower() const;
    // Display odds in percent with one decimal; the critical and block ones also give the
    // damage percent.
    [[nodiscard]] std::pair<double, double> getCritDamageEx() const;
    [[nodiscard]] std::pair<double, double> getBlockEx() const;
    [[nodiscard]] double getMissEx() const;
    [[nodiscard]] double getFortitudeEx() const;
    [[nodiscard]] double getHitEx() const;
    [[nodiscard]] double getUnblockEx() const;
    // A copy of the hero's cached record; an empty one for a hero never updated.
    [[nodiscard]] AttrTab getAttrTab() const;
    static void clearAttrCachePool(std::int64_t rid);
    // How many times a hero's attribute layers were computed since the hero module was loaded (one per hero
    // per update that computes): what a change costs is told by how many heroes it computed.
    [[nodiscard]] static std::uint64_t attrComputations();
    // Changes with every write or loss of any hero's cached fight force: while it stands still, a
    // sum of the heroes' figures taken before still holds.
    [[nodiscard]] static std::uint64_t fightForceEdits();
    // The fight force of an owned hero, 0 for one the player does not own.
    static std::int64_t getRoleFightForceById(std::int64_t rid);

    // While a pass is open, the bond lists read the origin sets of the owned heroes and the
    // helper team once, not once per hero: open one around updating many heroes. Passes nest.
    class UpdatePass {
    public:
        UpdatePass();
        ~UpdatePass();
        UpdatePass(const UpdatePass&) = delete;
        UpdatePass& operator=(const UpdatePass&) = delete;
        // The number of the outermost pass open now (each pass a new one), 0 while none is:
        // what a pass reads once may be kept under it.
        [[nodiscard]] static std::uint64_t current();
    };

    // ======== static lookups ========
    // Every owned hero, highest fight force first (ties keep the host's order). The order is
    // computed once per change of the heroes, not per call.
    static std::vector<Role> getRolesWithSort();
    // The heroes' state changed in a way that can move them in the ordered list (a setter
    // here, recomputed attributes): the next getRolesWithSort orders them again.
    static void heroesChanged();
    static std::set<std::string> getAllRolesOriginId();
    static std::set<std::string> getAllHelperRolesOriginId();
    // The cached bond lists, active bonds first; the same list object on every call.
    static const std::vector<Fate>& getFateData(std::int64_t rid);
    static const std::vector<Fate>& getAsHelpFateData(std::int64_t rid);
    static std::int64_t getPieceCount(std::int64_t rid);

    // Table rows, or nullptr. The first-row lookups compare as numbers (getGrouthData as texts).
    static RowPtr getDataById(double rid);
    static RowPtr getSkillData(double soldierType, double skillId);
    static RowPtr getSoldierData(double soldierType, double level);
    static RowPtr getStrengthData(const Json& level);
    static RowPtr getGrouthData(std::string_view colour);
    static RowPtr getRoleLevelData(std::int64_t level);
    static RowPtr getSoulDataBySoulLv(std::int64_t level);
    static RowPtr getFadeDataById(std::int64_t fateId);
    static RowPtr getSkillEffectData(double soldierType, double skillId, double level);

    static int getQualityId(std::string_view colour);
    static std::string getRoleAttackNameBySoldierType(const Json& soldierType);
    static std::string getResourceByIdAndResType(std::int64_t rid, RESOURCE_TYPE kind);
    static std::string getRoleBaseAttrIcon(std::string_view attr);
    static std::string getSoldierTypeIcoUrl(std::int64_t soldierType);
    static std::string GetRoleIcoBgImg(std::int64_t quality);
    static std::string GetRoleIcoCardImg(std::int64_t quality);
    // Nothing for an attribute outside the second icon set.
    static std::optional<std::string> GetRoleAttrIco(std::string_view attr);

private:
    [[nodiscard]] AttrTab& attrTab() const;
    [[nodiscard]] std::int64_t finalAttr(std::size_t key) const;
    [[nodiscard]] double godSlotStat(const std::string& slot, std::string_view type) const;
    // The row, or nullptr with a log line: every owned hero is expected to have one.
    [[nodiscard]] RowPtr row(const char* what) const;
    [[nodiscard]] double rowNumber(std::string_view column, const char* what) const;
};

// The share an experience bar shows, in percent from 0 to 100: a fraction below 0 (experience
// short of the level's start) shows an empty bar, one above 1 (experience past the level's end,
// which a server may give) a full one.
double expBarPercent(double fraction);

}  // namespace vestrano
