#pragma once
// The batch card decomposition ("batch-card-decompose-panel-in-vst"): every hero card of one
// quality word turned into soul with one tap, no question asked.
#include <array>
#include <cstdint>

#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

class BatchCardDecompose {
public:
    static constexpr const char* kModulePath = kBatchCardDecomposeModule;
    static constexpr const char* kScreenName = "batch-card-decompose-panel-in-vst";
    static void load();
    static BatchCardDecompose& instance();

    // Cards held of one quality word (each copy counted) and the soul they are worth by the
    // table's RoleToSoul.
    struct Tally {
        std::int64_t cards = 0;
        std::int64_t soul = 0;
    };
    // Green, blue, purple and orange, in that order.
    static std::array<Tally, 4> tallies();
};

void openBatchCardDecompose();

}  // namespace vestrano
