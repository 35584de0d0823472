#pragma once
// The batch sale ("batch-equip-sale-panel-in-vst"): every unworn green, blue or purple piece of
// one quality sold with one tap, no question asked.
#include <array>
#include <cstdint>

#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

class BatchEquipSale {
public:
    static constexpr const char* kModulePath = kBatchEquipSaleModule;
    static constexpr const char* kScreenName = "batch-equip-sale-panel-in-vst";
    static void load();
    static BatchEquipSale& instance();
    // Unworn pieces held of quality 1, 2 and 3.
    static std::array<std::int64_t, 3> counts();
};

void openBatchEquipSale();

}  // namespace vestrano
