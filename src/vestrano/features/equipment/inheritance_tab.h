#pragma once
// The inheritance tab: a god item's status (god id, star and experience) passes for gold onto a
// plain item of its slot chosen in the picker. Embedded by the hub ("rolebuilding": the picker
// opens on the slot afterwards) and by the bag's equipment information ("bag": it closes).
#include <cstdint>
#include <memory>
#include <string>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class EquipGodInheritPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_god_inherit_panel";
    static constexpr const char* kLayout = "panel/equip_god_inherit_panel.json";
    static constexpr const char* kFromHub = "rolebuilding";
    static constexpr const char* kFromBag = "bag";
    static void load();
    // The tab inside `owner` for god item `equipId` of hero `roleId` (0 or less: nobody), made
    // by the caller kind `from`; raises "failed to create EquipGodInheritPanel" without its layout.
    static std::unique_ptr<HubTab> create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId,
                                          const std::string& from);
    // The hub's tab.
    static std::unique_ptr<HubTab> createInHub(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId);
};

}  // namespace vestrano
