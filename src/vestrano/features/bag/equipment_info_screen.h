#pragma once
// The equipment information ("equip-info-panel-in-vst"): one unworn piece of the bag with its
// gems, fight force, stats and god block, the way into the equipment tabs (gems,
// strengthening, wash, feeding, inheritance: one at a time, inside the screen) and the sale of
// a plain piece.
#include <cstdint>

namespace vestrano {

// The module's entry points: EquipmentInfoScreen::open(id).
class EquipmentInfoScreen {
public:
    static constexpr const char* kModulePath = "vestrano/panel/bag/equip_info_panel";
    static constexpr const char* kScreenName = "equip-info-panel-in-vst";
    static constexpr const char* kLayout = "panel/equip_info_panel.json";
    static void load();
    // Opens the screen on piece `itemId`; nothing while one is open.
    static void open(std::int64_t itemId);
    // Closes the open screen (its open tab first), if any.
    static void close();
};

}  // namespace vestrano
