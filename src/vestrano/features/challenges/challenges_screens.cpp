/*
 * Appends the challenge features' screens to the screen table, each row with an opener and example
 * arguments for it. An opener first makes its module ready, then reads what it needs from the JSON
 * and calls the panel's own entry point. The four screens of the main patrol panel work
 * differently: they open on state shared through the module, so their openers write the example
 * into that state before opening. Row arguments and opener must agree on key names, since a
 * missing key mostly ends in a fallback value and not in an error.
 */
#include "vestrano/features/challenges/challenges_screens.h"

#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/role_story_box_panel.h"
#include "vestrano/features/challenges/role_story_challenge_panel.h"
#include "vestrano/features/challenges/role_story_main_panel.h"
#include "vestrano/features/challenges/role_story_mopup_panel.h"
#include "vestrano/features/challenges/role_story_result_panel.h"
#include "vestrano/features/challenges/role_story_select_panel.h"
#include "vestrano/features/challenges/protect_challenge_screen.h"
#include "vestrano/features/challenges/protect_prince_screen.h"
#include "vestrano/features/challenges/protect_select_screen.h"
#include "vestrano/features/challenges/secret_room_challenge_screen.h"
#include "vestrano/features/challenges/secret_room_details_screen.h"
#include "vestrano/features/challenges/secret_room_friendly_screen.h"
#include "vestrano/features/challenges/secret_room_main_screen.h"
#include "vestrano/features/challenges/secret_room_result_screen.h"
#include "vestrano/features/challenges/secret_room_rule_screen.h"
#include "vestrano/features/challenges/patrol_award_popup.h"
#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/screen_table.h"

namespace vestrano {

namespace {

// The patrol's screens open on the module's state; a sample sets it first: the own area
// (`patrol`, `mess_city`), the city on show (`city`, its hero `rid`), its log (`reply`) and
// the guild mates (`members`).
void setPatrolSample(const Json& args) {
    // The module is required before its instance is touched, so the store is there to be written
    // to.
    requireModule(PatrolMainPanel::kModulePath);
    patrol::Store& s = PatrolMainPanel::instance();
    // With anything but an object the store stays as it was; the module has been loaded all the
    // same.
    if (!args.is_object()) return;
    // Each part is replaced only if its reader accepts it. The store is shared by the four patrol
    // screens, so whatever the arguments leave out keeps the value of an earlier opening.
    if (const std::optional<patrol::Record> own = patrol::readRecord(field(args, "patrol"))) s.own = *own;
    if (const auto riots = patrol::readRiots(field(args, "mess_city"))) s.ownRiots = *riots;
    const ScreenArgs a(args);
    // The city has to be set before the hero below, which is stored under the selected city.
    // Without a city in the arguments the present selection stays.
    s.selectCityId = static_cast<int>(a["city"].small(s.selectCityId));
    // With city 1 and rid 1 this sets selectRoleId[1] to 1. Without a rid the entry is left alone,
    // so a hero chosen earlier for that city remains.
    if (args.contains("rid")) s.selectRoleId[s.selectCityId] = a["rid"].whole(0);
    if (const auto reply = patrol::readCityReply(field(args, "reply"))) s.cityReply = *reply;
    // readMates receives the whole argument object and not the members field, unlike the readers
    // above, which are handed their own field.
    if (args.contains("members")) s.members = patrol::readMates(args);
}

// The base for all four main patrol screens: cities 1 and 2 are occupied, 3 and 4 are idle. The
// riot list holds one id as a number and one as text, so its reader has to cope with both, and
// city 2 has award 201 twice. The text is parsed when the program's static objects are set up, so
// a syntax error in it would throw before any screen is opened.
const Json kPatrolArea = Json::parse(R"({"patrol": {"count": 1, "city": {
    "1": {"state": 1, "rid": 1, "time": 1767240000, "type": 1, "award_ids": [101, 102]},
    "2": {"state": 1, "rid": 2, "time": 1767200000, "type": 1, "award_ids": [201, 203, 201]},
    "3": {"state": 0}, "4": {"state": 0}}}, "mess_city": [2, "4"]})");

// Works on a copy, so the shared base stays unchanged for the other rows.
Json patrolSample(Json more) {
    Json args = kPatrolArea;
    // Only the top level is merged: a key in more replaces the base's value whole. Adding city 3
    // leaves patrol and mess_city as they are, but passing a patrol of its own would drop all four
    // cities of the base.
    for (auto& [key, value] : more.items()) args[key] = value;
    return args;
}

}  // namespace

// The openers capture nothing and take all they need from args, so the table can be used long
// after this call. In the examples, a brace list made up only of pairs that start with text
// becomes a JSON object, while one such as {101, 102} becomes an array. Where the braces could be
// read either way, Json::array states the choice.
void addChallengesScreens(std::vector<ScreenEntry>& table) {
    // The gauntlet on a run fetched already: stage 2 cleared, its chest's second item received.
    table.push_back({OneRide::kScreenName, OneRide::kModulePath,
                     [](const Json& args) {
                         requireModule(OneRide::kModulePath);
                         // Arguments that cannot be read as a run open the screen on a default
                         // Run.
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
                         // Only a positive stage id counts as given. The empty example object
                         // yields 0, so the map is opened without a stage.
                         RoleStoryMainPanel::showScene(bid > 0 ? std::optional<std::int64_t>(bid) : std::nullopt);
                     },
                     Json::object(), "RoleStoryMapScreen"});
    table.push_back({RoleStorySelectPanel::kScreenName, RoleStorySelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStorySelectPanel::kModulePath);
                         const std::int64_t bid = ScreenArgs(args)["bid"].whole(0);
                         // Chapter and stage are handled differently: a missing chapter becomes 1,
                         // a missing stage is passed on as no stage at all. The example asks for
                         // stage 6 in chapter 2.
                         RoleStorySelectPanel::show(ScreenArgs(args)["cid"].whole(1),
                                                    bid > 0 ? std::optional<std::int64_t>(bid) : std::nullopt);
                     },
                     Json{{"cid", 2}, {"bid", 6}}, "RoleStoryPickerScreen"});
    table.push_back({RoleStoryBoxPanel::kScreenName, RoleStoryBoxPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryBoxPanel::kModulePath);
                         // The fallback chapter is the one in the example, so the row opens the
                         // same with or without arguments.
                         RoleStoryBoxPanel::show(ScreenArgs(args)["cid"].whole(1));
                     },
                     Json{{"cid", 1}}, "RoleStoryChestScreen"});
    table.push_back({RoleStoryChallengePanel::kScreenName, RoleStoryChallengePanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryChallengePanel::kModulePath);
                         const ScreenArgs a(args);
                         // All three fallbacks equal the example below, so an empty object leads
                         // to stage 6 at position 1 of chapter 2 as well. Changing the example
                         // alone would leave the two apart.
                         RoleStoryChallengePanel::show(a["cid"].whole(2), a["pos"].whole(1), a["bid"].whole(6));
                     },
                     Json{{"cid", 2}, {"pos", 1}, {"bid", 6}}, "RoleStoryChallengeScreen"});
    table.push_back({RoleStoryMopupPanel::kScreenName, RoleStoryMopupPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryMopupPanel::kModulePath);
                         // Falls back to stage 6, the same stage the challenge row uses.
                         RoleStoryMopupPanel::show(ScreenArgs(args)["bid"].whole(6));
                     },
                     Json{{"bid", 6}}, "RoleStorySweepScreen"});
    table.push_back({RoleStoryResultPanel::kScreenName, RoleStoryResultPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RoleStoryResultPanel::kModulePath);
                         std::vector<AwardList> rounds;
                         // A round that cannot be read becomes an empty list and is not skipped,
                         // so the number and order of the rounds stay as given. The example has
                         // two rounds, with three and two awards.
                         for (const Json& round : field(args, "rounds"))
                             rounds.push_back(UserData::readAwards(round).value_or(AwardList{}));
                         const ScreenArgs a(args);
                         // The list is moved, so rounds must not be used after this call. A
                         // missing piece is passed as -1 and a missing held count as 0; in the
                         // example the piece is material 1002, which the first round also awards.
                         RoleStoryResultPanel::show(std::move(rounds), a["piece"].whole(-1), a["held"].whole(0));
                     },
                     Json{{"rounds", Json::array({Json::array({Json::array({"user", "xp", 30}), Json::array({"material", 1002, 2}),
                                                               Json::array({"user", "gold", 500})}),
                                                  Json::array({Json::array({"user", "xp", 40}), Json::array({"user", "gold", 500})})})},
                          {"piece", 1002}, {"held", 3}},
                     "RoleStoryResultsScreen"});

    // Protect the prince: the day on the stored count (the server's follows), the picker, and
    // the challenge of wave 2 on difficulty 1.
    table.push_back({ProtectPrincePanel::kScreenName, ProtectPrincePanel::kModulePath,
                     [](const Json&) {
                         requireModule(ProtectPrincePanel::kModulePath);
                         // Takes nothing from the arguments; the screen works from the count the
                         // game holds.
                         ProtectPrincePanel::enter();
                     },
                     Json::object(), "ProtectPrincePanelScreen"});
    // The three rows for protect end in the same text, so that text does not identify a row; the
    // screen name at the front differs.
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
                         // The count is one lower than the wave on show: count 1 opens wave 2.
                         ProtectChallengePanel::show(a["count"].whole(), a["hard_id"].whole(1));
                     },
                     Json{{"count", 1}, {"hard_id", 1}}, "ProtectPrincePanelScreen"});

    // The secret room: the own room of a guild member with three doors (one room.dat lacks), the
    // opened room of another owner with a fallen guard, its guard, its record, the rules.
    table.push_back({SecretRoomMainPanel::kScreenName, SecretRoomMainPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SecretRoomMainPanel::kModulePath);
                         // The arguments go to the panel whole, so the example must keep the
                         // nesting of the GetRoom reply, with the doors inside my_room and
                         // in_legion beside it.
                         SecretRoomMainPanel::show(args);
                     },
                     Json{{"my_room", {{"door", {{"101", 1}, {"102", 3}, {"103", 2}, {"109", 2}}},
                                      {"refresh_time", 1767400000}, {"fight_count", 1}}},
                          {"in_legion", 1}},
                     "SecretRoomMainPanelScreen"});
    table.push_back({SecretRoomDetailsPanel::kScreenName, SecretRoomDetailsPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SecretRoomDetailsPanel::kModulePath);
                         std::vector<std::int64_t> pool;
                         // The ids are gathered in the order given, here 20001 and then 20002,
                         // into the vector that show takes.
                         for (const std::int64_t uid : ScreenArgs(args)["pool"].wholes()) pool.push_back(uid);
                         // The room is handed on as JSON, and the row itself checks none of its
                         // fields. The door id is a number in it, while the challenge row below
                         // passes the door as text.
                         SecretRoomDetailsPanel::show(field(args, "room"), pool);
                     },
                     Json{{"room", {{"open_room", {{"joiner", {{"30001", 1}}}, {"gard_stat", {{"1", 1}, {"2", 0}, {"3", 0}}},
                                                   {"lv", 3}, {"close_time", 1767400000}, {"type", 1}}},
                                    {"door_id", 102}, {"got_stat", Json::object()}, {"fight_count", 0}}},
                          {"pool", {20001, 20002}}},
                     "SecretRoomDetailsPanelScreen"});
    table.push_back({SecretRoomChallengePanel::kScreenName, SecretRoomChallengePanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SecretRoomChallengePanel::kModulePath);
                         ScreenArgs a(args);
                         // The door is read as text and the guard and owner as numbers. Without
                         // arguments this opens guard 1, whereas the example asks for guard 2.
                         SecretRoomChallengePanel::show(a["door"].text("102"), a["guard"].whole(1), a["owner"].whole(20001),
                                                        a["fights"].whole());
                     },
                     Json{{"door", "102"}, {"guard", 2}, {"owner", 20001}, {"fights", 1}}, "SecretRoomDetailsPanelScreen"});
    table.push_back({SecretRoomLookResultPanel::kScreenName, SecretRoomLookResultPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SecretRoomLookResultPanel::kModulePath);
                         // The reader gets the inner object keyed by player id, not the reply
                         // around it; the example therefore wraps the two players in list_info
                         // only for the lookup here.
                         SecretRoomLookResultPanel::open(secret_room::readJoinList(field(args, "list_info")));
                     },
                     Json{{"list_info", {{"30001", {{"headpic", 1}, {"name", "Wren"}, {"lv", 22}, {"fight_force", 5200},
                                                    {"stat", 1}, {"conf_id", 102}}},
                                         {"30002", {{"headpic", 2}, {"name", "Moss"}, {"lv", 18}, {"fight_force", 3100},
                                                    {"stat", 2}, {"conf_id", 102}}}}}},
                     "SecretRoomDetailsPanelScreen"});
    table.push_back({SecretRoomRulePanel::kScreenName, SecretRoomRulePanel::kModulePath,
                     [](const Json&) {
                         requireModule(SecretRoomRulePanel::kModulePath);
                         // The rules need no data, so the arguments are ignored and the example is
                         // empty.
                         SecretRoomRulePanel::show();
                     },
                     Json::object(), "SecretRoomDetailsPanelScreen"});
    table.push_back({SecretRoomAddFriendlyPanel::kScreenName, SecretRoomAddFriendlyPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SecretRoomAddFriendlyPanel::kModulePath);
                         ScreenArgs a(args);
                         // The owner is a name to be shown here, unlike the challenge row, where
                         // the owner is a numeric id.
                         SecretRoomAddFriendlyPanel::show(a["points"].whole(), a["owner"].text(""));
                     },
                     Json{{"points", 12}, {"owner", "Wren"}}, "SecretRoomDetailsPanelScreen"});

    // The patrol: the own area with a running, a finished, two idle (one in riot) and a next city.
    table.push_back({PatrolMainPanel::kScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         // The store has to be filled first, because openMap takes no arguments
                         // and finds its data there. The city, picker and mates rows follow the
                         // same order.
                         setPatrolSample(args);
                         PatrolMainPanel::openMap();
                     },
                     kPatrolArea, "PatrolMainPanelScreen"});
    // This and the next two rows share the module path of the map; only the screen name tells them
    // apart.
    table.push_back({PatrolMainPanel::kCityScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         // The mode is passed to the call and not written to the store, unlike the
                         // city, the hero and the city's reply. Without one, 3 is used, as in the
                         // example.
                         PatrolMainPanel::openCity(static_cast<int>(ScreenArgs(args)["mode"].small(3)));
                     },
                     patrolSample(Json{{"city", 1}, {"rid", 1}, {"mode", 3},
                                       {"reply", {{"award_ids", {101, 102}},
                                                  {"reward", Json::array({{{"id", 901}, {"time", 1767241000}, {"name", "Moss"}}})}}}}),
                     "PatrolCityPanelScreen"});
    table.push_back({PatrolMainPanel::kPickerScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         // The example selects city 3, which is idle in the base area. It gives no
                         // rid, so a hero stored earlier for that city stays in the store.
                         PatrolMainPanel::openPicker();
                     },
                     patrolSample(Json{{"city", 3}}), "SelectPatrolListPanelScreen"});
    table.push_back({PatrolMainPanel::kMatesScreenName, PatrolMainPanel::kModulePath,
                     [](const Json& args) {
                         setPatrolSample(args);
                         // The mates come from the store, so opening this without a members key
                         // shows the list that was there before.
                         PatrolMainPanel::openMates();
                     },
                     patrolSample(Json{{"members", {{"20001", {{"headpic", 2}, {"un", "Moss"}, {"level", 20}, {"city", 4}, {"mess", 1}}},
                                                    {"20002", {{"headpic", 3}, {"un", "Fern"}, {"level", 18}, {"city", 3}, {"mess", 0}}}}}}),
                     "PatrolFriendListPanelScreen"});
    table.push_back({PatrolGetAwardPanel::kScreenName, PatrolGetAwardPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(PatrolGetAwardPanel::kModulePath);
                         // The example is a bare array of awards, so args goes to the reader
                         // directly, with no field to look up. It includes an award of 0 cash
                         // among the positive ones, and an unreadable value opens the popup on an
                         // empty list.
                         PatrolGetAwardPanel::show(UserData::readAwards(args).value_or(AwardList{}));
                     },
                     Json::array({{"user", "gold", 300}, {"material", 1002, 2}, {"user", "cash", 0}, {"material", 28, 1}}),
                     "PatrolGetAwardPanelScreen"});
    // The early patrol screens, each on demand; two show an occupation.dat place (1 by default).
    table.push_back({PatrolAddRolePanel::kScreenName, PatrolAddRolePanel::kModulePath,
                     [](const Json& args) {
                         // These five panels are made ready through loaded with the panel type,
                         // not through requireModule with a path as in the rows above.
                         loaded<PatrolAddRolePanel>();
                         // The argument is the number itself and not an object with a key, which
                         // is why whole is called on args directly and the example is Json(1).
                         // Anything unreadable falls back to place 1.
                         PatrolAddRolePanel::open(ScreenArgs(args).whole(1));
                     },
                     Json(1), "PatrolAddRolePanelScreen"});
    table.push_back({PatrolChallengePanel::kScreenName, PatrolChallengePanel::kModulePath,
                     [](const Json& args) {
                         loaded<PatrolChallengePanel>();
                         // Takes a bare place number in the same way as the row before.
                         PatrolChallengePanel::open(ScreenArgs(args).whole(1));
                     },
                     Json(1), "PatrolChallengePanelScreen"});
    table.push_back({PatrolHookPanel::kScreenName, PatrolHookPanel::kModulePath,
                     [](const Json&) {
                         loaded<PatrolHookPanel>();
                         // Needs no argument. The nullptr in this row and the two after it becomes
                         // a JSON null, so an opener that began to read keys here would first need
                         // an object as its example.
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
                         // Opens without arguments, like the two rows before it.
                         PatrolSelectPanel::open();
                     },
                     nullptr, "PatrolSelectPanelScreen"});
}


}  // namespace vestrano
