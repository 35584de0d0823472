#pragma once
// The older harvest screen: the food and, while the server offers a grain harvest, its button
// with a bobbing hint. No screen opens it; it shares the farm's harvest, one at a time.
#include <cstdint>

#include "vestrano/features/events/farm_commands.h"

namespace vestrano {

class GetFoodPanel {
public:
    static constexpr const char* kModulePath = farm::kHarvestModule;
    static constexpr const char* kScreenName = "get-food-vst";
    static void load();
    static GetFoodPanel& instance();

    // The food last drawn: the label counts from it when the food has changed (0 at load).
    std::int64_t oldFood = 0;
};

// Asks for the harvest offer and opens the screen on it.
void ShowGetFoodPanel();
// The screen on an offer fetched already.
void openGetFoodPanel(const Json& data);

}  // namespace vestrano
