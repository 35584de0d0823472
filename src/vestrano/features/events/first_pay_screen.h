#pragma once
// The first recharge gift: three fixed awards, the first a sparkling piece of equipment, and by
// the player's state a way to the recharge screen, the claim, or the notice that it was claimed.
// The claim lays the currency frame out again, which then hides its first-recharge button.
#include <cstdint>

#include "vestrano/features/events/first_pay_commands.h"

namespace vestrano {

class FirstPayPanel {
public:
    static constexpr const char* kModulePath = first_pay::kOwner;
    static constexpr const char* kScreenName = "first-pay-panel-vst";
    static void load();
    static FirstPayPanel& instance();

    // The currency frame's first-recharge button: asks for the state; a claimed gift shows the
    // red prompt "E_STR_ARENA_GOT_REWARD" and opens nothing, otherwise the screen opens.
    static void show();
    // The screen in a state fetched already.
    static void open(std::int64_t firstPay);
};

}  // namespace vestrano
