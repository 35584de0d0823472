#pragma once
// The headless store purchase. exchangeCash is recorded; its outcome arrives after
// `latencySeconds` on a later tick: by default the purchase succeeds and adds the cash asked
// for; a scripted outcome (first in, first used) can fail it or give another amount. A success
// adds the cash to the player's cash and accumulated cash, then the force-update hook (the
// recharge screen's redraw) runs under the trap. With a catalogue (the store's products and the
// game's VIP thresholds) a success also credits what the store knows of the product: the pack's
// purchase count, the month card's days, and the VIP level the accumulated cash reaches. A failure changes nothing. While one purchase
// is pending a second is refused (logged), as a store's payment sheet would.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/purchases.h"
#include "host/trap.h"
#include "host/headless/loop.h"
#include "host/headless/player.h"

namespace host::headless {

struct PurchaseOutcome {
    bool ok = true;
    std::optional<std::int64_t> cash;  // the cash given; the cash asked for when not set
};

// A product of the store, known by its cash and price.
struct StoreProduct {
    std::int64_t cash = 0;
    double price = 0;
    std::int64_t pack = 0;           // the pack whose purchase count rises (0 none)
    std::int64_t monthCardDays = 0;  // days of month card it starts (0 none)
};

struct PurchaseCall {
    std::int64_t cash;
    double price;
    std::string label;
    double time;
};

class Purchases final : public host::Purchases {
public:
    Purchases(host::Console& console, host::Trap& trap, Loop& loop, Player& player)
        : console_(console), trap_(trap), loop_(loop), player_(player) {}

    void exchangeCash(std::int64_t cash, double price, const std::string& label) override;

    void scriptOutcome(PurchaseOutcome outcome) { outcomes_.push_back(outcome); }
    void setLatency(double seconds) { latency_ = seconds; }
    // {"products": [{"cash", "price", "pack", "month_card_days"}], "vip_cash": [cash of VIP 0, 1, ...]};
    // entries of the wrong shape are skipped with a log line.
    void setCatalogue(const host::Json& catalogue);
    // Runs after a successful purchase (the host wires the window manager's redraw here).
    void setForceUpdateHook(std::function<void()> fn) { forceUpdate_ = std::move(fn); }
    [[nodiscard]] const std::vector<PurchaseCall>& calls() const { return calls_; }
    [[nodiscard]] bool pending() const { return pending_; }

private:
    host::Console& console_;
    host::Trap& trap_;
    Loop& loop_;
    Player& player_;
    double latency_ = 0.5;
    std::deque<PurchaseOutcome> outcomes_;
    std::function<void()> forceUpdate_;
    std::vector<PurchaseCall> calls_;
    bool pending_ = false;
    std::vector<StoreProduct> products_;
    std::vector<std::int64_t> vipCash_;

    void credit(std::int64_t cash, double price);
};

}  // namespace host::headless
