/*
 * Builds the shop's grid by joining the reply's ids with their shop rows and material rows.
 * warShopGrid settles the discount first, because shopPrice needs it for the goods, then collects
 * them with their sort keys in Keyed, sorts, and moves the bare goods out. materialLook supplies
 * name, icon and frame, and can be called apart from the grid.
 */
#include "vestrano/features/guild_war/war_shop_goods.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/material.h"
#include "vestrano/state/user_data.h"

namespace vestrano::guild_war {

namespace {

constexpr const char* kShopTable = "legionwarshop.dat";

struct Keyed {
    double space = 0;
    std::optional<double> idNumber;
    WarShopGood good;
};

}  // namespace

// The three strings are input as well as output. A held material overwrites them, then the row
// fills those still empty, so without a held material any text the caller passed in stays.
void materialLook(std::int64_t id, const Row& row, std::string& name, std::string& icon, std::string& frame) {
    if (const std::optional<Material> held = Material::findById(id)) {
        name = held->getName();
        icon = held->getResource();
        frame = held->getFrameUrl();
    }
    if (name.empty()) name = row.get("Name");
    if (icon.empty()) icon = "uires/ui_3rd/icon/" + row.get("Url");
    if (frame.empty()) frame = Material::getFrameUrlByColor(row.get("Color"));
}

// Nothing is rounded: at a factor of 0.8, a price of 11 gives 8.8.
double shopPrice(double price, bool discount) { return discount ? price * LegionWarData::SHOP_DISCOUNT_FACTOR : price; }

WarShopGrid warShopGrid(const Json& goods, std::int64_t hearts) {
    WarShopGrid grid;
    grid.discount = hearts >= LegionWarData::SHOP_DISCOUNT_NEED_HEART;
    if (!goods.is_object()) return grid;
    std::vector<Keyed> keyed;
    keyed.reserve(goods.size());
    GameData& data = GameData::instance();
    for (auto it = goods.begin(); it != goods.end(); ++it) {
        const std::string& id = it.key();
        const RowPtr row = data.findRow(kShopTable, id);
        if (!row) {
            cclog("legion war shop: no legionwarshop.dat row for good " + id);
            continue;
        }
        WarShopGood good;
        good.id = id;
        // A state that is no number counts as 0, thus as not bought.
        good.bought = jsonNumber(it.value()).value_or(0) != 0;
        good.award = row->get("Award1");
        const Award award = UserData::getAward(good.award);  // the kind, id and count
        const std::optional<std::int64_t> material = wholeNumberOfText(award.id);
        // A row is looked up only for a material award with a whole-number id, so a non-null
        // materialRow also guarantees that `material` has a value for the dereferences below.
        const RowPtr materialRow = award.type == "material" && material ? Material::getDataById(*material) : RowPtr{};
        if (!materialRow) {
            cclog("legion war shop: good " + id + " is no material with a material.dat row (" + good.award + ")");
            continue;
        }
        good.materialId = *material;
        materialLook(*material, *materialRow, good.name, good.icon, good.frame);
        good.count = award.count.value_or(0);
        good.price = shopPrice(row->number("Price").value_or(0), grid.discount);
        good.hearts = wholeNumberOfText(row->get("Hearts")).value_or(0);
        good.levelLimit = wholeNumberOfText(row->get("LegionLvLimit")).value_or(0);
        good.pieceType = wholeNumberOfText(materialRow->get("PieceType")).value_or(0);
        good.hero = wholeNumberOfText(materialRow->get("UseEffect")).value_or(0);
        keyed.push_back({row->number("Space").value_or(0), toNumber(id), std::move(good)});
    }
    // Ids that are no number come after the numbered ones of their Space, by their text.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.space != b.space) return a.space < b.space;
        // Within one Space, ids 10, 9 and x come out as 9, 10, x. Ids that read as the same number
        // fall through to text order, which keeps the result definite.
        if (a.idNumber && b.idNumber && *a.idNumber != *b.idNumber) return *a.idNumber < *b.idNumber;
        if (a.idNumber.has_value() != b.idNumber.has_value()) return a.idNumber.has_value();
        return a.good.id < b.good.id;
    });
    grid.goods.reserve(keyed.size());
    for (Keyed& k : keyed) grid.goods.push_back(std::move(k.good));
    return grid;
}

}  // namespace vestrano::guild_war
