#pragma once
// The accumulated-recharge gift: the recharged amount, the event's end date and the heroes of
// the tier to claim next, with a claim button while a reached tier is unclaimed and a recharge
// button otherwise. The currency frame's gift button opens it while the event's window holds.
#include <cstdint>

#include "vestrano/features/events/accumulated_recharge_commands.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class RechargeGiftPanel {
public:
    static constexpr const char* kModulePath = accumulated_recharge::kGiftModule;
    static constexpr const char* kScreenName = "recharge-gift-panel-vst";
    static void load();

    // Asks the server for the gift's state, then opens the screen on it. A refusal opens nothing
    // and lays the currency frame's buttons out again (the window may have closed).
    static void show();
    // The screen on a state fetched already (`accumulate_pay` of the reply).
    static void open(const Json& accumulatePay);
    // Marks the tier claimed on the open screen and redraws it.
    static void updateEx(std::int64_t gotId);
};

}  // namespace vestrano
