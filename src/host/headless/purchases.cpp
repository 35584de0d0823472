#include "host/headless/purchases.h"

#include "host/newest.h"
#include "host/recorder.h"

namespace host::headless {

void Purchases::exchangeCash(std::int64_t cash, double price, const std::string& label) {
    calls_.push_back({cash, price, label, loop_.now()});
    host::keepNewest(calls_);
    PurchaseOutcome outcome;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    if (auto* recorder = host::recorder()) recorder->purchase(label, cash, outcome.ok, outcome.cash.value_or(cash));
    loop_.post([this, outcome, cash, label] {
        if (!outcome.ok) {
            console_.show("host: purchase " + label + " failed");
            return;
        }
        auto given = outcome.cash.value_or(cash);
        player_.addCashDelta(given);
        player_.addCashAccumulated(given);
        if (forceUpdate_) trap_.guard("purchase force update", forceUpdate_);
    }, "purchase " + label, latency_);
}

}  // namespace host::headless
