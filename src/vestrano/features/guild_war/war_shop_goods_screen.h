#pragma once
// The confirmation of one good of the war shop: what it is, how many the player owns, its
// prices, and the buy button, which sends the purchase through the war controller.
#include "vestrano/features/guild_war/war_shop_goods.h"
#include "vestrano/runtime/screen_enums.h"

namespace vestrano {

class LegionWarShopGoodsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_shop_goods_panel";
    static constexpr const char* kScreenName = "legion-war-shop-goods-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_shop_goods_panel.json";

    static void load();
    static void show(const guild_war::WarGoodsRecord& goods);
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
};

}  // namespace vestrano
