/*
 * Joins a host hero object with its role.dat row and works out the hero's attributes and fight
 * force. updateAttrByType computes the named layers, the two total methods sum them, and
 * calcFightForce applies the god shares to the base values and weighs the result; the getters read
 * that cache and fill it when it is empty. An UpdatePass lets many heroes share table and origin
 * reads, which holds only while nothing behind those reads changes. Setters that can move a hero
 * in the ordered list call heroesChanged, but cached attributes stay as they are until the next
 * update.
 */
#include "vestrano/state/role.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/row_index.h"
#include "vestrano/state/stat_text.h"
#include "vestrano/state/table_rows.h"

namespace vestrano {

namespace {

struct RoleModuleState {
    static constexpr const char* kModulePath = Role::kModulePath;
    RowIndex roles{"role.dat", {"Id"}};
    RowIndex skills{"skill.dat", {"Soldier", "Skill"}};
    RowIndex soldiers{"soldier.dat", {"Soldier", "Level"}};
    RowIndex strengths{"rolestrong.dat", {"StrLv"}};
    RowIndex grouths{"grouth.dat", {"Quantity"}, false};
    RowIndex skillEffects{"skilleffect.dat", {"Soldier", "Skill", "Level"}};
    // The ordered hero list: the host's id list it was computed from, and the order.
    std::optional<std::string> orderedFrom;
    // Ids rather than Role objects, so that each read fetches the host's current object and leaves
    // out a hero no longer owned.
    std::vector<std::int64_t> ordered;
};

// Kept over a reload: the bond lists live for the whole run.
struct FateCache {
    static constexpr const char* kModulePath = "vestrano/object/role (bond lists)";
    // Keyed by hero id. After the first build only the active flags and the order change: `fates`
    // judges a bond by hero origin, `helperFates` by owning the very hero it names.
    std::unordered_map<std::int64_t, std::vector<Fate>> fates;
    std::unordered_map<std::int64_t, std::vector<Fate>> helperFates;
    // Each bond row's stats as first parsed: the heroes that share a bond parse it once.
    std::unordered_map<std::int64_t, std::vector<FateStat>> stats;
};

RoleModuleState& state() { return ModuleState<RoleModuleState>::instance(); }

// Lives for the whole run, like the bond lists: a hero's record is made by its first update
// and dropped only by clearAttrCachePool.
struct AttrCache {
    static constexpr const char* kModulePath = "vestrano/object/role (attribute layers)";
    std::unordered_map<std::int64_t, AttrTab> tabs;
    // The set id reached by each hero, -1 for none. Kept apart from the layers, so that the set id
    // getters can answer without building a layer.
    std::unordered_map<std::int64_t, std::int64_t> equipSuit, gemSuit, levelSuit;
    std::uint64_t computations = 0;
    // The record last reached and its hero: a hero's layers and totals reach its record a dozen
    // times an update. Records are nodes, so the pointer holds until that hero's is erased.
    std::int64_t lastId = 0;
    AttrTab* last = nullptr;
};
AttrCache& attrCache() { return ModuleState<AttrCache>::instance(); }

// The origin sets an update pass reads once.
struct OriginPass {
    // Passes nest, and only the outermost one clears the data when it closes; an update that runs
    // inside getRolesWithSort therefore shares what the earlier heroes read.
    int depth = 0;
    std::uint64_t serial = 0;  // of the outermost pass open now, or of the last one
    std::optional<std::set<std::string>> owned, helpers;
    // Heroes whose every layer was computed under the pass open now.
    std::unordered_set<std::int64_t> computedAll;
    // The worn pieces of the hero whose layers are being computed (four layers walk them; the
    // heroes are computed one after another), in one list whose room the next hero reuses.
    // What the layers of many heroes read alike, read once under the pass: whether each set is
    // open, each set's id by the total its pieces reach and its layer by id, and the dragon balls'
    // layer by the balls lit.
    std::optional<std::int64_t> wornBy;
    std::vector<Equip> worn;
    // The key is the address of the SuitKind constant; the three constants live as long as the
    // program, so each address stands for one set.
    std::map<const void*, bool> suitsOpen;
    std::map<std::pair<const void*, std::int64_t>, std::int64_t> suitIds;
    std::map<std::pair<const void*, std::int64_t>, AttrRecord> suitLayers;
    // Holds the number of balls it was read for next to the layer, so that a different number
    // replaces it.
    std::optional<std::pair<std::int64_t, AttrRecord>> dragonBall;
    // Each hero's role.dat row (the troop type, the origin and the bonds read it), and whether
    // each bond's hero origin is among the owned or helping heroes' origins.
    std::unordered_map<std::int64_t, RowPtr> roleRows;
    std::unordered_map<std::int64_t, bool> originsMet;
};
OriginPass& originPass() {
    static OriginPass pass;
    return pass;
}

// Every write or loss of a cached fight force, counted for the life of the program (across loads
// of the module, so a count seen before a reload never matches one after it).
std::uint64_t& fightForceEditCount() {
    static std::uint64_t edits = 0;
    return edits;
}
FateCache& fateCache() { return ModuleState<FateCache>::instance(); }

const std::string kCommonImage = "uires/ui_3rd/common/image/";
const std::string kCommonBg = "uires/ui_3rd/common/bg/";
const std::string kPanelCommon = "uires/ui_2nd/com/panel/common/";
const std::string kHeroIcons = "uires/ui_3rd/icon/hero/";

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The value of the first "name:digits" pair whose name is `attr`; 0 without one.
std::int64_t pairValue(std::string_view text, std::string_view attr) {
    std::int64_t found = 0;
    forEachAttrPair(text, [&](std::string_view name, std::int64_t value) {
        // Returning true asks for the next pair, false ends the walk, so a later pair of the same
        // name has no effect.
        if (name != attr) return true;
        found = value;
        return false;
    });
    return found;
}

// A stat text: the run of letters and digits before the first colon names the attribute, and
// everything after that colon is the value. A text without one is logged and gives none.
std::optional<FateStat> parseStat(std::string_view text, std::string desc) {
    std::size_t colon = text.find(':');
    // Walks back from the colon: in "+attack:0.05" it stops at the sign, so the name is attack and
    // the value 0.05. When start stays at the colon, as in "attack :5", no letter or digit stands
    // directly before it and the text counts as having no attribute.
    std::size_t start = colon == std::string_view::npos ? 0 : colon;
    while (start > 0 && isWordChar(text[start - 1])) --start;
    if (colon == std::string_view::npos || start == colon) {
        cclog("Role: bond stat without an attribute: " + std::string(text));
        return std::nullopt;
    }
    return FateStat{std::move(desc), std::string(text.substr(start, colon - start)),
                    toNumber(text.substr(colon + 1)).value_or(0)};
}

// Position pairs the two lists: Stat "attack:0.1,health:0.2" with Desc "A,B" gives attack the text
// A and health the text B. A description therefore cannot hold a comma of its own.
std::vector<FateStat> parseStats(const Row& fateRow) {
    std::vector<FateStat> out;
    const std::vector<std::string> stats = splitAt(fateRow.get("Stat"), ',');
    const std::vector<std::string> descs = splitAt(fateRow.get("Desc"), ',');
    // A stat text without a description of its own is dropped.
    for (std::size_t i = 0; i < stats.size() && i < descs.size(); ++i)
        if (auto s = parseStat(stats[i], descs[i])) out.push_back(std::move(*s));
    return out;
}

std::int64_t wholeOr0(std::string_view text) { return wholeNumberOfText(text).value_or(0); }

// A plain list is read without the JSON parser. Other texts are decoded, and of an object only the
// values count, not the keys. Entries that are no whole number are skipped, and a text that cannot
// be decoded gives an empty list instead of an exception.
std::vector<std::int64_t> idList(const std::string& text) {
    if (std::optional<std::vector<std::int64_t>> plain = plainIdList(text)) return std::move(*plain);
    std::vector<std::int64_t> ids;
    if (text.empty()) return ids;
    Json list;
    try {
        list = json::decode(text);
    } catch (const std::exception&) {
        cclog("Role: the host's hero id list is not JSON: " + text);
        return ids;
    }
    auto add = [&](const Json& v) {
        if (auto n = wholeNumber(v)) ids.push_back(*n);
    };
    if (list.is_array())
        for (const Json& v : list) add(v);
    else if (list.is_object())
        for (const auto& [k, v] : list.items()) add(v);
    return ids;
}

// A hero without a role.dat row adds nothing, and several heroes of one origin become a single
// entry.
void addOrigin(std::set<std::string>& out, std::int64_t rid) {
    if (RowPtr row = Role::getDataById(double(rid))) out.insert(row->get("OriginId"));
}

// The stats of a bond row, parsed on its first use.
const std::vector<FateStat>& bondStats(std::int64_t fateId, const Row& fate) {
    // The flag tells a new entry from a kept one, so a row that yields no stats is stored as an
    // empty list and not parsed again. Adding other bonds does not move the entry, so the returned
    // reference stays good.
    auto [it, added] = fateCache().stats.try_emplace(fateId);
    if (added) it->second = parseStats(fate);
    return it->second;
}

// Active bonds first; equally active ones keep their order.
const std::vector<Fate>& activeFirst(std::vector<Fate>& list) {
    // A list already in that order (a hero's bonds read again) is left as it is.
    if (std::is_partitioned(list.begin(), list.end(), [](const Fate& f) { return f.active; })) return list;
    std::stable_sort(list.begin(), list.end(), [](const Fate& a, const Fate& b) { return a.active && !b.active; });
    return list;
}

// Null for quality 1 as well as for numbers outside 2 to 5; each caller picks its own fallback
// colour.
const char* frameColour(std::int64_t quality) {
    switch (quality) {
        case 2: return "blue";
        case 3: return "purple";
        case 4: return "orange";
        case 5: return "red";
        default: return nullptr;
    }
}

}  // namespace

void Role::load() {
    // A reload keeps the attribute records but still counts as an edit, so whoever compares
    // fightForceEdits with an earlier number sees that the module was loaded again.
    ++fightForceEditCount();
    ModuleState<RoleModuleState>::create();
    ModuleState<FateCache>::createIfAbsent();
    ModuleState<AttrCache>::createIfAbsent();
    // The hero id is the first argument. An empty list, a first entry that is no whole number and
    // a hero the player does not own all answer 0.
    host::entries().add("getRoleFightForceById", [](const Json& args) {
        const auto rid = wholeNumber(args.is_array() && !args.empty() ? args[0] : Json());
        return Json(rid ? getRoleFightForceById(*rid) : 0);
    });
}

void Role::destroy() {
    ++fightForceEditCount();
    ModuleState<RoleModuleState>::destroy();
    ModuleState<FateCache>::destroy();
    ModuleState<AttrCache>::destroy();
}

// The Role shares ownership of the host object, and one made here has a non-null `role`, which the
// methods below use without a check.
std::optional<Role> Role::findById(std::int64_t rid) {
    auto hero = PlayerCoreData::getRoleById(rid);
    if (!hero) return std::nullopt;
    return Role{rid, std::move(hero)};
}

// `what` is the name of the calling method and serves only the log line. The null is passed on, so
// each caller chooses its own fallback.
RowPtr Role::row(const char* what) const {
    RowPtr r = getDataById(double(id));
    if (!r) cclog("Role:" + std::string(what) + ": hero " + std::to_string(id) + " has no row in role.dat");
    return r;
}

double Role::rowNumber(std::string_view column, const char* what) const {
    RowPtr r = row(what);
    return r ? r->number(column).value_or(0) : 0;
}

// ---- identity and display ----
std::string Role::getName() const { return role->GetRoleName(); }
RowPtr Role::getData() const { return getDataById(double(id)); }

int Role::getQuality() const {
    RowPtr r = row("getQuality");
    // Without a row the colour is the empty text, which getQualityId turns into green.
    return getQualityId(r ? r->get("Quantity") : "");
}

host::Color Role::getNameColor() const {
    RowPtr r = row("getNameColor");
    // A hero without a row takes the colour of "white", not the green that getQuality falls back
    // to.
    return colorOfName(r ? r->get("Quantity") : "white");
}

std::string Role::getFrameUrl() const { return GetRoleIcoBgImg(getQuality()); }
std::string Role::getResource(RESOURCE_TYPE kind) const { return getResourceByIdAndResType(id, kind); }

std::string Role::getSoldierTypeIco() const {
    return getSoldierTypeIcoUrl(clampedAmount(rowNumber("Soldier", "getSoldierTypeIco")));
}

std::string Role::getAttackName() const {
    return getRoleAttackNameBySoldierType(rowNumber("Soldier", "getAttackName"));
}

std::string Role::getAttrIcon(std::string_view attr) const { return getRoleBaseAttrIcon(attr); }

// ---- levels and experience ----
std::int64_t Role::getLevel() const { return role->GetRoleLevel(); }
// Like the other setters that call heroesChanged, this only marks the ordered list as stale; the
// hero's layers and fight force follow when updateAttrByType runs for him.
void Role::setLevel(std::int64_t level) const {
    role->SetLevel(level);
    heroesChanged();
}
std::int64_t Role::getExp() const { return role->GetCurrExp(); }
void Role::setExp(std::int64_t exp) const { role->SetExp(exp); }

double Role::getExpPercent() const {
    const std::int64_t level = getLevel();
    // A level beyond what a table holds has no row, so no span to count in.
    if (!inWholeRange(level)) return 0;
    // Experience is counted from the row one level below. With Xp 900 at level 9 and 1000 at level
    // 10, a level 10 hero with 950 gets (950 - 900) / (1000 - 900) = 0.5. At level 1 the lower row
    // is the same row, so the span is 0 and the result is 0.
    const std::int64_t lower = level - 1 <= 0 ? level : level - 1;
    auto xp = [](std::int64_t n) {
        RowPtr r = getRoleLevelData(n);
        return r ? r->number("Xp").value_or(0) : 0.0;
    };
    const double base = xp(lower);
    const double span = xp(level) - base;
    // Also covers missing rows: a level without a row reads as Xp 0, and dividing by an empty or
    // negative span would give a meaningless fraction.
    if (span <= 0) return 0;
    // Not limited here: experience outside the level's span gives less than 0 or more than 1, and
    // expBarPercent does the limiting.
    return (double(getExp()) - base) / span;
}

// A fraction of 0.5 gives 50, 1.2 gives 100 and -0.1 gives 0.
double expBarPercent(double fraction) { return std::clamp(fraction * 100, 0.0, 100.0); }

std::int64_t Role::getGodLevel() const { return role->GetGodLevel(); }
void Role::setGodLevel(const Json& level) const {
    auto n = wholeNumber(level);
    if (!n) {
        cclog("Role:setGodLevel: not a number: " + textOf(level));
        return;
    }
    role->SetGodLevel(*n);
    heroesChanged();
}
std::int64_t Role::getStrengthLevel() const { return role->GetStrengthLv(); }
void Role::setStrengthLevel(std::int64_t level) const {
    role->SetStrengthLv(level);
    heroesChanged();
}
std::int64_t Role::getSoulLevel() const { return role->GetSoulLevel(); }

// ---- growth, troop class, strengthening ----
double Role::getGrowth() const { return role->GetGrowth(); }
void Role::setGrowth(double value) const {
    role->SetGrowth(value);
    heroesChanged();
}

// The cap stands in the grouth.dat row of the hero's colour, in the column of his troop level: at
// troop level 3 that is Max3. A result of -1 means no cap is known, because the hero's row, the
// colour's row or a numeric cell is missing.
double Role::getGrouthMax() const {
    RowPtr r = row("getGrouthMax");
    if (!r) return -1;
    RowPtr cap = GameData::instance().getMapData("grouth.dat").find(r->get("Quantity"));
    if (!cap) return -1;
    return cap->number("Max" + std::to_string(role->GetRoleSoldierLevel())).value_or(-1);
}

std::int64_t Role::getGrouthMaterialId() const {
    RowPtr r = getSoldierData(rowNumber("Soldier", "getGrouthMaterialId"), double(role->GetRoleSoldierLevel()));
    return r ? wholeNumberOfText(r->get("GrouthMaterial")).value_or(0) : 0;
}

std::int64_t Role::getGrouthAddStat(double growth, std::string_view attr) const {
    // Both defences grow from the same column; a name other than these four has no column and
    // gives 0.
    const char* column = attr == "attack"                          ? "TrainAttack"
                         : attr == "defence" || attr == "mdefence" ? "TrainDefence"
                         : attr == "health"                        ? "TrainHealth"
                                                                   : nullptr;
    if (!column) return 0;
    // Levels below 20 count as 20. With a column value of 3 and growth 1.5, level 40 gives floor(3
    // * 1.5 * 40 / 20) = 9, and level 5 gives floor(3 * 1.5 * 20 / 20) = 4.
    const double m = double(std::max<std::int64_t>(getLevel(), 20));
    return clampedAmount(std::floor(rowNumber(column, "getGrouthAddStat") * growth * m / 20));
}

Soldier Role::getSoldier() const {
    return Soldier::create(clampedAmount(rowNumber("Soldier", "getSoldier")), role->GetRoleSoldierLevel());
}

void Role::setSoldierLevel(std::int64_t level) const {
    role->SetSoldierLevel(level);
    heroesChanged();
}

// The value of one troop level's own column, not a sum over the levels passed. Only 2 to 15 are
// looked up; at level 4 the cell SoldierLevel4 is read, and a pair health:50 in it answers 50 for
// health.
std::int64_t Role::getAdvanceStat(std::int64_t soldierLevel, std::string_view attr) const {
    if (soldierLevel < 2 || soldierLevel > 15) return 0;
    RowPtr r = row("getAdvanceStat");
    return r ? pairValue(r->get("SoldierLevel" + std::to_string(soldierLevel)), attr) : 0;
}

// Works like getAdvanceStat on the columns StrongLevel1 to StrongLevel10; an unstrengthened hero,
// level 0, gets 0 without a lookup.
std::int64_t Role::getStrengthStat(std::int64_t strengthLevel, std::string_view attr) const {
    if (strengthLevel < 1 || strengthLevel > 10) return 0;
    RowPtr r = row("getStrengthStat");
    return r ? pairValue(r->get("StrongLevel" + std::to_string(strengthLevel)), attr) : 0;
}

// ---- skills ----
std::int64_t Role::getCurrActiveSkill() const { return role->GetCurrActiveSkill(); }
void Role::setCurrActiveSkill(std::int64_t skillId) const { role->SetActiveSkill(skillId); }

std::string Role::getSkillName() const {
    RowPtr r = getSkillData(rowNumber("Soldier", "getSkillName"), double(getCurrActiveSkill()));
    return r ? r->get("SkillName") : "no find";
}

std::int64_t Role::getCurSkillLevel(std::int64_t skillId) const { return role->GetCurrSkillLevel(skillId); }
std::int64_t Role::getSkillOpenLevel(std::int64_t skillId) const { return role->GetSkillOpenLevel(skillId); }

// ---- formation, equipment, bonds ----
bool Role::isAssigned() const { return role->IsAssigned(); }
std::int64_t Role::getEquipIdByType(const std::string& slot) const { return role->getEquipIdByType(slot); }
// An open pass keeps the worn pieces it has already read for this hero, so equipment must not be
// changed between two updates under the same pass.
void Role::setEquipIdByType(const std::string& slot, std::int64_t equipId) const {
    role->setEquipIdByType(slot, equipId);
    heroesChanged();
}

std::shared_ptr<host::EquipObject> Role::getEquipBySite(const std::string& /*site*/) const { return nullptr; }

// Looks for a piece in the bag that beats the one worn in the slot, and returns null when none
// does. A piece with an owner is passed over, and so is one whose table slot differs or whose
// isSuit refuses this hero.
std::shared_ptr<host::EquipObject> Role::getMaxEquipObj(const std::string& slot) const {
    auto score = [](const host::EquipObject& e) {
        RowPtr r = Equip::getDataById(e.GetTableID());
        if (!r) return 0.0;
        // Gem holes come first, then quality, then level, as long as quality and level stay below
        // 100: 2 holes, quality 4 and level 50 score 2000000 + 40000 + 5000 = 2045000.
        return r->number("GemHoleNum").value_or(0) * 1000000 + r->number("Quality").value_or(0) * 10000 +
               r->number("ShowLv").value_or(0) * 100;
    };
    // With an empty slot the mark stays 0, so a piece that itself scores 0 is not offered.
    double mark = 0;
    if (auto worn = PlayerCoreData::getEquipById(getEquipIdByType(slot))) mark = score(*worn);
    std::shared_ptr<host::EquipObject> best;
    for (const std::int64_t eid : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        auto e = PlayerCoreData::getEquipById(eid);
        if (!e || e->GetOwnerID() > 0) continue;
        RowPtr r = Equip::getDataById(e->GetTableID());
        if (!r || r->get("Slot") != slot || !Equip{e->GetID(), e}.isSuit(id)) continue;
        // Only a strictly higher score replaces the mark: ties keep the worn or earlier piece.
        if (double s = score(*e); s > mark) {
            mark = s;
            best = e;
        }
    }
    return best;
}

const std::vector<Fate>& Role::getYuanFen() const { return getFateData(id); }

// ======== static ========
std::vector<Role> Role::getRolesWithSort() {
    // Gives the owned heroes from the highest fight force down. The order is kept together with
    // the host's id text it was made from; another text, or a call of heroesChanged, leads to a
    // new sort, and otherwise only the Role objects are fetched again.
    RoleModuleState& s = state();
    const std::string idsText = PlayerCoreData::getAllRolesId();
    std::vector<Role> out;
    if (s.orderedFrom != idsText) {
        // Heroes never computed are computed here, all in one pass.
        UpdatePass pass;
        for (std::int64_t rid : idList(idsText))
            if (auto r = findById(rid)) out.push_back(std::move(*r));
        // Sorting pairs of force and position asks each hero for his force once instead of in
        // every comparison. Equal forces keep the order of the host's list.
        std::vector<std::pair<std::int64_t, std::size_t>> keys;
        keys.reserve(out.size());
        for (std::size_t i = 0; i < out.size(); ++i) keys.emplace_back(out[i].getFightForce(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Role> sorted;
        sorted.reserve(out.size());
        s.ordered.clear();
        for (const auto& [force, i] : keys) {
            s.ordered.push_back(out[i].id);
            sorted.push_back(std::move(out[i]));
        }
        // Has to follow the loop over the forces: getFightForce may run an update, and the
        // heroesChanged at its end clears orderedFrom again.
        s.orderedFrom = idsText;
        return sorted;
    }
    out.reserve(s.ordered.size());
    for (std::int64_t rid : s.ordered)
        if (auto r = findById(rid)) out.push_back(std::move(*r));
    return out;
}

void Role::heroesChanged() {
    // The check lets setters and updates run while the module is not loaded, when there is no list
    // to drop.
    if (ModuleState<RoleModuleState>::exists()) state().orderedFrom.reset();
}

std::set<std::string> Role::getAllRolesOriginId() {
    std::set<std::string> out;
    for (std::int64_t rid : idList(PlayerCoreData::getAllRolesId())) addOrigin(out, rid);
    return out;
}

std::set<std::string> Role::getAllHelperRolesOriginId() {
    std::set<std::string> out;
    const std::optional<Formation> team = PlayerCoreData::getHelperTeamData();
    if (!team) return out;
    // Slot 0 is not read for helpers, and an id of 0 or less is an empty slot.
    for (std::size_t slot = 1; slot < Formation::kSlots; ++slot)
        if (const std::int64_t rid = team->heroes[slot]; rid > 0) addOrigin(out, rid);
    return out;
}

// Builds the bonds once per hero from FateIdGroup and keeps them; each call then decides again
// which are active, by the origins owned or helping now. The reference leads to the kept list, so
// a later call for the same hero can change its flags and order while a caller still holds it.
const std::vector<Fate>& Role::getFateData(std::int64_t rid) {
    auto [it, fresh] = fateCache().fates.try_emplace(rid);
    std::vector<Fate>& list = it->second;
    // A hero without a row leaves an empty list behind, and later calls return it without another
    // lookup.
    if (fresh) {
        if (RowPtr hero = getDataById(double(rid))) {
            for (const std::string& idText : splitAt(hero->find("FateIdGroup").value_or(""), ',')) {
                auto fateId = wholeNumberOfText(idText);
                RowPtr fate = fateId ? getFadeDataById(*fateId) : nullptr;
                // An entry that is no whole number, or a bond without a row in fate.dat, is left
                // out without a log line.
                if (!fate) continue;
                list.push_back({*fateId, wholeOr0(fate->find("FateRid").value_or("")), false, bondStats(*fateId, *fate)});
            }
        }
    }
    // Inside an update pass the origin sets are read once for all the heroes it updates.
    OriginPass& pass = originPass();
    std::optional<std::set<std::string>> ownOwned, ownHelpers;
    // References, so that sets read here stay in the pass for the next hero; outside a pass they
    // land in the locals and end with this call.
    auto& owned = pass.depth > 0 ? pass.owned : ownOwned;
    auto& helpers = pass.depth > 0 ? pass.helpers : ownHelpers;
    if (!owned) owned = getAllRolesOriginId();
    if (!helpers) helpers = getAllHelperRolesOriginId();
    auto met = [&](std::int64_t fateRid) {
        // The sets hold the OriginId cells as texts, so the bond's number has to become text
        // before it is looked for.
        const std::string origin = numberText(double(fateRid));
        return owned->count(origin) > 0 || helpers->count(origin) > 0;
    };
    for (Fate& f : list) {
        if (pass.depth == 0) {
            f.active = met(f.fateRid);
            continue;
        }
        // Many heroes' bonds name the same origins: each is looked for once under the pass.
        auto [known, added] = pass.originsMet.try_emplace(f.fateRid);
        if (added) known->second = met(f.fateRid);
        f.active = known->second;
    }
    return activeFirst(list);
}

// Here fateRid holds a hero id and not an origin: a bond is active when the player owns exactly
// that hero. Helping heroes do not count, unlike in getFateData.
const std::vector<Fate>& Role::getAsHelpFateData(std::int64_t rid) {
    auto [it, fresh] = fateCache().helperFates.try_emplace(rid);
    std::vector<Fate>& list = it->second;
    if (fresh) {
        if (RowPtr hero = getDataById(double(rid))) {
            // Entries are split at semicolons and each holds a hero id, then a bond id:
            // "12,305;14,306" means hero 12 with bond 305 and hero 14 with bond 306. An entry
            // without a second part looks for bond 0 and is dropped when there is no such row.
            for (const std::string& entry : splitAt(hero->get("ActiveHeroFate"), ';')) {
                const std::vector<std::string> parts = splitAt(entry, ',');
                const std::int64_t heroId = wholeOr0(parts[0]);
                const std::int64_t fateId = parts.size() > 1 ? wholeOr0(parts[1]) : 0;
                RowPtr fate = getFadeDataById(fateId);
                if (!fate) continue;
                list.push_back({fateId, heroId, false, bondStats(fateId, *fate)});
            }
        }
    }
    for (Fate& f : list) f.active = findById(f.fateRid).has_value();
    return activeFirst(list);
}

// Starts from the table row, so the hero need not be owned. A missing row, an unreadable
// RoleDebris cell and a material that is not found all count as 0 pieces.
std::int64_t Role::getPieceCount(std::int64_t rid) {
    RowPtr hero = GameData::instance().getMapData("role.dat").find(std::to_string(rid));
    if (!hero) return 0;
    auto debris = wholeNumberOfText(hero->get("RoleDebris"));
    if (!debris) return 0;
    auto material = Material::findById(*debris);
    return material ? material->getCount() : 0;
}

RowPtr Role::getDataById(double rid) {
    OriginPass& pass = originPass();
    // Under a pass each hero's row is looked up once; a key that is no positive whole number is
    // not kept.
    if (pass.depth == 0 || !(rid >= 1 && rid <= static_cast<double>(kWholeNumberLimit)) || rid != std::floor(rid))
        return state().roles.find({rid});
    // A missing row is kept as well, as a null, so it is searched for once per pass. The range
    // check above makes the cast to a whole number exact.
    auto [it, added] = pass.roleRows.try_emplace(std::int64_t(rid));
    if (added) it->second = state().roles.find({rid});
    return it->second;
}
RowPtr Role::getSkillData(double soldierType, double skillId) { return state().skills.find({soldierType, skillId}); }
RowPtr Role::getSoldierData(double soldierType, double level) { return state().soldiers.find({soldierType, level}); }
RowPtr Role::getStrengthData(const Json& level) {
    auto n = jsonNumber(level);
    return n ? state().strengths.find({*n}) : nullptr;
}
RowPtr Role::getGrouthData(std::string_view colour) { return state().grouths.findText(colour); }
RowPtr Role::getRoleLevelData(std::int64_t level) {
    return GameData::instance().getMapData("rolelevel.dat").find(std::to_string(level));
}
RowPtr Role::getSoulDataBySoulLv(std::int64_t level) {
    return GameData::instance().getMapData("soullevel.dat").find(std::to_string(level));
}
RowPtr Role::getFadeDataById(std::int64_t fateId) {
    return GameData::instance().findRow("fate.dat", std::to_string(fateId));
}
RowPtr Role::getSkillEffectData(double soldierType, double skillId, double level) {
    return state().skillEffects.find({soldierType, skillId, level});
}

// Green, the empty text and unknown colours all end in the last line as green.
int Role::getQualityId(std::string_view colour) {
    if (colour == "blue") return int(ROLE_QUALITY::BLUE);
    if (colour == "purple") return int(ROLE_QUALITY::PURPLE);
    if (colour == "orange") return int(ROLE_QUALITY::ORANGE);
    if (colour == "red") return int(ROLE_QUALITY::RED);
    return int(ROLE_QUALITY::GREEN);
}

std::string Role::getRoleAttackNameBySoldierType(const Json& soldierType) {
    // Troop types 1 to 3 use the attack name and 4 upwards the magic name. An unreadable type
    // counts as 0 and so takes the attack name; the weapon icon below draws the line at the same
    // number.
    return getLocalString(jsonNumber(soldierType).value_or(0) < 4 ? "E_STR_ATTR_ATTACK_NAME" : "E_STR_ATTR_MAGIC_NAME");
}

std::string Role::getResourceByIdAndResType(std::int64_t rid, RESOURCE_TYPE kind) {
    RowPtr hero = getDataById(double(rid));
    if (!hero) return "";
    std::string name = hero->get("Url");
    // Reduces the Url cell to the bare picture name: "hero/abc_big.png" loses "hero/" here and
    // "_big.png" below, leaving "abc", to which the folder and the ending for the wanted kind are
    // added. Each erase shortens the text, so the loop ends.
    for (std::size_t at; (at = name.find("hero/")) != std::string::npos;) name.erase(at, 5);
    const std::string big = "_big.png";
    if (name.size() >= big.size() && name.compare(name.size() - big.size(), big.size(), big) == 0)
        name.resize(name.size() - big.size());
    switch (kind) {
        case RESOURCE_TYPE::BIG:
        case RESOURCE_TYPE::NORMAL: return kHeroIcons + name + "_big.png";
        case RESOURCE_TYPE::ICON: return kHeroIcons + name + "_icon.png";
        case RESOURCE_TYPE::WEAPON_ICON_SMALL:
            return kPanelCommon + (hero->number("Soldier").value_or(0) < 4 ? "attack_icon.png" : "magic_icon.png");
    }
    return "";
}

std::string Role::getRoleBaseAttrIcon(std::string_view attr) {
    if (attr == "attack") return kCommonImage + "icon_attack.png";
    if (attr == "magic") return kCommonImage + "icon_mattack.png";
    if (attr == "defence") return kCommonImage + "icon_denfence.png";
    if (attr == "mdefence") return kCommonImage + "icon_mdefence.png";
    if (attr == "health") return kCommonImage + "icon_soldier.png";
    return "";
}

std::string Role::getSoldierTypeIcoUrl(std::int64_t soldierType) {
    switch (soldierType) {
        case 1: return kCommonImage + "dao.png";
        case 2: return kCommonImage + "qiang.png";
        case 3: return kCommonImage + "qibing.png";
        case 4: return kCommonImage + "mou.png";
        case 5: return kCommonImage + "hong.png";
        default: return "";
    }
}

std::string Role::GetRoleIcoBgImg(std::int64_t quality) {
    const char* colour = frameColour(quality);
    return kCommonBg + "frame_" + (colour ? colour : "green") + ".png";
}

std::string Role::GetRoleIcoCardImg(std::int64_t quality) {
    // Quality 1 is named here because frameColour has no colour for it; unknown qualities become
    // blue, where the frames become green.
    const char* colour = quality == 1 ? "green" : frameColour(quality);
    return kCommonBg + "card_" + (colour ? colour : "blue") + ".png";
}

std::optional<std::string> Role::GetRoleAttrIco(std::string_view attr) {
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"attack", "attack_icon.png"},       {"magic", "magic_icon.png"},
        {"defence", "defense_icon.png"},     {"mdefence", "magic_defense_icon.png"},
        {"health", "soldier_icon.png"},      {"fortitude", "fortitude_icon.png"},
        {"hit", "hit_icon.png"},             {"unblock", "unblock_icon.png"},
        {"block", "block_icon.png"},         {"critdamage", "critdamage_icon.png"},
        {"miss", "miss_icon.png"},
    };
    // A name outside the list gives none rather than a path, so callers can tell that there is no
    // icon.
    for (const auto& [key, file] : kIcons)
        if (key == attr) return kPanelCommon + std::string(file);
    return std::nullopt;
}

// ======== attribute layers and fight force ========

const std::array<std::string_view, kGodAttrCount> kAttrKeys = {
    "attack",       "defence",     "mdefence",   "health",     "miss",        "critdamage",   "block",
    "hit",          "unblock",     "fortitude",  "power",      "godsuckblood", "godrehurt",   "godcritvalue",
    "goddefence",   "godmdefence", "godblock",   "godblockpower", "godmisspower",
};

namespace {

// Positions in kAttrKeys, so both lists must keep the same order. The eleven up to kPower are the
// base keys, and the rest occur as god stats only; a key moved in one list alone would make the
// formulas below read another attribute.
enum Key : std::size_t {
    kAttack, kDefence, kMDefence, kHealth, kMiss, kCritDamage, kBlock, kHit, kUnblock, kFortitude, kPower,
    kGodSuckBlood, kGodReHurt, kGodCritValue, kGodDefence, kGodMDefence, kGodBlock, kGodBlockPower, kGodMissPower,
};

std::optional<std::size_t> keyIndex(std::string_view key) {
    for (std::size_t i = 0; i < kAttrKeys.size(); ++i)
        if (kAttrKeys[i] == key) return i;
    return std::nullopt;
}

// The item worn in each slot, in the slots' display order; empty slots are left out.
void readWornItems(const Role& hero, std::vector<Equip>& out) {
    // Made once as strings, the form getEquipIdByType takes, so that walking a hero's slots does
    // not build them again.
    static const std::array<std::string, kEquipSlotOrder.size()> kSlots = [] {
        std::array<std::string, kEquipSlotOrder.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(kEquipSlotOrder[i]);
        return names;
    }();
    out.clear();
    out.reserve(kSlots.size());
    for (const std::string& slot : kSlots)
        if (auto piece = Equip::findById(hero.getEquipIdByType(slot))) out.push_back(std::move(*piece));
}

// The same, read once per hero under a pass; outside one into `fresh`.
const std::vector<Equip>& wornItems(const Role& hero, std::vector<Equip>& fresh) {
    // The result refers either to `fresh` or to the pass, and the pass holds one hero's pieces at
    // a time. The reference is therefore good only until the pieces of another hero are read.
    OriginPass& pass = originPass();
    if (pass.depth == 0) {
        readWornItems(hero, fresh);
        return fresh;
    }
    if (pass.wornBy != hero.id) {
        readWornItems(hero, pass.worn);
        pass.wornBy = hero.id;
    }
    return pass.worn;
}

// How much a god item's stats count: its star plus the hero's strengthening, up to the star.
double godFactor(const Equip& piece, std::int64_t strength) {
    // With 5 stars, strengthening 3 gives 5 + 3 = 8 and strengthening 9 gives 5 + 5 = 10, so the
    // factor does not exceed twice the star.
    const std::int64_t star = piece.getGodStar();
    return double(star) + double(std::min(strength, star));
}

// ---- the three sets ----
struct SuitKind {
    // Names the global value that holds the player level from which this set counts.
    const char* openKey;
    const char* table;
    // What one worn piece adds to the hero's total, which is then compared with NumberRequired.
    std::int64_t (*share)(const Equip&);
    // Points to the map of AttrCache that keeps this set's ids, so that the same functions serve
    // all three sets.
    std::unordered_map<std::int64_t, std::int64_t> AttrCache::*ids;
};

std::int64_t godStarShare(const Equip& piece) { return piece.getGodID() > 0 ? piece.getGodStar() : 0; }

std::int64_t gemLevelShare(const Equip& piece) {
    std::int64_t levels = 0;
    for (int hole = 1; hole <= 4; ++hole) {
        const std::int64_t gid = piece.getGemIdByPos(hole);
        if (gid == 0) continue;
        RowPtr gem = Gem::getGemDataByGid(gid);
        if (!gem) {
            cclog("Role: socketed gem " + std::to_string(gid) + " has no row in gem.dat");
            continue;
        }
        // Only the last two digits of the gem's Id count: gems with the Ids 1207 and 305 add 7 + 5
        // = 12.
        levels += clampedAmount(gem->number("Id").value_or(0)) % 100;
    }
    return levels;
}

std::int64_t levelShare(const Equip& piece) {
    RowPtr row = piece.getData();
    return row ? clampedAmount(row->number("ShowLv").value_or(0)) : 0;
}

const SuitKind kEquipSuit{"SuitLevel", "equipsuit.dat", godStarShare, &AttrCache::equipSuit};
const SuitKind kGemSuit{"GemSuitLevel", "gemsuit.dat", gemLevelShare, &AttrCache::gemSuit};
const SuitKind kLevelSuit{"EquipLevelSuitLevel", "equiplvsuit.dat", levelShare, &AttrCache::levelSuit};

// Kept under a pass in `kept` by `key`, else read afresh each time.
template <class Map, class Key, class Read>
auto readOncePerPass(Map OriginPass::*kept, const Key& key, Read read) {
    // The member pointer picks the map, so one body serves the open flags, the set ids and the
    // layers. read() finishes before its entry is added, so it may itself use another map of the
    // pass.
    OriginPass& pass = originPass();
    if (pass.depth == 0) return read();
    auto it = (pass.*kept).find(key);
    if (it == (pass.*kept).end()) it = (pass.*kept).emplace(key, read()).first;
    return it->second;
}

bool suitOpen(const SuitKind& kind) {
    return readOncePerPass(&OriginPass::suitsOpen, static_cast<const void*>(&kind), [&] {
        return double(PlayerCoreData::getPlayerLevel()) >= getGlobalIntegerValue(kind.openKey, 0);
    });
}

std::int64_t computeSuitId(const Role& hero, const SuitKind& kind) {
    // -1 means no set, both while the player's level is too low and when even the first row asks
    // for more than the total.
    if (!suitOpen(kind)) return -1;
    std::int64_t total = 0;
    std::vector<Equip> fresh;
    for (const Equip& piece : wornItems(hero, fresh)) total += kind.share(piece);
    // The total is part of the key because heroes with equal totals reach the same set; the pieces
    // themselves no longer matter here.
    return readOncePerPass(&OriginPass::suitIds, std::pair(static_cast<const void*>(&kind), total), [&] {
        // The last row of the leading run whose requirement the total meets.
        std::int64_t id = -1;
        for (const RowPtr& row : tableRowsOrNone(kind.table)) {
            // Relies on rows standing in rising NumberRequired: with 10, 20 and 30 and a total of
            // 25, the second row's Id is kept and the walk stops at the third.
            if (row->number("NumberRequired").value_or(0) > double(total)) break;
            id = clampedAmount(row->number("Id").value_or(-1));
        }
        return id;
    });
}

// Adds the pairs of an attribute-pair text to the base keys; other names are ignored.
void addPairs(AttrRecord& record, std::string_view text) {
    forEachAttrPair(text, [&](std::string_view name, std::int64_t value) {
        if (auto i = keyIndex(name); i && *i < kBaseAttrCount) record.values[*i] += double(value);
        return true;
    });
}

AttrRecord suitLayer(const Role& hero, const SuitKind& kind) {
    // Computed afresh rather than taken from the cache, so that updating the layer also renews the
    // id that the set id getters return.
    const std::int64_t id = computeSuitId(hero, kind);
    (attrCache().*kind.ids)[hero.id] = id;
    return readOncePerPass(&OriginPass::suitLayers, std::pair(static_cast<const void*>(&kind), id), [&] {
        // Stays at zero when the set is not open or when no row of its table has the id.
        AttrRecord record;
        if (suitOpen(kind))
            if (RowPtr row = tableRowOrNone(kind.table, std::to_string(id)))
                addPairs(record, row->get("IncreaseAttribute"));
        // A set's strategy defence is always its force defence.
        record.values[kMDefence] = record.values[kDefence];
        return record;
    });
}

std::int64_t cachedSuitId(const Role& hero, const SuitKind& kind) {
    auto& ids = attrCache().*kind.ids;
    auto it = ids.find(hero.id);
    // A kept id is returned without looking at the equipment again; an update of the set's layer
    // or the matching calc method renews it.
    if (it != ids.end()) return it->second;
    return ids[hero.id] = computeSuitId(hero, kind);
}

AttrRecord sumOf(std::initializer_list<const std::optional<AttrRecord>*> layers, std::size_t keys) {
    // Each layer must hold a value, since the optionals are read without a check; the two total
    // methods compute absent ones first. Amounts under names outside kAttrKeys are not summed.
    AttrRecord total;
    for (const auto* layer : layers)
        for (std::size_t i = 0; i < keys; ++i) total.values[i] += (*layer)->values[i];
    return total;
}

// Display odds: the share of the attribute over the base level plus the hero's level, shown
// to three decimals and then as a percentage.
double oddsPercent(double constant, double attr, std::int64_t level) {
    // With constant 0.022, attribute 500 and level 75 the odds are 0.022 * 500 / (25 + 75) = 0.11,
    // which is returned as 11.
    double odds = constant * attr / (25.0 + double(level));
    if (odds < 0 || std::isnan(odds)) odds = 0;
    char text[64];
    // Rounds by way of the printed text, so that the percentage has one decimal place: odds of
    // 0.1234 become 0.123 and then 12.3.
    std::snprintf(text, sizeof text, "%.3f", odds);
    return toNumber(text).value_or(0) * 100;
}

}  // namespace

// ---- records ----
double AttrRecord::get(std::string_view key) const {
    // Known keys live in the fixed array and others in `other`, so a stat type missing from
    // kAttrKeys is still kept under its name. A key that was not set reads as 0.
    if (auto i = keyIndex(key)) return values[*i];
    auto it = other.find(key);
    return it == other.end() ? 0 : it->second;
}
void AttrRecord::add(std::string_view key, double amount) {
    if (auto i = keyIndex(key)) values[*i] += amount;
    else other[std::string(key)] += amount;
}
void AttrRecord::set(std::string_view key, double value) {
    if (auto i = keyIndex(key)) values[*i] = value;
    else other[std::string(key)] = value;
}

// ---- passes ----
Role::UpdatePass::UpdatePass() {
    OriginPass& pass = originPass();
    // Only the outermost pass takes a new serial; passes opened inside it go on under the same
    // one.
    if (pass.depth++ == 0) ++pass.serial;
}
std::uint64_t Role::UpdatePass::current() {
    const OriginPass& pass = originPass();
    // Serials start at 1, so 0 can stand for no open pass.
    return pass.depth > 0 ? pass.serial : 0;
}
Role::UpdatePass::~UpdatePass() {
    OriginPass& pass = originPass();
    // An inner pass leaves the shared data alone, because the outer one still works with it.
    if (--pass.depth > 0) return;
    // Everything read under the pass has to go here: equipment, levels or formations may change
    // before the next pass, which would otherwise compute from old values. Only the serial stays.
    pass.owned.reset();
    pass.helpers.reset();
    pass.computedAll.clear();
    pass.worn.clear();
    pass.wornBy.reset();
    pass.suitsOpen.clear();
    pass.suitIds.clear();
    pass.suitLayers.clear();
    pass.dragonBall.reset();
    pass.roleRows.clear();
    pass.originsMet.clear();
}

// ---- updates ----
AttrTab& Role::attrTab() const {
    AttrCache& cache = attrCache();
    if (cache.last == nullptr || cache.lastId != id) {
        // Makes an empty record for a hero reached for the first time. Its absent layers tell the
        // total methods what still has to be computed.
        cache.last = &cache.tabs[id];
        cache.lastId = id;
    }
    return *cache.last;
}

void Role::updateAttrByType(const std::string& kind) const { updateAttrByType(std::vector<std::string>{kind}); }

// Computes the named layers, then the totals of the groups they belong to, then the fight force.
// For "base_gemsuit" only the gem set is read again: the other base layers are reused in the new
// base total, and a god total already held stays. A name that matches no kind computes no layer,
// but the fight force is still worked out.
void Role::updateAttrByType(const std::vector<std::string>& kinds) const {
    using Calc = void (Role::*)() const;
    // Bits, so that several names, or "all" alone, can mark both totals as due.
    enum Group { kNone = 0, kBase = 1, kGod = 2 };
    struct Kind {
        std::string_view name;
        std::vector<Calc> layers;
        int group;
    };
    static const std::vector<Calc> kBaseLayers = {&Role::calcBaseOrigin, &Role::calcBaseEquipSuit,
                                                  &Role::calcBaseGemSuit, &Role::calcBaseLevelSuit,
                                                  &Role::calcBaseDragonBall};
    static const std::vector<Calc> kGodLayers = {&Role::calcGodEquip, &Role::calcGodYuanFen};
    static const Kind kKinds[] = {
        {"base_origin", {&Role::calcBaseOrigin}, kBase},
        {"base_equipsuit", {&Role::calcBaseEquipSuit}, kBase},
        {"base_gemsuit", {&Role::calcBaseGemSuit}, kBase},
        {"base_levelsuit", {&Role::calcBaseLevelSuit}, kBase},
        {"base_dragonball", {&Role::calcBaseDragonBall}, kBase},
        {"god_equip", {&Role::calcGodEquip}, kGod},
        {"god_yuanfen", {&Role::calcGodYuanFen}, kGod},
        {"base", kBaseLayers, kBase},
        {"god", kGodLayers, kGod},
        {"all", [] {
             std::vector<Calc> all = kBaseLayers;
             all.insert(all.end(), kGodLayers.begin(), kGodLayers.end());
             return all;
         }(),
         kBase | kGod},
    };
    // Opens a pass even for a single hero, so that his layers share one reading of the worn
    // pieces. The check below can skip a hero only when an outer pass is already open.
    UpdatePass pass;
    // Nothing a hero's layers read changes while a pass is open: a hero whose layers were all
    // computed under it (the ordered list computes every hero never computed before an update
    // of every hero) is not computed again.
    std::unordered_set<std::int64_t>& computedAll = originPass().computedAll;
    if (computedAll.count(id)) return;
    (void)attrTab();
    // Counts the updates that really compute; a hero skipped above leaves the number unchanged.
    ++attrCache().computations;
    int groups = kNone;
    for (const std::string& name : kinds) {
        for (const Kind& kind : kKinds) {
            if (kind.name != name) continue;
            for (Calc calc : kind.layers) (this->*calc)();
            groups |= kind.group;
        }
    }
    if (groups & kBase) calcBaseAttrTotal();
    if (groups & kGod) calcGodAttrTotal();
    calcFightForce();
    // Only "all" marks the hero as done: after "base" alone his god layers may still be older than
    // this pass.
    if (std::find(kinds.begin(), kinds.end(), "all") != kinds.end()) computedAll.insert(id);
    // The fight force may have moved the hero in the ordered list.
    heroesChanged();
}

void Role::calcBaseOrigin() const {
    // The host's eleven values in one call, in the order of the base keys.
    static_assert(std::tuple_size_v<host::RoleObject::BaseValues> == kBaseAttrCount);
    AttrRecord record;
    const host::RoleObject::BaseValues values = role->calcBaseValues();
    std::copy(values.begin(), values.end(), record.values.begin());
    attrTab().base_origin = std::move(record);
}

void Role::calcBaseEquipSuit() const { attrTab().base_equipsuit = suitLayer(*this, kEquipSuit); }
void Role::calcBaseGemSuit() const { attrTab().base_gemsuit = suitLayer(*this, kGemSuit); }
void Role::calcBaseLevelSuit() const { attrTab().base_levelsuit = suitLayer(*this, kLevelSuit); }

void Role::calcBaseDragonBall() const {
    // While the dragon data is not loaded, the row for 0 lit balls is the one looked up.
    const std::int64_t lit = ModuleState<DragonData>::exists() ? DragonData::getData().light_num : 0;
    auto read = [lit] {
        AttrRecord record;
        if (RowPtr row = tableRowOrNone("dragonball.dat", std::to_string(lit))) addPairs(record, row->get("AllStat"));
        return record;
    };
    // Every hero's is the same: read once under a pass.
    OriginPass& pass = originPass();
    if (pass.depth == 0) {
        attrTab().base_dragonball = read();
        return;
    }
    if (!pass.dragonBall || pass.dragonBall->first != lit) pass.dragonBall.emplace(lit, read());
    attrTab().base_dragonball = pass.dragonBall->second;
}

void Role::calcGodEquip() const {
    AttrRecord record;
    const std::int64_t strength = getStrengthLevel();
    std::vector<Equip> fresh;
    for (const Equip& piece : wornItems(*this, fresh)) {
        if (piece.getGodID() <= 0) continue;
        const double factor = godFactor(piece, strength);
        // Each stat is scaled by the factor: with 2 stars and strengthening 1, a stat of 0.05 adds
        // 0.05 * (2 + 1) = 0.15. A god id without stats adds nothing.
        for (const GodStat& stat : Equip::getGodStatById(piece.getGodID()).value_or(std::vector<GodStat>{}))
            record.add(stat.type, stat.value * factor);
    }
    // Has to follow the loop, as it replaces whatever was summed under mdefence: strategy defence
    // takes the same share as force defence. calcGodYuanFen does the same.
    record.values[kMDefence] = record.values[kDefence];
    attrTab().god_equip = std::move(record);
}

void Role::calcGodYuanFen() const {
    AttrRecord record;
    // getYuanFen judges the bonds again before it returns them, so the layer follows the heroes
    // owned or helping at this moment, or at the first look under an open pass.
    for (const Fate& fate : getYuanFen())
        if (fate.active)
            for (const FateStat& stat : fate.stat) record.add(stat.type, stat.value);
    record.values[kMDefence] = record.values[kDefence];
    attrTab().god_yuanfen = std::move(record);
}

void Role::calcBaseAttrTotal() const {
    AttrTab& tab = attrTab();
    // Fills in only layers that were not yet computed; one already held is used as it is. The calc
    // methods write to the same record, so `tab` sees their results.
    if (!tab.base_origin) calcBaseOrigin();
    if (!tab.base_equipsuit) calcBaseEquipSuit();
    if (!tab.base_gemsuit) calcBaseGemSuit();
    if (!tab.base_levelsuit) calcBaseLevelSuit();
    if (!tab.base_dragonball) calcBaseDragonBall();
    tab.base_total = sumOf({&tab.base_origin, &tab.base_equipsuit, &tab.base_gemsuit, &tab.base_levelsuit,
                            &tab.base_dragonball},
                           kBaseAttrCount);
}

void Role::calcGodAttrTotal() const {
    AttrTab& tab = attrTab();
    if (!tab.god_equip) calcGodEquip();
    if (!tab.god_yuanfen) calcGodYuanFen();
    // Summed over all keys and not just the god ones, because god items and bonds can also carry
    // base names such as attack, whose sums calcFightForce uses as shares.
    tab.god_total = sumOf({&tab.god_equip, &tab.god_yuanfen}, kGodAttrCount);
}

void Role::calcFightForce() const {
    AttrTab& tab = attrTab();
    // Lets an update of one group work on a new hero: after "god" alone the base total is absent
    // and is made here.
    if (!tab.base_total) calcBaseAttrTotal();
    if (!tab.god_total) calcGodAttrTotal();
    const AttrRecord& base = *tab.base_total;
    const AttrRecord& god = *tab.god_total;
    AttrRecord attr;
    // The god value of a base key is a share on top: 1000 attack with a god attack of 0.25 gives
    // floor(1000 * 1.25) = 1250. Rounding comes before weighing, so the force is built from the
    // same whole numbers that the getters return.
    for (std::size_t i = 0; i < kBaseAttrCount; ++i)
        attr.values[i] = double(clampedAmount(std::floor(base.values[i] * (1 + god.values[i]))));
    // With 100 attack, 200 health and 50 of each defence, the weights below give 400 + 600 + 75 +
    // 75 = 1150. God values add points of their own, whatever the attributes are: a godcritvalue
    // of 0.1 adds 2000 * 0.1 = 200.
    const auto& a = attr.values;
    const auto& g = god.values;
    // Morale and skills add nothing.
    const double force =
        4 * a[kAttack] + 3 * a[kHealth] + 1.5 * a[kDefence] + 1.5 * a[kMDefence] +
        5 * (a[kCritDamage] + a[kFortitude] + a[kHit] + a[kMiss] + a[kBlock] + a[kUnblock]) +
        2000 * (g[kGodCritValue] + 2 * g[kGodDefence] + 2 * g[kGodMDefence] + 2 * g[kGodBlock] +
                2 * g[kGodSuckBlood] + 2 * g[kGodReHurt]) +
        50 * (g[kGodBlockPower] + g[kGodMissPower]);
    tab.attr = std::move(attr);
    tab.fightForce = clampedAmount(std::floor(force));
    // Counts the write even when the value is the same as before: a reader that watches the count
    // may look once too often but does not miss a change.
    ++fightForceEditCount();
}

// This method and the two after it renew only the kept set id; the layer, the totals and the fight
// force stay as they are.
void Role::calcEquipSuitId() const { attrCache().equipSuit[id] = computeSuitId(*this, kEquipSuit); }
void Role::calcGemSuitId() const { attrCache().gemSuit[id] = computeSuitId(*this, kGemSuit); }
void Role::calcLevelSuitId() const { attrCache().levelSuit[id] = computeSuitId(*this, kLevelSuit); }
std::int64_t Role::getEquipSuitId() const { return cachedSuitId(*this, kEquipSuit); }
std::int64_t Role::getGemSuitId() const { return cachedSuitId(*this, kGemSuit); }
std::int64_t Role::getLevelSuitId() const { return cachedSuitId(*this, kLevelSuit); }

// ---- reading ----
std::int64_t Role::getFightForce() const {
    const AttrCache& cache = attrCache();
    auto it = cache.tabs.find(id);
    // A force of 0 or less is treated like one not yet computed, so such a hero is updated again
    // on the next read.
    if (it == cache.tabs.end() || !it->second.fightForce || *it->second.fightForce <= 0) updateAttrByType("all");
    return *attrTab().fightForce;
}

std::int64_t Role::finalAttr(std::size_t key) const {
    const AttrCache& cache = attrCache();
    auto it = cache.tabs.find(id);
    if (it == cache.tabs.end() || !it->second.attr) updateAttrByType("all");
    // The value already holds the god shares and is rounded down. Only a hero without final
    // attributes is computed first; otherwise the last update's result is returned.
    return clampedAmount(attrTab().attr->values[key]);
}

std::int64_t Role::getAttack() const { return finalAttr(kAttack); }
std::int64_t Role::getDefence() const { return finalAttr(kDefence); }
std::int64_t Role::getMDefence() const { return finalAttr(kMDefence); }
std::int64_t Role::getSoldierHealth() const { return finalAttr(kHealth); }
std::int64_t Role::getCritDamage() const { return finalAttr(kCritDamage); }
std::int64_t Role::getFortitude() const { return finalAttr(kFortitude); }
std::int64_t Role::getBlock() const { return finalAttr(kBlock); }
std::int64_t Role::getMiss() const { return finalAttr(kMiss); }
std::int64_t Role::getUnblock() const { return finalAttr(kUnblock); }
std::int64_t Role::getHit() const { return finalAttr(kHit); }
std::int64_t Role::getPower() const { return finalAttr(kPower); }

// Adds up one stat type of the god item in a single slot, with the same factor as calcGodEquip. It
// reads the equipment directly, so it does not depend on the cached layers; an empty slot or a
// piece without a god id gives 0.
double Role::godSlotStat(const std::string& slot, std::string_view type) const {
    auto piece = Equip::findById(getEquipIdByType(slot));
    if (!piece || piece->getGodID() <= 0) return 0;
    const double factor = godFactor(*piece, getStrengthLevel());
    double sum = 0;
    for (const GodStat& stat : Equip::getGodStatById(piece->getGodID()).value_or(std::vector<GodStat>{}))
        if (stat.type == type) sum += stat.value * factor;
    return sum;
}

std::pair<double, double> Role::getCritDamageEx() const {
    // The odds come first, then the damage in percent: 150 without the stat, and (1.5 + 0.2) * 100
    // = 170 when the weapon's stat of 0.05 counts with a factor of 4.
    return {oddsPercent(0.022, double(getCritDamage()), getLevel()),
            (1.5 + godSlotStat(std::string(EQUIP_TYPE::WEAPON), "godcritvalue")) * 100};
}
std::pair<double, double> Role::getBlockEx() const {
    // The second number falls as the stat grows: 50 without it, and (0.5 - 0.15) * 100 = 35 when
    // it sums to 0.15.
    return {oddsPercent(0.032, double(getBlock()), getLevel()),
            (0.5 - godSlotStat(std::string(EQUIP_TYPE::HUFU), "godblock")) * 100};
}
double Role::getFortitudeEx() const { return oddsPercent(0.022, double(getFortitude()), getLevel()); }
double Role::getMissEx() const { return oddsPercent(0.018, double(getMiss()), getLevel()); }
double Role::getHitEx() const { return oddsPercent(0.018, double(getHit()), getLevel()); }
double Role::getUnblockEx() const { return oddsPercent(0.032, double(getUnblock()), getLevel()); }

// Returns a copy and computes nothing: a hero that was not updated yet gives a record whose layers
// are all absent.
AttrTab Role::getAttrTab() const {
    const AttrCache& cache = attrCache();
    auto it = cache.tabs.find(id);
    return it == cache.tabs.end() ? AttrTab{} : it->second;
}

void Role::clearAttrCachePool(std::int64_t rid) {
    AttrCache& cache = attrCache();
    // The remembered pointer would dangle after the erase if it led to this hero's record. A
    // record of another hero does not move, so the pointer to it may stay.
    if (cache.lastId == rid) cache.last = nullptr;
    cache.tabs.erase(rid);
    ++fightForceEditCount();
}
std::uint64_t Role::attrComputations() { return attrCache().computations; }
std::uint64_t Role::fightForceEdits() { return fightForceEditCount(); }

// Computes the hero first when no force above 0 is held, so the call can be slow the first time; a
// hero that is not owned gives 0.
std::int64_t Role::getRoleFightForceById(std::int64_t rid) {
    auto hero = findById(rid);
    return hero ? hero->getFightForce() : 0;
}

}  // namespace vestrano
