#pragma once
// The update notice: the text the game server gives for an update or a maintenance, in a
// scroll area, with an OK button.
#include <string>

namespace vestrano {

class UpdateNoticePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/update_notice_panel";
    static constexpr const char* kScreenName = "UpdateNoticePanel-in-vst";
    static constexpr double kFontSize = 20;
    static constexpr double kTextWidth = 472;
    static void load();
};

void genUpdateNoticePanel(const std::string& content);

}  // namespace vestrano
