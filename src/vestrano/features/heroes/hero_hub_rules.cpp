/*
 * Holds the decisions behind the hero pages apart from any widget: page order, who wears the
 * weakest piece of each kind, when a red point or a glow is due, and the texts of god stats and
 * skills. Wearer tables are filled piece by piece from wornPieces() and then asked by
 * redPointDue(); glowInputs() gathers the values that glowVisible() judges. The functions keep no
 * state between calls except fixed lists, and take heroes and pieces from the stores as they are
 * at the call.
 */
#include "vestrano/features/heroes/hero_hub_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/god_stat_text.h"

namespace vestrano {

bool isRoleSubFunc(std::string_view name) {
    using F = ROLE_SUB_FUNC_NAME;
    static constexpr std::array<std::string_view, 11> kAll{F::EXCHANGESKILL, F::TRAIN,        F::ADVANCE,
                                                           F::MOREATTR,      F::EQUIPDETAIL,  F::EQUIPSTRENG,
                                                           F::EQUIPWASH,     F::EQUIPGEMS,    F::EQUIPSWALLOW,
                                                           F::EQUIPINHERIT,  F::ROLESTRENGTH};
    return std::find(kAll.begin(), kAll.end(), name) != kAll.end();
}

namespace role_hub {

namespace {

// A flag of a bus parameter: true, or a number other than 0.
bool flag(const Json& param, std::string_view key) {
    const Json& v = field(param, key);
    if (v.is_boolean()) return v.get<bool>();
    return jsonNumber(v).value_or(0) != 0;
}

// The weight of an owned piece, none when the id finds no piece.
std::optional<double> weightOf(std::int64_t equipId) {
    if (equipId <= 0) return std::nullopt;
    const std::optional<Equip> piece = Equip::findById(equipId);
    if (!piece) return std::nullopt;
    return piece->getCosplayWeight();
}

// The material ids whose held counts glowInputs() adds up.
constexpr std::array<std::int64_t, 3> kExpItems{28, 29, 30};

}  // namespace

bool isMagic(const Role& hero) {
    RowPtr row = hero.getData();
    // Soldier values above 3 count as magic; a hero without a data row, or a row without the
    // value, does not.
    return row && row->number("Soldier").value_or(0) > 3;
}

std::string slotKey(std::string_view slot, const Role& hero) {
    // Weapons get two keys, so magic and other heroes are compared among themselves. Every other
    // slot is its own key.
    if (slot != EQUIP_TYPE::WEAPON) return std::string(slot);
    return isMagic(hero) ? "weapon:magic" : "weapon:weapon";
}

WearerTable makeEquipsGSTab(const std::vector<Role>& heroes, bool everyHero) {
    WearerTable table;
    std::vector<WornPiece> worn;
    for (const Role& hero : heroes) {
        if (!everyHero && !hero.isAssigned()) continue;
        // wornPieces() only appends, so the shared buffer is emptied for each hero; otherwise a
        // hero would also be entered with the pieces of those before.
        worn.clear();
        wornPieces(hero, worn);
        for (const WornPiece& piece : worn) enterWearer(table, hero.id, piece);
    }
    return table;
}

void wornPieces(const Role& hero, std::vector<WornPiece>& out) {
    // Made on the first call and kept for the rest of the run.
    static const std::vector<std::string> slots = GameController::makeOneEquipTypeTab();
    for (const std::string& slot : slots)
        if (const std::optional<double> weight = weightOf(hero.getEquipIdByType(slot)))
            out.push_back(WornPiece{slotKey(slot, hero), *weight});
}

void enterWearer(WearerTable& table, std::int64_t rid, const WornPiece& piece) {
    auto [it, first] = table.try_emplace(piece.key, Wearer{rid, piece.value});
    // Keeps the lightest piece of a key. The comparison is strict, so on a tie the hero entered
    // first stays: after hero 7 with 40, hero 9 with 40 changes nothing, but with 35 takes the
    // place.
    if (!first && piece.value < it->second.value) it->second = Wearer{rid, piece.value};
}

// Also keeps the lightest piece, but settles ties by rank instead of by order of entry: the
// greater force wins, then the lower place. Heroes can thus be entered in any order if their
// places differ. With two pieces of 40, the hero of force 900 is kept over the one of 800.
void WearerTableBuilder::enter(std::int64_t rid, std::int64_t force, std::size_t place, const WornPiece& piece) {
    auto [it, first] = table_.try_emplace(piece.key, Wearer{rid, piece.value});
    // On a key's first piece this creates an empty rank, which is not compared but filled at the
    // end.
    Rank& rank = ranks_[piece.key];
    if (!first) {
        const bool before = force != rank.force ? force > rank.force : place < rank.place;
        if (!(piece.value < it->second.value || (piece.value == it->second.value && before))) return;
        it->second = Wearer{rid, piece.value};
    }
    // Reached only when the piece was entered, so the rank always belongs to the wearer in
    // `table_`.
    rank = Rank{force, place};
}

bool redPointDue(const WearerTable& table, std::string_view key, std::int64_t heroId, double wornWeight,
                 std::optional<double> candidateWeight) {
    auto it = table.find(key);
    // Only the hero recorded for the key, the wearer of its weakest piece, can get the point; a
    // spare piece must then be strictly heavier than the worn one.
    if (it == table.end() || it->second.rid != heroId) return false;
    return candidateWeight && *candidateWeight > wornWeight;
}

std::vector<Role> pageOrder(std::vector<Role> heroes) {
    // Read each fight force once: a read may compute the hero's attributes, and the pass lets
    // those computations share one reading of the heroes' bonds.
    const Role::UpdatePass pass;
    std::vector<std::pair<std::int64_t, Role>> keyed;
    keyed.reserve(heroes.size());
    for (Role& hero : heroes) {
        // Ids up to 5 lead whatever their force, so theirs is not computed. The force is read here
        // because the next line moves the hero away.
        const std::int64_t force = hero.id <= 5 ? 0 : hero.getFightForce();
        keyed.emplace_back(force, std::move(hero));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const bool leadA = a.second.id <= 5, leadB = b.second.id <= 5;
        if (leadA != leadB) return leadA;
        // Two leads compare as equal and the stable sort keeps their given order; the others go by
        // falling force. Heroes 9 (force 300), 3, 12 (force 500) and 1 come out as 3, 1, 12, 9.
        return !leadA && a.first > b.first;
    });
    std::vector<Role> out;
    out.reserve(keyed.size());
    for (auto& [force, hero] : keyed) out.push_back(std::move(hero));
    return out;
}

// Expects heroes already sorted by force, as no force is read here.
std::vector<Role> pageOrderOfSorted(std::vector<Role> byForce) {
    // The heroes move, never copied: a roster of tens of thousands is walked once more at most.
    leadsFirst(byForce, [](const Role& r) { return r.id; });
    return byForce;
}

std::vector<Role> ownedHeroes() {
    // The ids as the store lists them (in one call, no text to read back).
    const std::vector<std::int64_t> ids = PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE);
    std::vector<Role> heroes;
    heroes.reserve(ids.size());
    // An id that finds no hero is dropped, so the result can be shorter than the list of ids.
    for (const std::int64_t rid : ids)
        if (std::optional<Role> hero = Role::findById(rid)) heroes.push_back(std::move(*hero));
    return heroes;
}

// No parameter sets the first field alone. `forceUpdate` counts only together with `isDirty`, and
// then the first two are set; `isDirty` alone sets the third, and without it none is set.
UpdateOrder readUpdate(const Json& param) {
    if (param.is_null()) return {true, false, false};
    const bool dirty = flag(param, "isDirty");
    if (dirty && flag(param, "forceUpdate")) return {true, true, false};
    return {false, false, dirty};
}

std::size_t exchangePage(const std::vector<Role>& pages, const Json& param) {
    const std::optional<std::int64_t> target = wholeNumber(field(param, "target_id"));
    // Page 0 is also the answer for a missing target, for one that is not found and for an empty
    // list, so it does not prove that the hero was there.
    if (!target) return 0;
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (pages[k].id == *target) return k;
    return 0;
}

bool glowVisible(const GlowInputs& in) {
    // Glows when the hero's own level is what holds it back and items are at hand: hero 18, needed
    // 20, player 20 and one item glow; with the player at 19 nothing does.
    return in.strengthTab && in.heroLevel < in.playerLevel && in.playerLevel >= in.neededLevel &&
           in.heroLevel < in.neededLevel && in.itemsHeld > 0;
}

GlowInputs glowInputs(const Role& hero, bool strengthTab) {
    GlowInputs in;
    in.strengthTab = strengthTab;
    in.heroLevel = hero.getLevel();
    in.playerLevel = PlayerCoreData::getPlayerLevel();
    // The level needed is that of the next strength step. Without a row for it `neededLevel` keeps
    // its initial value.
    if (RowPtr next = Role::getStrengthData(Json(hero.getStrengthLevel() + 1)))
        in.neededLevel = next->whole("RoleLevel").value_or(0);
    for (std::int64_t id : kExpItems)
        if (std::optional<Material> item = Material::findById(id)) in.itemsHeld += item->getCount();
    return in;
}

std::string chanceLabel(const std::string& textKey, const std::vector<double>& args) {
    std::vector<FormatArg> values(args.begin(), args.end());
    return " (" + formatText(getLocalString(textKey), values) + ")";
}

std::string godText(const Role& hero) {
    std::string text;
    const std::string red = GameController::getQualityColorCode("red");
    for (const std::string& slot : GameController::makeOneEquipTypeTab()) {
        const std::optional<Equip> piece = Equip::findById(hero.getEquipIdByType(slot));
        if (!piece || piece->getGodID() <= 0) continue;
        const std::int64_t star = piece->getGodStar();
        // The hero's strength level adds to the star but never more than the star itself: star 4
        // gives 7 at strength 3, and 8 at strength 4 or above.
        const double factor = double(star + std::min(hero.getStrengthLevel(), star));
        const std::string lines = godStatText(piece->getGodID(), factor);
        if (!lines.empty()) text += "<font color=" + red + ">" + lines + "</font>";
    }
    return text;
}

std::vector<SkillSlot> skillSlots(const Role& hero) {
    std::vector<SkillSlot> slots;
    RowPtr row = hero.getData();
    const double soldier = row ? row->number("Soldier").value_or(0) : 0;
    const std::int64_t level = hero.getLevel();
    const std::int64_t active = hero.getCurrActiveSkill();
    // One slot for each of these ids, in this order, even when a table row is missing.
    for (std::int64_t skillId : {1, 3, 5}) {
        SkillSlot slot;
        slot.skillId = skillId;
        slot.active = skillId == active;
        RowPtr skill = Role::getSkillData(soldier, double(skillId));
        RowPtr effect = Role::getSkillEffectData(soldier, double(skillId), 1);
        if (!skill || !effect) {
            cclog("RoleSkillPanel: hero " + std::to_string(hero.id) + " of troop type " + numberText(soldier) +
                  " has no " + (skill ? "skilleffect.dat" : "skill.dat") + " row for skill " +
                  std::to_string(skillId) + ": the slot shows locked");
            // Pushed with only its id and active mark set, so the result still has three slots.
            slots.push_back(slot);
            continue;
        }
        slot.known = true;
        slot.openLevel = skill->whole("RoleLevel").value_or(0);
        slot.open = level >= slot.openLevel;
        slot.icon = "uires/ui_3rd/icon/" + skill->get("SkillUrl");
        slot.name = skill->get("SkillName");
        // A closed slot tells the level that opens it; an open one shows the description of the
        // skill's level 1 effect row.
        if (!slot.open) {
            slot.text = formatText(getLocalString("E_STR_ROLE_SKILL_OPEN"), {slot.openLevel});
        } else {
            const std::string desc = effect->get("Desc");
            slot.text = desc.empty() ? "no desc" : desc;
        }
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace role_hub
}  // namespace vestrano
