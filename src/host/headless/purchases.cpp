/*
 * Simulates store purchases that settle later on the loop, one at a time. A call takes its outcome
 * at once and posts a task; on success that task pays the player, credits the matching catalogue
 * product and then runs the update hook.
 */
#include "host/headless/purchases.h"

#include <algorithm>

#include "host/headless/json_fields.h"
#include "host/newest.h"
#include "host/recorder.h"

namespace host::headless {

void Purchases::exchangeCash(std::int64_t cash, double price, const std::string& label) {
    // One payment sheet at a time, as a store's: a second tap while one is open pays nothing.
    if (pending_) {
        console_.show("host: purchase " + label + " refused: a purchase is pending");
        return;
    }
    pending_ = true;
    // A refused call returns before this point, so it is not listed and uses up no scripted
    // outcome.
    calls_.push_back({cash, price, label, loop_.now()});
    host::keepNewest(calls_);
    PurchaseOutcome outcome;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    if (auto* recorder = host::recorder()) recorder->purchase(label, cash, outcome.ok, outcome.cash.value_or(cash));
    loop_.post([this, outcome, cash, price, label] {
        // Cleared before anything else, so a failure also frees the store and the hook may start
        // another purchase.
        pending_ = false;
        if (!outcome.ok) {
            console_.show("host: purchase " + label + " failed");
            return;
        }
        auto given = outcome.cash.value_or(cash);
        player_.addCashDelta(given);
        player_.addCashAccumulated(given);
        // The product is looked up by the cash asked for, not the cash given: with 60 asked and
        // 100 scripted, the player gets 100 but the product of 60 is credited. It runs after the
        // accumulated cash has grown, so the VIP level counts this purchase.
        credit(cash, price);
        if (forceUpdate_) trap_.guard("purchase force update", forceUpdate_);
    }, "purchase " + label, latency_);
}

void Purchases::setCatalogue(const host::Json& catalogue) {
    // A new catalogue replaces the old one entirely; a missing section leaves its list empty.
    products_.clear();
    vipCash_.clear();
    const host::Json none = host::Json::array();
    const host::Json& products = catalogue.is_object() && catalogue.contains("products") ? catalogue["products"] : none;
    for (const host::Json& p : products) {
        if (!p.is_object() || !p.contains("cash") || !p.contains("price")) {
            console_.show("host: store catalogue: skipped a product without cash and price");
            continue;
        }
        products_.push_back({intField(p, "cash", 0), numberField(p, "price", 0), intField(p, "pack", 0),
                             intField(p, "month_card_days", 0)});
    }
    const host::Json& vip = catalogue.is_object() && catalogue.contains("vip_cash") ? catalogue["vip_cash"] : none;
    for (const host::Json& c : vip)
        if (auto n = asInt(c)) vipCash_.push_back(*n);
}

void Purchases::credit(std::int64_t cash, double price) {
    // Only the first product with exactly this cash and price is credited. Without a match the VIP
    // level is still worked out.
    for (const StoreProduct& p : products_) {
        if (p.cash != cash || p.price != price) continue;
        if (p.pack > 0) player_.addPayTimes(p.pack);
        if (p.monthCardDays > 0) player_.setMonthCard(p.monthCardDays, false);
        break;
    }
    // The VIP level the accumulated cash reaches; a purchase never lowers it.
    std::int64_t level = player_.getPlayerVIP();
    // The index is the level: with thresholds 0, 100, 500 and 150 accumulated, levels 0 and 1 are
    // reached, so the result is 1, or the current level if that is higher.
    for (std::size_t i = 0; i < vipCash_.size(); ++i)
        if (player_.getCashAccumulated() >= vipCash_[i]) level = std::max(level, static_cast<std::int64_t>(i));
    player_.setPlayerVIP(level);
}

}  // namespace host::headless
