#pragma once
// The wash tab: one item with its fight force, base stat and current extra stats, and the
// wash button, which rerolls the extra stats for the item's washing price in gold (short of
// gold, the gold-shortage prompt leads to buying gold). Embedded by the hub and by the bag's
// equipment information.
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class EquipWashPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_wash_panel";
    static constexpr const char* kLayout = "panel/equip_wash_panel.json";
    static void load();
    // The tab inside `owner` for item `equipId` (0 or less: none) of hero `roleId` (0 or less:
    // nobody, or not known); raises "failed to create EquipWashPanel" without its layout.
    static std::unique_ptr<HubTab> create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId);
};

}  // namespace vestrano
