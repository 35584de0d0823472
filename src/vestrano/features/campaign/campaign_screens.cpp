/*
 * Appends the campaign's entries to a caller-owned screen table, pairing each screen name and
 * module path with an opener that takes its arguments as Json. Filling the table opens nothing: a
 * panel appears only when its opener is called. Every opener requires its module first, then
 * unpacks the arguments through ScreenArgs and hands plain values to the panel's static open or
 * show method. The Json value stored beside an opener has the shape that opener reads.
 */
#include "vestrano/features/campaign/campaign_screens.h"

#include "host/window_manager.h"

#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/chapter_tributes_popup.h"
#include "vestrano/features/campaign/first_kill_drop_popup.h"
#include "vestrano/features/campaign/idle_screen.h"
#include "vestrano/features/campaign/idle_summary_popup.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/features/campaign/sweep_result_screen.h"
#include "vestrano/features/campaign/tribute_fly_in.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

void addCampaignScreens(std::vector<ScreenEntry>& table) {
    // Rows go in at the end, so entries already in the table keep their order. A second call would
    // append the same rows again.
    table.insert(table.end(), {
        {DuplicateScene::kScreenName, DuplicateScene::kModulePath,
         [](const Json&) {
             requireModule(DuplicateScene::kModulePath);
             DuplicateScene::showDuplicateScene();
         },
         nullptr, "DuplicateSceneScreen"},
        {HookMainPanel::kScreenName, HookMainPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(HookMainPanel::kModulePath);
             // A missing argument falls back to the value stored in this entry, so the two must be
             // changed together.
             HookMainPanel::open(arg["have"].flag(true), arg["close"].flag(false));
         },
         Json{{"have", true}, {"close", false}}, "HookMainPanelScreen"},
        {HookRewardPanel::kScreenName, HookRewardPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(HookRewardPanel::kModulePath);
             HookRewardPanel::show(arg["lines"].texts(), arg["isUp"].flag(false));
         },
         Json{{"lines", {"Idle time: 2 h 0 min 0 s", "Idle fights: 120", "Experience: 2400", "Gold: 6000"}},
              {"isUp", false}},
         "HookRewardPanelScreen"},
        {ChallengePanel::kScreenName, ChallengePanel::kModulePath,
         [](const Json& args) {
             requireModule(ChallengePanel::kModulePath);
             // The argument is the bare stage number, not an object with fields.
             ChallengePanel::open(ScreenArgs(args).whole(13));
         },
         13, "ChallengePanelScreen"},
        {MopupPanel::kScreenName, MopupPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(MopupPanel::kModulePath);
             // The record starts with an empty award list, which the loop below fills in the order
             // given.
             duplicate::SweepRecord record{arg["lv"].whole(12), arg["exp"].whole(40), arg["gold"].whole(200), {}};
             for (const Json& item : arg["awards"].json()) {
                 const ScreenArgs award(item);
                 // Fields left out of an award become type "material", id 0 and count 1. The
                 // stored sample gives one award: material 6, count 1.
                 record.awards.push_back({award["type"].text("material"), award["id"].whole(0), award["num"].whole(1)});
             }
             MopupPanel::open(arg["bid"].whole(10), record);
         },
         Json{{"bid", 10}, {"lv", 12}, {"exp", 40}, {"gold", 200}, {"awards", {{{"type", "material"}, {"id", 6}, {"num", 1}}}}},
         "MopupPanelScreen"},
        {DuplicateFirstKillDropPanel::kScreenName, DuplicateFirstKillDropPanel::kModulePath,
         [](const Json& args) {
             requireModule(DuplicateFirstKillDropPanel::kModulePath);
             // The row key is text, so the argument is "10" rather than the number 10.
             DuplicateFirstKillDropPanel::show(
                 GameData::instance().findRow("successgoal.dat", ScreenArgs(args).text("10")));
         },
         "10", "DuplicateSceneScreen"},
        {ChallengeBoxPanel::kScreenName, ChallengeBoxPanel::kModulePath,
         [](const Json& args) {
             requireModule(ChallengeBoxPanel::kModulePath);
             ChallengeBoxPanel::open(ScreenArgs(args).whole(1));
         },
         1, "TributePopupsScreen"},
        {UnlockEquipPanel::kScreenName, UnlockEquipPanel::kModulePath,
         [](const Json&) {
             requireModule(UnlockEquipPanel::kModulePath);
             // The top view is looked up when the opener runs, not when the table is built.
             UnlockEquipPanel::open(host::ui::Node(host::windows().getTopView()));
         },
         nullptr, "TributePopupsScreen"},
    });
}

}  // namespace vestrano
