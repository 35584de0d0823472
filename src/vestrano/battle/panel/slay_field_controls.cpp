// The battlefield's control strip: the skip rule by the battle's jump type.
#include "vestrano/battle/panel/slay_field_panel.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/vip_profile.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"

namespace vestrano {

namespace {

constexpr std::int64_t kTopVipLevel = 12;

void refuse(const char* key, std::int64_t number) {
    GameController::showPrompts(formatText(getLocalString(key), {number}), COLOR_TYPE::RED);
}

void refuse(const char* key) { GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED); }

bool vipMaySkip(std::int64_t vip) { return loadVipProfileInt(vip, "JumpBattlePVE") == 1; }

// Skips for a VIP level that allows it; else names the lowest level that does (0 for none).
void vipRule() {
    if (vipMaySkip(PlayerCoreData::getPlayerVIP())) {
        BattleManager::skipPlay();
        return;
    }
    std::int64_t lowest = 0;
    for (std::int64_t vip = 0; vip <= kTopVipLevel; ++vip)
        if (vipMaySkip(vip)) {
            lowest = vip;
            break;
        }
    refuse("E_STR_PVE_SKIP_INFO1", lowest);
}

}  // namespace

void SlayFieldPanel::onClickIgnore() {
    auto skipLevel = std::int64_t(getGlobalIntegerValue("SkipFightLevel", 0));
    if (PlayerCoreData::getPlayerLevel() < skipLevel) {
        refuse("E_STR_OPEN_SKIP", skipLevel);
        return;
    }
    switch (skipType) {
        case 0:
        case 2: BattleManager::skipPlay(); return;
        case 1: refuse("E_STR_FIRST_OPEN_SKIP"); return;
        case 4: refuse("E_STR_PVP_SKIP_INFO"); return;
        case 3:
        case 5: vipRule(); return;
        default: return;  // no skip rule: the tap does nothing
    }
}

}  // namespace vestrano
