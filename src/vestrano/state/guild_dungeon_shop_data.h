#pragma once
// The guild-dungeon shop. Empty after every start-up; filled when the shop screen fetches it.
#include <cstdint>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct DuplicateShopGoods {
    std::int64_t id = 0;
    Json got;  // the server's value
};

class LegionDuplicateShopData {
public:
    static constexpr const char* kModulePath = "vestrano/data/legion_duplicate_shop_data";
    static void load();
    static void destroy();

    Json count = 0;  // paid purchases
    std::vector<DuplicateShopGoods> goods;  // by id ascending
    Json cash = 0;

    // count and goods from the reply data's legion_duplicat_shop record, cash from the reply
    // data's own cash. Reply data without that record is logged and changes nothing.
    static void setLegionDuplicateShopData(const Json& data);
    static LegionDuplicateShopData& getLegionDuplicateShopData();
    static std::vector<DuplicateShopGoods>& getGoodsTab();
    static void setGoodsTab(std::vector<DuplicateShopGoods> goods);
    static const Json& getCount();
};

// The members of a server record keyed by id texts, as (id, value) pairs sorted by id; keys
// that are not numbers are logged and skipped.
std::vector<std::pair<std::int64_t, Json>> idMembersById(const Json& record, const char* what);

}  // namespace vestrano
