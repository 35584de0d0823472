#pragma once
// The headless store purchase. exchangeCash is recorded; its outcome arrives after
// `latencySeconds` on a later tick: by default the purchase succeeds and adds the cash asked
// for; a scripted outcome (first in, first used) can fail it or give another amount. A success
// adds the cash to the player's cash and accumulated cash, then the force-update hook (the
// recharge screen's redraw) runs under the trap. A failure changes nothing. While one purchase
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
};

}  // namespace host::headless
