/*
 * Lists the heroes' screens so that each can be opened by name from a JSON record. An entry holds
 * the screen's name, its module path, an opener, a record of arguments (null where the opener
 * reads none) and a closing name that several entries may share. The openers read fields through
 * ScreenArgs, with a fallback for most of them, and see that the module is loaded before they call
 * its show or open, unless they leave the whole opening to a helper such as openRoleListPanel.
 */
#include "vestrano/features/heroes/heroes_screens.h"

#include "vestrano/features/heroes/advance_result_display.h"
#include "vestrano/features/heroes/advance_result_popup.h"
#include "vestrano/features/heroes/awakening_skill_popup.h"
#include "vestrano/features/heroes/awakening_tab.h"
#include "vestrano/features/heroes/bonds_tab.h"
#include "vestrano/features/heroes/dismiss_and_transfer.h"
#include "vestrano/features/heroes/helper_list.h"
#include "vestrano/features/heroes/hero_gift_choice.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/hero_tip_screen.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/features/heroes/set_tab.h"
#include "vestrano/features/heroes/strengthen_result_popup.h"
#include "vestrano/features/heroes/training_hero_picker.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/features/heroes/training_tab.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/transfer_notice.h"
#include "vestrano/features/heroes/transfer_screen.h"
#include "vestrano/features/heroes/where_to_get_screen.h"

namespace vestrano {

// Appends to the caller's table without looking for entries already there, so it should run once
// per table. The openers capture nothing and can be called long after this returns.
void addHeroesScreens(std::vector<ScreenEntry>& table) {
    // The fields are given by position, so their order has to follow ScreenEntry. The keys in each
    // argument record must match those its opener reads, since a misspelt key would simply read as
    // absent.
    table.insert(table.end(), {
        {RoleBuilding::kScreenName, RoleBuilding::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             // The module comes first, because a panel's show may count on its state:
             // RoleTipsPanel::show, for one, raises when the module is not loaded.
             requireModule(RoleBuilding::kModulePath);
             // An absent "tab" opens the MOREATTR page. The record below gives only "rid", so it
             // takes that path.
             RoleBuilding::show(arg["rid"].whole(0), arg["tab"].text(ROLE_SUB_FUNC_NAME::MOREATTR));
         },
         Json{{"rid", 1}}, "RoleBuildingPanelScreen"},
        {SuitPanel::kScreenName, SuitPanel::kModulePath,
         [](const Json& args) {
             loaded<SuitPanel>();
             // The second argument is fixed at 3 and cannot be set from the record.
             SuitPanel::show(ScreenArgs(args)["rid"].whole(0), 3);
         },
         Json{{"rid", 2}}, "SuitPanelScreen"},
        {RoleUpdatePanel::kScreenName, RoleUpdatePanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(RoleUpdatePanel::kModulePath);
             // Both numbers fall back to 0, so "gain" may be left out.
             ShowRoleUpdatePanel(arg["rid"].whole(0), arg["gain"].whole(0));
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
             const ScreenArgs arg(args);
             loaded<RoleQualityResultPanel>();
             // The two attribute records have the same type, as do the two ids, so the compiler
             // would not notice a swap: "battr" goes before "aattr", and "rid" before "old". In
             // the record below attack goes from 180 to 260 and quality from green to blue.
             // Neither id has a fallback here.
             RoleQualityResultPanel::show(arg["battr"].json(), arg["aattr"].json(), arg["rid"].whole(),
                                          arg["old"].whole());
         },
         Json{{"battr", {{"attack", 180}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"quality", "green"}}},
              {"aattr", {{"attack", 260}, {"defence", 150}, {"mdefence", 120}, {"health", 1900}, {"quality", "blue"}, {"godLv", 1}}},
              {"rid", 2}, {"old", 1}},
         "RoleResultShowScreen"},
        {RoleStrengthResultPanel::kScreenName, RoleStrengthResultPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<RoleStrengthResultPanel>();
             // Takes no "old" id, as the record names a single hero. In the record below the
             // quality stays blue while "godLv" goes from 0 to 1, attack from 180 to 192 and
             // health from 1300 to 1390.
             RoleStrengthResultPanel::show(arg["battr"].json(), arg["aattr"].json(), arg["rid"].whole());
         },
         Json{{"battr", {{"attack", 180}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"quality", "blue"}, {"godLv", 0}}},
              {"aattr", {{"attack", 192}, {"defence", 110}, {"mdefence", 80}, {"health", 1390}, {"quality", "blue"}, {"godLv", 1}}},
              {"rid", 2}},
         "RoleResultShowScreen"},
        {RoleAdvanceResultPanel::kScreenName, RoleAdvanceResultPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<RoleAdvanceResultPanel>();
             // These attribute records carry "soldierLv", here 1 and then 2, where the two entries
             // above carry "quality" and "godLv".
             RoleAdvanceResultPanel::show(arg["battr"].json(), arg["aattr"].json(), arg["rid"].whole());
         },
         Json{{"battr", {{"attack", 180}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"soldierLv", 1}}},
              {"aattr", {{"attack", 192}, {"defence", 118}, {"mdefence", 80}, {"health", 1390}, {"soldierLv", 2}}},
              {"rid", 1}},
         "RoleResultShowScreen"},
        {RoleAdvanceResultDisplayPanel::kScreenName, RoleAdvanceResultDisplayPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAdvanceResultDisplayPanel>();
             // Only the hero's id is handed over, with no attribute records and no fallback for an
             // absent id.
             RoleAdvanceResultDisplayPanel::show(ScreenArgs(args)["rid"].whole());
         },
         Json{{"rid", 1}}, "RoleResultShowScreen"},
        {RoleListPanel::kScreenName, RoleListPanel::kModulePath, [](const Json&) { openRoleListPanel(); }, nullptr,
         "RoleListPanelScreen"},
        {ExchangeRoleListPanel::kScreenName, ExchangeRoleListPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             // The field "args" is a value nested in the record, not the opener's own parameter,
             // and is passed on as it stands. The record below leaves it out, so the list also has
             // to open without it.
             openExchangeRoleList(arg["rid"].whole(0), arg["args"].json(),
                                  arg["from"].small(1));
         },
         Json{{"rid", 0}, {"from", 1}}, "ExchangeRoleListPanelScreen"},
        {RoleExchangeNoticePanel::kScreenName, RoleExchangeNoticePanel::kModulePath,
         [](const Json&) {
             loaded<RoleExchangeNoticePanel>();
             // The notice is opened on an empty argument, whatever record the caller gives.
             RoleExchangeNoticePanel::show({});
         },
         nullptr, "ExchangeRoleListPanelScreen"},
        {WhereToGetScreen::kScreenName, WhereToGetScreen::kModulePath,
         [](const Json& args) {
             loaded<WhereToGetScreen>();
             // The id is that of a fragment material; 1002 below is also the one the CombinePieces
             // row of the command table spends.
             WhereToGetScreen::open(ScreenArgs(args)["mid"].whole(0));
         },
         Json{{"mid", 1002}}, "PieceRoadPanelScreen"},
        {RoleYuanFenPanel::kScreenName, RoleYuanFenPanel::kModulePath, [](const Json&) { openRoleYuanFenPanel(); },
         nullptr, "RoleYuanFenPanelScreen"},
        {RoleHelperListPanel::kScreenName, RoleHelperListPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleHelperListPanel>();
             // The fallback equals the "site" in the record below, so opening with no arguments
             // shows the same list.
             RoleHelperListPanel::show(ScreenArgs(args)["site"].small(2));
         },
         Json{{"site", 2}}, "RoleYuanFenPanelScreen"},
        {RoleTipsPanel::kScreenName, RoleTipsPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleTipsPanel>();
             // The whole record goes through, not only "rid", because the tip also reads optional
             // figures such as "attack" or "health" from it. A record without a whole "rid" still
             // opens the tip, which then logs and fills nothing.
             RoleTipsPanel::show(args);
         },
         Json{{"rid", 2}}, "RoleTipsPanelScreen"},
        {RoleAwakePanel::kScreenName, RoleAwakePanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAwakePanel>();
             RoleAwakePanel::show(ScreenArgs(args)["rid"].whole(0));
         },
         Json{{"rid", 1}}, "RoleAwakePanelScreen"},
        {RoleAwakeStudySkillPanel::kScreenName, RoleAwakeStudySkillPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleAwakeStudySkillPanel>();
             RoleAwakeStudySkillPanel::show(ScreenArgs(args)["rid"].whole(0));
         },
         Json{{"rid", 1}}, "RoleAwakePanelScreen"},
        // No screen offers the dismissal yet: the table is its opener.
        {RoleFireAndInheritPanel::kScreenName, RoleFireAndInheritPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleFireAndInheritPanel>();
             // With no "rid" the panel is opened on hero id 0, so a caller that means a certain
             // hero has to name it.
             RoleFireAndInheritPanel::show(ScreenArgs(args)["rid"].whole(0));
         },
         Json{{"rid", 3}}, "RoleFireAndInheritPanelScreen"},
        {RoleInheritPanel::kScreenName, RoleInheritPanel::kModulePath,
         [](const Json& args) {
             loaded<RoleInheritPanel>();
             RoleInheritPanel::show(ScreenArgs(args)["rid"].whole(0));
         },
         Json{{"rid", 3}}, "RoleFireAndInheritPanelScreen"},
        {TrainingSeatsScreen::kScreenName, TrainingSeatsScreen::kModulePath, [](const Json&) { TrainingSeatsScreen::open(); },
         nullptr, "TrainingPanelScreen"},
        {TrainSelectRolePanel::kScreenName, TrainSelectRolePanel::kModulePath,
         [](const Json& args) {
             requireModule(TrainSelectRolePanel::kModulePath);
             // Opens for seat 1 when the record names none, which is also the seat given below.
             TrainSelectRolePanel::show(ScreenArgs(args)["seat"].small(1));
         },
         Json{{"seat", 1}}, "TrainSelectRolePanelScreen"},
        {RoleGiveGodRolePanel::kScreenName, RoleGiveGodRolePanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             loaded<RoleGiveGodRolePanel>();
             // The cast takes the number as it stands, so "enter" has to be a value of the enum;
             // absent, it is 0. A "god" field that readState cannot read gives a default GodState,
             // so the panel opens either way.
             RoleGiveGodRolePanel::open(static_cast<GIVE_GOD_ROLE_ENTER_TYPE>(arg["enter"].small(0)),
                                        RoleGiveGodRolePanel::readState(arg["god"].json()).value_or(GodState{}));
         },
         Json{{"enter", 0}, {"god", {{"star", 30}, {"got_god", Json::array({0})}}}}, "RoleGiveGodRolePanelScreen"},
        {SelectGodRolePanel::kScreenName, SelectGodRolePanel::kModulePath,
         [](const Json& args) {
             loaded<SelectGodRolePanel>();
             // The group is matched as text, so the key is the string "2" and not the number.
             const std::string key = ScreenArgs(args)["group"].text("2");
             for (const GiftGroup& group : RoleGiveGodRolePanel::loadData())
                 if (group.key == key) return SelectGodRolePanel::show(group);
         },
         Json{{"group", "2"}}, "SelectGodRolePanelScreen"},
    });
}

}  // namespace vestrano
