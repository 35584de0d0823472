#pragma once
// A piece of equipment the player owns: the host's equipment object (its table id, extra
// attribute roll, gems, wearer and god-equipment state) joined with its rows in the equipment
// tables, and what the piece adds to each attribute of the hero who wears it.
//
// A wrapper holds nothing but the id and the host object, so every wrapper of one id sees the
// same piece and dropping one changes nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "host/color.h"
#include "host/objects.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

// A value and its shown (localised) name; the name is "no find" for a stat the piece lacks.
struct EquipStat {
    std::int64_t value = 0;
    std::string name;
    // "Force +120" as a screen shows it; empty for a stat the game has no name for ("no find").
    [[nodiscard]] std::string line() const;
};

// One stat of a god-equipment row.
struct GodStat {
    std::string desc;
    std::string color;
    std::string type;
    double value = 0;
};

class Equip {
public:
    static constexpr const char* kModulePath = "vestrano/object/equip";
    // Registers the host's entry for an item's share of a hero attribute.
    static void load();

    std::int64_t id = 0;
    std::shared_ptr<host::EquipObject> equip;

    // A new wrapper, or none when the host has no equipment object of that id.
    static std::optional<Equip> findById(std::int64_t id);

    // ---- rows ----
    [[nodiscard]] RowPtr getData() const;
    [[nodiscard]] RowPtr getExtraData() const;
    [[nodiscard]] RowPtr getGodEquipData() const;

    // ---- the host's state ----
    [[nodiscard]] std::int64_t getAttrID() const { return equip->GetAttrID(); }
    void setAttrID(std::int64_t attrId) const { equip->SetAttrID(attrId); }
    void setTableID(std::int64_t tableId) const { equip->SetTableID(tableId); }
    [[nodiscard]] std::int64_t getGemIdByPos(int hole) const { return equip->getGemIdByPos(hole); }
    void setGemIdByPos(int hole, std::int64_t gemId) const { equip->setGemIdByPos(hole, gemId); }
    void setStrengthLevel(std::int64_t level) const { equip->SetStrengthLevel(level); }
    // Always 0: a piece's strengthening level is never read back from the host.
    [[nodiscard]] std::int64_t getStrengthLevel() const { return 0; }
    [[nodiscard]] std::int64_t getOwnerId() const { return equip->GetOwnerID(); }
    void setOwnerId(std::int64_t rid) const { equip->SetOwnerID(rid); }
    [[nodiscard]] std::int64_t getGodID() const { return equip->GetGodID(); }
    void setGodID(std::int64_t godId) const { equip->SetGodID(godId); }
    [[nodiscard]] std::int64_t getGodStar() const { return equip->GetGodStar(); }
    // Writes the star and refreshes the piece's bag cell ("wStar").
    void setGodStar(std::int64_t star) const;
    [[nodiscard]] std::int64_t getCurGodExp() const { return equip->GetCurGodExp(); }
    void setCurGodExp(std::int64_t exp) const { equip->SetCurGodExp(exp); }
    [[nodiscard]] std::int64_t getUpGodExp() const { return equip->GetUpGodExp(); }
    void setUpGodExp(std::int64_t exp) const { equip->SetUpGodExp(exp); }
    [[nodiscard]] std::int64_t getEquipFightForce() const { return equip->GetEquipFightForce(); }

    // ---- from the equips.dat row (empty texts and 0 without one, with a log line) ----
    [[nodiscard]] std::string getName() const;
    [[nodiscard]] std::int64_t getGemsHoleNum() const;
    [[nodiscard]] std::int64_t getLevel() const;
    [[nodiscard]] std::int64_t getLimitLevel() const;
    [[nodiscard]] std::int64_t getQuality() const;
    [[nodiscard]] double getCosplayWeight() const;
    // The slot, or "not find" without a row.
    [[nodiscard]] std::string getType() const;
    // Sorting order of the slot: weapon 6 down to hufu 1; 0 for any other slot or no row.
    [[nodiscard]] std::int64_t getTypeID() const;
    [[nodiscard]] std::string getFrameUrl() const;
    [[nodiscard]] std::string getResource() const;
    [[nodiscard]] std::int64_t getCount() const { return 1; }

    // ---- gems ----
    // Holes 1 to 4 holding a gem, whatever the row says is open.
    [[nodiscard]] std::int64_t getGemNum() const;
    // Hole number to gem id (0 for an empty hole); empty when the host's list does not decode.
    [[nodiscard]] std::map<int, std::int64_t> getGemsID() const;

    // ---- stats ----
    [[nodiscard]] EquipStat getBaseStat() const;
    // "attack", "magic" or "health": the extra row's column times the row's WashMod, raised
    // to the next whole number; any other kind gives 0 and "no find".
    [[nodiscard]] EquipStat getExtraStat(std::string_view kind) const;
    [[nodiscard]] std::int64_t getExtraQuality() const;
    // True for no hero (id 0 or less), else when the hero's troop type is one the row allows.
    [[nodiscard]] bool isSuit(std::int64_t heroId) const;
    // What the piece adds to one hero attribute: main stat, extra stat and gems.
    [[nodiscard]] std::int64_t calculateAttrByType(std::string_view attr) const;
    [[nodiscard]] std::int64_t getAttack() const { return calculateAttrByType("attack"); }
    [[nodiscard]] std::int64_t getDefence() const { return calculateAttrByType("defence"); }
    [[nodiscard]] std::int64_t getHealth() const { return calculateAttrByType("health"); }
    [[nodiscard]] std::int64_t getCritDamage() const { return calculateAttrByType("critdamage"); }
    [[nodiscard]] std::int64_t getHit() const { return calculateAttrByType("hit"); }
    [[nodiscard]] std::int64_t getMiss() const { return calculateAttrByType("miss"); }
    [[nodiscard]] std::int64_t getBlock() const { return calculateAttrByType("block"); }
    [[nodiscard]] std::int64_t getUnblock() const { return calculateAttrByType("unblock"); }
    [[nodiscard]] std::int64_t getFortitude() const { return calculateAttrByType("fortitude"); }
    [[nodiscard]] std::int64_t getPower() const { return calculateAttrByType("power"); }
    // What the piece adds to each of the eleven base attributes, in the order of the host's base
    // values (attack, defence, mdefence, health, miss, critdamage, block, hit, unblock, fortitude,
    // power): each the figure calculateAttrByType gives for it, from one reading of the piece.
    using BaseShares = std::array<std::int64_t, std::tuple_size_v<host::RoleObject::BaseValues>>;
    [[nodiscard]] BaseShares calculateBaseAttrs() const;

    // ======== class operations ========
    static host::Color getColorByQuality(double quality);
    // The frames of qualities 1 to 4; the empty text for any other, 5 (red) included.
    static std::string getFrameUrlByQuality(double quality);
    static RowPtr getDataById(std::int64_t tableId);
    // One column of the row; none without the row or the column.
    static std::optional<std::string> getDataById(std::int64_t tableId, std::string_view column);
    // The first pair of a BaseStat text: its number and the shown name of its key.
    static EquipStat getBaseStatDescAndValue(std::string_view baseStat, const RowPtr& row);
    static std::int64_t getStrengthenMaxLv();
    static std::int64_t getGodStarMaxLv();
    static RowPtr getGodEquipConfData(std::int64_t godId);
    // The god stats of a row in order; none without the row.
    static std::optional<std::vector<GodStat>> getGodStatById(std::int64_t godId);
    // The row of the level, lowered to the table's row count first.
    static RowPtr getStrengthenDataByLv(std::int64_t level);
    // The host's best unworn piece for the hero and slot; 0 or an id that finds nothing when none.
    static std::int64_t GetBestEquipIDFromBag(const std::string& slot, std::int64_t heroId);
    // Whether the hero may wear a piece of that table id (not an object id).
    static bool canWear(std::int64_t tableId, std::int64_t heroId);

private:
    // What the shares read of the piece's rows, its gems and its wearer (defined with them).
    struct AttrSources;
    [[nodiscard]] AttrSources attrSources() const;
    // The washed value of one extra-attribute column.
    [[nodiscard]] std::int64_t extraValue(const char* column) const;
    // Whether the piece's row and its extra-attribute row are both there, with a log line for
    // each that should be and is not.
    [[nodiscard]] bool extraRowsRead(bool hasRow, bool hasExtra) const;
    // An extra-attribute value times the row's wash factor, rounded up.
    [[nodiscard]] static std::int64_t washed(std::optional<double> value, std::optional<double> washMod);
    // The washed attack extra by the wearer's troop type (Magic above 3); none without a wearer.
    [[nodiscard]] std::optional<std::int64_t> attackExtra(const AttrSources& s) const;
    // extraValue of "Attack", "Magic" or "Health" from the numbers read once per row.
    [[nodiscard]] std::int64_t washedExtra(const AttrSources& s, const char* column) const;
    // The row, or nullptr with a log line naming the operation.
    [[nodiscard]] RowPtr row(const char* what) const;
    void logNoRow(const char* what) const;
};

// The troop types a row's ClassLimit allows (double quotes removed, comma list).
std::vector<double> classLimitOf(const Row& row);

}  // namespace vestrano
