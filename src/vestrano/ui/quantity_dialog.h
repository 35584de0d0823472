#pragma once
// The quantity dialog: how many of one item to buy, exchange or donate. It shows the item, the
// money on hand and the total, keeps the count between 1 and a bound that follows from the
// money (or the count owned) and a cap of 99, and on confirm hands the item's id and the count
// to the caller, whose own request does the rest. It sends nothing itself.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/color.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

enum class BUY_PANEL_TYPE : int {
    BUY = 0,
    SELL = 1,
    SOUL = 2,
    USE = 3,
    MOREUSE = 4,
    KEYBOX = 5,
    SCORE_SHOP = 6,
    PAWN_EXCHANGE = 7,
    LEGION_DONATE = 8,
    LEGION_EXCHANGE = 9,
};

// The item as the caller describes it; fields absent or of the wrong kind read as their default.
struct QuantityItem {
    std::int64_t id = 0;  // handed back to the caller
    std::string name;
    host::Color color = {255, 255, 255};
    std::string icon;
    std::int64_t count = 0;      // owned
    double price = 0;            // unit price of the shop kinds
    double sellprice = 0;        // unit price of the guild kinds
    static QuantityItem read(const Json& record);
};

using QuantityConfirm = std::function<void(std::int64_t id, std::int64_t count)>;

class BuyPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/buy_panel";
    static constexpr const char* kScreenName = "confirm-buy-vst";
    static constexpr std::int64_t kMaxCount = 99;  // Limit.MAX_COUNT
    static void load();
    static BuyPanel& instance();

    // The highest count for `kind`: the money kinds by whole units of `price` in `money`, the
    // donation (and any other kind) by what is owned; never above 99. A price of 0 or less
    // does not bound the count.
    static std::int64_t bound(BUY_PANEL_TYPE kind, double money, double price, std::int64_t owned);
    // A typed count as the box keeps it: 0 for none or less, else at most 99 and `limit`.
    static std::int64_t typed(const std::string& text, std::int64_t limit);
};

// The openers, one per kind of use; `onConfirm` gets the record's id and the count.
void openShopBuyPanel(const Json& record, QuantityConfirm onConfirm);
// The same for a good priced in `currency`: "gold" and "soul" bound the count by that purse
// (and show it); any other by the cash.
void openShopBuyPanelIn(std::string_view currency, const Json& record, QuantityConfirm onConfirm);
void openScoreShopPanel(const Json& record, QuantityConfirm onConfirm);
void openPawnExchangePanel(const Json& record, QuantityConfirm onConfirm);
void openLegionDonatePanel(const Json& record, QuantityConfirm onConfirm);
void openLegionExchangePanel(const Json& record, QuantityConfirm onConfirm);
void openLegionOrderExchangePanel(const Json& record, QuantityConfirm onConfirm);

}  // namespace vestrano
