#pragma once
// The tips that open on a tap on an award's or an item's icon: a material tip (materials, gems
// and the fixed currencies) and an equipment tip. Each is a new modal panel that any tap closes.
#include <string>

#include "vestrano/state/game_data.h"

namespace vestrano {

class ItemTips {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tips/item_tips";
    // Reads material.dat, gem.dat and equips.dat once; the maps stay for the module's load.
    static void load();
    static ItemTips& instance();

    TableMap materials;
    TableMap gems;
    TableMap equips;
};

// Opens the tip an award string ("kind.id:count") has by its kind; most user values, hero
// cards and unknown kinds have none.
void showTipsForAward(const std::string& awardStr);
void showMaterialTips(const std::string& awardStr);
void showEquipTips(const std::string& awardStr);
// A hero card has no tip: writes a debug line with the card's name.
void showCardTips(const std::string& awardStr);

}  // namespace vestrano
