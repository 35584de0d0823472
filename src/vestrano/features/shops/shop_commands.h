#pragma once
// The general shop: the day's goods the server sells (equipment, gems and materials for gold or
// cash), bought one by one or all at once, and a new assortment for a refresh token or cash.
// The goods are kept from the first opening until the program stops, so the next opening draws
// them at once and asks the server only when the local day has moved on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

struct ShopGood {
    std::int64_t pos = 0;  // 1 to 3: the VIP cells
    std::string type;      // "equip", "gem" or "material"
    std::int64_t id = 0;
    std::int64_t num = 0;
    double price = 0;
    std::string ptype;  // "cash" or "gold"
    double sale = 1;    // the price factor; below 1 a discount
    [[nodiscard]] double cost() const { return price * sale; }
    [[nodiscard]] std::int64_t shownPrice() const { return clampedAmount(cost()); }
    bool operator==(const ShopGood&) const = default;
};
using ShopGoodList = std::vector<ShopGood>;

// The goods cache: the server's day of the goods (-1: none, the next day test asks), the goods
// by position, the luck value and the day's refresh count (-1 before the first reply).
struct ShopCache {
    std::int64_t date = -1;
    ShopGoodList objs;
    std::int64_t lucky = -1;
    std::int64_t refresh = -1;
};

class Shop {
public:
    static constexpr const char* kModulePath = "vestrano/panel/shop/shop";
    static constexpr const char* kScreenName = "shop-panel-in-vst";
    static constexpr std::int64_t kRefreshToken = 42;  // the material a refresh may be paid with
    // The keys of the refusals of a purse too light for a good or a refresh: the screen offers
    // the currency instead of a prompt.
    static constexpr const char* kShortOfGold = "E_STR_NOT_ENOUGH_GOLD";
    static constexpr const char* kShortOfCash = "E_STR_CASH_NOT_ENOUGH";
    static void load();
    static Shop& instance();

    // Builds and shows the screen on the cached goods; the day test runs at once and every second.
    static void open();
    static void close();

    // The local calendar day of the server time, as year * 10000 + month * 100 + day.
    static std::int64_t today();
    // The price of the next refresh after `count` today: buy.dat's ShopRefresh of the row whose
    // Times is count + 1. None: no refresh left today (an empty cell, or a count past the table).
    // Before the first reply (count -1) without a row for it, the refresh costs nothing.
    static std::optional<std::int64_t> refreshPrice(std::int64_t count);
    // Whether an equipment good of table id `tableId` is better than what one of the player's
    // heroes who may wear it has on in its slot (or that hero has nothing there).
    static bool isBetterThanWorn(std::int64_t tableId);
    // The goods of a reply's `goods` (an object keyed by position, or a list whose n-th entry is
    // position n), sorted by position; none when it is neither.
    static std::optional<ShopGoodList> readGoods(const Json& goods);
    // What the player holds of a price's currency: gold or cash; 0 for any other.
    static double purse(const std::string& ptype);

    ShopCache goods;
    std::int64_t askedDate = 0;  // the local day the last `get` was sent for (0: none yet)
};

// get of shopsell: the day's goods.
struct ShopDay {
    std::int64_t day = 0;
    std::int64_t lucky = 0;
    std::int64_t refresh = 0;
    ShopGoodList goods;
};
class ShopGet : public Command<ShopGet, ShopDay> {
public:
    static constexpr CommandInfo kInfo{"get", "shopsell", Shop::kModulePath, "shopsell.get", true};
    ShopGet();
    [[nodiscard]] std::optional<ShopDay> read(const Json& data) const;
    void apply(const ShopDay& day) const;
};

// What a purchase brought: awards, new equipment records, the luck value and, after buying
// all, the goods still for sale.
struct ShopBought {
    AwardList awards;
    UserData::EquipRecords equip;  // the new equipment
    std::optional<std::int64_t> lucky;
    ShopGoodList goods;
};

// buy of shopsell: the good at one position.
class ShopBuy : public Command<ShopBuy, ShopBought> {
public:
    static constexpr CommandInfo kInfo{"buy", "shopsell", Shop::kModulePath, "shopsell.buy", false, true};
    explicit ShopBuy(std::int64_t pos);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ShopBought> read(const Json& data) const;
    void apply(const ShopBought& bought) const;

private:
    std::int64_t pos_;
};

// buy_all of shopsell: every good the purse allows; the rest stays for sale.
class ShopBuyAll : public Command<ShopBuyAll, ShopBought> {
public:
    static constexpr CommandInfo kInfo{"buy_all", "shopsell", Shop::kModulePath, "shopsell.buy", false, true};
    ShopBuyAll();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ShopBought> read(const Json& data) const;
    void apply(const ShopBought& bought) const;
};

// refresh of shopsell: a new assortment, for a token or cash (the server chooses).
struct ShopRefreshed {
    ShopGoodList goods;
    std::int64_t refresh = 0;
    std::int64_t cash = 0;
    AwardList awards;
};
class ShopRefresh : public Command<ShopRefresh, ShopRefreshed> {
public:
    static constexpr CommandInfo kInfo{"refresh", "shopsell", Shop::kModulePath, "shopsell.buy", false, true};
    ShopRefresh();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<ShopRefreshed> read(const Json& data) const;
    void apply(const ShopRefreshed& refreshed) const;
};

}  // namespace vestrano
