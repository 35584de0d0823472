/*
 * Reads the replies of the hero-piece shop's three commands and carries them into the shared
 * state. Fetching and refreshing bring a whole shop record, which keepRecord stores as one; buying
 * brings only the goods. The screen draws from the PieceShop state, not from the replies, so each
 * apply has to store its goods there before a redraw.
 */
#include "vestrano/features/shops/hero_shop_commands.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tavern/tavern.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/where_to_get_tip.h"

namespace vestrano {

namespace {

// A `shop_role` record: the renewal time and the day's count must be whole numbers.
std::optional<PieceShopRecord> readRecord(ReplyFields& f, const Json& data) {
    const Json& shop = field(data, "shop_role");
    if (!shop.is_object()) {
        f.fail("shop_role", "not a record");
        return std::nullopt;
    }
    // The nested record gets a reader of its own. Its faults are passed to the outer reader as one
    // failure of "shop_role", so the whole reply is marked as faulty.
    ReplyFields s(shop);
    PieceShopRecord out;
    out.freshTime = s.whole("fresh_time");
    out.cashRefresh = s.whole("cash_refresh");
    out.goods = s.read<PieceGoodList>("goods", PieceShop::readGoods, {});
    if (!s.ok()) f.fail("shop_role", "cannot be read");
    return s.done(std::move(out));
}

// The shop state the replies change; a reply that lands once the module was loaded again has
// nothing to change there.
PieceShop* shop() { return ModuleState<PieceShop>::exists() ? &PieceShop::instance() : nullptr; }

// The three values are replaced together, so the refresh count, the renewal time and the goods
// stem from the same reply.
void keepRecord(const PieceShopRecord& record) {
    PieceShop* s = shop();
    if (s == nullptr) return;
    s->lastRefreshTime = record.freshTime;
    s->cashRefresh = record.cashRefresh;
    s->goods = record.goods;
}

}  // namespace

PieceShopGet::PieceShopGet() = default;

std::optional<PieceShopDay> PieceShopGet::read(const Json& data) const {
    ReplyFields f(data);
    std::optional<PieceShopRecord> record = readRecord(f, data);
    if (!record) return std::nullopt;
    return f.done(PieceShopDay{std::move(*record), field(data, "shop_role")});
}

void PieceShopGet::apply(const PieceShopDay& day) const {
    // The raw record goes to ShopRoleData only if that module is loaded. This does not depend on
    // the PieceShop state, which keepRecord checks for itself.
    if (ModuleState<ShopRoleData>::exists()) ShopRoleData::setData(day.raw);
    keepRecord(day.record);
}

PieceShopBuy::PieceShopBuy(std::int64_t pos) : Command(Json{{"pos", pos}}) {}

std::optional<PieceBought> PieceShopBuy::read(const Json& data) const {
    ReplyFields f(data);
    PieceBought out;
    const Json& shop = field(data, "shop_role");
    // A purchase needs nothing but the goods from the record, so the renewal time and the count
    // are not asked for here.
    if (!shop.is_object() || field(shop, "goods").is_null()) {
        f.fail("shop_role", "has no goods");
        return std::nullopt;
    }
    ReplyFields s(shop);
    out.goods = s.read<PieceGoodList>("goods", PieceShop::readGoods, {});
    // Goods of a wrong shape void the reply before its awards are read.
    if (!s.ok()) return std::nullopt;
    out.awards = f.read<AwardList>("awards", UserData::readAwards, {});
    return f.done(std::move(out));
}

void PieceShopBuy::apply(const PieceBought& bought) const {
    UserData::applyAwards(bought.awards);
    // Only the goods change; the renewal time and the refresh count stay as the last fetch or
    // refresh left them.
    if (PieceShop* s = shop()) s->goods = bought.goods;
}

PieceShopRefresh::PieceShopRefresh() = default;

std::optional<PieceRefreshed> PieceShopRefresh::read(const Json& data) const {
    ReplyFields f(data);
    std::optional<PieceShopRecord> record = readRecord(f, data);
    if (!record) return std::nullopt;
    // The cash figure is a change to add to the purse, not a new balance; its default of 0 leaves
    // the purse as it is.
    PieceRefreshed out{std::move(*record), f.whole("cash", 0), f.read<AwardList>("awards", UserData::readAwards, {})};
    return f.done(std::move(out));
}

void PieceShopRefresh::apply(const PieceRefreshed& refreshed) const {
    PlayerCoreData::addCashDelta(refreshed.cash);
    UserData::applyAwards(refreshed.awards);
    keepRecord(refreshed.record);
}

}  // namespace vestrano
