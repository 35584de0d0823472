/*
 * Answers for single heroes and for the hero tables as a whole. A Role pairs an id with the host's
 * object: levels, growth and skills are read from and written to that object, while looks and
 * class values come from table rows, many of them found through the indexes in RoleModuleState.
 * Two results are remembered between calls, the heroes ordered by fight force and the bond lists
 * of the heroes asked for. Setters such as setLevel drop the order through heroesChanged. load
 * must come before lookups through the indexes, since state() raises without it, and destroy frees
 * both stores.
 */
#include "vestrano/object/role.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "vestrano/data/player_core_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"
#include "vestrano/module.h"
#include "vestrano/object/material.h"
#include "vestrano/object/row_index.h"
#include "vestrano/seams.h"

namespace vestrano {

namespace {

struct RoleModuleState {
    static constexpr const char* kModulePath = Role::kModulePath;
    // The columns of an index form its key in the order given, so a find has to pass its numbers
    // in that order: class, skill, level for skilleffect.
    RowIndex roles{"role.dat", {"Id"}};
    RowIndex skills{"skill.dat", {"Soldier", "Skill"}};
    RowIndex soldiers{"soldier.dat", {"Soldier", "Level"}};
    RowIndex strengths{"rolestrong.dat", {"StrLv"}};
    // Keyed by the colour text and not by a number, hence the separate findText lookup in
    // getGrouthData.
    RowIndex grouths{"grouth.dat", {"Quantity"}, false};
    RowIndex skillEffects{"skilleffect.dat", {"Soldier", "Skill", "Level"}};
    // The ordered hero list: the host's id list it was computed from, and the order.
    std::optional<std::string> orderedFrom;
    // Holds ids only. The Role objects are fetched anew on a later call, so a hero the player no
    // longer has is not handed out.
    std::vector<std::int64_t> ordered;
};

// Kept over a reload: the bond lists live for the whole run.
struct FateCache {
    // A label for the error raised by instance(), telling this store apart from RoleModuleState.
    static constexpr const char* kModulePath = "vestrano/object/role (bond lists)";
    // Callers get references to these lists. A std::map leaves its entries in place when others
    // are added, so the references last until destroy.
    std::map<std::int64_t, std::vector<Fate>> fates;
    std::map<std::int64_t, std::vector<Fate>> helperFates;
};

RoleModuleState& state() { return ModuleState<RoleModuleState>::instance(); }
FateCache& fateCache() { return ModuleState<FateCache>::instance(); }

const std::string kCommonImage = "uires/ui_3rd/common/image/";
const std::string kCommonBg = "uires/ui_3rd/common/bg/";
const std::string kPanelCommon = "uires/ui_2nd/com/panel/common/";
const std::string kHeroIcons = "uires/ui_3rd/icon/hero/";

// The cast matters: isalnum on a negative char is undefined, and bytes of non-ASCII text are
// negative where char is signed.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The value of the first "name:digits" pair whose name is `attr`, pairs separated by any
// other characters; 0 without one.
std::int64_t pairValue(std::string_view text, std::string_view attr) {
    // Example: searching "attack:120,defence:30" for defence reads the pair attack and 120 first,
    // finds the wrong name, goes on at the comma and returns 30. Names are compared whole, so
    // defence does not match within "mdefence:5".
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && isWordChar(text[i])) ++i;
        // A run with no colon behind it names nothing; the scan goes on from the character that
        // ended it.
        if (i >= text.size() || text[i] != ':') continue;
        std::size_t digits = i + 1;
        std::size_t end = digits;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end == digits) continue;  // the name was followed by a colon but no number
        if (text.substr(start, i - start) == attr)
            return static_cast<std::int64_t>(toNumber(text.substr(digits, end - digits)).value_or(0));
        i = end;
    }
    return 0;
}

// Yields one part more than there are separators, empty parts included, so even an empty text
// gives one part. getAsHelpFateData relies on this when it reads parts[0].
std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(sep, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

// A stat text: the run of letters and digits before the first colon names the attribute, and
// everything after that colon is the value. A text without one is logged and gives none.
std::optional<FateStat> parseStat(std::string_view text, std::string desc) {
    std::size_t colon = text.find(':');
    // The name is found by walking back from the colon: "+hit:5.5" gives hit and 5.5. Without a
    // colon start is 0 and the walk does not begin. A value that is no number becomes 0, and the
    // stat is kept.
    std::size_t start = colon == std::string_view::npos ? 0 : colon;
    while (start > 0 && isWordChar(text[start - 1])) --start;
    if (colon == std::string_view::npos || start == colon) {
        cclog("Role: bond stat without an attribute: " + std::string(text));
        return std::nullopt;
    }
    return FateStat{std::move(desc), std::string(text.substr(start, colon - start)),
                    toNumber(text.substr(colon + 1)).value_or(0)};
}

std::vector<FateStat> parseStats(const Row& fateRow) {
    std::vector<FateStat> out;
    const std::vector<std::string> stats = splitAt(fateRow.get("Stat"), ',');
    const std::vector<std::string> descs = splitAt(fateRow.get("Desc"), ',');
    // A stat text without a description of its own is dropped.
    for (std::size_t i = 0; i < stats.size() && i < descs.size(); ++i)
        if (auto s = parseStat(stats[i], descs[i])) out.push_back(std::move(*s));
    return out;
}

std::int64_t wholeOr0(std::string_view text) {
    auto n = toNumber(text);
    // Cuts a fraction off instead of rounding: 7.9 gives 7.
    return n ? static_cast<std::int64_t>(*n) : 0;
}

std::vector<std::int64_t> idList(const std::string& text) {
    std::vector<std::int64_t> ids;
    // An empty text means no heroes and is not worth a log line; text that fails to decode is
    // logged below and gives no ids either.
    if (text.empty()) return ids;
    Json list;
    try {
        list = json::decode(text);
    } catch (const std::exception&) {
        cclog("Role: the host's hero id list is not JSON: " + text);
        return ids;
    }
    auto add = [&](const Json& v) {
        if (auto n = jsonNumber(v)) ids.push_back(static_cast<std::int64_t>(*n));
    };
    // The ids may come as a list or as the values of an object, whose keys are ignored. Values
    // that are no number are passed over.
    if (list.is_array())
        for (const Json& v : list) add(v);
    else if (list.is_object())
        for (const auto& [k, v] : list.items()) add(v);
    return ids;
}

void addOrigin(std::set<std::string>& out, std::int64_t rid) {
    // Heroes of one origin leave a single entry in the set, and a hero without a row adds none.
    if (RowPtr row = Role::getDataById(double(rid))) out.insert(row->get("OriginId"));
}

// Active bonds first; equally active ones keep their order.
const std::vector<Fate>& activeFirst(std::vector<Fate>& list) {
    // Sorts the kept list itself, so this order is where the next call starts from when it settles
    // ties.
    std::stable_sort(list.begin(), list.end(), [](const Fate& a, const Fate& b) { return a.active && !b.active; });
    return list;
}

const char* frameColour(std::int64_t quality) {
    switch (quality) {
        case 2: return "blue";
        case 3: return "purple";
        case 4: return "orange";
        case 5: return "red";
        // Null leaves the default to the caller: GetRoleIcoBgImg falls back to green,
        // GetRoleIcoCardImg to blue.
        default: return nullptr;
    }
}

}  // namespace

void Role::load() {
    // A reload starts the indexes and the hero order anew but not the bond lists, so a list
    // already built keeps its old rows until destroy.
    ModuleState<RoleModuleState>::create();
    ModuleState<FateCache>::createIfAbsent();
}

void Role::destroy() {
    // From here on, references returned by getFateData and getAsHelpFateData are dangling.
    ModuleState<RoleModuleState>::destroy();
    ModuleState<FateCache>::destroy();
}

std::optional<Role> Role::findById(std::int64_t rid) {
    // A Role made here has a host object, which the getters and setters dereference without a
    // test.
    auto hero = PlayerCoreData::getRoleById(rid);
    if (!hero) return std::nullopt;
    return Role{rid, std::move(hero)};
}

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
    // A missing row gives empty text, which getQualityId takes as green; getNameColor falls back
    // to white instead.
    return getQualityId(r ? r->get("Quantity") : "");
}

host::Color Role::getNameColor() const {
    RowPtr r = row("getNameColor");
    return GameController::getCCColor(r ? r->get("Quantity") : "white");
}

std::string Role::getFrameUrl() const { return GetRoleIcoBgImg(getQuality()); }
std::string Role::getResource(RESOURCE_TYPE kind) const { return getResourceByIdAndResType(id, kind); }

std::string Role::getSoldierTypeIco() const {
    return getSoldierTypeIcoUrl(static_cast<std::int64_t>(rowNumber("Soldier", "getSoldierTypeIco")));
}

std::string Role::getAttackName() const {
    return getRoleAttackNameBySoldierType(rowNumber("Soldier", "getAttackName"));
}

std::string Role::getAttrIcon(std::string_view attr) const { return getRoleBaseAttrIcon(attr); }

// ---- levels and experience ----
std::int64_t Role::getLevel() const { return role->GetRoleLevel(); }
void Role::setLevel(std::int64_t level) const {
    role->SetLevel(level);
    // The level may change the fight force by which the kept order is sorted. The host's id list
    // stays the same, so without this call getRolesWithSort would go on returning the old order.
    heroesChanged();
}
std::int64_t Role::getExp() const { return role->GetCurrExp(); }
void Role::setExp(std::int64_t exp) const { role->SetExp(exp); }

double Role::getExpPercent() const {
    const std::int64_t level = getLevel();
    // Xp is used as a running total, so progress counts from the row below. At level 5, with 1000
    // in row 4 and 1500 in row 5, 1200 points give (1200 - 1000) / (1500 - 1000) = 0.4.
    const std::int64_t lower = level - 1 <= 0 ? level : level - 1;
    auto xp = [](std::int64_t n) {
        RowPtr r = getRoleLevelData(n);
        return r ? r->number("Xp").value_or(0) : 0.0;
    };
    const double base = xp(lower);
    const double span = xp(level) - base;
    // At level 1 both rows are the same and the span is 0; a missing row for the current level can
    // make it negative. Either answers 0 and avoids the division. The quotient is not clamped, so
    // surplus experience gives more than 1.
    if (span <= 0) return 0;
    return (double(getExp()) - base) / span;
}

std::int64_t Role::getGodLevel() const { return role->GetGodLevel(); }
void Role::setGodLevel(const Json& level) const {
    auto n = jsonNumber(level);
    // A value that is no number leaves both the host object and the kept order as they were.
    if (!n) {
        cclog("Role:setGodLevel: not a number: " + textOf(level));
        return;
    }
    role->SetGodLevel(static_cast<std::int64_t>(*n));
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

double Role::getGrouthMax() const {
    RowPtr r = row("getGrouthMax");
    if (!r) return -1;
    // The hero's colour picks the row and the troop level picks the column, so troop level 3 reads
    // Max3. A missing row, column or number gives -1, which cannot be taken for a cap of 0.
    RowPtr cap = GameData::instance().getMapData("grouth.dat").find(r->get("Quantity"));
    if (!cap) return -1;
    return cap->number("Max" + std::to_string(role->GetRoleSoldierLevel())).value_or(-1);
}

std::int64_t Role::getGrouthMaterialId() const {
    RowPtr r = getSoldierData(rowNumber("Soldier", "getGrouthMaterialId"), double(role->GetRoleSoldierLevel()));
    return r ? static_cast<std::int64_t>(r->number("GrouthMaterial").value_or(0)) : 0;
}

std::int64_t Role::getGrouthAddStat(double growth, std::string_view attr) const {
    const char* column = attr == "attack"                          ? "TrainAttack"
                         : attr == "defence" || attr == "mdefence" ? "TrainDefence"
                         : attr == "health"                        ? "TrainHealth"
                                                                   : nullptr;
    // Both kinds of defence share one column; an attribute without a column gains nothing from
    // growth.
    if (!column) return 0;
    // Levels below 20 count as 20. With 2 in the column and a growth of 1.5, a hero of level 10
    // gets 2 x 1.5 x 20 / 20 = 3, and one of level 40 gets 6.
    const double m = double(std::max<std::int64_t>(getLevel(), 20));
    return static_cast<std::int64_t>(std::floor(rowNumber(column, "getGrouthAddStat") * growth * m / 20));
}

Soldier Role::getSoldier() const {
    return Soldier::create(static_cast<std::int64_t>(rowNumber("Soldier", "getSoldier")), role->GetRoleSoldierLevel());
}

void Role::setSoldierLevel(std::int64_t level) const {
    role->SetSoldierLevel(level);
    heroesChanged();
}

std::int64_t Role::getAdvanceStat(std::int64_t soldierLevel, std::string_view attr) const {
    // Only SoldierLevel2 to SoldierLevel15 are read. The result is what that one level lists, not
    // a sum over the levels below it, so a caller who wants a total has to add them up.
    if (soldierLevel < 2 || soldierLevel > 15) return 0;
    RowPtr r = row("getAdvanceStat");
    return r ? pairValue(r->get("SoldierLevel" + std::to_string(soldierLevel)), attr) : 0;
}

std::int64_t Role::getStrengthStat(std::int64_t strengthLevel, std::string_view attr) const {
    // The same reading for StrongLevel1 to StrongLevel10, where level 1 already has a column.
    if (strengthLevel < 1 || strengthLevel > 10) return 0;
    RowPtr r = row("getStrengthStat");
    return r ? pairValue(r->get("StrongLevel" + std::to_string(strengthLevel)), attr) : 0;
}

// ---- skills ----
std::int64_t Role::getCurrActiveSkill() const { return role->GetCurrActiveSkill(); }
void Role::setCurrActiveSkill(std::int64_t skillId) const { role->SetActiveSkill(skillId); }

std::string Role::getSkillName() const {
    // A skill number alone does not identify a row; the hero's class is the other half of the key.
    RowPtr r = getSkillData(rowNumber("Soldier", "getSkillName"), double(getCurrActiveSkill()));
    return r ? r->get("SkillName") : "no find";
}

std::int64_t Role::getCurSkillLevel(std::int64_t skillId) const { return role->GetCurrSkillLevel(skillId); }
std::int64_t Role::getSkillOpenLevel(std::int64_t skillId) const { return role->GetSkillOpenLevel(skillId); }

// ---- formation, equipment, bonds ----
bool Role::isAssigned() const { return role->IsAssigned(); }
std::int64_t Role::getEquipIdByType(const std::string& slot) const { return role->getEquipIdByType(slot); }
void Role::setEquipIdByType(const std::string& slot, std::int64_t equipId) const {
    role->setEquipIdByType(slot, equipId);
    heroesChanged();
}

std::shared_ptr<host::EquipObject> Role::getEquipBySite(const std::string& /*site*/) const { return nullptr; }

std::shared_ptr<host::EquipObject> Role::getMaxEquipObj(const std::string& slot) const {
    // Gem holes outweigh quality, and quality outweighs level: 2 holes, quality 3 and level 40
    // score 2,034,000, ahead of 1 hole, quality 5 and level 90 with 1,059,000. The ranking holds
    // while quality and level stay below 100.
    auto score = [](const host::EquipObject& e) {
        RowPtr r = seams::Equip_getDataById(e.GetTableID());
        if (!r) return 0.0;
        return r->number("GemHoleNum").value_or(0) * 1000000 + r->number("Quality").value_or(0) * 10000 +
               r->number("ShowLv").value_or(0) * 100;
    };
    // The worn piece sets the score to beat, or 0 when nothing is worn. A null result means that
    // no free piece does better, so a caller keeps what is there.
    double mark = 0;
    if (auto worn = PlayerCoreData::getEquipById(getEquipIdByType(slot))) mark = score(*worn);
    std::shared_ptr<host::EquipObject> best;
    for (const Json& eid : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
        auto n = jsonNumber(eid);
        auto e = n ? PlayerCoreData::getEquipById(static_cast<std::int64_t>(*n)) : nullptr;
        // Pieces that have an owner are passed over, so the search does not offer what another
        // hero is wearing.
        if (!e || e->GetOwnerID() > 0) continue;
        RowPtr r = seams::Equip_getDataById(e->GetTableID());
        if (!r || r->get("Slot") != slot || !seams::Equip_isSuit(e->GetID(), id)) continue;
        // Only a strictly higher score replaces the mark: ties keep the worn or earlier piece.
        if (double s = score(*e); s > mark) {
            mark = s;
            best = e;
        }
    }
    return best;
}

const std::vector<Fate>& Role::getYuanFen() const { return getFateData(id); }

std::int64_t Role::getFightForce() const { return seams::Role_getFightForce(id); }

// ======== static ========
std::vector<Role> Role::getRolesWithSort() {
    RoleModuleState& s = state();
    const std::string idsText = PlayerCoreData::getAllRolesId();
    std::vector<Role> out;
    // The order is worked out again when the host's id text differs from the one it was made from.
    // After heroesChanged the optional is empty, which compares unequal to any text.
    if (s.orderedFrom != idsText) {
        for (std::int64_t rid : idList(idsText))
            if (auto r = findById(rid)) out.push_back(std::move(*r));
        // The force is fetched once per hero and kept beside its index, not once per comparison.
        // The stable sort leaves heroes of equal force in the host's order.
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
        // Set after the order is filled, so an exception while the forces are computed does not
        // mark the new id text as sorted.
        s.orderedFrom = idsText;
        return sorted;
    }
    out.reserve(s.ordered.size());
    for (std::int64_t rid : s.ordered)
        if (auto r = findById(rid)) out.push_back(std::move(*r));
    return out;
}

void Role::heroesChanged() {
    // The setters may run while no module state exists, where state() would raise; there is no
    // order to drop then.
    if (ModuleState<RoleModuleState>::exists()) state().orderedFrom.reset();
}

std::set<std::string> Role::getAllRolesOriginId() {
    std::set<std::string> out;
    for (std::int64_t rid : idList(PlayerCoreData::getAllRolesId())) addOrigin(out, rid);
    return out;
}

std::set<std::string> Role::getAllHelperRolesOriginId() {
    std::set<std::string> out;
    // Slots "1".."8"; a list holds them in slot order.
    const Json team = PlayerCoreData::getHelperTeamData();
    // As an object the team has the keys "1" to "8"; as a list, slot 1 is element 0. Slots past
    // the end, without a number or with an id of 0 or less are passed over.
    for (int slot = 1; slot <= 8; ++slot) {
        const Json& id = team.is_array() ? (std::size_t(slot) <= team.size() ? team[std::size_t(slot - 1)] : Json())
                                         : field(team, std::to_string(slot));
        if (auto rid = jsonNumber(id); rid && *rid > 0) addOrigin(out, static_cast<std::int64_t>(*rid));
    }
    return out;
}

const std::vector<Fate>& Role::getFateData(std::int64_t rid) {
    // fresh is true on the first request for this hero, and only then are the rows parsed; a hero
    // without a row keeps an empty list. The reference returned is to the kept list, so a later
    // call for the same hero changes its flags and order under whoever still holds it.
    auto [it, fresh] = fateCache().fates.try_emplace(rid);
    std::vector<Fate>& list = it->second;
    if (fresh) {
        if (RowPtr hero = getDataById(double(rid))) {
            for (const std::string& idText : splitAt(hero->get("FateIdGroup"), ',')) {
                auto fateId = toNumber(idText);
                RowPtr fate = fateId ? getFadeDataById(static_cast<std::int64_t>(*fateId)) : nullptr;
                if (!fate) continue;
                list.push_back({static_cast<std::int64_t>(*fateId), wholeOr0(fate->get("FateRid")), false,
                                parseStats(*fate)});
            }
        }
    }
    // The flags are worked out on each call, because the player's heroes and helpers change while
    // the bond rows do not.
    const std::set<std::string> owned = getAllRolesOriginId();
    const std::set<std::string> helpers = getAllHelperRolesOriginId();
    for (Fate& f : list) {
        // The sets hold OriginId as table text, so the number must be written the same way: 12 has
        // to become "12", not "12.0", or the bond would never match.
        const std::string origin = numberText(double(f.fateRid));
        f.active = owned.count(origin) > 0 || helpers.count(origin) > 0;
    }
    return activeFirst(list);
}

const std::vector<Fate>& Role::getAsHelpFateData(std::int64_t rid) {
    auto [it, fresh] = fateCache().helperFates.try_emplace(rid);
    std::vector<Fate>& list = it->second;
    if (fresh) {
        if (RowPtr hero = getDataById(double(rid))) {
            // Entries have the form "12,301;15,302": hero 12 with bond 301, then hero 15 with bond
            // 302. An entry without a comma gets bond 0 and is dropped unless the table has that
            // row.
            for (const std::string& entry : splitAt(hero->get("ActiveHeroFate"), ';')) {
                const std::vector<std::string> parts = splitAt(entry, ',');
                const std::int64_t heroId = wholeOr0(parts[0]);
                const std::int64_t fateId = parts.size() > 1 ? wholeOr0(parts[1]) : 0;
                RowPtr fate = getFadeDataById(fateId);
                if (!fate) continue;
                list.push_back({fateId, heroId, false, parseStats(*fate)});
            }
        }
    }
    // Here the player must have that very hero; origins and helper slots, which getFateData
    // accepts, do not count.
    for (Fate& f : list) f.active = findById(f.fateRid).has_value();
    return activeFirst(list);
}

std::int64_t Role::getPieceCount(std::int64_t rid) {
    RowPtr hero = GameData::instance().getMapData("role.dat").find(std::to_string(rid));
    if (!hero) return 0;
    // RoleDebris names the material that is counted as pieces. A break anywhere on the way from
    // hero to material answers 0.
    auto debris = hero->number("RoleDebris");
    if (!debris) return 0;
    auto material = Material::findById(static_cast<std::int64_t>(*debris));
    return material ? material->getCount() : 0;
}

// This and the other lookups through state() need load to have run; those for rolelevel, soullevel
// and fate go through GameData instead.
RowPtr Role::getDataById(double rid) { return state().roles.find({rid}); }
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
    return GameData::instance().getMapData("fate.dat").find(std::to_string(fateId));
}
RowPtr Role::getSkillEffectData(double soldierType, double skillId, double level) {
    return state().skillEffects.find({soldierType, skillId, level});
}

int Role::getQualityId(std::string_view colour) {
    if (colour == "blue") return int(ROLE_QUALITY::BLUE);
    if (colour == "purple") return int(ROLE_QUALITY::PURPLE);
    if (colour == "orange") return int(ROLE_QUALITY::ORANGE);
    if (colour == "red") return int(ROLE_QUALITY::RED);
    // Catches "green" itself as well as empty and unknown texts.
    return int(ROLE_QUALITY::GREEN);
}

std::string Role::getRoleAttackNameBySoldierType(const Json& soldierType) {
    // Classes up to 3 get the attack name and those from 4 the magic one. A value that is no
    // number counts as 0 and gets attack.
    return getLocalString(jsonNumber(soldierType).value_or(0) < 4 ? "E_STR_ATTR_ATTACK_NAME" : "E_STR_ATTR_MAGIC_NAME");
}

std::string Role::getResourceByIdAndResType(std::int64_t rid, RESOURCE_TYPE kind) {
    RowPtr hero = getDataById(double(rid));
    if (!hero) return "";
    std::string name = hero->get("Url");
    // Brings Url down to the bare name, from which the file for each kind is built:
    // "hero/abc_big.png" becomes "abc", then abc_icon.png for ICON.
    for (std::size_t at; (at = name.find("hero/")) != std::string::npos;) name.erase(at, 5);
    const std::string big = "_big.png";
    // The length is tested first, because the unsigned subtraction would wrap for a name shorter
    // than the ending.
    if (name.size() >= big.size() && name.compare(name.size() - big.size(), big.size(), big) == 0)
        name.resize(name.size() - big.size());
    switch (kind) {
        case RESOURCE_TYPE::BIG:
        case RESOURCE_TYPE::NORMAL: return kHeroIcons + name + "_big.png";
        case RESOURCE_TYPE::ICON: return kHeroIcons + name + "_icon.png";
        // This kind ignores the name and follows the hero's class.
        case RESOURCE_TYPE::WEAPON_ICON_SMALL:
            return kPanelCommon + (hero->number("Soldier").value_or(0) < 4 ? "attack_icon.png" : "magic_icon.png");
    }
    return "";
}

// An unknown attribute gives empty text here but nullopt from GetRoleAttrIco, which knows more
// attributes and takes its files from another folder.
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
    // frameColour has no name for quality 1, so green is chosen here; left to the fallback, it
    // would come out blue.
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
    for (const auto& [key, file] : kIcons)
        if (key == attr) return kPanelCommon + std::string(file);
    return std::nullopt;
}

}  // namespace vestrano
