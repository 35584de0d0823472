#pragma once
// The idle ("hook") rewards apart from the screens: the requests that claim them, ask whether
// they wait and buy an instant idle, and the summary lines the popup shows.
//
// While the player is away the server lets the team keep fighting the campaign and piles up
// gold, experience and equipment. A claim's reply says how much; the summary tells how long
// the team idled, how many fights that was, and what came of them.
//
// Replies are read leniently: a number field that is absent or of another kind counts as 0,
// a list as empty. Only an award list that is not one (it is a single grant) makes a reply
// unreadable, so that no part of it is applied.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/value.h"

namespace vestrano::duplicate {

inline constexpr const char* kDuplicateMgrPath = "vestrano/panel/duplicate/duplicate_mgr";
inline constexpr const char* kHookMainPath = "vestrano/panel/duplicate/hook_main_panel";
inline constexpr std::int64_t kInstantIdleToken = 40;  // the material an instant idle may cost instead of cash
inline constexpr std::int64_t kIdleCap = 86400;        // the longest idle period the server counts, in seconds

// The equipment of an idle claim: the pieces received (their equips.dat ids), those the server
// sold in their place, and the received records for the object store.
struct EquipAwards {
    std::vector<std::int64_t> recv;
    std::vector<std::int64_t> sell;
    Json records = Json::array();
    bool operator==(const EquipAwards&) const = default;
};
// The reply's `equip_awards`: records of `recvEquips` (a list, or a record of records) without
// an `id` are left out with one log line; entries of `sellEquips` that are no number too.
EquipAwards readEquipAwards(const Json& equipAwards);
// The received records to the object store (nothing when none came).
void applyEquipAwards(const EquipAwards& equip);

// The gold of an award list: the sum of its "user" "gold" triples.
std::int64_t goldOf(const AwardList& awards);
// The reward tally `makeHookRewardStr` reads: {xp, gold, recv, sell}.
Json rewardTally(std::int64_t xp, std::int64_t gold, const EquipAwards& equip);

// An idle period as hours, minutes and seconds; the seconds are clamped to 0..86 400 first (a
// start stored later than the server's clock gives no time, not a negative one).
struct IdleSpan {
    std::int64_t hours = 0, minutes = 0, seconds = 0;
    [[nodiscard]] std::int64_t fights() const { return 60 * hours + minutes; }  // one a minute
    bool operator==(const IdleSpan&) const = default;
};
IdleSpan idleSpan(double elapsedSeconds);

// The lines of the summary popup: the header (time, fights and, when the server fought more,
// the extra-fights line) and then the reward lines.
struct Summary {
    std::vector<std::string> lines;
    bool isUp = false;  // the header has three lines
};

// ---- get_hung: the claim ----
struct IdleClaim {
    bool hasAwards = false;  // false: nothing was waiting, and nothing is applied
    AwardList awards;
    EquipAwards equip;
    std::int64_t level = 0, xp = 0, totalTurn = 0;
    std::optional<std::int64_t> startTime;  // the new idle start the reply gives
    std::int64_t previousStart = 0;         // the stored idle start this reply ends
};
class ClaimIdleRewards : public Command<ClaimIdleRewards, IdleClaim> {
public:
    static constexpr CommandInfo kInfo{"get_hung", "battle", kDuplicateMgrPath, "battle.get_hung"};
    // `foreground`: the player asked for it (a waiting screen); else the login's own claim.
    explicit ClaimIdleRewards(bool foreground);
    [[nodiscard]] bool background() const { return !foreground_; }
    [[nodiscard]] std::optional<IdleClaim> read(const Json& data) const;
    // Awards, equipment, level and experience, then the new idle start.
    void apply(const IdleClaim& claim) const;

private:
    bool foreground_;
};
// The summary of a claim applied at server time `now`.
Summary claimSummary(const IdleClaim& claim, std::int64_t now);

// ---- get_tribute: whether rewards wait ----
class AskIdleRewards : public Command<AskIdleRewards, bool> {
public:
    static constexpr CommandInfo kInfo{"get_tribute", "battle", kDuplicateMgrPath, "battle.get_tribute"};
    AskIdleRewards();
    // A `have` of 0 says nothing waits; absent, or not a number, counts as waiting.
    [[nodiscard]] std::optional<bool> read(const Json& data) const;
    void apply(bool) const {}
};

// ---- second_duplicate: the instant idle ----
struct InstantIdle {
    AwardList awards;
    EquipAwards equip;
    std::int64_t level = 0, xp = 0, cash = 0;  // cash: the change (negative when paid)
};
class BuyInstantIdle : public Command<BuyInstantIdle, InstantIdle> {
public:
    static constexpr CommandInfo kInfo{"second_duplicate", "battle", kHookMainPath, "battle.second_duplicate", false, true};
    BuyInstantIdle();
    [[nodiscard]] std::optional<InstantIdle> read(const Json& data) const;
    // Cash, awards, equipment, level and experience; one paid use more when cash was paid.
    void apply(const InstantIdle& idle) const;
};
// The summary of an instant idle of `idleSeconds` with fights of `fightSeconds` (no fights when
// that is 0 or less).
Summary instantSummary(const InstantIdle& idle, double idleSeconds, double fightSeconds);

// Sends a claim or a purchase of `module` once: while one of the command's in-flight key is out
// nothing more is sent. The key is free again when the reply comes (whatever it says), or when
// `module` is loaded again (`freeOnce`), since a reply then is dropped.
template <class Cmd>
void sendOnce(const char* module, Cmd cmd, LifeRef life, std::function<void(const SettledOf<Cmd>&)> done) {
    const char* key = Cmd::kInfo.inFlightKey;
    if (!UiMan::markInFlight(module, key)) return;
    sendCommand(std::move(cmd), std::move(life), [module, key, done = std::move(done)](const SettledOf<Cmd>& settled) {
        UiMan::clearInFlight(module, key);
        if (done) done(settled);
    });
}
template <class Cmd>
void freeOnce(const char* module) {
    UiMan::clearInFlight(module, Cmd::kInfo.inFlightKey);
}

// The cash price of the next paid instant idle after `usesToday`, from buy.dat's
// CashSecondDuplicate (the last price once the column runs out); 0 without one.
std::int64_t instantIdlePrice(std::int64_t usesToday);

}  // namespace vestrano::duplicate
