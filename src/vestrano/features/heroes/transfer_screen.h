#pragma once
// The experience transfer screen ("RoleInheritPanel"): the giving hero, the receiver chosen
// among the ten strongest other heroes, gold (80 % of the experience passes) or cash (all of
// it), and the receiver's level now and after the transfer, shown by turns.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/state/role.h"

namespace vestrano {

class RoleInheritPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_inherit_panel";
    static constexpr const char* kScreenName = "RoleInheritPanel";
    static constexpr const char* kLayout = "panel/role_inherit_panel.json";
    static constexpr std::size_t kCells = 10;
    static constexpr double kGoldShare = 0.8;
    static void load();
    static void show(std::int64_t roleId);
};

// The heroes that can receive from `giver`: every other owned hero, strongest first, at most
// the ten the screen has cells for.
std::vector<Role> transferReceivers(std::int64_t giver);

// The receiver's level and progress within it after a transfer of `giverExp` (80 % of it for
// gold, all of it for cash) onto `receiverExp`, held one point below the end of the player's
// level.
struct TransferPreview {
    std::int64_t level = 0;
    double progress = 0;  // a fraction of the level
};
TransferPreview transferPreview(std::int64_t giverExp, std::int64_t receiverExp, bool cash, std::int64_t playerLevel);

// The gold price of a transfer by a hero of `level` (rolelevel.dat `RoleInheritCost`); none
// without the level's row.
std::optional<std::int64_t> transferGoldPrice(std::int64_t level);

}  // namespace vestrano
