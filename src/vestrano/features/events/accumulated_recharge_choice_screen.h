#pragma once
// The accumulated-recharge hero choice: the two heroes of one tier, the first marked at every
// opening; the claim sends the marked one. A tap on the background leaves without a claim.
#include <cstdint>

#include "vestrano/features/events/accumulated_recharge_commands.h"

namespace vestrano {

class RechargeGiftSelectPanel {
public:
    static constexpr const char* kModulePath = accumulated_recharge::kChoiceModule;
    static constexpr const char* kScreenName = "recharge-gift-select-role-panel";
    static void load();

    // The choice for tier `id`.
    static void show(std::int64_t id);
};

}  // namespace vestrano
