#pragma once
// The item information ("item-info-panel-in-vst"): one material or gem of the bag, its count,
// description and price, and the one action its table row allows (use, compose, sale or close
// for a material; upgrade and decompose for a gem). It follows its item on the bus and closes
// when the item is gone.
#include <cstdint>
#include <string>

#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

// What the action buttons of a material show, from its material.dat row.
enum class MaterialAction { Use, Compose, Sale, Close };
// What a gem offers, from its gem.dat row.
enum class GemActions { Decompose, Upgrade, Both };

class ItemInfoPanel {
public:
    static constexpr const char* kModulePath = kItemInfoModule;
    static constexpr const char* kScreenName = "item-info-panel-in-vst";
    static void load();
    static ItemInfoPanel& instance();

    // The one button of a material: `Useable` 1 decides by `UseType`, else `Sellable` 1 sells.
    static MaterialAction materialAction(const std::string& useable, const std::string& useType,
                                         const std::string& sellable);
    // Upgrade unless `UpdateGem` is 0, decompose unless `ResolveGem` is 0 (a blank is not 0);
    // with both 0, decompose alone.
    static GemActions gemActions(const std::string& updateGem, const std::string& resolveGem);
};

// Opens the information of material or gem `itemId`; `itemType` is "material" or "gem". An id
// without its table row opens nothing (logged).
void openItemInfo(std::int64_t itemId, const std::string& itemType);

}  // namespace vestrano
