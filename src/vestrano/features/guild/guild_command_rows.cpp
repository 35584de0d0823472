/*
 * Appends the guild's, the gold tree's and the red envelopes' rows to the command table. Each row
 * joins a lambda that builds the command with sample arguments to a sample reply, a JSON text with
 * a `code` of 0 and its `data`. The samples fit together across rows: the ids, names and counts in
 * one row's arguments often come from another row's reply. A changed value may therefore need the
 * same change in its neighbours.
 */
#include "vestrano/features/guild/guild_command_rows.h"

#include "vestrano/features/guild/guild_commands.h"
#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/gold_tree_commands.h"
#include "vestrano/features/guild/red_envelope_commands.h"

namespace vestrano {

namespace {

// Shared by the founding and the join, which both read the guild from `legion`. Its name and icon
// match the founding's arguments and its lid of 31 matches the join's, so a change here must suit
// both rows.
constexpr const char* kGuildReply = R"({"code": 0, "data": {"legion": {"lid": 31, "name": "Iron Wolves", "type": 0,
    "icon": 2, "level": 1, "level_limit": 0, "notice": "", "point": 0,
    "members": {"10086": {"date": 20260101, "honor": 0, "level": 30, "name": "Wanderer", "headpic": 1, "fight_force": 5200}},
    "managers": {"10086": 1}}}})";

}  // namespace

void addGuildCommands(std::vector<CommandEntry>& table) {
    // The fetch has its guild under `my_legion`, not `legion`, with `leave_time` beside it. Of the
    // two members only 20001 is listed among the managers, so 10086 is here a plain member, while
    // in kGuildReply it is a manager.
    table.push_back(commandRow<LegionGet>([] { return LegionGet(); },
                                          R"({"code": 0, "data": {"leave_time": 0, "my_legion": {"lid": 12, "name": "Dawn Riders",
                                              "type": 1, "icon": 3, "level": 2, "level_limit": 20, "notice": "Fight at nine",
                                              "point": 340, "members": {
                                                  "10086": {"date": 20260101, "honor": 120, "level": 30, "name": "Wanderer",
                                                            "headpic": 1, "fight_force": 5200},
                                                  "20001": {"date": 20251230, "honor": 80, "level": 28, "name": "Moss",
                                                            "headpic": 3, "fight_force": 4100}},
                                              "managers": {"20001": 1}}}})"));
    table.push_back(commandRow<LegionCreate>([] { return LegionCreate("Iron Wolves", 2); }, kGuildReply));
    // An id of 0 makes the command send an empty record, which asks for the server's selection.
    // Guild 14 appears both in `applicant_id` and among the guilds, so the sample covers a guild
    // applied to and one, 12, that is not.
    table.push_back(commandRow<LegionSearch>([] { return LegionSearch(0); },
                                             R"({"code": 0, "data": {"applicant_id": [14], "show_legions": {
                                                 "12": {"icon": 3, "name": "Dawn Riders", "level": 2, "num": 18,
                                                        "level_limit": 20, "notice": "Fight at nine"},
                                                 "14": {"icon": 5, "name": "Salt Guard", "level": 1, "num": 3,
                                                        "level_limit": 0, "notice": ""}}}})"));
    // The reply holds a guild, so this sample is a join granted at once. A reply without `legion`
    // would be read as an application filed.
    table.push_back(commandRow<LegionJoin>([] { return LegionJoin(31); }, kGuildReply));
    // Withdraws the application to guild 14, the one the search sample lists in `applicant_id`.
    // The command's read ignores the data, so an empty record is enough.
    table.push_back(commandRow<LegionCancelRequest>([] { return LegionCancelRequest(14); }, R"({"code": 0, "data": {}})"));
    table.push_back(commandRow<LegionDismiss>([] { return LegionDismiss(); }, R"({"code": 0, "data": {}})"));
    // This row and the next two tell one story: 30001 and 30002 have applied, 30001 is approved
    // and 30002 is then rejected.
    table.push_back(commandRow<LegionApplicantList>([] { return LegionApplicantList(); },
                                                    R"({"code": 0, "data": {"applicant_list": {
                                                        "30001": {"icon": 2, "level": 27, "name": "Reed"},
                                                        "30002": {"icon": 5, "level": 31, "name": "Sorrel"}}}})"));
    // The reply gives the applicants that remain, here 30002 alone, and the new member's record.
    // The member carries no id of its own; 30001 stands only in the request.
    table.push_back(commandRow<LegionApprove>([] { return LegionApprove(30001); },
                                              R"({"code": 0, "data": {"applicant_list": {
                                                  "30002": {"icon": 5, "level": 31, "name": "Sorrel"}},
                                                  "member": {"date": 20260101, "honor": 0, "level": 27, "name": "Reed",
                                                             "headpic": 2, "fight_force": 3900}}})"));
    // With the last applicant gone the list is an empty array, where the rows above have a record
    // keyed by id. The sample thus covers that second shape.
    table.push_back(commandRow<LegionReject>([] { return LegionReject(30002); }, R"({"code": 0, "data": {"applicant_list": []}})"));
    // 20001 is the other member in the fetch sample, so the player 10086 is not the one removed.
    table.push_back(commandRow<LegionKick>([] { return LegionKick(20001); }, R"({"code": 0, "data": {}})"));
    table.push_back(commandRow<LegionPosition>([] { return LegionPosition(20001, 4); }, R"({"code": 0, "data": {}})"));
    table.push_back(commandRow<LegionSetting>([] { return LegionSetting(3, 1, 30); }, R"({"code": 0, "data": {}})"));
    table.push_back(commandRow<LegionModNotice>([] { return LegionModNotice("Fight at nine"); }, R"({"code": 0, "data": {}})"));
    // The two times are 20 seconds apart on either side of midnight UTC, 10 seconds before and 10
    // after, so in that zone the entries fall on different days.
    table.push_back(commandRow<LegionGetLog>([] { return LegionGetLog(); },
                                             R"({"code": 0, "data": {"log": [
                                                 {"time": 1767225590, "content": "Moss joined the guild."},
                                                 {"time": 1767225610, "content": "Wanderer became the leader."}]}})"));
    // The gold tree and the red envelopes of the guild's activity hall.
    table.push_back(commandRow<GetCashTree>([] { return GetCashTree(); },
                                            R"({"code": 0, "data": {"cash_tree": {"count": 1, "last_time": 1767225000}, "remain": 40}})"));
    // Follows on from the fetch sample: the count goes from 1 to 2 and the time from 1767225000 to
    // 1767225600, exactly the 600 seconds that must lie between shakes. There is no `remain`, as a
    // shake does not change the stored one.
    table.push_back(commandRow<GetTreeReward>([] { return GetTreeReward(); },
                                              R"({"code": 0, "data": {"cash_tree": {"count": 2, "last_time": 1767225600},
                                                  "awards": [["user", "gold", 2000], ["user", "cash", 10]]}})"));
    table.push_back(commandRow<EnvelopeGet>([] { return EnvelopeGet(); }, R"({"code": 0, "data": {"free_open": 0}})"));
    // The awards mix two forms of key: a name for `user` entries and a number for the `material`
    // one.
    table.push_back(commandRow<EnvelopeOpen>([] { return EnvelopeOpen(10, "cash"); },
                                           R"({"code": 0, "data": {"awards": [["user", "gold", 5000], ["material", 6, 2],
                                               ["user", "cash", 20]], "pos": 4, "free_open": 1, "cash": -180}})"));
    // This command takes no arguments, and its reply has no `cash` field, unlike the paid opening
    // above.
    table.push_back(commandRow<EnvelopeFreeOpen>([] { return EnvelopeFreeOpen(); },
                                               R"({"code": 0, "data": {"awards": [["user", "gold", 2000]], "pos": 1, "free_open": 1}})"));
}

}  // namespace vestrano
