#pragma once
// The accumulated-recharge gift's requests of the server module `activity`: the state, and the
// claim of a tier's hero (one at a time).
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::accumulated_recharge {

inline constexpr const char* kGiftModule = "vestrano/panel/activity/recharge_gift/recharge_gift_panel";
inline constexpr const char* kChoiceModule = "vestrano/panel/activity/recharge_gift/recharge_select_reward_panel";

// accumulate_pay_get: the recharged amount and the claimed tiers, kept as they came.
struct GiftState {
    Json accumulatePay;
};
class GetAccumulatePay : public Command<GetAccumulatePay, GiftState> {
public:
    static constexpr CommandInfo kInfo{"accumulate_pay_get", "activity", kGiftModule, "accumulate_pay.get"};
    GetAccumulatePay() = default;
    [[nodiscard]] std::optional<GiftState> read(const Json& data) const;
    void apply(const GiftState&) const {}
};

// get_accumulate_pay_rewards: tier `id`'s hero `pos` (1 or 2).
struct TierClaim {
    std::optional<AwardList> awards;  // none when the reply has none
};
class ClaimAccumulatePay : public Command<ClaimAccumulatePay, TierClaim> {
public:
    static constexpr CommandInfo kInfo{"get_accumulate_pay_rewards", "activity", kChoiceModule, "accumulate_pay.claim"};
    ClaimAccumulatePay(std::int64_t tier, std::int64_t pos);
    [[nodiscard]] std::optional<TierClaim> read(const Json& data) const;
    void apply(const TierClaim& claim) const;
};

// An optional award list: a list that cannot be read makes the reply unreadable.
[[nodiscard]] std::optional<std::optional<AwardList>> optionalAwards(const Json& value);

}  // namespace vestrano::accumulated_recharge
