#pragma once
// The hub's tabs that are not built yet (growth training, advance): each follows the tab
// contract with an empty panel and notes its calls as
// "<table>:create ...", "<table>:updateByRoleId <rid> <equipId>" and "<table>:release"
// (docs/seams.md), so the hub's use of its tabs can be seen before they exist.
#include <cstdint>
#include <memory>
#include <string_view>

#include "vestrano/panel/role/role_hub_tab.h"

namespace vestrano {

struct RoleHubPlaceholderTab {
    static constexpr const char* kLayout = "panel/role_hub_placeholder_panel.json";
    // The tab of `funcName` (a tab value of the hub), made with the hero and the selected item.
    static std::unique_ptr<HubTab> create(ScreenBase& hub, std::string_view funcName, std::int64_t roleId,
                                          std::int64_t equipId);
    // The global table that will answer `funcName` ("RoleTrainPanel"), or "".
    static std::string_view tableOf(std::string_view funcName);
};

}  // namespace vestrano
