#pragma once
// The VIP board: the player's progress towards the next VIP level and, one page per level,
// what the level costs in accumulated cash and which privileges it brings. Read-only; its one
// action leads to the recharge screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vestrano/state/user_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class VipBoard {
public:
    static constexpr const char* kModulePath = "vestrano/panel/vipboard";
    static constexpr const char* kScreenName = "vipboard-in-vst";
    static constexpr int kPrivilegeLines = 14;
    // Loads the VIP tips module it holds.
    static void load();
    static VipBoard& instance();

    // Pages: 6 while the VIP level is below 6, else every level from 1; never more than the
    // levels vip.dat has.
    static int pageCount(std::int64_t vip, std::int64_t maxLevel);
    // The privilege lines of a level's description text, "*" between lines (empty ones count).
    static std::vector<std::string> privilegeLines(std::int64_t level);

    // The reply of a VIP level's pack purchase (no request sends it): on success its awards
    // and price go in with the prompt "LS_BOUGHT_DONE"; either way the level's pack counts as
    // bought and `then` runs; a refusal shows the box "LS_BOUGHT_ERROR".
    static void onPackBought(const std::string& replyText, std::int64_t level, std::int64_t price,
                             const std::function<void()>& then);
};

// Opens the board; nothing while one is shown.
void genVipboard();

}  // namespace vestrano
