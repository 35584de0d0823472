#pragma once
// Buying with cash (vestrano/runtime/command.h): food and gold a number of times a day, and the month
// card's daily cash. The day's counters live in the daily marks (the host's `food`, the
// system's own `gold`); the server's reply moves the currencies by signed deltas and the
// client raises the counter itself.
//
// What the purchase screens show and check comes from the offers below, read afresh from the
// player's values and the tables at every redraw, so a purchase made on one screen is seen by
// the next.
#include <cstdint>
#include <map>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

// ---- food ----
struct FoodOffer {
    std::int64_t left = 0;             // purchases left today (BuyFood of the VIP level minus the food mark)
    std::optional<std::int64_t> cost;  // cash of the next purchase (buy.dat CashFood); none without prices
    std::int64_t foodEach = 0;         // food one purchase gives (global CashFood)
};
FoodOffer foodOffer();
// The lowest player level that buys food (BuyFoodLevel, 0 when unset).
std::int64_t buyFoodLevel();

// ---- gold ----
// The day's gold purchases: the VIP level's limit (AddBuyGold) against the gold mark.
struct GoldOffer {
    std::int64_t limit = 0;
    std::int64_t used = 0;
    [[nodiscard]] std::int64_t left() const { return subSaturated(limit, used); }
    // Nothing more today; a limit of 0 counts as used up from the start.
    [[nodiscard]] bool usedUp() const { return used >= limit; }
    // How many one request may buy: what is left, at least 1.
    [[nodiscard]] std::int64_t room() const { return std::max<std::int64_t>(left(), 1); }
};
GoldOffer goldOffer();
// The lowest player level for the single gold screen (BuyGoldLevelLimit; 0 when unset).
std::int64_t buyGoldLevel();
// Gold one purchase gives at the player's level (level.dat BuyGold); none without a row.
std::optional<std::int64_t> goldEach();

// The prices of buy.dat's CashGold by purchase number (Times). A number past the last row
// costs the last row's price.
class GoldPrices {
public:
    static GoldPrices read();
    [[nodiscard]] bool empty() const { return byTimes_.empty(); }
    // The price of purchase number `k` (from 1); 0 when there are no prices.
    [[nodiscard]] std::int64_t price(std::int64_t k) const;
    // Purchases `used + 1` to `used + n` together.
    [[nodiscard]] std::int64_t total(std::int64_t used, std::int64_t n) const;

private:
    std::map<std::int64_t, std::int64_t> byTimes_;
};

// ---- replies ----
// The signed deltas a purchase's reply gives; a field absent or not a number moves nothing.
struct CurrencyDeltas {
    std::int64_t cash = 0;
    std::int64_t gold = 0;
    std::int64_t food = 0;
};

// buy_food of battle: one food purchase. Refused while none is left today, without a price
// (never food for free) and when the price is more than the cash on hand.
class BuyFood : public Command<BuyFood, CurrencyDeltas> {
public:
    static constexpr CommandInfo kInfo{"buy_food", "battle", PlayerCoreData::kModulePath, "buy_food", false, true};
    BuyFood();
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<CurrencyDeltas> read(const Json& data) const;
    // The deltas, then the food mark one up.
    void apply(const CurrencyDeltas& deltas) const;
};

// buy_gold of user: `num` gold purchases in one request. Refused when the day's purchases are
// used up or `num` does not fit in what is left, without prices, and when their total is more
// than the cash on hand.
class BuyGold : public Command<BuyGold, CurrencyDeltas> {
public:
    static constexpr CommandInfo kInfo{"buy_gold", "user", PlayerCoreData::kModulePath, "buy_gold", false, true};
    explicit BuyGold(std::int64_t num);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<CurrencyDeltas> read(const Json& data) const;
    // The deltas, then the gold mark `num` up.
    void apply(const CurrencyDeltas& deltas) const;
    [[nodiscard]] std::int64_t num() const { return num_; }

private:
    std::int64_t num_;
};

// get_month_card_reward of activity: today's cash of the month card. The reply's `month_card`
// (a record the host reads: `days`, `claimed`) goes to the host, its awards to the player.
struct MonthCardClaim {
    Json monthCard;
    AwardList awards;
};
class MonthCardReward : public Command<MonthCardReward, MonthCardClaim> {
public:
    static constexpr CommandInfo kInfo{"get_month_card_reward", "activity", PlayerCoreData::kModulePath,
                                       "month_card", false, true};
    MonthCardReward();
    [[nodiscard]] std::optional<MonthCardClaim> read(const Json& data) const;
    void apply(const MonthCardClaim& claim) const;
};

}  // namespace vestrano
