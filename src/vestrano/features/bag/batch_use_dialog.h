#pragma once
// The batch-use dialog ("batch-use-panel-in-vst"): how many of one "batchuse" material to open
// at once, starting at all of it, and what they gave, summed per item.
#include <cstdint>
#include <string>

#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

class BatchUsePanel {
public:
    static constexpr const char* kModulePath = kBatchUseModule;
    static constexpr const char* kScreenName = "batch-use-panel-in-vst";
    static void load();
    static BatchUsePanel& instance();
};

// Opens the dialog for material `mid`; nothing for one not held.
void openBatchUsePanel(std::int64_t mid);

}  // namespace vestrano
