#pragma once
// The tower's treasure shop: the server's selection of goods, each bought once by its place
// and redrawn for cash a limited number of times, and the fixed goods of treasureshop.dat,
// bought in any quantity. Every opening fetches the goods anew; the header shows the run's
// stars, the cash and the shop level.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

struct TreasureGood {
    std::string type;  // "gem", "gold" or "material"
    std::int64_t id = 0;
    std::int64_t num = 0;  // how many one purchase gives
    bool onSale = true;    // `available` absent or not 0
    std::string ptype;     // the price's currency: "gold", "cash" or "soul"
    bool once = false;     // `isdiscount` 1: bought once, by its place, at `price`
    std::int64_t oldprice = 0;
    std::int64_t price = 0;
    std::int64_t cid = 0;     // the server's goods: the treasureshop.dat row (from 1)
    std::int64_t shopID = 0;  // the fixed goods: what multi_buy names
    bool operator==(const TreasureGood&) const = default;
};

// The server's goods by place, and the redraws used.
struct TreasureGoods {
    std::map<std::int64_t, TreasureGood> goods;
    std::int64_t refreshCount = 0;
};

class TreasureShop {
public:
    static constexpr const char* kModulePath = "vestrano/panel/shop/treasure_shop";
    static constexpr const char* kScreenName = "treasure-shop-panel-in-vst";
    static void load();
    static TreasureShop& instance();

    // Fetches the goods and opens a new shop showing `starNum` stars.
    static void open(std::int64_t starNum);
    // The shop on goods already fetched.
    static void show(std::int64_t starNum, const TreasureGoods& goods);

    // The fixed goods: the rows on sale, the last row first.
    static std::vector<TreasureGood> fixedGoods();
    // The grid: the server's goods at their places 1 .. the highest (a place without a good is
    // an empty cell), then the fixed goods.
    static std::vector<std::optional<TreasureGood>> grid(const TreasureGoods& goods);
    // The redraw prices of buy.dat's TreasureShopRefresh, up to the first empty row.
    static std::vector<std::int64_t> refreshPrices();
    // The discount in tenths of the old price, taken up; none when the old price is 0 or less.
    static std::optional<std::int64_t> discountTenths(std::int64_t price, std::int64_t oldprice);
    // The ShowShopLv of treasureshop.dat's row `cid` (from 1); none without that row.
    static std::optional<std::string> shopLevel(std::int64_t cid);
};

// get of treasureshop: the server's goods.
class TreasureGet : public Command<TreasureGet, TreasureGoods> {
public:
    static constexpr CommandInfo kInfo{"get", "treasureshop", TreasureShop::kModulePath, "treasureshop.get"};
    TreasureGet();
    [[nodiscard]] std::optional<TreasureGoods> read(const Json& data) const;
    void apply(const TreasureGoods&) const {}
};

// buy of treasureshop: the good at a place, once. Its awards go to the player.
class TreasureBuy : public Command<TreasureBuy, AwardList> {
public:
    static constexpr CommandInfo kInfo{"buy", "treasureshop", TreasureShop::kModulePath, "treasureshop.buy", false, true};
    explicit TreasureBuy(std::int64_t pos);
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const;
};

// multi_buy of treasureshop: a number of a fixed good. The cost and the awards go in.
struct MultiBought {
    std::optional<Cost> cost;
    AwardList awards;
};
class TreasureMultiBuy : public Command<TreasureMultiBuy, MultiBought> {
public:
    static constexpr CommandInfo kInfo{"multi_buy", "treasureshop", TreasureShop::kModulePath, "treasureshop.buy", false, true};
    TreasureMultiBuy(std::int64_t shopID, std::int64_t num);
    [[nodiscard]] std::optional<MultiBought> read(const Json& data) const;
    void apply(const MultiBought& bought) const;
};

// refresh of treasureshop: a new selection for `price` cash (refused with less cash: the
// caller offers the recharge). `cash` is the change of the player's cash.
struct Redrawn {
    std::int64_t cash = 0;
    TreasureGoods goods;
};
class TreasureRefresh : public Command<TreasureRefresh, Redrawn> {
public:
    static constexpr CommandInfo kInfo{"refresh", "treasureshop", TreasureShop::kModulePath, "treasureshop.refresh", false, true};
    explicit TreasureRefresh(std::int64_t price);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<Redrawn> read(const Json& data) const;
    void apply(const Redrawn& redrawn) const;

private:
    std::int64_t price_;
};

}  // namespace vestrano
