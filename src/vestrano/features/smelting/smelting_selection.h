#pragma once
// The smelting selection list ("RongLianSelectPanel"): at most ten smeltable pieces, the chosen
// ones first and then the weakest, ticked and unticked up to six; closing it hands the choice
// back to the smelting screen (UPDTAE_RONGLIANITEM {ids}). It sends no request.
#include <cstdint>
#include <vector>

#include "vestrano/features/smelting/smelt_commands.h"

namespace vestrano {

class RongLianSelectPanel {
public:
    static constexpr const char* kModulePath = kRonglianSelectModule;
    static constexpr const char* kScreenName = "RongLianSelectPanel";
    static constexpr const char* kRowLayout = "panel/ronglian_select_item.json";
    static constexpr std::size_t kRows = 10;
    static constexpr std::size_t kMaxSelected = 6;
    static constexpr double kRowWidth = 380;
    static void load();
    static RongLianSelectPanel& instance();
    // Opens the list over the smelting screen's choice (ids in the order they were chosen).
    static void show(std::vector<std::int64_t> equips);
    // The rows it lists for a choice: held smeltable pieces, the chosen first, each group
    // weakest first, at most ten.
    static std::vector<SmeltCandidate> listed(const std::vector<std::int64_t>& chosen);
    // A row's height: 120, 20 per extra line, 15 more when there is one.
    static double rowHeight(int extraLines);
};

}  // namespace vestrano
