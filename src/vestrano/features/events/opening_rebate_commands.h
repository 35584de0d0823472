#pragma once
// The opening recharge rebate's requests of the server module `activity`: the rebate's state and
// the claim of a reached target (one at a time). A claim answered 100 is a refusal the player is
// told of.
#include <cstdint>
#include <optional>

#include "vestrano/features/events/opening_rebate_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::opening_rebate {

// get_open_pay: the server's day, the page markers and the recharge and states, kept as they came.
struct RebateState {
    Json data;
    std::int64_t openDay = 0;
};
class GetOpenPay : public Command<GetOpenPay, RebateState> {
public:
    static constexpr CommandInfo kInfo{"get_open_pay", "activity", kModule, "open_pay.get"};
    GetOpenPay() = default;
    [[nodiscard]] std::optional<RebateState> read(const Json& data) const;
    void apply(const RebateState&) const {}
};

// reward_open_pay: target `id`'s reward.
struct RebateClaim {
    AwardList awards;
    std::optional<Json> show;  // the new page markers, when the reply has them
};
class RewardOpenPay : public Command<RewardOpenPay, RebateClaim> {
public:
    static constexpr CommandInfo kInfo{"reward_open_pay", "activity", kModule, "open_pay.reward"};
    // The code of a claim the server refuses with a prompt.
    static constexpr double kRefusedCode = 100;
    explicit RewardOpenPay(std::int64_t id);
    [[nodiscard]] std::optional<RebateClaim> read(const Json& data) const;
    void apply(const RebateClaim& claim) const;
    [[nodiscard]] std::int64_t id() const { return id_; }

private:
    std::int64_t id_;
};

}  // namespace vestrano::opening_rebate
