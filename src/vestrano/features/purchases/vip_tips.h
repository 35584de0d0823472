#pragma once
// The VIP purchase tips: a popup about the award of a VIP level's n-th pack (icon, count, its
// title and description). Nothing opens it: the VIP board's pages show no pack.
#include <cstdint>
#include <functional>

#include "vestrano/state/user_data.h"

namespace vestrano {

class VipTips {
public:
    static constexpr const char* kModulePath = "vestrano/panel/viptips";
    static constexpr const char* kScreenName = "VipSpecialTips";
    static void load();
    static VipTips& instance();
};

// The opener of the popup for `award`, the pack of `vipLevel`'s purchase number `n`.
std::function<void()> genTouchMatTips(const Award& award, std::int64_t vipLevel, std::int64_t n);

}  // namespace vestrano
