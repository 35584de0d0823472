#include "vestrano/features/challenges/challenges_screens.h"

#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/role_story_box_panel.h"
#include "vestrano/features/challenges/role_story_challenge_panel.h"
#include "vestrano/features/challenges/role_story_main_panel.h"
#include "vestrano/features/challenges/role_story_mopup_panel.h"
#include "vestrano/features/challenges/role_story_result_panel.h"
#include "vestrano/features/challenges/role_story_select_panel.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addChallengesScreens(std::vector<ScreenEntry>& table) {
    // The gauntlet on a run fetched already: stage 2 cleared, its chest's second item received.
    table.push_back({OneRide::kScreenName, OneRide::kModulePath,
                     [](const Json& args) {
                         requireModule(OneRide::kModulePath);
                         OneRide::open(gauntlet::readRun(args).value_or(gauntlet::Run{}));
                     },
                     Json{{"team_id", 1}, {"progress", 2}, {"fight_force", 5200}, {"num", 3},
                          {"last_reward", {{"2", 2}}}, {"free_times", 0}, {"food_times", 0}},
                     "OneRideScreen"});
    // The hero stories, on the sample login's record (stage 7 passed, chapter 2 under way).
    table.push_back({RoleStoryMainPanel::kScreenName, RoleStoryMainPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryMainPanel::kModulePath);
                         const std::int64_t bid = ScreenArgs(args)["bid"].whole(0);
                         RoleStoryMainPanel::showScene(bid > 0 ? std::optional<std::int64_t>(bid) : std::nullopt);
                     },
                     Json::object(), "RoleStoryMapScreen"});
    table.push_back({RoleStorySelectPanel::kScreenName, RoleStorySelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStorySelectPanel::kModulePath);
                         const std::int64_t bid = ScreenArgs(args)["bid"].whole(0);
                         RoleStorySelectPanel::show(ScreenArgs(args)["cid"].whole(1),
                                                    bid > 0 ? std::optional<std::int64_t>(bid) : std::nullopt);
                     },
                     Json{{"cid", 2}, {"bid", 6}}, "RoleStoryPickerScreen"});
    table.push_back({RoleStoryBoxPanel::kScreenName, RoleStoryBoxPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryBoxPanel::kModulePath);
                         RoleStoryBoxPanel::show(ScreenArgs(args)["cid"].whole(1));
                     },
                     Json{{"cid", 1}}, "RoleStoryChestScreen"});
    table.push_back({RoleStoryChallengePanel::kScreenName, RoleStoryChallengePanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryChallengePanel::kModulePath);
                         const ScreenArgs a(args);
                         RoleStoryChallengePanel::show(a["cid"].whole(2), a["pos"].whole(1), a["bid"].whole(6));
                     },
                     Json{{"cid", 2}, {"pos", 1}, {"bid", 6}}, "RoleStoryChallengeScreen"});
    table.push_back({RoleStoryMopupPanel::kScreenName, RoleStoryMopupPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryMopupPanel::kModulePath);
                         RoleStoryMopupPanel::show(ScreenArgs(args)["bid"].whole(6));
                     },
                     Json{{"bid", 6}}, "RoleStorySweepScreen"});
    table.push_back({RoleStoryResultPanel::kScreenName, RoleStoryResultPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryResultPanel::kModulePath);
                         std::vector<AwardList> rounds;
                         for (const Json& round : field(args, "rounds"))
                             rounds.push_back(UserData::readAwards(round).value_or(AwardList{}));
                         const ScreenArgs a(args);
                         RoleStoryResultPanel::show(std::move(rounds), a["piece"].whole(-1), a["held"].whole(0));
                     },
                     Json{{"rounds", Json::array({Json::array({Json::array({"user", "xp", 30}), Json::array({"material", 1002, 2}),
                                                               Json::array({"user", "gold", 500})}),
                                                  Json::array({Json::array({"user", "xp", 40}), Json::array({"user", "gold", 500})})})},
                          {"piece", 1002}, {"held", 3}},
                     "RoleStoryResultsScreen"});
}


}  // namespace vestrano
