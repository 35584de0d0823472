#pragma once
// The gems tab: one item and its four gem holes. A tap on an empty hole opens the gem picker
// for it, on a set gem the gem upgrade; the take-off button takes every gem out at once.
// Embedded by the hub and by the bag's equipment information.
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class EquipGemsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_gems_panel";
    static constexpr const char* kLayout = "panel/equip_gems_panel.json";
    static void load();
    // The tab inside `owner` for item `equipId` (0 or less: none) of hero `roleId` (0 or less:
    // nobody, or not known); raises "failed to create EquipGemsPanel" without its layout.
    static std::unique_ptr<HubTab> create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId);
};

}  // namespace vestrano
