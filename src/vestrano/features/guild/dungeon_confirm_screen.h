#pragma once
// The purchase of one good of the dungeon shop: what it is, how many the player holds, its
// price at the discount the shop drew it with, and the purchase.
#include <cstdint>

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionDuplicateConfirmBuyPanel {
public:
    static constexpr const char* kModulePath = kDungeonConfirmModule;
    static constexpr const char* kScreenName = "legion-duplicate-confirm-buy-vst";
    static constexpr const char* kLayout = "panel/legion_duplicate_confirm_buy.json";
    static constexpr double kInfoWidth = 370;

    static void load();
    static void open(std::int64_t good, bool discount);
    static void close();
};

}  // namespace vestrano
