/*
 * Builds the treasure shop's four requests and turns their replies into values. In each command
 * the constructor sets what is sent, read() collects the reply's fields through ReplyFields, and
 * apply() carries the result into the player's data. Fetching and redrawing share readShop; the
 * two purchases share the award reading.
 */
#include "vestrano/features/tower/treasure_shop_commands.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Only a value that is not an object is rejected. Missing numbers become 0, so an empty object
// still gives a good, on sale at price 0.
std::optional<TreasureGood> readGood(const Json& g) {
    if (!g.is_object()) return std::nullopt;
    TreasureGood good;
    good.type = strField(g, "type");
    good.id = intField(g, "id", 0);
    good.num = intField(g, "num", 0);
    // The null test comes first so that a good without `available` counts as on sale; a 0 sent by
    // the server takes it off.
    good.onSale = field(g, "available").is_null() || intField(g, "available", 1) != 0;
    good.ptype = strField(g, "ptype");
    good.once = intField(g, "isdiscount", 0) == 1;
    good.oldprice = intField(g, "oldprice", 0);
    good.price = intField(g, "price", 0);
    good.cid = intField(g, "cid", 0);
    good.shopID = intField(g, "shopID", 0);
    return good;
}

// The `shop` of a reply: goods by place; a place that is no number or a good that is no record
// is left out with a log line.
std::optional<TreasureGoods> readShop(ReplyFields& f, const Json& data) {
    if (!f.has("shop")) {
        f.fail("shop", "absent");
        return std::nullopt;
    }
    const Json& shop = field(data, "shop");
    TreasureGoods out;
    out.refreshCount = intField(shop, "refresh_count", 0);
    const Json& goods = field(shop, "goods");
    // A shop without a goods object is an empty selection, not a failure, and keeps the refresh
    // count already read.
    if (!goods.is_object()) return out;
    for (auto it = goods.begin(); it != goods.end(); ++it) {
        // Places arrive as text keys and count from 1: "2" becomes place 2, while "0" is left out
        // and the remaining goods are still read.
        const std::optional<std::int64_t> pos = wholeNumberOfText(it.key());
        std::optional<TreasureGood> good = readGood(it.value());
        if (!pos || *pos < 1 || !good) {
            cclog("treasure shop: the good at '" + it.key() + "' is not a good; left out");
            continue;
        }
        out.goods[*pos] = std::move(*good);
    }
    return out;
}

}  // namespace

TreasureGet::TreasureGet() = default;

std::optional<TreasureGoods> TreasureGet::read(const Json& data) const {
    ReplyFields f(data);
    std::optional<TreasureGoods> goods = readShop(f, data);
    // A missing shop has already been noted in `f` by readShop; the empty goods only give done() a
    // value to take.
    return f.done(goods.value_or(TreasureGoods{}));
}

TreasureBuy::TreasureBuy(std::int64_t pos) : Command(Json{{"pos", pos}}) {}

std::optional<AwardList> TreasureBuy::read(const Json& data) const {
    ReplyFields f(data);
    AwardList awards = f.read<AwardList>("awards", UserData::readAwards, {});
    return f.done(std::move(awards));
}

void TreasureBuy::apply(const AwardList& awards) const { UserData::applyAwards(awards); }

// The fixed good's shopID is sent under the name `id`, unlike TreasureBuy, which sends a place.
TreasureMultiBuy::TreasureMultiBuy(std::int64_t shopID, std::int64_t num) : Command(Json{{"id", shopID}, {"num", num}}) {}

std::optional<MultiBought> TreasureMultiBuy::read(const Json& data) const {
    ReplyFields f(data);
    MultiBought out;
    out.cost = UserData::readCost(f);
    out.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    return f.done(std::move(out));
}

void TreasureMultiBuy::apply(const MultiBought& bought) const {
    // The cost is optional: without one, only the awards are applied.
    if (bought.cost) UserData::applyCost(*bought.cost);
    UserData::applyAwards(bought.awards);
}

// The price is kept for check() alone and is not put into the request.
TreasureRefresh::TreasureRefresh(std::int64_t price) : price_(price) {}

std::optional<Refusal> TreasureRefresh::check() const {
    // Cash equal to the price is enough: at price 50, a player with 50 passes and one with 49 is
    // refused.
    if (PlayerCoreData::getCashValue() < price_) return Refusal{"", ""};
    return std::nullopt;
}

std::optional<Redrawn> TreasureRefresh::read(const Json& data) const {
    ReplyFields f(data);
    Redrawn out;
    out.cash = f.whole("cash", 0);
    std::optional<TreasureGoods> goods = readShop(f, data);
    if (goods) out.goods = std::move(*goods);
    return f.done(std::move(out));
}

// Adds the change the reply gives, not price_, so applying one reply twice would count it twice.
// The new goods are not stored here; they stay in the result for the caller.
void TreasureRefresh::apply(const Redrawn& redrawn) const { PlayerCoreData::addCashDelta(redrawn.cash); }

}  // namespace vestrano
