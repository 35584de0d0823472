#include "vestrano/features/challenges/challenges_screens.h"

#include "vestrano/features/challenges/gauntlet_screen.h"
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
}

}  // namespace vestrano
