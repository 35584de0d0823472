#include "vestrano/state/equip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/role.h"
#include "vestrano/state/stat_text.h"
#include "vestrano/state/table_rows.h"
#include "vestrano/state/item_changes.h"

namespace vestrano {

namespace {

constexpr const char* kNoFind = "no find";

}  // namespace

// The sources are named outside the file's anonymous namespace: Equip::AttrSources points into them.
namespace equip_sources {

// What the shares read of one equips.dat row.
struct PieceRowSources {
    RowPtr row;
    std::optional<std::pair<std::string, std::int64_t>> baseStat;  // the first pair of BaseStat
    std::size_t baseStatKey = kBaseAttrCount;  // its place among the base keys, kBaseAttrCount for none
    std::optional<double> washMod;
};
// What they read of one equipextrastat.dat row.
struct ExtraRowSources {
    RowPtr extra;
    std::optional<double> attack, magic, health;
};
// The gem.dat Key and Value of a gem the player holds and that has its row.
struct GemSources {
    std::string key;
    double value = 0;
    std::size_t baseKey = kBaseAttrCount;  // the key's place among the base keys, kBaseAttrCount for none
};

// The rows, gems and wearers read while a pass over many heroes is open (Role::UpdatePass):
// nothing they hold changes under a pass, and the pieces of an account share a few table ids,
// extra-attribute ids and gem ids, so each is read once per pass. Outside a pass every read is
// fresh. Node maps: the sources of a piece point into them.
struct AttrSourcesOfPass {
    static constexpr const char* kModulePath = Equip::kModulePath;
    std::uint64_t pass = 0;
    std::unordered_map<std::int64_t, PieceRowSources> rows;
    std::unordered_map<std::int64_t, ExtraRowSources> extras;
    std::unordered_map<std::int64_t, std::optional<GemSources>> gems;
    // The wearer's troop type by hero id; none for a hero the player does not own.
    std::unordered_map<std::int64_t, std::optional<std::int64_t>> troopTypes;

    // The one kept now: the open pass's, or emptied for a read outside a pass.
    static AttrSourcesOfPass& now() {
        static AttrSourcesOfPass unloaded;
        AttrSourcesOfPass& kept =
            ModuleState<AttrSourcesOfPass>::exists() ? ModuleState<AttrSourcesOfPass>::instance() : unloaded;
        const std::uint64_t current = Role::UpdatePass::current();
        if (current == 0 || kept.pass != current) {
            kept.rows.clear();
            kept.extras.clear();
            kept.gems.clear();
            kept.troopTypes.clear();
            kept.pass = current;
        }
        return kept;
    }
};

}  // namespace equip_sources

namespace {

using equip_sources::AttrSourcesOfPass;
using equip_sources::ExtraRowSources;
using equip_sources::GemSources;
using equip_sources::PieceRowSources;

RowPtr tableRow(const char* table, std::int64_t key) { return tableRowOrNone(table, std::to_string(key)); }

// The place of an attribute key among the base keys, kBaseAttrCount for another key.
std::size_t baseKeyOf(std::string_view key) {
    return std::size_t(std::find(kAttrKeys.begin(), kAttrKeys.begin() + kBaseAttrCount, key) - kAttrKeys.begin());
}

// The first "name:digits" pair of a text, if any.
std::optional<std::pair<std::string, std::int64_t>> firstPair(std::string_view text) {
    std::optional<std::pair<std::string, std::int64_t>> found;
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
    // The host's faster road to a hero's base values: its eleven own values first, then the ids
    // of the pieces it wears, in one call. The answer is the eleven values with every piece's
    // shares added to them, piece after piece in the ids' order (an id not owned adds zeros),
    // as the host adds them on the one-attribute road, so each comes out the same to the bit.
    // Eleven numbers back, not eleven per piece: the answer is made, read and freed once a hero.
    host::entries().add("getEquipAttrsById", [](const Json& args) {
        constexpr std::size_t kValues = std::tuple_size_v<BaseShares>;
        Json answer = Json::array();
        if (!args.is_array() || args.size() < kValues) return answer;
        std::array<double, kValues> values{};
        for (std::size_t k = 0; k < kValues; ++k) values[k] = args[k].is_number() ? args[k].get<double>() : 0;
        // Every piece is found first, then each one's shares added: the pieces lie apart in
        // memory, and finding them one after another lets their reads overlap, where a piece
        // found between two computations is waited for alone.
        std::vector<std::optional<Equip>> pieces;
        pieces.reserve(args.size() - kValues);
        for (std::size_t i = kValues; i < args.size(); ++i) {
            const auto eid = wholeNumber(args[i]);
            pieces.push_back(eid ? findById(*eid) : std::nullopt);
        }
        for (const std::optional<Equip>& piece : pieces) {
            const BaseShares shares = piece ? piece->calculateBaseAttrs() : BaseShares{};
            for (std::size_t k = 0; k < kValues; ++k) values[k] += double(shares[k]);
        }
        auto& out = answer.get_ref<Json::array_t&>();
        out.reserve(kValues);
        for (const double v : values) out.emplace_back(v);
        return answer;
    });
}

std::optional<Equip> Equip::findById(std::int64_t id) {
    auto object = PlayerCoreData::getEquipById(id);
    if (!object) return std::nullopt;
    return Equip{id, std::move(object)};
}

// ---- rows ----
RowPtr Equip::getData() const { return getDataById(equip->GetTableID()); }
RowPtr Equip::getExtraData() const { return tableRow("equipextrastat.dat", equip->GetAttrID()); }
RowPtr Equip::getGodEquipData() const { return getGodEquipConfData(getGodID()); }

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
    equip->SetGodStar(star);
    ItemChanges::equipChanged(id, "wStar");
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
    if (!list.is_object()) return gems;
    for (const auto& [hole, gem] : list.items()) {
        auto n = wholeNumberOfText(hole);
        auto gid = jsonNumber(gem);
        if (n && *n >= INT_MIN && *n <= INT_MAX && gid) gems[static_cast<int>(*n)] = clampedAmount(*gid);
    }
    return gems;
}

// ---- stats ----
std::string EquipStat::line() const { return name == kNoFind ? std::string() : name + " +" + std::to_string(value); }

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
    const RowPtr extra = getExtraData();
    const RowPtr r = getData();
    if (!extraRowsRead(r != nullptr, extra != nullptr)) return 0;
    return washed(extra->number(column), r->number("WashMod"));
}

bool Equip::extraRowsRead(bool hasRow, bool hasExtra) const {
    if (!hasRow) logNoRow("getExtraStat");
    // A piece never washed has no extra attribute (id 0); any other id should have its row.
    if (!hasExtra && getAttrID() > 0)
        cclog("Equip:getExtraStat: extra attribute " + std::to_string(getAttrID()) + " has no row");
    return hasRow && hasExtra;
}

std::int64_t Equip::washed(std::optional<double> value, std::optional<double> washMod) {
    // The same double product as the tables' authors formed: 100 x 1.1 shows 111.
    return clampedAmount(std::ceil(value.value_or(0) * washMod.value_or(0)));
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
    if (heroId <= 0) return true;
    RowPtr r = row("isSuit");
    RowPtr hero = Role::getDataById(double(heroId));
    auto soldier = hero ? hero->number("Soldier") : std::nullopt;
    return r && soldier && allows(*r, *soldier);
}

// ---- what the shares read ----
namespace {

const PieceRowSources& pieceRowSources(AttrSourcesOfPass& kept, std::int64_t tableId) {
    auto [it, added] = kept.rows.try_emplace(tableId);
    if (added) {
        PieceRowSources& r = it->second;
        r.row = Equip::getDataById(tableId);
        if (r.row) {
            r.baseStat = firstPair(r.row->find("BaseStat").value_or(""));
            if (r.baseStat) r.baseStatKey = baseKeyOf(r.baseStat->first);
            r.washMod = r.row->number("WashMod");
        }
    }
    return it->second;
}

const ExtraRowSources& extraRowSources(AttrSourcesOfPass& kept, std::int64_t attrId) {
    auto [it, added] = kept.extras.try_emplace(attrId);
    if (added) {
        ExtraRowSources& e = it->second;
        e.extra = tableRow("equipextrastat.dat", attrId);
        if (e.extra) {
            e.attack = e.extra->number("Attack");
            e.magic = e.extra->number("Magic");
            e.health = e.extra->number("Health");
        }
    }
    return it->second;
}

const std::optional<GemSources>& gemSources(AttrSourcesOfPass& kept, std::int64_t gid) {
    auto [it, added] = kept.gems.try_emplace(gid);
    if (added && Gem::findById(gid))
        if (RowPtr gem = Gem::getGemDataByGid(gid)) {
            std::string key = gem->get("Key");
            const std::size_t baseKey = baseKeyOf(key);
            it->second = GemSources{std::move(key), gem->number("Value").value_or(0), baseKey};
        }
    return it->second;
}

}  // namespace

struct Equip::AttrSources {
    AttrSourcesOfPass* kept = nullptr;
    const PieceRowSources* row = nullptr;
    const ExtraRowSources* extra = nullptr;
    // Per hole, an owned gem with its row; none for an empty hole.
    std::array<const GemSources*, 4> gems{};
};

Equip::AttrSources Equip::attrSources() const {
    AttrSources s;
    s.kept = &AttrSourcesOfPass::now();
    s.row = &pieceRowSources(*s.kept, equip->GetTableID());
    s.extra = &extraRowSources(*s.kept, getAttrID());
    // The holes one by one: the same ids as the host's gem list, without its text.
    for (int hole = 1; hole <= 4; ++hole) {
        const std::int64_t gid = getGemIdByPos(hole);
        if (gid <= 0) continue;
        if (const auto& gem = gemSources(*s.kept, gid)) s.gems[std::size_t(hole - 1)] = &*gem;
    }
    return s;
}

std::int64_t Equip::washedExtra(const AttrSources& s, const char* column) const {
    if (!extraRowsRead(s.row->row != nullptr, s.extra->extra != nullptr)) return 0;
    const std::optional<double>& value = std::string_view(column) == "Attack" ? s.extra->attack
                                         : std::string_view(column) == "Magic" ? s.extra->magic
                                                                               : s.extra->health;
    return washed(value, s.row->washMod);
}

std::optional<std::int64_t> Equip::attackExtra(const AttrSources& s) const {
    const std::int64_t owner = getOwnerId();
    auto [it, added] = s.kept->troopTypes.try_emplace(owner);
    if (added)
        if (auto wearer = Role::findById(owner)) it->second = wearer->getSoldier().stype;
    if (!it->second) return std::nullopt;
    return washedExtra(s, *it->second > 3 ? "Magic" : "Attack");
}

std::int64_t Equip::calculateAttrByType(std::string_view attr) const {
    const AttrSources s = attrSources();
    const PieceRowSources& r = *s.row;
    if (!r.row) logNoRow("calculateAttrByType");
    double total = 0;
    if (r.baseStat && r.baseStat->first == attr) total += double(r.baseStat->second);
    if (attr == "attack") {
        if (auto extra = attackExtra(s)) total += double(*extra);
    } else if (const char* column = extraColumn(attr)) {
        total += double(washedExtra(s, column));
    }
    for (const GemSources* gem : s.gems)
        if (gem && gem->key == attr) total += gem->value;
    return clampedAmount(std::floor(total));
}

Equip::BaseShares Equip::calculateBaseAttrs() const {
    static const std::size_t kAttack = baseKeyOf("attack"), kHealth = baseKeyOf("health");
    const AttrSources s = attrSources();
    const PieceRowSources& r = *s.row;
    if (!r.row) logNoRow("calculateAttrByType");
    // Each total adds its main, extra and gem parts in calculateAttrByType's order, so that the
    // doubles come out the same.
    std::array<double, kBaseAttrCount> totals{};
    if (r.baseStat && r.baseStatKey < kBaseAttrCount) totals[r.baseStatKey] += double(r.baseStat->second);
    if (auto extra = attackExtra(s)) totals[kAttack] += double(*extra);
    totals[kHealth] += double(washedExtra(s, "Health"));
    for (const GemSources* gem : s.gems)
        if (gem && gem->baseKey < kBaseAttrCount) totals[gem->baseKey] += gem->value;
    BaseShares shares{};
    for (std::size_t k = 0; k < kBaseAttrCount; ++k) shares[k] = clampedAmount(std::floor(totals[k]));
    return shares;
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
                                              "frame_orange.png", "frame_red.png"};
    if (quality == 1 || quality == 2 || quality == 3 || quality == 4 || quality == 5)
        return std::string("uires/ui_3rd/common/bg/") + kFrames[clampedInt(quality) - 1];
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
    return static_cast<std::int64_t>(tableRowsOrNone("equipstrength.dat").size());
}

std::int64_t Equip::getGodStarMaxLv() {
    return static_cast<std::int64_t>(tableRowsOrNone("godequipLevel.dat").size());
}

RowPtr Equip::getGodEquipConfData(std::int64_t godId) { return tableRow("godequip.dat", godId); }

std::optional<std::vector<GodStat>> Equip::getGodStatById(std::int64_t godId) {
    RowPtr r = getGodEquipConfData(godId);
    if (!r) return std::nullopt;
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
    return tableRow("equipstrength.dat", std::min(level, getStrengthenMaxLv()));
}

std::int64_t Equip::GetBestEquipIDFromBag(const std::string& slot, std::int64_t heroId) {
    return host::objects().GetBestEquipIDFromBag(heroId, slot);
}

bool Equip::canWear(std::int64_t tableId, std::int64_t heroId) {
    RowPtr r = getDataById(tableId);
    if (!r) return false;
    if (double(PlayerCoreData::getPlayerLevel()) < r->number("LevelLimit").value_or(0)) return false;
    auto hero = Role::findById(heroId);
    return hero && allows(*r, double(hero->getSoldier().stype));
}

}  // namespace vestrano
