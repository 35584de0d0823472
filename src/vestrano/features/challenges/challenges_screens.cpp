#include "vestrano/features/challenges/challenges_screens.h"

#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/protect_challenge_screen.h"
#include "vestrano/features/challenges/protect_prince_screen.h"
#include "vestrano/features/challenges/protect_select_screen.h"
#include "vestrano/runtime/loader.h"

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

    // Protect the prince: the day on the stored count (the server's follows), the picker, and
    // the challenge of wave 2 on difficulty 1.
    table.push_back({ProtectPrincePanel::kScreenName, ProtectPrincePanel::kModulePath,
                     [](const Json&) {
                         requireModule(ProtectPrincePanel::kModulePath);
                         ProtectPrincePanel::enter();
                     },
                     Json::object(), "ProtectPrincePanelScreen"});
    table.push_back({ProtectSelectDiffPanel::kScreenName, ProtectSelectDiffPanel::kModulePath,
                     [](const Json&) {
                         requireModule(ProtectSelectDiffPanel::kModulePath);
                         ProtectSelectDiffPanel::show();
                     },
                     Json::object(), "ProtectPrincePanelScreen"});
    table.push_back({ProtectChallengePanel::kScreenName, ProtectChallengePanel::kModulePath,
                     [](const Json& args) {
                         requireModule(ProtectChallengePanel::kModulePath);
                         ScreenArgs a(args);
                         ProtectChallengePanel::show(a["count"].whole(), a["hard_id"].whole(1));
                     },
                     Json{{"count", 1}, {"hard_id", 1}}, "ProtectPrincePanelScreen"});
}

}  // namespace vestrano
