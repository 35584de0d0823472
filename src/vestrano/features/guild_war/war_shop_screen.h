#pragma once
// The war shop: the guild honour and hearts held, the goods in a grid three across, and a paid
// refresh. A good's buy button opens its confirmation (war_shop_goods_screen.h); a purchase the
// server granted marks the good bought and takes its honour price off the honour shown.
#include <string>

#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarShopPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_shop_panel";
    static constexpr const char* kScreenName = "legion-war-shop-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_shop_panel.json";

    static void load();
    // Opens on a legion_war_shop_get reply's data.
    static void show(const Json& data);
    // The open shop takes a refresh's reply: everything is built again.
    static void update(const Json& data);
    // A purchase granted: the honour shown goes down by `costHonor` and the good is marked bought.
    static void disableItemGoods(const std::string& id, double costHonor);
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
};

}  // namespace vestrano
