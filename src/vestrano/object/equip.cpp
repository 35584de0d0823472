/*
 * Answers questions about one piece of equipment by joining the host's object for it with rows of
 * the game tables. findById wraps the host object; the getters go from its table, attribute or god
 * id to a row and read a column, with a fixed fallback when the row is missing. Stat totals run
 * through attrSources, which gathers row, extra attribute and gems once per piece while a
 * Role::UpdatePass is open and afresh otherwise; calculateAttrByType then sums them. Without load
 * there is no store for a pass, and each total reads its sources anew.
 */
#include "vestrano/object/equip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/data/amounts.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/json.h"
#include "vestrano/module.h"
#include "vestrano/object/enums.h"
#include "vestrano/object/gem.h"
#include "vestrano/object/role.h"
#include "vestrano/object/stat_text.h"
#include "vestrano/object/table_rows.h"
#include "vestrano/panel/bag/bag_item_pool.h"
#include "vestrano/requiring.h"

namespace vestrano {

namespace {

constexpr const char* kNoFind = "no find";

// The pieces read under the pass open now.
struct AttrSourcesOfPass {
    static constexpr const char* kModulePath = Equip::kModulePath;
    // 0 means that no pass is open. attrSources does not touch the store then, so a new state
    // cannot be taken for that of a real pass.
    std::uint64_t pass = 0;
    std::unordered_map<std::int64_t, Equip::AttrSources> pieces;
};

RowPtr tableRow(const char* table, std::int64_t key) { return tableRowOrNone(table, std::to_string(key)); }

// The first "name:digits" pair of a text, if any.
std::optional<std::pair<std::string, std::int64_t>> firstPair(std::string_view text) {
    std::optional<std::pair<std::string, std::int64_t>> found;
    // The name is copied because the view points into the text. Returning false ends the walk;
    // otherwise a later pair would replace the first.
    forEachAttrPair(text, [&](std::string_view name, std::int64_t value) {
        found.emplace(std::string(name), value);
        return false;
    });
    return found;
}

bool allows(const Row& row, double soldierType) {
    const std::vector<double> types = classLimitOf(row);
    return std::find(types.begin(), types.end(), soldierType) != types.end();
}

const char* baseStatName(std::string_view key, const Row* row) {
    // Only attack depends on the row: one allowed class above 3 is enough for the magic name, so
    // "1,2" gives attack and "3,4" gives magic. Without a row the attack name stays.
    if (key == "attack") {
        const std::vector<double> types = row ? classLimitOf(*row) : std::vector<double>{};
        const bool magic = std::any_of(types.begin(), types.end(), [](double t) { return t > 3; });
        return magic ? "E_STR_ATTR_MAGIC_NAME" : "E_STR_ATTR_ATTACK_NAME";
    }
    if (key == "health") return "E_STR_ATTR_SOLDIER_NAME";
    if (key == "defence") return "E_STR_ATTR_DEFENSE_NAME2";
    if (key == "critdamage") return "E_STR_ATTR_CRITICAL_NAME";
    if (key == "miss") return "E_STR_ATTR_DODGE_NAME";
    if (key == "block") return "E_STR_ATTR_BLOCK_NAME";
    return nullptr;
}

}  // namespace

std::vector<double> classLimitOf(const Row& row) {
    std::string text = row.get("ClassLimit");
    // Quotes around the whole column would keep its first and last entries from reading as
    // numbers. Entries that are no number are left out.
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    std::vector<double> types;
    for (const std::string& entry : splitAt(text, ','))
        if (auto n = toNumber(entry)) types.push_back(*n);
    return types;
}

void Equip::load() {
    ModuleState<AttrSourcesOfPass>::create();
    host::entries().add("getEquipAttrById", [](const Json& args) {
        const auto eid = wholeNumber(args.is_array() && !args.empty() ? args[0] : Json());
        const std::string attr = args.is_array() && args.size() > 1 ? textOf(args[1]) : std::string();
        auto piece = eid ? findById(*eid) : std::nullopt;
        return Json(piece ? piece->calculateAttrByType(attr) : 0);
    });
}

std::optional<Equip> Equip::findById(std::int64_t id) {
    // Tested once here, so an Equip made by this method has a host object; the other methods
    // dereference it without a test.
    auto object = PlayerCoreData::getEquipById(id);
    if (!object) return std::nullopt;
    return Equip{id, std::move(object)};
}

// ---- rows ----
RowPtr Equip::getData() const { return getDataById(equip->GetTableID()); }
RowPtr Equip::getExtraData() const { return tableRow("equipextrastat.dat", equip->GetAttrID()); }
RowPtr Equip::getGodEquipData() const { return getGodEquipConfData(getGodID()); }

// Like getData, but a missing row is logged under the caller's name. getType uses getData and
// stays silent.
RowPtr Equip::row(const char* what) const {
    RowPtr r = getData();
    if (!r) logNoRow(what);
    return r;
}

void Equip::logNoRow(const char* what) const {
    cclog("Equip:" + std::string(what) + ": equipment " + std::to_string(id) + " (table id " +
          std::to_string(equip->GetTableID()) + ") has no row in equips.dat");
}

void Equip::setGodStar(std::int64_t star) const {
    // The star is written first, because the bag pool is told only the id and the field name, not
    // the new value.
    equip->SetGodStar(star);
    // instance() raises on a module that is not loaded, so the pool is loaded on demand.
    if (!ModuleState<BagItemPool>::exists()) requireModule(BagItemPool::kModulePath);
    BagItemPool::instance().updateEquipItem(id, "wStar");
}

// ---- from the row ----
namespace {
std::int64_t wholeColumn(const RowPtr& r, std::string_view column) {
    return r ? clampedAmount(r->number(column).value_or(0)) : 0;
}
}  // namespace

std::string Equip::getName() const {
    RowPtr r = row("getName");
    return r ? r->get("Name") : std::string();
}
std::int64_t Equip::getGemsHoleNum() const { return wholeColumn(row("getGemsHoleNum"), "GemHoleNum"); }
std::int64_t Equip::getLevel() const { return wholeColumn(row("getLevel"), "ShowLv"); }
std::int64_t Equip::getLimitLevel() const { return wholeColumn(row("getLimitLevel"), "LevelLimit"); }
std::int64_t Equip::getQuality() const { return wholeColumn(row("getQuality"), "Quality"); }
double Equip::getCosplayWeight() const {
    RowPtr r = row("getCosplayWeight");
    return r ? r->number("EquipShowMod").value_or(0) : 0;
}

std::string Equip::getType() const {
    RowPtr r = getData();
    // This text differs from kNoFind. It matches no slot name, so getTypeID gives 0 for a piece
    // without a row.
    return r ? r->get("Slot") : "not find";
}

std::int64_t Equip::getTypeID() const {
    static constexpr std::pair<std::string_view, std::int64_t> kOrder[] = {
        {EQUIP_TYPE::WEAPON, 6}, {EQUIP_TYPE::ARMOR, 5}, {EQUIP_TYPE::BELT, 4},
        {EQUIP_TYPE::SHOES, 3},  {EQUIP_TYPE::HAT, 2},   {EQUIP_TYPE::HUFU, 1},
    };
    const std::string slot = getType();
    for (const auto& [name, order] : kOrder)
        if (slot == name) return order;
    return 0;
}

std::string Equip::getFrameUrl() const { return getFrameUrlByQuality(double(getQuality())); }

std::string Equip::getResource() const {
    RowPtr r = row("getResource");
    const std::string url = r ? r->get("Url") : std::string();
    return "uires/ui_3rd/icon/" + (url.empty() ? std::string("default_icon.png") : url);
}

// ---- gems ----
std::int64_t Equip::getGemNum() const {
    std::int64_t n = 0;
    for (int hole = 1; hole <= 4; ++hole)
        if (getGemIdByPos(hole) > 0) ++n;
    return n;
}

std::map<int, std::int64_t> Equip::getGemsID() const {
    std::map<int, std::int64_t> gems;
    Json list;
    try {
        list = json::decode(equip->GetGemsIDJson());
    } catch (const std::exception&) {
        cclog("Equip:getGemsID: the gem list of equipment " + std::to_string(id) + " is not JSON");
        return gems;
    }
    // The list maps holes to gem ids: {"1": 501, "3": 622} gives 1 to 501 and 3 to 622. JSON of
    // another shape gives an empty map, as broken text does.
    if (!list.is_object()) return gems;
    for (const auto& [hole, gem] : list.items()) {
        auto n = wholeNumberOfText(hole);
        auto gid = jsonNumber(gem);
        // The hole number narrows to int, hence the range test. Entries without a numeric hole or
        // gem id are passed over.
        if (n && *n >= INT_MIN && *n <= INT_MAX && gid) gems[static_cast<int>(*n)] = clampedAmount(*gid);
    }
    return gems;
}

// ---- stats ----
EquipStat Equip::getBaseStat() const {
    RowPtr r = row("getBaseStat");
    return getBaseStatDescAndValue(r ? r->get("BaseStat") : std::string(), r);
}

namespace {
const char* extraColumn(std::string_view kind) {
    return kind == "attack" ? "Attack" : kind == "magic" ? "Magic" : kind == "health" ? "Health" : nullptr;
}
}  // namespace

std::int64_t Equip::extraValue(const char* column) const {
    RowPtr extra = getExtraData();
    return extraValue(extra, getData(), column);
}

std::int64_t Equip::extraValue(const RowPtr& extra, const RowPtr& r, const char* column) const {
    if (!r) logNoRow("getExtraStat");
    // A piece never washed has no extra attribute (id 0); any other id should have its row.
    if (!extra && getAttrID() > 0)
        cclog("Equip:getExtraStat: extra attribute " + std::to_string(getAttrID()) + " has no row");
    if (!extra || !r) return 0;
    // The same double product as the tables' authors formed: 100 x 1.1 shows 111.
    const double product = extra->number(column).value_or(0) * r->number("WashMod").value_or(0);
    // Rounding up turns a fraction into a whole point: 50 x 1.25 = 62.5 gives 63. A row without
    // WashMod multiplies by 0.
    return clampedAmount(std::ceil(product));
}

EquipStat Equip::getExtraStat(std::string_view kind) const {
    const char* column = extraColumn(kind);
    if (!column) return {0, kNoFind};
    const char* name = kind == "attack"  ? "E_STR_ATTR_ATTACK_NAME"
                       : kind == "magic" ? "E_STR_ATTR_MAGIC_NAME"
                                         : "E_STR_ATTR_SOLDIER_NAME";
    return {extraValue(column), getLocalString(name)};
}

std::int64_t Equip::getExtraQuality() const {
    RowPtr extra = getExtraData();
    return extra ? clampedAmount(extra->number("Quality").value_or(0)) : 0;
}

bool Equip::isSuit(std::int64_t heroId) const {
    // No particular hero means no restriction. For a real id the class comes from role.dat, so the
    // hero need not be the player's, whereas canWear requires that.
    if (heroId <= 0) return true;
    RowPtr r = row("isSuit");
    RowPtr hero = Role::getDataById(double(heroId));
    auto soldier = hero ? hero->number("Soldier") : std::nullopt;
    return r && soldier && allows(*r, *soldier);
}

Equip::AttrSources Equip::readAttrSources() const {
    AttrSources s;
    s.row = getData();
    s.extra = getExtraData();
    if (s.row) s.baseStat = firstPair(s.row->find("BaseStat").value_or(""));
    // The holes one by one: the same ids as the host's gem list, without its text.
    for (int hole = 1; hole <= 4; ++hole) {
        const std::int64_t gid = getGemIdByPos(hole);
        // A gem needs both an object and a row to count. A hole that fails stays empty in its own
        // place, as the index is the hole number minus one.
        if (gid <= 0 || !Gem::findById(gid)) continue;
        if (RowPtr gem = Gem::getGemDataByGid(gid))
            s.gems[std::size_t(hole - 1)] = AttrSources::Gem{gem->get("Key"), gem->number("Value").value_or(0)};
    }
    return s;
}

// The result refers either to the caller's fresh, which must outlive it, or to the entry kept for
// the pass. A kept entry is read once, so a gem changed in the middle of a pass shows only under
// the next one.
const Equip::AttrSources& Equip::attrSources(AttrSources& fresh) const {
    const std::uint64_t pass = Role::UpdatePass::current();
    if (pass == 0 || !ModuleState<AttrSourcesOfPass>::exists()) return fresh = readAttrSources();
    AttrSourcesOfPass& kept = ModuleState<AttrSourcesOfPass>::instance();
    // The first request under a new pass empties the store, so no values of an older pass are
    // served. References given out before end here.
    if (kept.pass != pass) {
        kept.pieces.clear();
        kept.pass = pass;
    }
    auto [it, added] = kept.pieces.try_emplace(id);
    if (added) it->second = readAttrSources();
    return it->second;
}

std::int64_t Equip::calculateAttrByType(std::string_view attr) const {
    // Example for attack with a wearer of class 2: BaseStat "attack:120", an Attack of 100 with
    // WashMod 1.1 and an attack gem of 12.5 give 120 + 111 + 12.5 = 243.5, floored to 243. Only
    // the extra part is rounded before the sum.
    AttrSources fresh;
    const AttrSources& s = attrSources(fresh);
    if (!s.row) logNoRow("calculateAttrByType");
    double total = 0;
    if (s.baseStat && s.baseStat->first == attr) total += double(s.baseStat->second);
    if (attr == "attack") {
        // Wearers of class 4 and up add the Magic column to their attack, the rest add Attack. If
        // the owner is not found the extra part is left out, while health and magic count without
        // a wearer.
        if (auto wearer = Role::findById(getOwnerId()))
            total += double(extraValue(s.extra, s.row, wearer->getSoldier().stype > 3 ? "Magic" : "Attack"));
    } else if (const char* column = extraColumn(attr)) {
        total += double(extraValue(s.extra, s.row, column));
    }
    for (const auto& gem : s.gems)
        if (gem && gem->key == attr) total += gem->value;
    return clampedAmount(std::floor(total));
}

// ======== class operations ========
host::Color Equip::getColorByQuality(double quality) {
    if (quality == 5) return COLOR_TYPE::RED;
    if (quality == 4) return COLOR_TYPE::ORANGE;
    if (quality == 3) return COLOR_TYPE::PURPLE;
    if (quality == 2) return COLOR_TYPE::BLUE;
    if (quality == 1) return COLOR_TYPE::GREEN;
    return COLOR_TYPE::WHITE;
}

std::string Equip::getFrameUrlByQuality(double quality) {
    static constexpr const char* kFrames[] = {"frame_green.png", "frame_blue.png", "frame_purple.png",
                                              "frame_orange.png"};
    // The test keeps the index within 0 to 3: quality 3 takes entry 2, the purple frame. Other
    // values, 5 included, give empty text.
    if (quality == 1 || quality == 2 || quality == 3 || quality == 4)
        return std::string("uires/ui_3rd/common/bg/") + kFrames[static_cast<int>(quality) - 1];
    return {};
}

RowPtr Equip::getDataById(std::int64_t tableId) { return tableRow("equips.dat", tableId); }

std::optional<std::string> Equip::getDataById(std::int64_t tableId, std::string_view column) {
    RowPtr r = getDataById(tableId);
    if (!r) return std::nullopt;
    auto field = r->find(column);
    return field ? std::optional<std::string>(std::string(*field)) : std::nullopt;
}

EquipStat Equip::getBaseStatDescAndValue(std::string_view baseStat, const RowPtr& row) {
    auto pair = firstPair(baseStat);
    const char* name = pair ? baseStatName(pair->first, row.get()) : nullptr;
    if (!name) return {0, kNoFind};
    return {pair->second, getLocalString(name)};
}

std::int64_t Equip::getStrengthenMaxLv() {
    // The row count serves as the top level, which holds while the rows are numbered from 1
    // without gaps.
    return static_cast<std::int64_t>(tableRowsOrNone("equipstrength.dat").size());
}

std::int64_t Equip::getGodStarMaxLv() {
    return static_cast<std::int64_t>(tableRowsOrNone("godequipLevel.dat").size());
}

RowPtr Equip::getGodEquipConfData(std::int64_t godId) { return tableRow("godequip.dat", godId); }

std::optional<std::vector<GodStat>> Equip::getGodStatById(std::int64_t godId) {
    RowPtr r = getGodEquipConfData(godId);
    if (!r) return std::nullopt;
    // The lists run in parallel: Stat "attack:50,health:80", Desc "A,B" and Color "red" give two
    // stats, the second without a colour. Stats beyond the last description are dropped.
    const std::vector<std::string> stats = splitAt(r->get("Stat"), ',');
    const std::vector<std::string> descs = splitAt(r->get("Desc"), ',');
    const std::vector<std::string> colors = splitAt(r->get("Color"), ',');
    std::vector<GodStat> out;
    for (std::size_t i = 0; i < stats.size() && i < descs.size(); ++i) {
        const std::size_t colon = stats[i].find(':');
        if (colon == std::string::npos) {
            cclog("Equip: god stat without a type: " + stats[i]);
            continue;
        }
        out.push_back({descs[i], i < colors.size() ? colors[i] : std::string(), stats[i].substr(0, colon),
                       toNumber(std::string_view(stats[i]).substr(colon + 1)).value_or(0)});
    }
    return out;
}

RowPtr Equip::getStrengthenDataByLv(std::int64_t level) {
    // With 120 rows, level 130 reads row 120. There is no lower bound, so level 0 looks for a row
    // "0".
    return tableRow("equipstrength.dat", std::min(level, getStrengthenMaxLv()));
}

std::int64_t Equip::GetBestEquipIDFromBag(const std::string& slot, std::int64_t heroId) {
    return host::objects().GetBestEquipIDFromBag(heroId, slot);
}

bool Equip::canWear(std::int64_t tableId, std::int64_t heroId) {
    RowPtr r = getDataById(tableId);
    if (!r) return false;
    // A row without LevelLimit counts as 0 and so sets no level bar.
    if (double(PlayerCoreData::getPlayerLevel()) < r->number("LevelLimit").value_or(0)) return false;
    auto hero = Role::findById(heroId);
    return hero && allows(*r, double(hero->getSoldier().stype));
}

}  // namespace vestrano
