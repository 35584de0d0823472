/*
 * Works out what food and gold purchases are on offer and carries out the purchase and month-card
 * commands. The screens draw from foodOffer, goldOffer and GoldPrices, and the check methods use
 * the same functions, so a refusal follows the figures shown. For each command, read turns the
 * reply into typed data and apply writes it to the player state. The currency changes come from
 * the reply, while the day's purchase counts are raised locally.
 */
#include "vestrano/features/purchases/purchase_commands.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/objects.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"

namespace vestrano {

namespace {

// The amounts are signed changes to add to the balances, not new balances; a currency absent from
// the reply counts as 0.
CurrencyDeltas deltasOf(const Json& data) {
    return {intField(data, "cash", 0), intField(data, "gold", 0), intField(data, "food", 0)};
}

// The setting as a whole number; 0 (logged) when it is not there.
std::int64_t levelSetting(const char* key) {
    const std::optional<std::string> value = GameData::instance().getGlobalValue(key);
    if (!value) {
        cclog(std::string("global setting ") + key + " is missing: every level passes");
        return 0;
    }
    // Text that is not a number also gives 0, but without the log line.
    return clampedAmount(toNumber(*value).value_or(0));
}

// A purchase the player cannot pay; the price is compared whole, so an equal price passes.
std::optional<Refusal> unaffordable(std::int64_t price) {
    if (price > PlayerCoreData::getCashValue()) return refusal("E_STR_CASH_NOT_ENOUGH");
    return std::nullopt;
}

// The record of the month card as the host reads it: `days` a whole number and `claimed` a
// flag, each when present.
bool isMonthCard(const Json& card) {
    if (!card.is_object()) return false;
    const Json& days = field(card, "days");
    const Json& claimed = field(card, "claimed");
    // A JSON null reads the same as an absent field, so both are accepted; other types must match
    // what the host expects.
    return (days.is_null() || wholeNumber(days).has_value()) &&
           (claimed.is_null() || claimed.is_boolean() || claimed.is_number());
}

}  // namespace

// ---- offers ----
FoodOffer foodOffer() {
    // With 5 allowed and 2 bought, 3 are left. The count is floored at 0 only for the price
    // lookup.
    const std::int64_t used = UserData::getDailyMarks().foodBought;
    const std::int64_t allowed = clampedAmount(loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "BuyFood"));
    // The key "CashFood" is used twice for different things: here for the price by times bought,
    // and on the next line for the food each purchase gives.
    return {subSaturated(allowed, used), PlayerCoreData::getBuyCostByKeyAndTimes("CashFood", std::max<std::int64_t>(used, 0)),
            clampedAmount(getGlobalIntegerValue("CashFood", 0))};
}

std::int64_t buyFoodLevel() { return clampedAmount(getGlobalIntegerValue("BuyFoodLevel", 0)); }

GoldOffer goldOffer() {
    const Json& marks = UserData::getVstMarkData();
    // The order matters: the limit from the VIP level comes first, then the count already used.
    return {clampedAmount(loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "AddBuyGold")), intField(marks, "gold", 0)};
}

std::int64_t buyGoldLevel() { return levelSetting("BuyGoldLevelLimit"); }

std::optional<std::int64_t> goldEach() {
    // The table is searched by the level as text. No row gives an empty result, while a row
    // without BuyGold gives 0, and the bulk screen treats the two differently.
    const RowPtr row = GameData::instance().getMapData("level.dat").find(std::to_string(PlayerCoreData::getPlayerLevel()));
    if (!row) return std::nullopt;
    return clampedAmount(row->number("BuyGold").value_or(0));
}

GoldPrices GoldPrices::read() {
    GoldPrices prices;
    for (const RowPtr& row : GameData::instance().getArrayData("buy.dat")) {
        const std::optional<double> times = row->number("Times");
        const std::optional<double> price = row->number("CashGold");
        // A row takes part only when it has both numbers.
        if (times && price) prices.byTimes_.emplace(clampedAmount(*times), clampedAmount(*price));
    }
    if (prices.empty()) cclog("buy.dat has no CashGold prices");
    return prices;
}

// Finds the last row whose Times is not above k. With prices 10 from 1, 20 from 3 and 50 from 5,
// purchase 4 costs 20, purchase 9 costs 50 and purchase 0 costs 10. An empty table gives 0, so
// callers that charge must test empty() first.
std::int64_t GoldPrices::price(std::int64_t k) const {
    if (byTimes_.empty()) return 0;
    auto it = byTimes_.upper_bound(k);
    // Before the first row its price; past the last the last row's.
    if (it == byTimes_.begin()) return it->second;
    return std::prev(it)->second;
}

// Prices each purchase on its own, as the bulk may cross a price step. With the prices above, 2
// used and 3 more cost 20 + 20 + 50 = 90. A count below 1 gives 0.
std::int64_t GoldPrices::total(std::int64_t used, std::int64_t n) const {
    std::int64_t sum = 0;
    for (std::int64_t k = 1; k <= n; ++k) sum = addSaturated(sum, price(addSaturated(used, k)));
    return sum;
}

// ---- buy_food ----
BuyFood::BuyFood() : Command() {}

std::optional<Refusal> BuyFood::check() const {
    const FoodOffer offer = foodOffer();
    // The limit is tested before the price, so a player with no purchases left hears of the limit,
    // not of missing cash.
    if (offer.left <= 0) return refusal("buy_food_count_limit");
    if (!offer.cost) {
        cclog("buy food: buy.dat has no CashFood price: not sent");
        // The texts are empty, but a refusal is still returned, which stops the purchase.
        return Refusal{"", ""};
    }
    return unaffordable(*offer.cost);
}

std::optional<CurrencyDeltas> BuyFood::read(const Json& data) const { return deltasOf(data); }

void BuyFood::apply(const CurrencyDeltas& deltas) const {
    PlayerCoreData::addCashDelta(deltas.cash);
    PlayerCoreData::addFoodDelta(deltas.food);
    Json marks = UserData::getMarkData();
    // Only an object can hold the count; anything else is replaced by an empty one, and the count
    // then becomes 1.
    if (!marks.is_object()) marks = Json::object();
    marks["food"] = addSaturated(intField(marks, "food", 0), 1);
    UserData::setMarkData(marks);
}

// ---- buy_gold ----
BuyGold::BuyGold(std::int64_t num) : Command(Json{{"num", num}}), num_(num) {}

std::optional<Refusal> BuyGold::check() const {
    const GoldOffer offer = goldOffer();
    // The whole bulk has to fit the room; a count that is too large is refused, not cut down.
    if (offer.usedUp() || num_ < 1 || num_ > offer.room()) return Refusal{"buy_gold_used_up", ""};
    const GoldPrices prices = GoldPrices::read();
    // Without this test price() would give 0 for every purchase and the affordability test would
    // pass.
    if (prices.empty()) return Refusal{"", ""};
    return unaffordable(prices.total(offer.used, num_));
}

std::optional<CurrencyDeltas> BuyGold::read(const Json& data) const { return deltasOf(data); }

void BuyGold::apply(const CurrencyDeltas& deltas) const {
    PlayerCoreData::addCashDelta(deltas.cash);
    PlayerCoreData::addGoldDelta(deltas.gold);
    Json& marks = UserData::getVstMarkData();
    Json record = marks.is_object() ? marks : Json::object();
    // Raised by the number bought, not by one: 2 used and a bulk of 3 give 5. The change is made
    // on a copy, which is then stored as encoded text.
    record["gold"] = addSaturated(intField(record, "gold", 0), num_);
    UserData::setVstMarkData(json::encode(record));
}

// ---- get_month_card_reward ----
MonthCardReward::MonthCardReward() : Command() {}

std::optional<MonthCardClaim> MonthCardReward::read(const Json& data) const {
    ReplyFields fields(data);
    MonthCardClaim claim;
    // The card is checked but kept as JSON, because apply() passes it on to the host as text.
    claim.monthCard = field(data, "month_card");
    if (!isMonthCard(claim.monthCard)) fields.fail("month_card", "is not a month-card record");
    claim.awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(claim));
}

void MonthCardReward::apply(const MonthCardClaim& claim) const {
    // The host parses the card from text, so the record is encoded again before the awards are
    // applied.
    host::vxTools().ParseMonthCard(json::encode(claim.monthCard));
    UserData::applyAwards(claim.awards);
}

}  // namespace vestrano
