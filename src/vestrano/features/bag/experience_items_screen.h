#pragma once
// The experience-item screen ("use-exp-panel-in-vst"): the player's seven highest heroes, how
// many items bring the chosen one to the level cap (the player's level), a quantity, the use,
// and the level bar stepping through every level gained.
#include <cstdint>
#include <optional>
#include <vector>

#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

class UseExpPanel {
public:
    static constexpr const char* kModulePath = kUseExpItemModule;
    static constexpr const char* kScreenName = "use-exp-panel-in-vst";
    static constexpr int kHeroCells = 7;
    // The bar's step: one tick per level passed, and the fill of the last one.
    static constexpr double kBarSeconds = 0.3;
    static constexpr double kBarPassSeconds = 0.05;
    static void load();
    static UseExpPanel& instance();

    // The experience a hero still needs to reach the cap: the rolelevel.dat Xp of the level one
    // below the player's level (0 without such a row) less the hero's experience, at least 0.
    static std::int64_t experienceNeeded(std::int64_t playerLevel, std::int64_t heroExp);
    // The items that give it, rounded up; none when an item gives no experience (`UseEffect`
    // 0, blank or not a number).
    static std::optional<std::int64_t> itemsNeeded(std::int64_t experience, const std::string& useEffect);
    // The heroes in cell order: by level, then quality, highest first.
    static std::vector<std::int64_t> heroOrder();
};

// Opens the screen for experience material `itemId`; nothing without its material.dat row.
void openUseExpPanel(std::int64_t itemId);

}  // namespace vestrano
