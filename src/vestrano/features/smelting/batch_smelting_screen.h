#pragma once
// Batch smelting ("batch-smelt-panel-in-vst"): every smeltable piece of one quality, green to
// orange, smelted with one tap and no question; a success tells the smelting screen
// (BATCH_SMELT).
#include <array>
#include <cstdint>

#include "vestrano/features/smelting/smelt_commands.h"

namespace vestrano {

class BatchSmeltingScreen {
public:
    static constexpr const char* kModulePath = kBatchSmeltModule;
    static constexpr const char* kScreenName = "batch-smelt-panel-in-vst";
    static void load();
    static BatchSmeltingScreen& instance();
    // Smeltable pieces held of quality 1 (green) to 4 (orange); red is in no row.
    static std::array<std::int64_t, 4> counts();
    // Opened by the smelting screen's batch button, which is shown from BatchSmeltLevel on.
    static void open();
    static void close();
};

}  // namespace vestrano
