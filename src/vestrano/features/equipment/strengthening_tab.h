#pragma once
// The equipment strengthening tab, in its least form: the item it was made for (frame, icon,
// level, name and fight force) and a return button back to the equipment tab. It has no
// request of its own. Created by the hub and by the bag's equipment information.
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class EquipStrengthPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_strength_panel";
    static constexpr const char* kLayout = "panel/equip_strength_panel.json";
    static void load();
    // The tab inside `owner` for item `equipId` (0 or less: none) of hero `roleId`; raises
    // "failed to create EquipStrengthPanel" without its layout.
    static std::unique_ptr<HubTab> create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId);
};

}  // namespace vestrano
