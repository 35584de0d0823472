#pragma once
// The VIP prompt: the small dialog a feature screen shows when an action fails for want of
// cash, gold, food, daily tries or VIP level. It says what is missing and, where more is to be
// had, how; its go button runs the caller's action.
#include <cstdint>
#include <functional>
#include <optional>

#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

class VipPromptPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/prompt/vip_prompt_panel";
    static constexpr const char* kTable = "vip.dat";
    static constexpr const char* kRechargeCaption = "uires/ui_3rd/common/font/quchongzhi.png";
    static constexpr const char* kBuyCaption = "uires/ui_3rd/common/font/qugoumai.png";
    static constexpr const char* kCampaignCaption = "uires/ui_3rd/common/font/quzhengzhan.png";
    static constexpr const char* kWhereToGetCaption = "uires/ui_3rd/common/font/huoqutujing.png";

    // Reads vip.dat (row r from 1 holds VIP level r - 1); the rows stay for the module's load.
    static void load();
    static VipPromptPanel& instance();

    struct NextLevel {
        std::int64_t level;
        double value;
    };
    // The lowest VIP level whose `column` is greater than that of the player's current level.
    [[nodiscard]] std::optional<NextLevel> nextVipLevel(const char* column) const;
    // `column` of the player's current VIP row; 0 when vip.dat has no row for that level.
    [[nodiscard]] double currentValue(const char* column) const;

    Rows vipRows;
};

// Opens the dialog for `kind`; `callback` (may be empty) is what the go button does.
void ShowVipPromptTipsPanel(VIP_PROMPT_TYPE kind, std::function<void()> callback = {});

}  // namespace vestrano
