/*
 * Stores the guild dungeon shop from a reply: the purchase count, the goods ordered by id, and the
 * cash. It also holds idMembersById, which turns an object keyed by id texts into a sorted list
 * and serves the dungeon's damage rewards too.
 */
#include "vestrano/state/guild_dungeon_shop_data.h"

#include <algorithm>

#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

std::vector<std::pair<std::int64_t, Json>> idMembersById(const Json& record, const char* what) {
    std::vector<std::pair<std::int64_t, Json>> out;
    // Anything but an object gives an empty list without a log line; a bad key below is logged and
    // skipped alone.
    if (!record.is_object()) return out;
    for (const auto& [key, value] : record.items()) {
        auto id = wholeNumberOfText(key);
        if (!id) {
            cclog(std::string(what) + ": member key is not an id: " + key);
            continue;
        }
        out.emplace_back(*id, value);
    }
    // Sorted as numbers, because as text "10" would come before "2". Keys that read as the same id
    // both stay, in member order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

void LegionDuplicateShopData::load() { ModuleState<LegionDuplicateShopData>::create(); }
void LegionDuplicateShopData::destroy() { ModuleState<LegionDuplicateShopData>::destroy(); }
LegionDuplicateShopData& LegionDuplicateShopData::getLegionDuplicateShopData() {
    return ModuleState<LegionDuplicateShopData>::instance();
}

void LegionDuplicateShopData::setLegionDuplicateShopData(const Json& data) {
    const Json& shop = field(data, "legion_duplicat_shop");
    if (!isRecordOrLog(shop, "LegionDuplicateShopData: legion_duplicat_shop")) return;
    LegionDuplicateShopData& s = getLegionDuplicateShopData();
    s.count = field(shop, "count");
    s.goods.clear();
    for (auto& [id, got] : idMembersById(field(shop, "goods"), "legion_duplicat_shop.goods"))
        s.goods.push_back({id, std::move(got)});
    // The cash is taken from the reply itself, not from the shop record.
    s.cash = field(data, "cash");
}

// Hands out the stored list itself, so edits reach the store; the next reply clears it, and
// references to its elements do not survive that.
std::vector<DuplicateShopGoods>& LegionDuplicateShopData::getGoodsTab() { return getLegionDuplicateShopData().goods; }
void LegionDuplicateShopData::setGoodsTab(std::vector<DuplicateShopGoods> goods) {
    getLegionDuplicateShopData().goods = std::move(goods);
}
const Json& LegionDuplicateShopData::getCount() { return getLegionDuplicateShopData().count; }

}  // namespace vestrano
