#pragma once
// The unlock tribute fly-in ("unlock-equip-panel-in-vst"): the unlock tribute of the last
// stage passed; confirm flies the items one after another into a widget of the caller and
// closes the popup once the last has arrived.
#include "host/typed_widget.h"

namespace vestrano {

class UnlockEquipPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/unlock_equip_panel";
    static constexpr const char* kScreenName = "unlock-equip-panel-in-vst";
    static void load();
    // `target`: the widget on screen the items fly into (its centre, taken now).
    static void open(const host::ui::Node& target);
    static void close();
};

}  // namespace vestrano
