#pragma once
// The rules of the hero hub that do not need its screen: the tab names, the order of the
// pager's pages, the weakest-wearer table behind the slots' red points, the reading of the
// refresh message, the level-up glow, and the texts of the attribute and skill tabs.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// The hub's tab names; each value is the key the hub keeps the tab under and the text that
// `ROLEMAIN_SWITCHFUNC` carries.
struct ROLE_SUB_FUNC_NAME {
    static constexpr std::string_view EXCHANGESKILL = "exchangeSkill";
    static constexpr std::string_view TRAIN = "train";
    static constexpr std::string_view ADVANCE = "advance";
    static constexpr std::string_view MOREATTR = "moreAttrDetail";
    static constexpr std::string_view EQUIPDETAIL = "equipDetail";
    static constexpr std::string_view EQUIPSTRENG = "equipStreng";
    static constexpr std::string_view EQUIPWASH = "equipWash";
    static constexpr std::string_view EQUIPGEMS = "equipGems";
    static constexpr std::string_view EQUIPSWALLOW = "equipGodSwallow";
    static constexpr std::string_view EQUIPINHERIT = "equipGodInherit";
    static constexpr std::string_view ROLESTRENGTH = "roleStrength";
};
// Whether `name` is one of the eleven tab values.
bool isRoleSubFunc(std::string_view name);

namespace role_hub {

// The slot a piece is compared in: the slot, except that the weapon slot splits into magic
// and physical weapons by the wearer's troop type, so the two classes never compete.
std::string slotKey(std::string_view slot, const Role& hero);
// A hero whose troop type (its role.dat Soldier) is above 3 fights with magic.
bool isMagic(const Role& hero);

// The weakest wearer of one slot key among the formation's heroes.
struct Wearer {
    std::int64_t rid = 0;
    double value = 0;  // the worn piece's weight
};
using WearerTable = std::map<std::string, Wearer, std::less<>>;
// Walks `heroes` (highest fight force first), only those that stand in the formation unless
// `everyHero` (the hero list weighs them all); per slot key the hero whose worn piece weighs
// least, the first met keeping a tie.
WearerTable makeEquipsGSTab(const std::vector<Role>& heroes, bool everyHero = false);
// One piece a hero wears that has a weight, as the weakest-wearer table weighs it.
struct WornPiece {
    std::string key;   // the slot key it competes in
    double value = 0;  // its weight
};
// Appends the pieces `hero` wears that have a weight, in slot order.
void wornPieces(const Role& hero, std::vector<WornPiece>& out);
// Enters one wearer's piece as makeEquipsGSTab does: it takes its key when the key has no
// wearer yet or a heavier one (the wearer entered first keeps a tie).
void enterWearer(WearerTable& table, std::int64_t rid, const WornPiece& piece);

// makeEquipsGSTab over every hero, with the heroes entered in any order: each with its fight
// force and its place in the roster, the table comes out as if they were walked highest fight
// force first, ties by place (a tie of weights goes to the hero that comes first so).
class WearerTableBuilder {
public:
    void enter(std::int64_t rid, std::int64_t force, std::size_t place, const WornPiece& piece);
    [[nodiscard]] WearerTable take() { return std::move(table_); }

private:
    struct Rank {
        std::int64_t force = 0;
        std::size_t place = 0;
    };
    WearerTable table_;
    std::map<std::string, Rank, std::less<>> ranks_;  // the wearer's rank, by the same keys
};

// A worn piece shows the red point when its hero is the slot key's weakest wearer and the bag
// holds a heavier piece for it.
bool redPointDue(const WearerTable& table, std::string_view key, std::int64_t heroId, double wornWeight,
                 std::optional<double> candidateWeight);

// The pager's order: the heroes of id 5 or less (the lead) first as listed, then the others
// by fight force, highest first.
std::vector<Role> pageOrder(std::vector<Role> heroes);
// The same order from the heroes as getRolesWithSort gives them (highest fight force first, ties
// in the host's order, which is by id): the leads taken out and put first, by id. No fight force
// is read again.
std::vector<Role> pageOrderOfSorted(std::vector<Role> byForce);
// pageOrderOfSorted's step over anything that names its hero by `rid(item)`: the leads of a
// list already by fight force moved first, by id, the others left in their order.
template <class T, class RidOf>
void leadsFirst(std::vector<T>& byForce, RidOf rid) {
    const auto rest = std::stable_partition(byForce.begin(), byForce.end(), [&](const T& h) { return rid(h) <= 5; });
    std::sort(byForce.begin(), rest, [&](const T& a, const T& b) { return rid(a) < rid(b); });
}
// The owned heroes of `getAllRolesId`, ids without a hero object skipped.
std::vector<Role> ownedHeroes();

// What a `ROLEBUILDING_UPDATEALL` asks for.
struct UpdateOrder {
    bool now = false;        // a full refresh at once
    bool runNumber = false;  // with the fight force's number roll
    bool dirty = false;      // the pending mark after the message
};
UpdateOrder readUpdate(const Json& param);

// The page to show after an exchange: the page of `target_id`, the first (0) without one.
std::size_t exchangePage(const std::vector<Role>& pages, const Json& param);

// The level-up glow: on the strengthening tab, when the hero must level up to reach the next
// strengthening row, may do so below the player's level, and experience items are held.
struct GlowInputs {
    bool strengthTab = false;
    std::int64_t heroLevel = 0;
    std::int64_t playerLevel = 0;
    std::int64_t neededLevel = 0;  // RoleLevel of the next strengthening row, 0 without one
    std::int64_t itemsHeld = 0;
};
bool glowVisible(const GlowInputs& in);
GlowInputs glowInputs(const Role& hero, bool strengthTab);

// ---- the attribute tab ----
// The chance label of a secondary attribute: " (" + the chance text filled + ")".
std::string chanceLabel(const std::string& textKey, const std::vector<double>& args);
// The god bonus text of every worn god piece, slot by slot; empty without any.
std::string godText(const Role& hero);

// ---- the skill tab ----
struct SkillSlot {
    std::int64_t skillId = 0;
    bool known = false;   // the skill and its effect have rows for the hero's troop type
    bool open = false;    // known, and the hero's level reaches its RoleLevel
    bool active = false;  // the hero's chosen skill
    std::int64_t openLevel = 0;
    std::string icon, name, text;
};
// Skills 1, 3 and 5 of the hero's troop type. A skill without its rows shows locked, with one
// log line.
std::vector<SkillSlot> skillSlots(const Role& hero);

}  // namespace role_hub
}  // namespace vestrano
