#include "vestrano/panel/screen_table.h"

#include "vestrano/panel/login/input_name_panel.h"
#include "vestrano/panel/login/login_mgr.h"
#include "vestrano/panel/login/login_panel.h"
#include "vestrano/panel/login/select_server_panel.h"
#include "vestrano/panel/prompt/help_panel.h"
#include "vestrano/panel/prompt/levelup_panel.h"
#include "vestrano/panel/prompt/textprompt.h"
#include "vestrano/panel/prompt/vip_prompt_panel.h"
#include "vestrano/panel/setting.h"
#include "vestrano/panel/update_notice_panel.h"
#include "vestrano/requiring.h"

namespace vestrano {

namespace {

void need(const char* module) {
    if (!isModuleLoaded(module)) requireModule(module);
}

std::vector<std::string> textList(const Json& args) {
    std::vector<std::string> out;
    if (args.is_array())
        for (const Json& a : args)
            if (a.is_string()) out.push_back(a.get<std::string>());
    return out;
}

std::vector<ScreenEntry> build() {
    return {
        {"help-panel-in-vst", HelpPanel::kModulePath,
         [](const Json& args) {
             need(HelpPanel::kModulePath);
             HelpPanel::show(args.is_string() ? args.get<std::string>() : "Shop");
         },
         "Shop", "HelpPanelScreen"},
        {"text-prompt", TextPrompt::kModulePath,
         [](const Json& args) { OpenTextPromptPanel(textList(args)); },
         Json::array({"first line", "second line"}), "TextPromptPanel", "", true},
        {"level-up-panel", LevelUpPanel::kModulePath,
         [](const Json&) {
             need(LevelUpPanel::kModulePath);
             LevelUpPanel::show();
         },
         nullptr, "LevelUpPanelScreen"},
        {"vip-prompt-tips-vst", VipPromptPanel::kModulePath,
         [](const Json& args) {
             need(VipPromptPanel::kModulePath);
             const int kind = args.is_number_integer() ? args.get<int>() : static_cast<int>(VIP_PROMPT_TYPE::CASH);
             ShowVipPromptTipsPanel(static_cast<VIP_PROMPT_TYPE>(kind));
         },
         static_cast<int>(VIP_PROMPT_TYPE::CASH), "VipPromptPanelScreen"},
        {LoginPanel::kScreenName, LoginPanel::kModulePath, [](const Json&) { loginMgr_showLoginPanel(); }, nullptr,
         "LoginPanelScreen"},
        {InputNamePanel::kScreenName, InputNamePanel::kModulePath, [](const Json&) { loginMgr_showInputNamePanel(); },
         nullptr, "InputNamePanelScreen"},
        {SelectServerPanel::kScreenName, SelectServerPanel::kModulePath,
         [](const Json&) { loginMgr_showSelectServerPanel(); }, nullptr, "SelectServerPanelScreen"},
        {"system-seting-vst", SettingPanel::kModulePath, [](const Json&) { genSettingPanel(); }, nullptr,
         "SettingPanelScreen"},
        {UpdateNoticePanel::kScreenName, UpdateNoticePanel::kModulePath,
         [](const Json& args) {
             need(UpdateNoticePanel::kModulePath);
             genUpdateNoticePanel(args.is_string() ? args.get<std::string>() : "The servers update at noon.");
         },
         "The servers update at noon.", "UpdateNoticePanelScreen"},
    };
}

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
    // Read-only and built from constants: the one table is shared by every run.
    static const std::vector<ScreenEntry> table = build();
    return table;
}

const ScreenEntry* findScreen(const std::string& name) {
    for (const ScreenEntry& e : screenTable())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace vestrano
