#pragma once
// The first recharge gift's requests of the server module `activity`: the player's state of
// the gift (0 or below nothing recharged, 1 recharged and not claimed, 2 or above claimed) and
// its claim. The state goes to `UserData`, where the currency frame reads whether to show its
// first-recharge button.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::first_pay {

inline constexpr const char* kOwner = "vestrano/panel/activity/first_pay/first_pay_panel";

// get_first_pay: `first_pay`, kept as the player's state.
class GetFirstPay : public Command<GetFirstPay, std::int64_t> {
public:
    static constexpr CommandInfo kInfo{"get_first_pay", "activity", kOwner, "first_pay.get"};
    GetFirstPay() = default;
    [[nodiscard]] std::optional<std::int64_t> read(const Json& data) const;
    void apply(std::int64_t state) const;
};

// What the claim gave: awards and new equipment, each when the reply has them.
struct Gift {
    std::optional<AwardList> awards;
    UserData::EquipRecords equip;
};

// get_first_pay_reward: the gift. Refused before sending while the equipment bag is full
// (E_STR_EQUIP_BAG_FULL). Its apply sets the state to claimed.
class GetFirstPayReward : public Command<GetFirstPayReward, Gift> {
public:
    static constexpr CommandInfo kInfo{"get_first_pay_reward", "activity", kOwner, "first_pay.reward"};
    GetFirstPayReward() = default;
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<Gift> read(const Json& data) const;
    void apply(const Gift& gift) const;
};

}  // namespace vestrano::first_pay
