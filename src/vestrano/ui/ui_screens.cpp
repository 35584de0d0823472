/*
 * Builds the rows by which the shared popups and tips can be opened from a name and a JSON
 * argument. Each row holds a name, the module path, a lambda that turns the JSON into that popup's
 * own call, a JSON value in the shape the lambda reads, and a screen class name. The lambdas run
 * only when a row is opened, so appending the rows shows nothing. The fallback inside a lambda
 * repeats the value in its row, so the two must be changed together.
 */
#include "vestrano/ui/ui_screens.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/award_popup.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/level_up_popup.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/ui/text_prompt.h"
#include "vestrano/ui/vip_prompt.h"
#include "vestrano/ui/where_to_get_tip.h"

namespace vestrano {

void addSharedScreens(std::vector<ScreenEntry>& table) {
    // Inserting at the end leaves rows added earlier in front and keeps the order written here.
    table.insert(table.end(), {
        {"help-panel-in-vst", HelpPanel::kModulePath,
         [](const Json& args) {
             requireModule(HelpPanel::kModulePath);
             HelpPanel::show(ScreenArgs(args).text("Shop"));
         },
         "Shop", "HelpPanelScreen"},
        {"text-prompt", TextPrompt::kModulePath,
         [](const Json& args) { OpenTextPromptPanel(ScreenArgs(args).texts()); },
         Json::array({"first line", "second line"}), "TextPromptPanelScreen", "", true},
        {"level-up-panel", LevelUpPanel::kModulePath,
         [](const Json&) {
             // This popup takes no argument, so the JSON is ignored and the row's value is null.
             requireModule(LevelUpPanel::kModulePath);
             LevelUpPanel::show();
         },
         nullptr, "LevelUpPanelScreen"},
        {"vip-prompt-tips-vst", VipPromptPanel::kModulePath,
         [](const Json& args) {
             // ShowVipPromptTipsPanel reaches for the module's state at once and raises when it is
             // not loaded, so the module has to be required first.
             requireModule(VipPromptPanel::kModulePath);
             // The number is cast to the enum unchecked; one that no case handles ends in the
             // logging default of VipPromptScreen::fill(). No callback is passed, so the go button
             // only closes the dialog here.
             const int kind = ScreenArgs(args).small(static_cast<int>(VIP_PROMPT_TYPE::CASH));
             ShowVipPromptTipsPanel(static_cast<VIP_PROMPT_TYPE>(kind));
         },
         static_cast<int>(VIP_PROMPT_TYPE::CASH), "VipPromptPanelScreen"},
        {"gain-one-res-panel", AwardPanel::kModulePath,
         [](const Json& args) { genOneAwardPanel(UserData::getAward(ScreenArgs(args).text("user.cash:100"))); },
         "user.cash:100", "AwardPanelScreen"},
        {"show-award-panel", AwardPanel::kModulePath,
         [](const Json& args) {
             // The two captions are looked up when the row is opened, not when the table is built.
             genShowAwardsPanel(ScreenArgs(args).texts(), getLocalString("E_STR_YES"), getLocalString("E_STR_NO"), "", false);
         },
         Json::array({"user.gold:500", "material.1001:3"}), "AwardPanelScreen"},
        {"show-award-total-panel", AwardPanel::kModulePath,
         [](const Json& args) { genShowTotalAwardsPanel(ScreenArgs(args).texts(), ""); },
         Json::array({"user.gold:1000000", "user.cash:20"}), "AwardPanelScreen"},
        {"material-tips-vst", ItemTips::kModulePath,
         [](const Json& args) {
             requireModule(ItemTips::kModulePath);
             showTipsForAward(ScreenArgs(args).text("material.1001:3"));
         },
         "material.1001:3", "ItemTipsScreen"},
        {"equip-tips-vst", ItemTips::kModulePath,
         [](const Json& args) {
             // Equipment and material tips share one module and one function; the award string
             // alone decides what is shown.
             requireModule(ItemTips::kModulePath);
             showTipsForAward(ScreenArgs(args).text("equip.2:1"));
         },
         "equip.2:1", "ItemTipsScreen"},
        {"piece-road-tips-vst", PieceRoadTips::kModulePath,
         [](const Json& args) {
             // showPieceRoadTips reads the materials table that the module's load() fills.
             requireModule(PieceRoadTips::kModulePath);
             showPieceRoadTips(ScreenArgs(args).text("material.1003:5"));
         },
         "material.1003:5", "PieceRoadTipsScreen"},
        {BuyPanel::kScreenName, BuyPanel::kModulePath,
         [](const Json& args) { openShopBuyPanel(args, [](std::int64_t, std::int64_t) {}); },
         Json{{"id", 7}, {"name", "Loudspeaker"}, {"color", Json::array({255, 255, 255})}, {"count", 3},
              {"icon", "uires/ui_3rd/icon/material/38.png"}, {"price", 20}},
         "BuyPanelScreen"},
        {AnimationPanel::kScreenName, AnimationPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<AnimationPanel>();
             // "args" is handed on as JSON without being read here.
             AnimationPanel::open(arg["name"].text("longzhu"), arg["args"].json());
         },
         Json{{"name", "longzhu"}, {"args", {{"pos", {{"x", 800}, {"y", 90}}}}}}, "AnimationPanelScreen"},
    });
}

}  // namespace vestrano
