#pragma once
// The sale dialog ("sale-panel-in-vst"): how many of one material or gem to sell, with the
// total the sale brings; the quantity steps through the host's number editor.
#include <cstdint>
#include <string>

#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

class SalePanel {
public:
    static constexpr const char* kModulePath = kSalePanelModule;
    static constexpr const char* kScreenName = "sale-panel-in-vst";
    static void load();
    static SalePanel& instance();
};

// Opens the dialog for `itemType` ("material" or "gem") `itemId`; nothing for an item not held.
void openSalePanel(std::int64_t itemId, const std::string& itemType);

}  // namespace vestrano
