#pragma once
// The dismiss-or-transfer popup ("RoleFireAndInheritPanel") for one hero: dismiss it (`kill`:
// a hero outside the formation leaves, its pieces go back to the bag, a card of it comes back)
// or give its experience to another hero on the transfer screen. No screen of the game offers
// it yet; the screen table opens it.
#include <cstdint>

namespace vestrano {

class RoleFireAndInheritPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_fire_and_inherit_panel";
    static constexpr const char* kScreenName = "RoleFireAndInheritPanel";
    static constexpr const char* kLayout = "panel/role_fire_panel.json";
    static void load();
    static void show(std::int64_t roleId);
};

}  // namespace vestrano
