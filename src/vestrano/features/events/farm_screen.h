#pragma once
// The farm: the food against the cap of the player's level, the cash, the device's clock, the
// time to the next unit of food and to a full store, and one button: the grain harvest while
// the server offers one (with a burst of flying food), the food purchase otherwise. The city's
// farm building, the currency frame's food shortcut and the activity hall's `harvestgrain`
// entry open it.
#include "vestrano/features/events/farm_commands.h"

namespace vestrano {

class FarmPanel {
public:
    static constexpr const char* kModulePath = farm::kModule;
    static constexpr const char* kScreenName = "farm-vst";
    static void load();

    // Asks the server for the harvest offer, then opens the screen on it.
    static void open();
    // The screen on an offer fetched already (the `data` of the reply).
    static void show(const Json& data);
};

}  // namespace vestrano
