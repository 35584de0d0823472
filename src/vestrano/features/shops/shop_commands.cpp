/*
 * Carries out the shop's commands: get the day's goods, buy one, buy all, and refresh. Each
 * check() looks for a reason to refuse that the client can see itself, read() turns the reply into
 * a value, and apply() books it. All of them share the ShopCache reached through cache(), which is
 * null while the shop's module is not loaded. Awards and equipment belong to the player, so they
 * are applied before that null test and are kept even then.
 */
#include "vestrano/features/shops/shop_commands.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/city/city.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

bool anyEquip(const ShopGoodList& goods) {
    return std::any_of(goods.begin(), goods.end(), [](const ShopGood& g) { return g.type == "equip"; });
}

// The goods cache the replies change; a reply that lands while the module is not loaded
// (loaded again since) has nothing to change.
ShopCache* cache() { return ModuleState<Shop>::exists() ? &Shop::instance().goods : nullptr; }

// Shared by both buying commands; withGoods is set for buying all, whose reply lists the goods
// that remain.
std::optional<ShopBought> readBought(const Json& data, bool withGoods) {
    ReplyFields f(data);
    ShopBought out;
    out.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    const Json& equip = field(data, "equip");
    // Null and empty values pass on to readEquipRecords() as a record does; anything else that is
    // not a record fails the field.
    if (!equip.is_null() && !equip.is_object() && !isEmptyValue(equip)) f.fail("equip", "not a record");
    else out.equip = UserData::readEquipRecords(equip, "shopsell: equipment");
    // Left unset when the reply has none, so that apply() keeps the cached value.
    if (f.has("lucky")) out.lucky = f.whole("lucky");
    if (withGoods) out.goods = f.read<ShopGoodList>("goods", Shop::readGoods, {});
    return f.done(std::move(out));
}

}  // namespace

// A ptype other than gold or cash counts as an empty purse, so a good with a positive cost in it
// is refused.
double Shop::purse(const std::string& ptype) {
    if (ptype == "gold") return static_cast<double>(PlayerCoreData::getGoldValue());
    if (ptype == "cash") return static_cast<double>(PlayerCoreData::getCashValue());
    return 0;
}

ShopGet::ShopGet() = default;

std::optional<ShopDay> ShopGet::read(const Json& data) const {
    ReplyFields f(data);
    const Json& shop = field(data, "shop");
    if (!shop.is_object()) {
        f.fail("shop", "not a record");
        return std::nullopt;
    }
    ReplyFields s(shop);
    ShopDay out;
    out.day = s.whole("day");
    out.lucky = s.whole("lucky", 0);
    out.refresh = s.whole("refresh", 0);
    out.goods = s.read<ShopGoodList>("goods", Shop::readGoods, {});
    return s.done(std::move(out));
}

void ShopGet::apply(const ShopDay& day) const {
    ShopCache* goods = cache();
    if (goods == nullptr) return;
    *goods = ShopCache{day.day, day.goods, day.lucky, day.refresh};
}

// The position is kept beside the request's JSON because check() and apply() both find the good by
// it.
ShopBuy::ShopBuy(std::int64_t pos) : Command(Json{{"pos", pos}}), pos_(pos) {}

// Equipment needs room in the bag, and the good's price must be in the purse. A position the
// cache does not hold is the server's to judge.
std::optional<Refusal> ShopBuy::check() const {
    const ShopCache* goods = cache();
    if (goods == nullptr) return std::nullopt;
    auto it = std::find_if(goods->objs.begin(), goods->objs.end(), [this](const ShopGood& g) { return g.pos == pos_; });
    if (it == goods->objs.end()) return std::nullopt;
    // Tested before the price, so a full bag is the reason given when both would refuse.
    if (it->type == "equip" && PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    // A purse equal to the cost passes. A good costing 500 gold with 300 in the purse is refused
    // with kShortOfGold.
    if (Shop::purse(it->ptype) < it->cost()) return Refusal{it->ptype == "gold" ? Shop::kShortOfGold : Shop::kShortOfCash, ""};
    return std::nullopt;
}

// The remaining goods are not read from this reply; apply() removes the bought one from the cache
// itself.
std::optional<ShopBought> ShopBuy::read(const Json& data) const { return readBought(data, false); }

void ShopBuy::apply(const ShopBought& bought) const {
    UserData::applyAwards(bought.awards);
    UserData::applyEquipRecords(bought.equip);
    ShopCache* goods = cache();
    if (goods == nullptr) return;
    std::erase_if(goods->objs, [this](const ShopGood& g) { return g.pos == pos_; });
    if (bought.lucky) goods->lucky = *bought.lucky;
    // Once the last good is gone, date no longer holds the day ShopGet stored. With goods at
    // positions 1 and 3, buying 3 leaves date alone and buying 1 then sets it to -1.
    if (goods->objs.empty()) goods->date = -1;
}

ShopBuyAll::ShopBuyAll() = default;

// Any equipment among the goods needs room in the bag. A purse short for some goods does not
// stop it: the server sells what the purse allows.
std::optional<Refusal> ShopBuyAll::check() const {
    const ShopCache* goods = cache();
    if (goods != nullptr && anyEquip(goods->objs) && PlayerCoreData::isEquipFull()) return refusal("E_STR_EQUIP_BAG_FULL");
    return std::nullopt;
}

std::optional<ShopBought> ShopBuyAll::read(const Json& data) const { return readBought(data, true); }

void ShopBuyAll::apply(const ShopBought& bought) const {
    UserData::applyAwards(bought.awards);
    UserData::applyEquipRecords(bought.equip);
    ShopCache* goods = cache();
    if (goods == nullptr) return;
    // The list is replaced with the reply's, because a short purse can leave some goods unsold.
    goods->objs = bought.goods;
    if (bought.lucky) goods->lucky = *bought.lucky;
    if (goods->objs.empty()) goods->date = -1;
}

ShopRefresh::ShopRefresh() = default;

// A refresh is paid with a refresh token when the bag holds one, else with the day's cash price;
// past the day's last priced refresh there is none.
std::optional<Refusal> ShopRefresh::check() const {
    const ShopCache* goods = cache();
    if (goods == nullptr) return std::nullopt;
    const std::optional<std::int64_t> price = Shop::refreshPrice(goods->refresh);
    // Comes before the token test, so a refresh token does not help once the day's priced
    // refreshes are used up.
    if (!price) return refusal("E_STR_NO_TIMES_TODAY");
    // One token makes the price irrelevant. Without one, a price of 20 against 10 cash is refused,
    // while exactly 20 passes.
    if (PlayerCoreData::getMaterialCount(Shop::kRefreshToken) < 1 && *price > PlayerCoreData::getCashValue())
        return Refusal{Shop::kShortOfCash, ""};
    return std::nullopt;
}

std::optional<ShopRefreshed> ShopRefresh::read(const Json& data) const {
    ReplyFields f(data);
    ShopRefreshed out;
    // An absent list has to fail the reply; taken as the empty default, it would clear the shop's
    // goods.
    if (!f.has("goods")) f.fail("goods", "absent");
    out.goods = f.read<ShopGoodList>("goods", Shop::readGoods, {});
    out.refresh = f.whole("refresh");
    out.cash = f.whole("cash", 0);
    out.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    return f.done(std::move(out));
}

void ShopRefresh::apply(const ShopRefreshed& refreshed) const {
    // The reply's cash is a change to add, not a new balance, so the default of 0 leaves the purse
    // as it is.
    PlayerCoreData::addCashDelta(refreshed.cash);
    UserData::applyAwards(refreshed.awards);
    ShopCache* goods = cache();
    if (goods == nullptr) return;
    // Only the goods and the refresh count change; date and lucky keep their values. The new count
    // sets the price that the next check() looks up.
    goods->objs = refreshed.goods;
    goods->refresh = refreshed.refresh;
}

}  // namespace vestrano
