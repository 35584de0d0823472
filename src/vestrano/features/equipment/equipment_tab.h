#pragma once
// The hub's equipment tab: the item in the hero's selected slot with its level, name, fight
// force, base stat, a description (extra stats, god stars and bonuses, the set gems) and its
// four gem holes. Its buttons lead to the hub's other equipment tabs, take the item off or open
// the equipment picker to change it.
#include <cstdint>
#include <memory>
#include <string>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class Equip;
class Role;

class EquipDetailsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_details_panel";
    static constexpr const char* kLayout = "panel/equip_details_panel.json";
    static void load();
    // The tab inside `owner` for item `equipId` (0 or less: the slot is empty) of hero `roleId`;
    // raises "failed to create EquipDetailsPanel" when the layout is missing.
    static std::unique_ptr<HubTab> create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId);
};

// The god block of the description for a god item worn by `hero` (none: no hero bonus): the
// stars and the bonuses at them in red, the hero's strengthening share in green, and the next
// share, or the top reached, in grey.
std::string equipGodBlock(const Equip& piece, const Role* hero);

}  // namespace vestrano
