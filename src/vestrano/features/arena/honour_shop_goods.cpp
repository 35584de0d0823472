/*
 * Builds the honour shop's two lists of goods from the game tables. rankRewardGoods starts from
 * the server's id-to-state record and looks up a rankshop.dat row for each entry, while
 * godEquipGoods walks godexchange.dat and keeps the rows that fit the player's level. Both hand
 * equipment rows to takeEquipment, which either completes the good or makes the caller drop it, so
 * a listed equipment good has a non-null equip and a godAttrId that the table knows.
 */
#include "vestrano/features/arena/honour_shop_goods.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/state/equip.h"

namespace vestrano::arena {

namespace {

constexpr const char* kRankShopTable = "rankshop.dat";
constexpr const char* kGodExchangeTable = "godexchange.dat";

// The equipment a row names, and its god stats; none (logged) when either table lacks it.
bool takeEquipment(ShopGood& good, const Row& row, const char* table) {
    const std::string equipId = row.get("EquipId");
    const std::optional<std::int64_t> eid = wholeNumberOfText(equipId);
    good.equip = eid ? Equip::getDataById(*eid) : nullptr;
    if (!good.equip) {
        cclog(std::string("honour shop: ") + table + " row " + row.get("Id") + " names equipment '" + equipId +
              "', which equips.dat lacks; left out");
        return false;
    }
    const std::string godId = row.get("GodAttrId");
    const std::optional<std::int64_t> gid = wholeNumberOfText(godId);
    if (!gid || !Equip::getGodEquipConfData(*gid)) {
        cclog(std::string("honour shop: ") + table + " row " + row.get("Id") + " names god stats '" + godId +
              "', which godequip.dat lacks; left out");
        return false;
    }
    good.godAttrId = *gid;
    // Set last, once both lookups held: fillEquipment in the shop screen dereferences good.equip
    // whenever this flag is true.
    good.equipment = true;
    return true;
}

}  // namespace

std::vector<ShopGood> rankRewardGoods(const Json& arenaReward) {
    std::vector<ShopGood> goods;
    if (!arenaReward.is_object() || arenaReward.empty()) return goods;
    struct Entry {
        double key;
        std::string text;
        double state;
    };
    std::vector<Entry> entries;
    entries.reserve(arenaReward.size());
    for (auto it = arenaReward.begin(); it != arenaReward.end(); ++it) {
        const std::optional<double> key = toNumber(it.key());
        const std::optional<double> state = jsonNumber(it.value());
        if (!key || !state) {
            cclog("honour shop: the rank reward '" + it.key() + "' has no numeric id or state; left out");
            continue;
        }
        entries.push_back({*key, it.key(), *state});
    }
    // Sorted by number, since as texts "10" would come before "9". Entries with equal numbers,
    // such as "7" and "7.0", keep the record's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    GameData& data = GameData::instance();
    for (const Entry& e : entries) {
        if (e.state >= 2) continue;
        RowPtr row = data.findRow(kRankShopTable, numberText(e.key));
        // The row is sought under the number's own text first and then under the key as sent, so a
        // key "007" tries "7" and then "007".
        if (!row && e.text != numberText(e.key)) row = data.findRow(kRankShopTable, e.text);
        if (!row) {
            cclog("honour shop: shopConf not find in rankshop.dat, id " + e.text);
            continue;
        }
        ShopGood good;
        good.id = row->get("Id");
        good.state = e.state < 1 ? RewardState::Locked : RewardState::Open;
        good.award = row->get("Award");
        // A row with an Award is an item good; an empty Award makes it equipment, which is left
        // out when takeEquipment fails.
        if (good.award.empty() && !takeEquipment(good, *row, kRankShopTable)) continue;
        good.honor = row->get("Honor");
        good.price = row->number("Honor").value_or(0);
        good.rankLimit = row->get("RankLimit");
        goods.push_back(std::move(good));
    }
    return goods;
}

std::vector<ShopGood> godEquipGoods(std::int64_t level) {
    std::vector<ShopGood> goods;
    const auto lv = static_cast<double>(level);
    for (const RowPtr& row : GameData::instance().getArrayData(kGodExchangeTable)) {
        const std::optional<double> min = row->number("MinLv");
        const std::optional<double> max = row->number("MaxLv");
        // With MinLv 30 and MaxLv 39, level 39 is kept and 40 is not. A row lacking a numeric
        // bound is passed over.
        if (!min || !max || lv < *min || lv > *max) continue;
        ShopGood good;
        good.id = row->get("Id");
        if (!takeEquipment(good, *row, kGodExchangeTable)) continue;
        // Not null here: takeEquipment has just found the same godAttrId in the table.
        const RowPtr god = Equip::getGodEquipConfData(good.godAttrId);
        good.honor = god->get("Honor");
        good.price = god->number("Honor").value_or(0);
        goods.push_back(std::move(good));
    }
    return goods;
}

}  // namespace vestrano::arena
