#pragma once
// The name plate of a battlefield unit: the hero's or monster's name in its quality colour on a
// slate, and the health and anger bars above the figures, built on the unit's `overBg` and
// found again by their tags. It holds no state: every operation takes the unit.
#include <cstdint>

namespace vestrano {

class BattleLegion;

struct DecorateLegion {
    static constexpr const char* kModulePath = "vestrano/battle/legion/decorate_name";
    static void load() {}  // functions only

    static constexpr int ICON_TAG = 1001;
    static constexpr int NAME_TAG = 1002;
    static constexpr int SPRITE_TAG = 1003;
    static constexpr int HEALTH_TAG = 1004;
    static constexpr int HEALTH_BG_TAG = 1005;
    static constexpr int ANGER_TAG = 1006;
    static constexpr int ANGER_BG_TAG = 1007;
    static constexpr const char* SLATE_PATH = "uires/ui_3rd/common/function/battle_scene/name_bg.png";
    static constexpr const char* HEALTH_BAR_RES = "uires/ui_3rd/common/bar/role_health_1.png";
    static constexpr const char* HEALTH_BG_BAR_RES = "uires/ui_3rd/common/bar/role_anger_bg.png";
    static constexpr const char* ANGER_BAR_RES = "uires/ui_3rd/common/bar/role_anger.png";
    static constexpr const char* ANGER_BG_BAR_RES = "uires/ui_3rd/common/bar/role_anger_bg.png";

    // The slate with the name: a hero (id below 10000) by its card, a monster by its
    // monsters.dat row; neither gives no slate. `left` is the attacking side.
    static void decorateLegionWithName(BattleLegion& target, bool left, std::int64_t roleID);
    // The bars, once per unit; handed to the unit.
    static void decorateLegionWithHealth(BattleLegion& target, bool left, std::int64_t roleID);
    static void setLegionNameVisibilityOff(BattleLegion& legion);
    static void setLegionHealthBarVisibilityOff(BattleLegion& legion);
    static void setLegionNameVisibilityOn(BattleLegion& legion);
    static void setLegionHealthBarVisibilityOn(BattleLegion& legion);
};

}  // namespace vestrano
