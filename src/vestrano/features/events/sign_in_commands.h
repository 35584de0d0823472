#pragma once
// The monthly sign-in's requests of the server module `activity`: the calendar, a sign (today,
// or a missed day made up for cash) and today's VIP double. The server keeps the calendar; its
// masks come back with every sign and claim and go to the screen that asked, never to a store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/events/sign_in_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::sign_in {

// get_new_sign: the calendar of `new_sign` (`current`, `records`, `vip_got`).
class GetNewSign : public Command<GetNewSign, Calendar> {
public:
    static constexpr CommandInfo kInfo{"get_new_sign", "activity", kOwner, "new_sign.get"};
    GetNewSign() = default;
    [[nodiscard]] std::optional<Calendar> read(const Json& data) const;
    void apply(const Calendar&) const {}
};

// What a sign or a claim gave: the masks (the day of today stays the screen's), the signed
// cash change and the awards.
struct SignOutcome {
    std::uint32_t records = 0;
    std::uint32_t vipGot = 0;
    std::int64_t cash = 0;
    AwardList awards;
};

// The prompt lines of the awards: "E_STR_GAIN_ANYTHING" with the name, " X" and the count.
[[nodiscard]] std::vector<std::string> gainLines(const AwardList& awards);

// new_sign: `cash` 0 signs today, 1 makes up a missed day (the server picks which) for the
// cost of NewSignOnceCash; a make-up the player's cash does not cover is refused before
// sending (E_STR_REPAIR_SIGNIG with the cost).
class NewSign : public Command<NewSign, SignOutcome> {
public:
    static constexpr CommandInfo kInfo{"new_sign", "activity", kOwner, "new_sign.sign"};
    explicit NewSign(bool makeUp);
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<SignOutcome> read(const Json& data) const;
    void apply(const SignOutcome& outcome) const;
    // The cost of one make-up (NewSignOnceCash of global.dat).
    [[nodiscard]] static std::int64_t makeUpCost();

private:
    bool makeUp_;
};

// new_sign_reward: today's VIP double; the reply's `vip_got` and awards (its records mask is
// not read: `records` of the outcome is left 0 and not used).
class NewSignReward : public Command<NewSignReward, SignOutcome> {
public:
    static constexpr CommandInfo kInfo{"new_sign_reward", "activity", kOwner, "new_sign.reward"};
    NewSignReward() = default;
    [[nodiscard]] std::optional<SignOutcome> read(const Json& data) const;
    void apply(const SignOutcome& outcome) const;
};

}  // namespace vestrano::sign_in
