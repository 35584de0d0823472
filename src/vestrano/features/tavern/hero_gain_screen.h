#pragma once
// The hero gain panel: one hero just gained (combined from pieces, or a single gold or cash
// recruit in the tavern) revealed with growing pictures, turning lights in its quality colour,
// a shake and particles. After a recruit it offers the same recruit again: it checks the price
// and the free draw, sends the tavern's draw, writes the tavern counters and reveals the new
// hero in the same panel.
#include <cstdint>
#include <functional>
#include <optional>

#include "vestrano/runtime/value.h"

namespace vestrano {

class PublicGainRolePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/public_gain_role_panel";
    static constexpr const char* kScreenName = "public-gain-role-panel";

    // Where the hero came from.
    enum class FROM_TYPE : int { PIECE_COMBINE = 1, GOLD_SOLICIT = 2, CASH_SOLICIT = 3 };

    static void load();
    static void destroy();
    static PublicGainRolePanel& instance();

    // Opens the panel for hero `rid` of origin `fromType`. A `rid` of 0 or less or no origin
    // opens nothing and logs "error parma"; so does a hero without a role.dat row (logged).
    // A second one while the panel is open opens nothing.
    static void show(std::int64_t rid, std::optional<FROM_TYPE> fromType, std::function<void()> callback1 = {},
                     std::function<void()> callback2 = {}, Json paramTab = Json::object());
};

}  // namespace vestrano
