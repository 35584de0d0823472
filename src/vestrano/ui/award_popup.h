#pragma once
// The award pop-ups: one gained award with its icon, count and a congratulation (a tap on the
// icon opens its tip), a preview of a list of awards with confirm and cancel, and an overview
// of a list with one acknowledge button. Each call builds a new pop-up; none keeps state.
#include <functional>
#include <string>
#include <vector>

#include "vestrano/state/user_data.h"

namespace vestrano {

class AwardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/award_panel";
    static void load();
};

// `award`: a display record (UserData::getAward); `callBack` runs after the button has closed it.
void genOneAwardPanel(const Award& award, std::function<void()> callBack = {});
// `awards`: award strings. `callBack` runs on confirm. With `onlyConfirm` only confirming is possible.
void genShowAwardsPanel(const std::vector<std::string>& awards, const std::string& btnName1,
                        const std::string& btnName2, const std::string& infoTx, bool onlyConfirm,
                        std::function<void()> callBack = {});
void genShowTotalAwardsPanel(const std::vector<std::string>& awards, const std::string& infoTx);

}  // namespace vestrano
