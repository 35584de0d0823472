#pragma once
// The feeding tab: a god item eats up to six spare god items (chosen by hand in the picker or
// the weakest first by the auto-select) for gold per item eaten, and the server raises its god
// star. Embedded by the hub and by the bag's equipment information.
#include <cstdint>
#include <memory>
#include <vector>

#include "vestrano/state/equip.h"
#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class EquipGodSwallowPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/equip_god_swallow_panel";
    static constexpr const char* kLayout = "panel/equip_god_swallow_panel.json";
    static constexpr std::size_t kSlots = 6;
    static void load();
    // The tab inside `owner` for god item `equipId` of hero `roleId` (0 or less: nobody);
    // raises "failed to create EquipGodSwallowPanel" without its layout.
    static std::unique_ptr<HubTab> create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId);
};

// The auto-select: the free places of `chosen` (ids of 0 or less, or past its end, up to six)
// filled with the unworn god items other than `fedId`, weakest fight force first, that are not
// chosen yet. Chosen items keep their places.
std::vector<std::int64_t> autoSelectGodFood(std::int64_t fedId, std::vector<std::int64_t> chosen);

// The feeding bar's share, 0 to 100: the floor of current / needed; with nothing needed, full
// at the top star and empty below it.
double godExpPercent(std::int64_t current, std::int64_t needed, bool topStar);

}  // namespace vestrano
