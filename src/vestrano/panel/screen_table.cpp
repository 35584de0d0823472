/*
 * Holds the table of screens that can be opened by name, each with an opener that takes JSON
 * arguments. An opener checks the type of what it gets, falls back to a default where the type
 * does not fit, and calls the screen's own opening function. The table is built on first use and
 * then shared, and lookups by name return pointers into it. Many openers require their module
 * first, so that order should be kept when a row is added.
 */
#include "vestrano/panel/screen_table.h"

#include "host/host.h"
#include "host/window_manager.h"
#include "vestrano/data/user_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/mcplugin/fightforce.h"
#include "vestrano/mcplugin/playertips.h"
#include "vestrano/mcplugin/select_head.h"
#include "vestrano/panel/award_panel.h"
#include "vestrano/panel/bulletin_board.h"
#include "vestrano/panel/buy_panel.h"
#include "vestrano/panel/buyfood_panel.h"
#include "vestrano/panel/buygold_panel.h"
#include "vestrano/panel/chat_main_panel.h"
#include "vestrano/panel/input_player_name_panel.h"
#include "vestrano/panel/mainscene/city_panel.h"
#include "vestrano/panel/duplicate/challenge_box_panel.h"
#include "vestrano/panel/duplicate/duplicate_scene.h"
#include "vestrano/panel/duplicate/first_kill_drop_panel.h"
#include "vestrano/panel/duplicate/unlock_equip_panel.h"
#include "vestrano/panel/news.h"
#include "vestrano/panel/login/input_name_panel.h"
#include "vestrano/panel/login/login_mgr.h"
#include "vestrano/panel/login/login_panel.h"
#include "vestrano/panel/login/select_server_panel.h"
#include "vestrano/panel/prompt/help_panel.h"
#include "vestrano/panel/prompt/levelup_panel.h"
#include "vestrano/panel/prompt/textprompt.h"
#include "vestrano/panel/prompt/vip_prompt_panel.h"
#include "vestrano/panel/public_gain_role_panel.h"
#include "vestrano/panel/recharge_panel.h"
#include "vestrano/panel/role/role_main_panel.h"
#include "vestrano/panel/tips/item_tips.h"
#include "vestrano/panel/tips/piece_road_tips.h"
#include "vestrano/panel/setting.h"
#include "vestrano/panel/update_notice_panel.h"
#include "vestrano/panel/vipboard.h"
#include "vestrano/panel/viptips.h"
#include "vestrano/requiring.h"

namespace vestrano {

namespace {

// Anything but an array gives an empty list, and elements that are not strings are skipped: ["a",
// 5, "b"] becomes "a", "b". The type test comes first because get<std::string> throws on another
// type.
std::vector<std::string> textList(const Json& args) {
    std::vector<std::string> out;
    if (args.is_array())
        for (const Json& a : args)
            if (a.is_string()) out.push_back(a.get<std::string>());
    return out;
}

// The fallback replaces a value of the wrong type, not an empty one: null or 5 gives the fallback,
// while an empty string is passed on as it is.
std::string textArg(const Json& args, const char* fallback) {
    return args.is_string() ? args.get<std::string>() : std::string(fallback);
}

// The lambdas capture nothing, so they stay valid after this function returns. Their bodies run
// when a screen is opened, not while the table is built, so data and texts are looked up at that
// moment.
std::vector<ScreenEntry> build() {
    // The list is copied element by element into the vector, so ScreenEntry has to stay copyable.
    return {
        {"help-panel-in-vst", HelpPanel::kModulePath,
         [](const Json& args) {
             // The module is required before its function is called; the other openers with this
             // call keep the same order.
             requireModule(HelpPanel::kModulePath);
             HelpPanel::show(args.is_string() ? args.get<std::string>() : "Shop");
         },
         "Shop", "HelpPanelScreen"},
        {"text-prompt", TextPrompt::kModulePath,
         [](const Json& args) { OpenTextPromptPanel(textList(args)); },
         Json::array({"first line", "second line"}), "TextPromptPanelScreen", "", true},
        {RoleBuilding::kScreenName, RoleBuilding::kModulePath,
         [](const Json& args) {
             requireModule(RoleBuilding::kModulePath);
             const Json& tab = field(args, "tab");
             // The sample {"rid": 1} opens hero 1 on the MOREATTR tab, because "tab" is absent. A
             // rid that is no whole number becomes 0, and a tab of any other type than string also
             // falls back to MOREATTR.
             RoleBuilding::show(wholeNumber(field(args, "rid")).value_or(0),
                                tab.is_string() ? tab.get<std::string>() : std::string(ROLE_SUB_FUNC_NAME::MOREATTR));
         },
         Json{{"rid", 1}}, "RoleBuildingPanelScreen"},
        {"level-up-panel", LevelUpPanel::kModulePath,
         [](const Json&) {
             requireModule(LevelUpPanel::kModulePath);
             LevelUpPanel::show();
         },
         nullptr, "LevelUpPanelScreen"},
        {InputPlayerNamePanel::kScreenName, InputPlayerNamePanel::kModulePath,
         [](const Json& args) { openInputPlayerName(args.is_number_integer() ? args.get<int>() : 2); }, 2,
         "InputPlayerNamePanelScreen"},
        {DuplicateScene::kScreenName, DuplicateScene::kModulePath,
         [](const Json&) {
             requireModule(DuplicateScene::kModulePath);
             DuplicateScene::showDuplicateScene();
         },
         nullptr, "DuplicateSceneScreen"},
        {DuplicateFirstKillDropPanel::kScreenName, DuplicateFirstKillDropPanel::kModulePath,
         [](const Json& args) {
             requireModule(DuplicateFirstKillDropPanel::kModulePath);
             // The row is looked up by a text key, so the argument must be a string: "12" looks up
             // row 12, but the number 12 counts as a wrong type and looks up "10".
             DuplicateFirstKillDropPanel::show(
                 GameData::instance().findRow("successgoal.dat", args.is_string() ? args.get<std::string>() : "10"));
         },
         "10", "DuplicateSceneScreen"},
        {ChallengeBoxPanel::kScreenName, ChallengeBoxPanel::kModulePath,
         [](const Json& args) {
             requireModule(ChallengeBoxPanel::kModulePath);
             // Only JSON integers pass: 3 opens 3, while "3", 3.0 and null all open 1.
             ChallengeBoxPanel::open(args.is_number_integer() ? args.get<std::int64_t>() : 1);
         },
         1, "TributePopupsScreen"},
        {UnlockEquipPanel::kScreenName, UnlockEquipPanel::kModulePath,
         [](const Json&) {
             requireModule(UnlockEquipPanel::kModulePath);
             // The top view is fetched at the moment of opening, so the panel gets whichever view
             // is on top then.
             UnlockEquipPanel::open(host::ui::Node(host::windows().getTopView()));
         },
         nullptr, "TributePopupsScreen"},
        {NewsPanel::kScreenName, NewsPanel::kModulePath,
         [](const Json& args) { genNewsPanel(args.is_number_integer() ? args.get<int>() : 0); }, 0, "NewsPanelScreen"},
        {"vip-prompt-tips-vst", VipPromptPanel::kModulePath,
         [](const Json& args) {
             requireModule(VipPromptPanel::kModulePath);
             // The kind travels as a plain integer, since JSON has no enum type, and is cast back
             // below. Input that is no integer means CASH, the same value as the row's sample.
             const int kind = args.is_number_integer() ? args.get<int>() : static_cast<int>(VIP_PROMPT_TYPE::CASH);
             ShowVipPromptTipsPanel(static_cast<VIP_PROMPT_TYPE>(kind));
         },
         static_cast<int>(VIP_PROMPT_TYPE::CASH), "VipPromptPanelScreen"},
        {ChatMainPanel::kScreenName, ChatMainPanel::kModulePath,
         [](const Json&) {
             requireModule(ChatMainPanel::kModulePath);
             ChatMainPanel::show();
         },
         nullptr, "ChatMainPanelScreen"},
        {"player-tips-vst", PlayerTips::kModulePath, [](const Json&) { PlayerTips::createPanel(); }, nullptr,
         "PlayerTipsScreen"},
        {"select-head-vst", SelectHeadPanel::kModulePath,
         [](const Json&) {
             requireModule(SelectHeadPanel::kModulePath);
             SelectHeadPanel::open();
         },
         nullptr, "SelectHeadScreen"},
        {"bulletin-board-vst", BulletinBoard::kModulePath,
         [](const Json& args) { BulletinBoard::showBoard(args.is_number_integer() ? args.get<int>() : 0); }, 0,
         "BulletinBoardScreen"},
        {"fight-force-vst", FightForce::kModulePath, [](const Json&) { FightForce::createPanel(); }, nullptr,
         "FightForceScreen"},
        {"gain-one-res-panel", AwardPanel::kModulePath,
         [](const Json& args) { genOneAwardPanel(UserData::getAward(textArg(args, "user.cash:100"))); },
         "user.cash:100", "AwardPanelScreen"},
        {"show-award-panel", AwardPanel::kModulePath,
         [](const Json& args) {
             // The button texts are looked up on each opening instead of being stored in the
             // table, which is built just once. The awards are the strings of the array, so a
             // single string outside an array gives an empty list.
             genShowAwardsPanel(textList(args), getLocalString("E_STR_YES"), getLocalString("E_STR_NO"), "", false);
         },
         Json::array({"user.gold:500", "material.1001:3"}), "AwardPanelScreen"},
        {"show-award-total-panel", AwardPanel::kModulePath,
         [](const Json& args) { genShowTotalAwardsPanel(textList(args), ""); },
         Json::array({"user.gold:1000000", "user.cash:20"}), "AwardPanelScreen"},
        {"material-tips-vst", ItemTips::kModulePath,
         [](const Json& args) {
             requireModule(ItemTips::kModulePath);
             // This row and the next call the same function; they differ in screen name and in the
             // fallback, a material here and a piece of equipment there.
             showTipsForAward(textArg(args, "material.1001:3"));
         },
         "material.1001:3", "ItemTipsScreen"},
        {"equip-tips-vst", ItemTips::kModulePath,
         [](const Json& args) {
             requireModule(ItemTips::kModulePath);
             showTipsForAward(textArg(args, "equip.2:1"));
         },
         "equip.2:1", "ItemTipsScreen"},
        {"piece-road-tips-vst", PieceRoadTips::kModulePath,
         [](const Json& args) {
             requireModule(PieceRoadTips::kModulePath);
             // Takes one award string, not a list; an array is no string and so gives the
             // fallback.
             showPieceRoadTips(textArg(args, "material.1003:5"));
         },
         "material.1003:5", "PieceRoadTipsScreen"},
        {PublicGainRolePanel::kScreenName, PublicGainRolePanel::kModulePath,
         [](const Json& args) {
             requireModule(PublicGainRolePanel::kModulePath);
             // The object test comes before the fields are read, so a bare number or null gives 0
             // for both values.
             const std::int64_t rid = args.is_object() ? intField(args, "rid", 0) : 0;
             const std::int64_t from = args.is_object() ? intField(args, "from", 0) : 0;
             // The range is checked before the cast, so just 1 to 3 become a FROM_TYPE. A "from"
             // of 2 is passed on as that enum value; 4, or the 0 that a missing field gives, is
             // passed as no value at all.
             PublicGainRolePanel::show(rid, from >= 1 && from <= 3
                                                ? std::optional(static_cast<PublicGainRolePanel::FROM_TYPE>(from))
                                                : std::nullopt);
         },
         Json{{"rid", 2}, {"from", 2}}, "PublicGainRolePanelScreen"},
        // The main city, as the host builds it.
        {CityScene::kScreenName, CityScene::kModulePath, [](const Json&) { cityPanel().showCityScene(); }, nullptr,
         "CitySceneScreen"},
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
             requireModule(UpdateNoticePanel::kModulePath);
             // The fallback repeats the sample text below, so opening without arguments shows the
             // same notice as opening with the sample; change both together.
             genUpdateNoticePanel(args.is_string() ? args.get<std::string>() : "The servers update at noon.");
         },
         "The servers update at noon.", "UpdateNoticePanelScreen"},
        // ---- purchases ----
        {BuyFoodPanel::kScreenName, BuyFoodPanel::kModulePath, [](const Json&) { BuyFoodPanel::create(); }, nullptr,
         "BuyFoodPanelScreen"},
        {BuyGoldPanel::kSingleScreen, BuyGoldPanel::kModulePath, [](const Json&) { BuyGoldPanel::create(); }, nullptr,
         "BuyGoldPanelScreen"},
        {BuyGoldPanel::kBulkScreen, BuyGoldPanel::kModulePath, [](const Json&) { BuyMoreGoldPanel::open(); }, nullptr,
         "BuyGoldPanelScreen"},
        {BuyPanel::kScreenName, BuyPanel::kModulePath,
         [](const Json& args) { openShopBuyPanel(args, [](std::int64_t, std::int64_t) {}); },
         Json{{"id", 7}, {"name", "Loudspeaker"}, {"color", Json::array({255, 255, 255})}, {"count", 3},
              {"icon", "uires/ui_3rd/icon/material/38.png"}, {"price", 20}},
         "BuyPanelScreen"},
        {RechargePanel::kScreenName, RechargePanel::kModulePath, [](const Json&) { RechargePanel::show(); }, nullptr,
         "RechargePanelScreen"},
        {VipBoard::kScreenName, VipBoard::kModulePath, [](const Json&) { genVipboard(); }, nullptr, "VipBoardScreen"},
        {VipTips::kScreenName, VipTips::kModulePath,
         [](const Json& args) {
             requireModule(VipTips::kModulePath);
             // genTouchMatTips returns a callable, and the last pair of parentheses runs it at
             // once. Without them the tips would be prepared but not shown.
             genTouchMatTips(UserData::getAward(textArg(args, "user.gold:50000")), 1, 1)();
         },
         "user.gold:50000", "VipBoardScreen"},
    };
}

}  // namespace

// The static local is built by the first call, and the language makes that happen once even if
// several threads call together. The reference stays valid until the program ends.
const std::vector<ScreenEntry>& screenTable() {
    // Read-only and built from constants: the one table is shared by every run.
    static const std::vector<ScreenEntry> table = build();
    return table;
}

// Returns a pointer into the shared table, which callers must not free, or null for an unknown
// name. The first match wins, so a row that repeats an earlier name could not be reached from
// here.
const ScreenEntry* findScreen(const std::string& name) {
    // The name is the key because module paths repeat: the single and bulk gold purchases share
    // one path, as do the material and equipment tips.
    for (const ScreenEntry& e : screenTable())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace vestrano
