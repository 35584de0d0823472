/*
 * Maps screen names to functions that open those screens from a JSON argument, each kept beside a
 * sample argument of the shape its function reads. The table is put together on the first call of
 * screenTable() and then shared read-only; findScreen() searches it by name. An opener typically
 * loads its panel's module, picks typed values out of the JSON with a fallback for what is absent
 * or of another type, and calls the panel's own entry point. The openers capture nothing, so an
 * opener depends on its argument and on the program's global state at the moment it runs. The
 * sample argument is only stored here: whoever runs an opener decides whether to pass it.
 */
#include "vestrano/ui/screen_table.h"

#include "host/files.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "host/host.h"
#include "host/window_manager.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/city/fight_force.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/profile/profile_screen.h"
#include "vestrano/features/profile/head_picker.h"
#include "vestrano/ui/award_popup.h"
#include "vestrano/features/bag/gem_decompose_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
#include "vestrano/features/battle/battle_over_screen.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/features/city/notice_board.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/features/purchases/buy_food_screen.h"
#include "vestrano/features/purchases/buy_gold_screen.h"
#include "vestrano/features/chat/chat_screen.h"
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/campaign/chapter_tributes_popup.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_screen.h"
#include "vestrano/features/campaign/idle_summary_popup.h"
#include "vestrano/features/campaign/first_kill_drop_popup.h"
#include "vestrano/features/campaign/sweep_result_screen.h"
#include "vestrano/features/mines/mine_screen.h"
#include "vestrano/features/mines/mine_list_screen.h"
#include "vestrano/features/campaign/tribute_fly_in.h"
#include "vestrano/features/chat/battle_news_screen.h"
#include "vestrano/features/bag/bag_screen.h"
#include "vestrano/features/bag/batch_decompose.h"
#include "vestrano/features/bag/batch_equip_sale.h"
#include "vestrano/features/smelting/batch_smelting_screen.h"
#include "vestrano/features/smelting/forge_screen.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"
#include "vestrano/features/bag/batch_use_dialog.h"
#include "vestrano/features/bag/card_info_screen.h"
#include "vestrano/features/bag/item_info_screen.h"
#include "vestrano/features/bag/sale_dialog.h"
#include "vestrano/features/bag/experience_items_screen.h"
#include "vestrano/features/login/account_name_screen.h"
#include "vestrano/features/login/login_manager.h"
#include "vestrano/features/login/login_screen.h"
#include "vestrano/features/login/server_list_screen.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/level_up_popup.h"
#include "vestrano/ui/text_prompt.h"
#include "vestrano/ui/vip_prompt.h"
#include "vestrano/features/formation/formation_buttons.h"
#include "vestrano/features/formation/formation_hero_list.h"
#include "vestrano/features/formation/formation_screen.h"
#include "vestrano/features/tutorial/cartoon_screen.h"
#include "vestrano/features/tutorial/dialogue_screen.h"
#include "vestrano/features/tutorial/first_login_screen.h"
#include "vestrano/features/tutorial/new_function_popup.h"
#include "vestrano/features/tutorial/pointer_screen.h"
#include "vestrano/features/tutorial/rob_material_screen.h"
#include "vestrano/ui/hero_gain_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/bag/equipment_info_screen.h"
#include "vestrano/features/heroes/set_tab.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/inherit_prompt.h"
#include "vestrano/features/heroes/awakening_tab.h"
#include "vestrano/features/heroes/awakening_skill_popup.h"
#include "vestrano/features/heroes/dismiss_and_transfer.h"
#include "vestrano/features/heroes/transfer_screen.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/where_to_get_screen.h"
#include "vestrano/features/heroes/transfer_notice.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/hero_tip_screen.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/features/heroes/advance_result_display.h"
#include "vestrano/features/heroes/advance_result_popup.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/features/heroes/strengthen_result_popup.h"
#include "vestrano/features/heroes/training_tab.h"
#include "vestrano/features/heroes/helper_list.h"
#include "vestrano/features/heroes/bonds_tab.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/features/heroes/training_hero_picker.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/features/tavern/tavern_screen.h"
#include "vestrano/features/tavern/ten_recruit_screen.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/where_to_get_tip.h"
#include "vestrano/features/profile/settings_popup.h"
#include "vestrano/features/shops/gift_code_screen.h"
#include "vestrano/features/shops/new_server_targets_screen.h"
#include "vestrano/features/shops/gift_packs_screen.h"
#include "vestrano/features/shops/shop_screen.h"
#include "vestrano/features/tower/treasure_shop_screen.h"
#include "vestrano/features/shops/hero_shop_screen.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/features/heroes/hero_gift_choice.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"
#include "vestrano/features/dragon_balls/wish_screen.h"
#include "vestrano/features/dragon_balls/attribute_gain_overlay.h"
#include "vestrano/features/tower/tower_buff_screen.h"
#include "vestrano/features/tower/tower_screen.h"
#include "vestrano/features/tower/tower_reward_screen.h"
#include "vestrano/features/tower/tower_ranking_screen.h"
#include "vestrano/features/tower/tower_sweep_screen.h"
#include "vestrano/features/login/update_notice_screen.h"
#include "vestrano/features/purchases/vip_board.h"
#include "vestrano/features/purchases/vip_tips.h"
#include "host/widget_path.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/challenges/challenges_screens.h"
#include "vestrano/features/events/events_screens.h"

namespace vestrano {

namespace {

// Elements that are not strings are dropped, not converted, so ["a", 5, "b"] gives two texts and
// "b" moves up to index 1. A missing or non-array argument gives an empty list, with which the
// callers still open their panel.
std::vector<std::string> textList(const Json& args) {
    std::vector<std::string> out;
    // The check matters because a JSON library of this kind lets a loop run over other values too:
    // an object would yield its member values and a bare string would yield itself once, so "x"
    // would turn into a one-line list.
    if (args.is_array())
        for (const Json& a : args)
            if (a.is_string()) out.push_back(a.get<std::string>());
    return out;
}

// Only a real JSON boolean counts. A number or a text leaves the fallback in force, so {"have": 0}
// read with a fallback of true is still true.
bool flagArg(const Json& args, const char* key, bool fallback) {
    const Json& v = field(args, key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

// Reads the whole argument, not a field of it. Null, a number or an object gives the fallback, so
// a single-text opener also works when it is run without an argument.
std::string textArg(const Json& args, const char* fallback) {
    return args.is_string() ? args.get<std::string>() : std::string(fallback);
}

// The widget at `path` of the open screen named `screen`; the top view when there is none.
host::Widget shownWidget(const Json& args) {
    const std::string screen = strField(args, "screen");
    // Several open screens may share a name, so a match on the name alone does not end the search;
    // the path must lead to a live widget as well.
    for (const auto& s : UiMan::openScreens()) {
        if (screen != s->decl().name) continue;
        const host::Widget w = host::findPath(s->sceneObject().getPanelObj().GetRawPanel(), strField(args, "path"));
        // A dead result moves on to the next open screen instead of returning, so a caller does
        // not receive a widget that is no longer there from this branch.
        if (w.alive()) return w;
    }
    // Reached in two cases: no open screen has the name, or one has it but the path finds nothing
    // live in it. The caller cannot tell the two apart from the result.
    return host::windows().getTopView();
}

// Takes the path from the panel type itself, so an opener names its panel once and cannot pair it
// with another panel's path by a typing slip. The type has to be spelled out at the call, as there
// is no argument to deduce it from, and a type without kModulePath does not compile.
template <class Panel>
void loaded() {
    requireModule(Panel::kModulePath);
}

// A tower record of the arguments, or the sample run: floor 4 next, two buffs, a buff offer
// and a ready milestone.
tower::TowerRecord towerArg(const Json& args) {
    // The reader's result is optional. When it holds nothing the caller gets a value-initialised
    // TowerRecord; the values of sampleTower() come in only if they are passed as the argument.
    if (auto record = tower::readTowerRecord(args)) return *record;
    return {};
}

// Serves as the sample argument of both the buff and the reward entry, so a change to it alters
// what both show. The main tower entry spells out its own smaller record.
const Json& sampleTower() {
    // A braced list whose elements are all pairs starting with a text becomes a JSON object, so
    // "buff", "last_two" and "award" are objects, and "1", "2", "3" are text keys, not indexes.
    // "have_buff" is spelled as an array because its bare numbers form a list.
    static const Json kRecord = {{"process", 3}, {"history", 40}, {"total", 9}, {"remain", 6},
                                 {"buff", {{"attack", 0.05}, {"defence", 0.1}}}, {"have_buff", Json::array({1, 4, 6})},
                                 {"last_two", {{"1", 3}, {"2", 2}, {"3", 1}}}, {"award", {{"1", 1}, {"2", 0}}},
                                 {"fail_flag", 0}, {"cash", 0}};
    return kRecord;
}

// Runs once, as the initialiser of the static table in screenTable(). Nothing is opened here: the
// openers are only stored, so whatever they look up is looked up when they run.
std::vector<ScreenEntry> build() {
    // Each row gives a name, a module path, an opener, a sample argument and one more text, in
    // that order. The "text-prompt" row sets two further values, which the other rows leave at
    // their defaults. Names should stay distinct, because findScreen() stops at the first match
    // and a later row of the same name would not be reached.
    std::vector<ScreenEntry> table = {
        {"help-panel-in-vst", HelpPanel::kModulePath,
         [](const Json& args) {
             requireModule(HelpPanel::kModulePath);
             // The fallback equals the sample argument, so running this with null opens the same
             // help text as running it with the sample.
             HelpPanel::show(args.is_string() ? args.get<std::string>() : "Shop");
         },
         "Shop", "HelpPanelScreen"},
        {"text-prompt", TextPrompt::kModulePath,
         [](const Json& args) { OpenTextPromptPanel(textList(args)); },
         Json::array({"first line", "second line"}), "TextPromptPanelScreen", "", true},
        {RoleBuilding::kScreenName, RoleBuilding::kModulePath,
         [](const Json& args) {
             requireModule(RoleBuilding::kModulePath);
             // The tab is optional: the sample holds just "rid", so it takes the MOREATTR branch.
             // A tab given as anything but text is treated as if it were absent.
             const Json& tab = field(args, "tab");
             // wholeNumber() gives an optional, and value_or(0) turns a missing or unreadable id
             // into 0. That 0 is passed on and not rejected here; the other openers that read ids
             // this way do the same.
             RoleBuilding::show(wholeNumber(field(args, "rid")).value_or(0),
                                tab.is_string() ? tab.get<std::string>() : std::string(ROLE_SUB_FUNC_NAME::MOREATTR));
         },
         Json{{"rid", 1}}, "RoleBuildingPanelScreen"},
        {EquipSelectPanel::kScreenName, EquipSelectPanel::kModulePath,
         [](const Json& args) {
             loaded<EquipSelectPanel>();
             std::vector<std::int64_t> selected;
             // Both branches have to give one type, so the conditional makes a temporary list,
             // which the loop keeps alive while it runs. Ids that cannot be read are left out
             // instead of becoming 0, so the result may be shorter than the input.
             for (const Json& id : field(args, "selected").is_array() ? field(args, "selected") : Json::array())
                 if (auto n = wholeNumber(id)) selected.push_back(*n);
             // With the sample the call is show(1, "weapon", 0, {}, 0): the current item, the
             // selection and "from" are absent and fall back to 0 or to an empty list.
             EquipSelectPanel::show(wholeNumber(field(args, "rid")).value_or(0), strField(args, "slot"),
                                    wholeNumber(field(args, "current")).value_or(0), selected,
                                    static_cast<int>(intField(args, "from", 0)));
         },
         Json{{"rid", 1}, {"slot", "weapon"}}, "EquipSelectPanelScreen"},
        {InheritMsgPanel::kScreenName, InheritMsgPanel::kModulePath,
         [](const Json& args) {
             loaded<InheritMsgPanel>();
             // These four values are plain numbers in a row, so swapping two of them would still
             // compile. The order is rid, src, dst, price: the sample gives open(2, 503, 502,
             // 10000).
             InheritMsgPanel::open(wholeNumber(field(args, "rid")).value_or(0), wholeNumber(field(args, "src")).value_or(0),
                                   wholeNumber(field(args, "dst")).value_or(0), wholeNumber(field(args, "price")).value_or(0));
         },
         Json{{"rid", 2}, {"src", 503}, {"dst", 502}, {"price", 10000}}, "InheritMsgPanelScreen"},
        {GemSelectPanel::kScreenName, GemSelectPanel::kModulePath,
         [](const Json& args) {
             loaded<GemSelectPanel>();
             // The position falls back to 1 here, but to 0 in the gem upgrade entry that follows.
             // Keep the two apart when sharing arguments between them.
             GemSelectPanel::show(wholeNumber(field(args, "eid")).value_or(0), static_cast<int>(intField(args, "pos", 1)));
         },
         Json{{"eid", 504}, {"pos", 1}}, "GemSelectPanelScreen"},
        {gemUpgradePanel::kScreenName, gemUpgradePanel::kModulePath,
         [](const Json& args) {
             loaded<gemUpgradePanel>();
             // The sample names only the gem, so the call becomes open(1, 0, 0, 0). To reach the
             // panel with an equipment item and a hero, "eid", "pos" and "rid" have to be given
             // too.
             gemUpgradePanel::open(wholeNumber(field(args, "gid")).value_or(0), wholeNumber(field(args, "eid")).value_or(0),
                                   static_cast<int>(intField(args, "pos", 0)), wholeNumber(field(args, "rid")).value_or(0));
         },
         Json{{"gid", 1}}, "GemUpgradePanelScreen"},
        {gemDecomposePanel::kScreenName, gemDecomposePanel::kModulePath,
         [](const Json& args) {
             loaded<gemDecomposePanel>();
             gemDecomposePanel::open(wholeNumber(field(args, "gid")).value_or(0));
         },
         Json{{"gid", 601}}, "GemDecomposePanelScreen"},
        {equipInfo::kScreenName, equipInfo::kModulePath,
         [](const Json& args) {
             loaded<equipInfo>();
             equipInfo::open(wholeNumber(field(args, "id")).value_or(0));
         },
         Json{{"id", 505}}, "EquipInfoPanelScreen"},
        {SuitPanel::kScreenName, SuitPanel::kModulePath,
         [](const Json& args) {
             loaded<SuitPanel>();
             // The second value is a constant of this opener. The argument chooses the hero and
             // nothing else.
             SuitPanel::show(wholeNumber(field(args, "rid")).value_or(0), 3);
         },
         Json{{"rid", 2}}, "SuitPanelScreen"},
        {RoleUpdatePanel::kScreenName, RoleUpdatePanel::kModulePath,
         [](const Json& args) {
             requireModule(RoleUpdatePanel::kModulePath);
             // "gain" may be left out: it then counts as 0, which is also what the sample passes.
             ShowRoleUpdatePanel(wholeNumber(field(args, "rid")).value_or(0), wholeNumber(field(args, "gain")).value_or(0));
         },
         Json{{"rid", 2}, {"gain", 0}}, "RoleUpdatePanelScreen"},
        {RoleTrainMakePanel::kScreenName, RoleTrainMakePanel::kModulePath,
         [](const Json&) {
             loaded<RoleTrainMakePanel>();
             RoleTrainMakePanel::show();
         },
         nullptr, "RoleTrainMakePanelScreen"},
        // ---- the growth result shows, on the records their callers hand them ----
        {RoleQualityResultPanel::kScreenName, RoleQualityResultPanel::kModulePath,
         [](const Json& args) {
             // The three result panels that follow get their two attribute records as raw JSON.
             // Nothing checks or completes them on the way, so the keys have to be the ones the
             // panels read.
             loaded<RoleQualityResultPanel>();
             // In the sample attack goes from 180 to 260 and quality from green to blue. "godLv"
             // is present in the second record alone, so the pair also covers a key without a
             // counterpart.
             RoleQualityResultPanel::show(field(args, "battr"), field(args, "aattr"), intField(args, "rid"),
                                          intField(args, "old"));
         },
         Json{{"battr", {{"attack", 180}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"quality", "green"}}},
              {"aattr", {{"attack", 260}, {"defence", 150}, {"mdefence", 120}, {"health", 1900}, {"quality", "blue"}, {"godLv", 1}}},
              {"rid", 2}, {"old", 1}},
         "RoleResultShowScreen"},
        {RoleStrengthResultPanel::kScreenName, RoleStrengthResultPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleStrengthResultPanel>();
             // The sample raises attack by 12 (180 to 192) and health by 90 (1300 to 1390), and
             // leaves both defences and the quality as they were, so changed and unchanged values
             // are shown together.
             RoleStrengthResultPanel::show(field(args, "battr"), field(args, "aattr"), intField(args, "rid"));
         },
         Json{{"battr", {{"attack", 180}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"quality", "blue"}, {"godLv", 0}}},
              {"aattr", {{"attack", 192}, {"defence", 110}, {"mdefence", 80}, {"health", 1390}, {"quality", "blue"}, {"godLv", 1}}},
              {"rid", 2}},
         "RoleResultShowScreen"},
        {RoleAdvanceResultPanel::kScreenName, RoleAdvanceResultPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAdvanceResultPanel>();
             // Here the step is in "soldierLv", from 1 to 2, with defence up by 8 and "mdefence"
             // unchanged at 80. This sample has no "quality" key, unlike those of the two panels
             // before it.
             RoleAdvanceResultPanel::show(field(args, "battr"), field(args, "aattr"), intField(args, "rid"));
         },
         Json{{"battr", {{"attack", 180}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"soldierLv", 1}}},
              {"aattr", {{"attack", 192}, {"defence", 118}, {"mdefence", 80}, {"health", 1390}, {"soldierLv", 2}}},
              {"rid", 1}},
         "RoleResultShowScreen"},
        {RoleAdvanceResultDisplayPanel::kScreenName, RoleAdvanceResultDisplayPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAdvanceResultDisplayPanel>();
             // Takes just the hero id, with no attribute records, although it belongs to the same
             // group of result screens.
             RoleAdvanceResultDisplayPanel::show(intField(args, "rid"));
         },
         Json{{"rid", 1}}, "RoleResultShowScreen"},
        {RoleListPanel::kScreenName, RoleListPanel::kModulePath, [](const Json&) { openRoleListPanel(); }, nullptr,
         "RoleListPanelScreen"},
        {ExchangeRoleListPanel::kScreenName, ExchangeRoleListPanel::kModulePath,
         [](const Json& args) {
             // "args" is handed on as raw JSON, and the sample leaves it out. "from" falls back to
             // 1 and not to 0, unlike "rid" beside it.
             openExchangeRoleList(wholeNumber(field(args, "rid")).value_or(0), field(args, "args"),
                                  static_cast<int>(wholeNumber(field(args, "from")).value_or(1)));
         },
         Json{{"rid", 0}, {"from", 1}}, "ExchangeRoleListPanelScreen"},
        {RoleExchangeNoticePanel::kScreenName, RoleExchangeNoticePanel::kModulePath,
         [](const Json&) {
             loaded<RoleExchangeNoticePanel>();
             // The empty braces pass a value-initialised parameter: this opener has no data to
             // give the notice and ignores its argument.
             RoleExchangeNoticePanel::show({});
         },
         nullptr, "ExchangeRoleListPanelScreen"},
        {pieceRoadPanel::kScreenName, pieceRoadPanel::kModulePath,
         [](const Json& args) {
             loaded<pieceRoadPanel>();
             pieceRoadPanel::open(wholeNumber(field(args, "mid")).value_or(0));
         },
         Json{{"mid", 1002}}, "PieceRoadPanelScreen"},
        {RoleYuanFenPanel::kScreenName, RoleYuanFenPanel::kModulePath, [](const Json&) { openRoleYuanFenPanel(); },
         nullptr, "RoleYuanFenPanelScreen"},
        {RoleHelperListPanel::kScreenName, RoleHelperListPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleHelperListPanel>();
             // Falls back to 2, the same site as the sample, so an empty argument and the sample
             // lead to the same call.
             RoleHelperListPanel::show(static_cast<int>(wholeNumber(field(args, "site")).value_or(2)));
         },
         Json{{"site", 2}}, "RoleYuanFenPanelScreen"},
        {RoleTipsPanel::kScreenName, RoleTipsPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleTipsPanel>();
             // Passes the whole argument on instead of picking fields, so the panel itself decides
             // which keys count and the caller may add more than "rid".
             RoleTipsPanel::show(args);
         },
         Json{{"rid", 2}}, "RoleTipsPanelScreen"},
        {RoleAwakePanel::kScreenName, RoleAwakePanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAwakePanel>();
             RoleAwakePanel::show(wholeNumber(field(args, "rid")).value_or(0));
         },
         Json{{"rid", 1}}, "RoleAwakePanelScreen"},
        {RoleAwakeStudySkillPanel::kScreenName, RoleAwakeStudySkillPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAwakeStudySkillPanel>();
             RoleAwakeStudySkillPanel::show(wholeNumber(field(args, "rid")).value_or(0));
         },
         Json{{"rid", 1}}, "RoleAwakePanelScreen"},
        // No screen offers the dismissal yet: the table is its opener.
        {RoleFireAndInheritPanel::kScreenName, RoleFireAndInheritPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleFireAndInheritPanel>();
             // This and the next entry take the same argument and differ only in the panel they
             // open. A missing "rid" becomes 0 in both.
             RoleFireAndInheritPanel::show(wholeNumber(field(args, "rid")).value_or(0));
         },
         Json{{"rid", 3}}, "RoleFireAndInheritPanelScreen"},
        {RoleInheritPanel::kScreenName, RoleInheritPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleInheritPanel>();
             RoleInheritPanel::show(wholeNumber(field(args, "rid")).value_or(0));
         },
         Json{{"rid", 3}}, "RoleFireAndInheritPanelScreen"},
        {training::kScreenName, training::kModulePath, [](const Json&) { training::open(); },
         nullptr, "TrainingPanelScreen"},
        {TrainSelectRolePanel::kScreenName, TrainSelectRolePanel::kModulePath,
         [](const Json& args) {
             requireModule(TrainSelectRolePanel::kModulePath);
             // Seats fall back to 1, not 0, when the argument has none. The value is narrowed to
             // int, so it has to fit one.
             TrainSelectRolePanel::show(static_cast<int>(wholeNumber(field(args, "seat")).value_or(1)));
         },
         Json{{"seat", 1}}, "TrainSelectRolePanelScreen"},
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
        {HookMainPanel::kScreenName, HookMainPanel::kModulePath,
         [](const Json& args) {
             requireModule(HookMainPanel::kModulePath);
             // Both fallbacks match the sample: an empty argument gives open(true, false). The
             // flags have to be JSON booleans to have an effect.
             HookMainPanel::open(flagArg(args, "have", true), flagArg(args, "close", false));
         },
         Json{{"have", true}, {"close", false}}, "HookMainPanelScreen"},
        {HookRewardPanel::kScreenName, HookRewardPanel::kModulePath,
         [](const Json& args) {
             requireModule(HookRewardPanel::kModulePath);
             // The lines are finished texts that are shown as passed; nothing is computed from
             // them here. Without "lines" the panel opens with an empty list.
             HookRewardPanel::show(textList(field(args, "lines")), flagArg(args, "isUp", false));
         },
         Json{{"lines", {"Idle time: 2 h 0 min 0 s", "Idle fights: 120", "Experience: 2400", "Gold: 6000"}},
              {"isUp", false}},
         "HookRewardPanelScreen"},
        {ChallengePanel::kScreenName, ChallengePanel::kModulePath,
         [](const Json& args) {
             requireModule(ChallengePanel::kModulePath);
             // The number must be stored as an integer: 13 is taken, while "13" or 13.0 counts as
             // absent and gives the fallback, which happens to be 13 as well.
             ChallengePanel::open(args.is_number_integer() ? args.get<std::int64_t>() : 13);
         },
         13, "ChallengePanelScreen"},
        {MopupPanel::kScreenName, MopupPanel::kModulePath,
         [](const Json& args) {
             requireModule(MopupPanel::kModulePath);
             // The record is filled by position, in the order level, experience, gold, awards, so
             // reordering its members would silently mix up the numbers. The fallbacks repeat the
             // sample: an empty object gives 12, 40 and 200 with no awards.
             duplicate::SweepRecord record{intField(args, "lv", 12), intField(args, "exp", 40), intField(args, "gold", 200), {}};
             // Awards are added one by one after the plain numbers. An item lacking a field counts
             // as a material, id 0, amount 1; the sample's single item gives material 6, once.
             for (const Json& item : field(args, "awards"))
                 record.awards.push_back({strField(item, "type", "material"), intField(item, "id", 0), intField(item, "num", 1)});
             // The stage id travels beside the record and is not part of it, so it is read
             // separately here.
             MopupPanel::open(intField(args, "bid", 10), record);
         },
         Json{{"bid", 10}, {"lv", 12}, {"exp", 40}, {"gold", 200}, {"awards", {{{"type", "material"}, {"id", 6}, {"num", 1}}}}},
         "MopupPanelScreen"},
        {DuplicateFirstKillDropPanel::kScreenName, DuplicateFirstKillDropPanel::kModulePath,
         [](const Json& args) {
             requireModule(DuplicateFirstKillDropPanel::kModulePath);
             // The row is looked up by a text key. A number is not text, so passing 12 shows the
             // row "10", whereas passing "12" looks up the row "12".
             DuplicateFirstKillDropPanel::show(
                 GameData::instance().findRow("successgoal.dat", args.is_string() ? args.get<std::string>() : "10"));
         },
         "10", "DuplicateSceneScreen"},
        {ChallengeBoxPanel::kScreenName, ChallengeBoxPanel::kModulePath,
         [](const Json& args) {
             requireModule(ChallengeBoxPanel::kModulePath);
             // Falls back to 1 for anything that is not stored as an integer, a text such as "2"
             // included.
             ChallengeBoxPanel::open(args.is_number_integer() ? args.get<std::int64_t>() : 1);
         },
         1, "TributePopupsScreen"},
        {UnlockEquipPanel::kScreenName, UnlockEquipPanel::kModulePath,
         [](const Json&) {
             requireModule(UnlockEquipPanel::kModulePath);
             // The top view is fetched when the opener runs, so the result depends on which view
             // is on top at that moment. Open the intended screen first.
             UnlockEquipPanel::open(host::ui::Node(host::windows().getTopView()));
         },
         nullptr, "TributePopupsScreen"},
        {NewsPanel::kScreenName, NewsPanel::kModulePath,
         [](const Json& args) { genNewsPanel(args.is_number_integer() ? args.get<int>() : 0); }, 0, "NewsPanelScreen"},
        {"vip-prompt-tips-vst", VipPromptPanel::kModulePath,
         [](const Json& args) {
             requireModule(VipPromptPanel::kModulePath);
             // JSON has no enum type, so the kind travels as its number, both in the sample and
             // here. Without a number the CASH kind is used.
             const int kind = args.is_number_integer() ? args.get<int>() : static_cast<int>(VIP_PROMPT_TYPE::CASH);
             // The cast accepts whatever number arrives, so the caller has to pass the value of an
             // existing VIP_PROMPT_TYPE.
             ShowVipPromptTipsPanel(static_cast<VIP_PROMPT_TYPE>(kind));
         },
         static_cast<int>(VIP_PROMPT_TYPE::CASH), "VipPromptPanelScreen"},
        {EmBattlePanel::kScreenName, EmBattlePanel::kModulePath,
         [](const Json& args) {
             requireModule(EmBattlePanel::kModulePath);
             // The third value is left empty and cannot be set through the argument. "args" goes
             // on as raw JSON; the sample omits it and relies on the battle id and "from" alone.
             EmBattlePanel::show(intField(args, "battleId", 5), strField(args, "from", "duplicate"), {}, field(args, "args"));
         },
         Json{{"battleId", 5}, {"from", "duplicate"}}, "EmBattlePanelScreen"},
        {EmBattleBtnPanel::kScreenName, EmBattleBtnPanel::kModulePath,
         [](const Json&) {
             requireModule(EmBattleBtnPanel::kModulePath);
             EmBattleBtnPanel::show();
         },
         Json(), "EmBattleBtnPanelScreen"},
        {EmBattleRoleListPanel::kScreenName, EmBattleRoleListPanel::kModulePath,
         [](const Json& args) {
             requireModule(EmBattleRoleListPanel::kModulePath);
             // The team is turned into a formation first, as the list does not take raw JSON. In
             // the sample the keys "0" to "8" stand for nine places, of which the first two are
             // filled, and "fromIndex" 2 points at the first place holding 0. Both numbers fall
             // back to 0 when absent.
             EmBattleRoleListPanel::show(embattle::readFormation(field(args, "team")), static_cast<int>(intField(args, "fromIndex", 0)),
                                         static_cast<int>(intField(args, "max", 0)));
         },
         Json{{"team", {{"0", 1}, {"1", 2}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}, {"8", 0}}},
              {"fromIndex", 2},
              {"max", 5}},
         "EmBattleRoleListPanelScreen"},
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
             // The button texts are looked up when the opener runs, not when the table is built,
             // so they follow the texts in force at that time.
             genShowAwardsPanel(textList(args), getLocalString("E_STR_YES"), getLocalString("E_STR_NO"), "", false);
         },
         Json::array({"user.gold:500", "material.1001:3"}), "AwardPanelScreen"},
        {"show-award-total-panel", AwardPanel::kModulePath,
         [](const Json& args) { genShowTotalAwardsPanel(textList(args), ""); },
         Json::array({"user.gold:1000000", "user.cash:20"}), "AwardPanelScreen"},
        {"material-tips-vst", ItemTips::kModulePath,
         [](const Json& args) {
             requireModule(ItemTips::kModulePath);
             // The "equip-tips-vst" entry makes the same call, so the award text decides what is
             // shown, not the entry's name. The two differ only in the award used when the
             // argument is not text.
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
             // Uses its own module and function, not those of the two item tips, though it takes
             // an award text of the same form.
             showPieceRoadTips(textArg(args, "material.1003:5"));
         },
         "material.1003:5", "PieceRoadTipsScreen"},
        {PublicGainRolePanel::kScreenName, PublicGainRolePanel::kModulePath,
         [](const Json& args) {
             requireModule(PublicGainRolePanel::kModulePath);
             // The argument may be null or a bare number here, so its kind is checked before
             // fields are read, and both values become 0 if it is not an object.
             const std::int64_t rid = args.is_object() ? intField(args, "rid", 0) : 0;
             const std::int64_t from = args.is_object() ? intField(args, "from", 0) : 0;
             // Only 1 to 3 are cast to FROM_TYPE; other numbers become "no origin" instead of an
             // enum value that does not exist. The sample's 2 is kept, while 0, the fallback, and
             // 4 both give nullopt.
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
             // Takes a finished text. An argument of another kind shows the sample sentence.
             genUpdateNoticePanel(args.is_string() ? args.get<std::string>() : "The servers update at noon.");
         },
         "The servers update at noon.", "UpdateNoticePanelScreen"},
        // ---- the tutorial ----
        {PlayerGuidePanel::kScreenName, PlayerGuidePanel::kModulePath,
         [](const Json& args) { openGuidePointer(shownWidget(args), field(args, "place")); },
         Json{{"place", {{"widgetID", "2"}, {"width", "200"}, {"height", "80"}, {"word", "Tap here to begin"}, {"x", "300"},
                         {"y", "420"}, {"direction", "1"}, {"ifFixed", true}}}},
         "PlayerGuidePanelScreen"},
        {DialogueGuidePanel::kScreenName, DialogueGuidePanel::kModulePath,
         [](const Json& args) {
             loaded<DialogueGuidePanel>();
             // Only null is replaced by "1". A number or an object goes through unchanged, unlike
             // in the openers that insist on text. The fallback is wrapped in Json so that both
             // branches have the same type.
             DialogueGuidePanel::open(args.is_null() ? Json("1") : args);
         },
         "1", "DialogueGuidePanelScreen"},
        {FirstLoginPanel::kScreenName, FirstLoginPanel::kModulePath,
         [](const Json&) {
             loaded<FirstLoginPanel>();
             FirstLoginPanel::open();
         },
         nullptr, "FirstLoginPanelScreen"},
        {OpenNewFunctionPanel::kScreenName, OpenNewFunctionPanel::kModulePath,
         [](const Json& args) {
             loaded<OpenNewFunctionPanel>();
             // Here the argument itself is the number, with no field around it. Without one, 4 is
             // used, as in the sample.
             OpenNewFunctionPanel::open(static_cast<int>(wholeNumber(args).value_or(4)));
         },
         4, "OpenNewFunctionPanelScreen"},
        {RobMaterialPanel::kScreenName, RobMaterialPanel::kModulePath,
         [](const Json&) {
             loaded<RobMaterialPanel>();
             ShowRobMaterialPanel();
         },
         nullptr, "RobMaterialPanelScreen"},
        {CartoonPanel::kScreenName, CartoonPanel::kModulePath,
         [](const Json&) {
             loaded<CartoonPanel>();
             CartoonPanel::open();
         },
         nullptr, "CartoonPanelScreen"},
        // ---- the gold mines (opened as MineMgr and the overview open them, once the page is in) ----
        {MineMainPanel::kScreenName, MineMainPanel::kModulePath,
         [](const Json&) {
             requireModule(MineMainPanel::kModulePath);
             MineMainPanel::show();
         },
         nullptr, "MineMainPanelScreen"},
        {MineSelectPanel::kScreenName, MineSelectPanel::kModulePath,
         [](const Json& args) {
             requireModule(MineSelectPanel::kModulePath);
             // Reads the bare argument, so null, or an object such as {"district": 3}, ends up as
             // district 1.
             const std::int64_t district = wholeNumber(args).value_or(1);
             // A district outside 1 to 10 goes back to 1 and is not moved to the nearest end: 3
             // stays 3, but 0 and 11 both open district 1.
             MineSelectPanel::show(district >= 1 && district <= 10 ? district : 1);
         },
         3, "MineSelectPanelScreen"},
        // ---- battle ----
        {SlayFieldPanel::kScreen.name, SlayFieldPanel::kModulePath,
         [](const Json& args) {
             // As a fight screen starts one: a report of the pack on the battle player.
             std::optional<std::string> text = host::files().getFileByName(textArg(args, "battle/defeat.json"));
             // The file lookup may come back empty, in which case no battle starts and the opener
             // ends quietly. A caller that waits for this screen has to allow for that. The second
             // value and the battle type are constants, whatever report is named.
             if (text) loadBattleFromJson(*text, 0, int(BATTLE_TYPE::OTHER));
         },
         "battle/defeat.json", "SlayFieldPanelScreen"},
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
        // ---- the dragon balls, their wishes and the effect overlays ----
        {DragonMainPanel::kScreenName, DragonMainPanel::kModulePath,
         [](const Json& args) {
             loaded<DragonMainPanel>();
             // Only 1 selects DUPLICATE; any other number selects CITY. Since the value is
             // compared and not cast, an unknown number cannot produce an invalid enum value.
             DragonMainPanel::open(intField(args, "enter") == 1 ? DRAGON_ENTER_TYPE::DUPLICATE : DRAGON_ENTER_TYPE::CITY);
         },
         Json{{"enter", 0}}, "DragonMainPanelScreen"},
        {PropertyAddPanel::kScreenName, PropertyAddPanel::kModulePath,
         [](const Json&) {
             loaded<PropertyAddPanel>();
             PropertyAddPanel::open();
         },
         nullptr, "PropertyAddPanelScreen"},
        {DragonWishPanel::kScreenName, DragonWishPanel::kModulePath,
         [](const Json&) {
             loaded<DragonWishPanel>();
             DragonWishPanel::open();
         },
         nullptr, "DragonWishPanelScreen"},
        {AnimationPanel::kScreenName, AnimationPanel::kModulePath,
         [](const Json& args) {
             loaded<AnimationPanel>();
             // "args" belongs to the named effect and is passed on untouched. If the name is left
             // out, "longzhu" is used together with whatever "args" holds.
             AnimationPanel::open(strField(args, "name", "longzhu"), field(args, "args"));
         },
         Json{{"name", "longzhu"}, {"args", {{"pos", {{"x", 800}, {"y", 90}}}}}}, "AnimationPanelScreen"},
        // ---- the tower and its shop, on records fetched already ----
        {TowerBuildingMainPanel::kScreenName, TowerBuildingMainPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingMainPanel>();
             // The sample is deliberately plain beside sampleTower(): one buff, one award and no
             // "have_buff", so this entry and the two that follow do not show the same state.
             TowerBuildingMainPanel::open(towerArg(args));
         },
         Json{{"process", 3}, {"history", 40}, {"total", 9}, {"remain", 6}, {"buff", {{"attack", 0.05}}},
              {"last_two", {{"1", 3}, {"2", 2}, {"3", 1}}}, {"award", {{"1", 1}}}},
         "TowerBuildingMainPanelScreen"},
        {TowerBuildingBuffPanel::kScreenName, TowerBuildingBuffPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingBuffPanel>();
             // Reads the argument through the same towerArg() as the main tower entry, so a record
             // written for one of the tower entries can be passed to the others that use it.
             TowerBuildingBuffPanel::show(towerArg(args));
         },
         sampleTower(), "TowerBuildingBuffPanelScreen"},
        {TowerBuildingRewardPanel::kScreenName, TowerBuildingRewardPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingRewardPanel>();
             TowerBuildingRewardPanel::show(towerArg(args));
         },
         sampleTower(), "TowerBuildingRewardPanelScreen"},
        {TowerMopupPanel::kScreenName, TowerMopupPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerMopupPanel>();
             // Starts out as an empty outcome, so the panel can still be opened when the argument
             // cannot be read as a sweep.
             tower::SweepOutcome out;
             if (auto read = tower::TowerSweep().read(args)) out = *read;
             // The three numbers are constants of this opener; the argument supplies the awards
             // and nothing else. In the sample an award is a triple of kind, key and amount, for
             // instance "user", "gold", 500.
             TowerMopupPanel::open(40, 12, 3, out);
         },
         Json{{"awards1", Json::array({Json::array({"user", "gold", 500}), Json::array({"material", 6, 2})})},
              {"awards2", Json::array({Json::array({"user", "gold", 600})})},
              {"awards3", Json::array({Json::array({"user", "soul", 20})})}},
         "TowerMopupPanelScreen"},
        {TowerBuildingTopListPanel::kScreenName, TowerBuildingTopListPanel::kModulePath,
         [](const Json& args) {
             loaded<TowerBuildingTopListPanel>();
             tower::TopList top;
             // Uses the reader of TowerTop, so the argument has to be shaped as that reader
             // expects. If it yields nothing, the list keeps its initial state.
             if (auto read = tower::TowerTop().read(args)) top = *read;
             // The 40 does not come from the argument. The sample lists four names and gives rank
             // 7, which covers a rank beyond the listed ones.
             TowerBuildingTopListPanel::open(40, top);
         },
         Json{{"tops", Json::array({Json{{"name", "Ironfist"}, {"num", 120}}, Json{{"name", "Lark"}, {"num", 96}},
                                    Json{{"name", "Mossback"}, {"num", 81}}, Json{{"name", "Wren"}, {"num", 60}}})},
              {"rank", 7}},
         "TowerBuildingTopListPanelScreen"},
        {TreasureShop::kScreenName, TreasureShop::kModulePath,
         [](const Json& args) {
             loaded<TreasureShop>();
             TreasureGoods goods;
             // The goods replace the default only after a successful read, so the shop opens
             // either with what was passed or with a default TreasureGoods, not with a partly
             // filled one from here.
             if (auto read = TreasureGet().read(args)) goods = *read;
             // The 9 is a constant of this opener. The sample has one article with "available" 1
             // and one with 0, so both states appear side by side.
             TreasureShop::show(9, goods);
         },
         Json{{"shop",
               {{"refresh_count", 0},
                {"goods",
                 {{"1", {{"type", "material"}, {"id", 6}, {"num", 5}, {"available", 1}, {"ptype", "cash"}, {"isdiscount", 1},
                         {"oldprice", 100}, {"price", 75}, {"cid", 1}}},
                  {"2", {{"type", "gold"}, {"id", 0}, {"num", 20000}, {"available", 0}, {"ptype", "cash"}, {"isdiscount", 1},
                         {"oldprice", 60}, {"price", 48}, {"cid", 2}}}}}}}},
         "TreasureShopScreen"},
        {ExchangeCDKeyPanel::kScreenName, ExchangeCDKeyPanel::kModulePath,
         [](const Json&) {
             loaded<ExchangeCDKeyPanel>();
             genExchangeCDKeyPanel();
         },
         nullptr, "ExchangeCDKeyPanelScreen"},
        {ExchangeGiftsPanel::kScreenName, ExchangeGiftsPanel::kModulePath,
         [](const Json& args) {
             loaded<ExchangeGiftsPanel>();
             // A state that cannot be read is replaced by a default GiftState, so the screen opens
             // in either case.
             ExchangeGiftsPanel::open(ExchangeGiftsPanel::readState(args).value_or(GiftState{}));
         },
         Json{{"1", 1}, {"2", 0}, {"3", 1}, {"4", 0}}, "ExchangeGiftsPanelScreen"},
        {GiftsPanel::kScreenName, GiftsPanel::kModulePath,
         [](const Json&) {
             loaded<GiftsPanel>();
             genGiftsPanel();
         },
         nullptr, "GiftsPanelScreen"},
        {Shop::kScreenName, Shop::kModulePath,
         [](const Json& args) {
             loaded<Shop>();
             // Shop::open() takes no argument, so the goods have to be applied before it is
             // called; the other way round it would open without them. When the argument cannot be
             // read, apply() is skipped and the shop opens on whatever state it already has. The
             // sample's goods use the keys "1", "2", "4" and "5", so code that walks them must not
             // count on an unbroken run.
             if (auto day = ShopGet().read(args)) ShopGet().apply(*day);
             Shop::open();
         },
         Json{{"shop",
               {{"day", 20270101},
                {"lucky", 3},
                {"refresh", 0},
                {"goods",
                 {{"1", {{"type", "equip"}, {"id", 1}, {"num", 1}, {"price", 99}, {"ptype", "gold"}, {"sale", 0.5}}},
                  {"2", {{"type", "gem"}, {"id", 1}, {"num", 2}, {"price", 300}, {"ptype", "cash"}, {"sale", 0.8}}},
                  {"4", {{"type", "material"}, {"id", 6}, {"num", 5}, {"price", 40}, {"ptype", "cash"}, {"sale", 1}}},
                  {"5", {{"type", "material"}, {"id", 42}, {"num", 1}, {"price", 5000}, {"ptype", "gold"}, {"sale", 0.1}}}}}}}},
         "ShopScreen"},
        {VipTips::kScreenName, VipTips::kModulePath,
         [](const Json& args) {
             requireModule(VipTips::kModulePath);
             // genTouchMatTips() returns a function that shows the tip instead of showing it
             // itself; the last pair of brackets calls it at once. Without them the line would
             // compile and open nothing.
             genTouchMatTips(UserData::getAward(textArg(args, "user.gold:50000")), 1, 1)();
         },
         "user.gold:50000", "VipBoardScreen"},
        // ---- battle results: what the record of the fight (BattleData) holds shows ----
        {BattleVictoryPanel::kScreenName, BattleVictoryPanel::kModulePath,
         [](const Json& args) {
             requireModule(BattleVictoryPanel::kModulePath);
             // The sample is null, so it takes the OTHER branch. A battle type has to be passed as
             // its number.
             BattleVictoryPanel::show(args.is_number_integer() ? args.get<int>() : static_cast<int>(BATTLE_TYPE::OTHER));
         },
         nullptr, "BattleVictoryPanelScreen"},
        {BattleFailedPanel::kScreenName, BattleFailedPanel::kModulePath,
         [](const Json&) {
             requireModule(BattleFailedPanel::kModulePath);
             BattleFailedPanel::show();
         },
         nullptr, "BattleFailedPanelScreen"},
        {BattleEndPanel::kScreenName, BattleEndPanel::kModulePath,
         [](const Json&) {
             requireModule(BattleEndPanel::kModulePath);
             BattleEndPanel::open();
         },
         nullptr, "BattleEndPanelScreen"},
        // ---- the bag's item screens: {"id", "type"} or {"id", "enter"} pick the item ----
        {ItemInfoPanel::kScreenName, ItemInfoPanel::kModulePath,
         [](const Json& args) {
             loaded<ItemInfoPanel>();
             // Both fields fall back to the sample's values, so an empty object opens the material
             // with id 38. Giving only "type" keeps the id 38, which then refers to that other
             // type.
             openItemInfo(intField(args, "id", 38), strField(args, "type", "material"));
         },
         Json{{"id", 38}, {"type", "material"}}, "ItemInfoPanelScreen"},
        {SalePanel::kScreenName, SalePanel::kModulePath,
         [](const Json& args) {
             loaded<SalePanel>();
             // Takes the same argument as the item info entry, with the same fallbacks, so one
             // argument can drive both screens.
             openSalePanel(intField(args, "id", 38), strField(args, "type", "material"));
         },
         Json{{"id", 38}, {"type", "material"}}, "SalePanelScreen"},
        {BatchUsePanel::kScreenName, BatchUsePanel::kModulePath,
         [](const Json& args) {
             loaded<BatchUsePanel>();
             // Only the id is read. There is no "type" here, so a "type" in the argument has no
             // effect.
             openBatchUsePanel(intField(args, "id", 84));
         },
         Json{{"id", 84}}, "BatchUsePanelScreen"},
        {UseExpPanel::kScreenName, UseExpPanel::kModulePath,
         [](const Json& args) {
             loaded<UseExpPanel>();
             openUseExpPanel(intField(args, "id", 28));
         },
         Json{{"id", 28}}, "UseExpPanelScreen"},
        {CardInfoPanel::kScreenName, CardInfoPanel::kModulePath,
         [](const Json& args) {
             loaded<CardInfoPanel>();
             // "enter" is cast as it is, so it has to be the number of an existing
             // CARD_TIPS_ENTER_TYPE. An absent one counts as 0.
             openCardInfo(intField(args, "id", 18), static_cast<CARD_TIPS_ENTER_TYPE>(intField(args, "enter", 0)));
         },
         Json{{"id", 18}, {"enter", 0}}, "CardInfoPanelScreen"},
        {BatchEquipSale::kScreenName, BatchEquipSale::kModulePath,
         [](const Json&) {
             loaded<BatchEquipSale>();
             openBatchEquipSale();
         },
         nullptr, "BatchEquipSaleScreen"},
        {BatchCardDecompose::kScreenName, BatchCardDecompose::kModulePath,
         [](const Json&) {
             loaded<BatchCardDecompose>();
             openBatchCardDecompose();
         },
         nullptr, "BatchCardDecomposeScreen"},
        {PieceShop::kScreenName, PieceShop::kModulePath,
         [](const Json&) {
             loaded<PieceShop>();
             PieceShop::open();
         },
         nullptr, "PieceShopScreen"},
        {RoleGiveGodRolePanel::kScreenName, RoleGiveGodRolePanel::kModulePath,
         [](const Json& args) {
             loaded<RoleGiveGodRolePanel>();
             // The two parts of the argument are treated differently: "enter" is cast without a
             // check and must match an existing enum value, while an unreadable "god" is replaced
             // by a default GodState.
             RoleGiveGodRolePanel::open(static_cast<GIVE_GOD_ROLE_ENTER_TYPE>(intField(args, "enter", 0)),
                                        RoleGiveGodRolePanel::readState(field(args, "god")).value_or(GodState{}));
         },
         Json{{"enter", 0}, {"god", {{"star", 30}, {"got_god", Json::array({0})}}}}, "RoleGiveGodRolePanelScreen"},
        {SelectGodRolePanel::kScreenName, SelectGodRolePanel::kModulePath,
         [](const Json& args) {
             loaded<SelectGodRolePanel>();
             // The group is matched as text, so the number 2 does not pick a group by its value:
             // strField() looks for a text and has "2" as its fallback.
             const std::string key = strField(args, "group", "2");
             // The loop keeps the loaded list alive while it runs, and returning from inside it
             // ends the search at the first group with the key. If no group has it, the opener
             // finishes with the module loaded and no screen shown.
             for (const GiftGroup& group : RoleGiveGodRolePanel::loadData())
                 if (group.key == key) return SelectGodRolePanel::show(group);
         },
         Json{{"group", "2"}}, "SelectGodRolePanelScreen"},
        // ---- the tavern ----
        {TavernMainPanel::kScreenName, TavernMainPanel::kModulePath,
         [](const Json&) {
             loaded<TavernMainPanel>();
             TavernMainPanel::open();
         },
         nullptr, "TavernMainPanelScreen"},
        {TavernTenSolicitPanel::kScreenName, TavernTenSolicitPanel::kModulePath,
         [](const Json& args) {
             loaded<TavernTenSolicitPanel>();
             std::vector<std::int64_t> heroes;
             // Keeps other kinds of JSON out of the loop, which would otherwise run over an
             // object's values. In that case the list stays empty and is still passed to show().
             if (args.is_array())
                 for (const Json& id : args) heroes.push_back(wholeNumber(id).value_or(0));
             // An unreadable id was stored as 0 rather than skipped, so count and positions match
             // the input. The number of heroes is not enforced here: the sample passes ten, with
             // 1, 2 and 3 repeated, to cover duplicates. The list is moved because it is not used
             // again.
             TavernTenSolicitPanel::show(std::move(heroes));
         },
         Json::array({1, 2, 3, 4, 18, 1, 2, 3, 101, 2}), "TavernTenSolicitPanelScreen"},
        {RoleIdentifyPanel::kScreenName, RoleIdentifyPanel::kModulePath,
         [](const Json&) {
             loaded<RoleIdentifyPanel>();
             RoleIdentifyPanel::open();
         },
         nullptr, "RoleIdentifyPanelScreen"},
        {ronglian::kScreenName, ronglian::kModulePath,
         [](const Json&) {
             loaded<ronglian>();
             // Like the two entries after it, this ignores its argument, so the screen works on
             // the player's present state alone.
             ronglian::open();
         },
         nullptr, "RonglianScreen"},
        {batchSmeltPanel::kScreenName, batchSmeltPanel::kModulePath,
         [](const Json&) {
             loaded<batchSmeltPanel>();
             batchSmeltPanel::open();
         },
         nullptr, "BatchSmeltPanelScreen"},
        {exchange::kScreenName, exchange::kModulePath,
         [](const Json&) {
             loaded<exchange>();
             exchange::open();
         },
         nullptr, "ExchangeScreen"},
        {RongLianSelectPanel::kScreenName, RongLianSelectPanel::kModulePath,
         [](const Json& args) {
             loaded<RongLianSelectPanel>();
             std::vector<std::int64_t> ids;
             const Json& list = field(args, "ids");
             // An argument without a list of ids is valid and opens the screen with nothing
             // selected.
             if (list.is_array())
                 for (const Json& v : list)
                     if (const std::optional<std::int64_t> id = wholeNumber(v)) ids.push_back(*id);
             // Ids that could not be read were skipped, so the selection may be shorter than the
             // list passed in; the ten-recruit entry keeps a 0 in such places instead. The local
             // list is given up here.
             RongLianSelectPanel::show(std::move(ids));
         },
         Json{{"ids", Json::array({502})}}, "RongLianSelectPanelScreen"},
        {bag::kScreenName, bag::kModulePath,
         [](const Json& args) { openBag(static_cast<bs>(args.is_number_integer() ? args.get<int>() : 3)); }, 3,
         "BagScreen"},
    };
    // The further rows are appended while the table is still local. That matters because growing a
    // vector may move its rows, which would break pointers already handed out by findScreen().
    addChallengesScreens(table);
    // Runs last, so if a name added here already exists further up, a search returns the earlier
    // row.
    addEventsScreens(table);
    return table;
}

}  // namespace

// Built on the first call and not at program start, and C++ makes sure that simultaneous first
// calls build it just once. The result is a reference to an object that lives until the program
// ends, so callers may keep it, along with pointers to its rows. Code called from build() must not
// call this function, as the table would still be under construction.
const std::vector<ScreenEntry>& screenTable() {
    // Read-only and built from constants: the one table is shared by every run.
    static const std::vector<ScreenEntry> table = build();
    return table;
}

// Compares the full name exactly, upper and lower case included. An unknown name gives a null
// pointer, which the caller has to check before using the row. A pointer that is found stays
// valid, because the table does not change after it is built.
const ScreenEntry* findScreen(const std::string& name) {
    // Goes by reference, which is essential: with a copied row the returned address would point at
    // a local that is gone after the return.
    for (const ScreenEntry& e : screenTable())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace vestrano
