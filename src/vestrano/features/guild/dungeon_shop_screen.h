#pragma once
// The dungeon shop: the goods the server lists, three across, each for dungeon score (at the
// discount for fewer score and some hearts), a guild level below which it cannot be bought,
// and the paid refresh of the list.
#include <cstdint>

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionShopPanel {
public:
    static constexpr const char* kModulePath = kDungeonShopModule;
    static constexpr const char* kScreenName = "legion-shop-vst";
    static constexpr const char* kLayout = "panel/legion_shop_panel.json";
    static constexpr const char* kCellLayout = "panel/legion_shop_cell.json";
    static constexpr int kColumns = 3;
    static constexpr double kColumnStep = 291, kRowStep = 160;

    static void load();
    // Reads the goods (legion_duplicate_shop_get with cash 0) and opens once they came.
    static void open();
    // Opens on the goods the store holds.
    static void show();
    // The open shop redraws its hearts and score, or its goods.
    static void updateTitle();
    static void updateCard();
    static void close();
};

}  // namespace vestrano
