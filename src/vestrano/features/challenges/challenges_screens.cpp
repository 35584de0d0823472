#include "vestrano/features/challenges/challenges_screens.h"

#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/patrol_award_popup.h"
#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// The patrol's screens open on the module's state; a sample sets it first: the own area
// (`patrol`, `mess_city`), the city on show (`city`, its hero `rid`), its log (`reply`) and
// the guild mates (`members`).
void setPatrolSample(const Json& args) {
    requireModule(PatrolMainPanel::kModulePath);
    PatrolMainPanel& s = PatrolMainPanel::instance();
    if (!args.is_object()) return;
    if (const std::optional<patrol::Record> own = patrol::readRecord(field(args, "patrol"))) s.own = *own;
    if (const auto riots = patrol::readRiots(field(args, "mess_city"))) s.ownRiots = *riots;
    const ScreenArgs a(args);
    s.selectCityId = static_cast<int>(a["city"].small(s.selectCityId));
    if (args.contains("rid")) s.selectRoleId[s.selectCityId] = a["rid"].whole(0);
    if (const auto reply = patrol::readCityReply(field(args, "reply"))) s.cityReply = *reply;
    if (args.contains("members")) s.members = patrol::readMates(args);
}

const Json kPatrolArea = Json::parse(R"({"patrol": {"count": 1, "city": {
    "1": {"state": 1, "rid": 1, "time": 1767240000, "type": 1, "award_ids": [101, 102]},
    "2": {"state": 1, "rid": 2, "time": 1767200000, "type": 1, "award_ids": [201, 203, 201]},
    "3": {"state": 0}, "4": {"state": 0}}}, "mess_city": [2, "4"]})");

Json patrolSample(Json more) {
    Json args = kPatrolArea;
    for (auto& [key, value] : more.items()) args[key] = value;
    return args;
}

}  // namespace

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

    // The patrol: the own area with a running, a finished, two idle (one in riot) and a next city.
    table.push_back({PatrolMainPanel::kScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         PatrolMainPanel::openMap();
                     },
                     kPatrolArea, "PatrolMainPanelScreen"});
    table.push_back({PatrolMainPanel::kCityScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         PatrolMainPanel::openCity(static_cast<int>(ScreenArgs(args)["mode"].small(3)));
                     },
                     patrolSample(Json{{"city", 1}, {"rid", 1}, {"mode", 3},
                                       {"reply", {{"award_ids", {101, 102}},
                                                  {"reward", Json::array({{{"id", 901}, {"time", 1767241000}, {"name", "Moss"}}})}}}}),
                     "PatrolCityPanelScreen"});
    table.push_back({PatrolMainPanel::kPickerScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         PatrolMainPanel::openPicker();
                     },
                     patrolSample(Json{{"city", 3}}), "SelectPatrolListPanelScreen"});
    table.push_back({PatrolMainPanel::kMatesScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         PatrolMainPanel::openMates();
                     },
                     patrolSample(Json{{"members", {{"20001", {{"headpic", 2}, {"un", "Moss"}, {"level", 20}, {"city", 4}, {"mess", 1}}},
                                                    {"20002", {{"headpic", 3}, {"un", "Fern"}, {"level", 18}, {"city", 3}, {"mess", 0}}}}}}),
                     "PatrolFriendListPanelScreen"});
    table.push_back({PatrolGetAwardPanel::kScreenName, PatrolGetAwardPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(PatrolGetAwardPanel::kModulePath);
                         PatrolGetAwardPanel::show(UserData::readAwards(args).value_or(AwardList{}));
                     },
                     Json::array({{"user", "gold", 300}, {"material", 1002, 2}, {"user", "cash", 0}, {"material", 28, 1}}),
                     "PatrolGetAwardPanelScreen"});
    // The early patrol screens, each on demand; two show an occupation.dat place (1 by default).
    table.push_back({PatrolAddRolePanel::kScreenName, PatrolAddRolePanel::kModulePath,
                     [](const Json& args) {
                         loaded<PatrolAddRolePanel>();
                         PatrolAddRolePanel::open(ScreenArgs(args).whole(1));
                     },
                     Json(1), "PatrolAddRolePanelScreen"});
    table.push_back({PatrolChallengePanel::kScreenName, PatrolChallengePanel::kModulePath,
                     [](const Json& args) {
                         loaded<PatrolChallengePanel>();
                         PatrolChallengePanel::open(ScreenArgs(args).whole(1));
                     },
                     Json(1), "PatrolChallengePanelScreen"});
    table.push_back({PatrolHookPanel::kScreenName, PatrolHookPanel::kModulePath,
                     [](const Json&) {
                         loaded<PatrolHookPanel>();
                         PatrolHookPanel::open();
                     },
                     nullptr, "PatrolHookPanelScreen"});
    table.push_back({PatrolRoleListPanel::kScreenName, PatrolRoleListPanel::kModulePath,
                     [](const Json&) {
                         loaded<PatrolRoleListPanel>();
                         PatrolRoleListPanel::open();
                     },
                     nullptr, "PatrolRoleListPanelScreen"});
    table.push_back({PatrolSelectPanel::kScreenName, PatrolSelectPanel::kModulePath,
                     [](const Json&) {
                         loaded<PatrolSelectPanel>();
                         PatrolSelectPanel::open();
                     },
                     nullptr, "PatrolSelectPanelScreen"});
}

}  // namespace vestrano
