#pragma once
// The rules of a guild member's screens: the posts and what each may do, the member list in
// its order, the post caps of a guild level, how recently a member was active, the
// construction figure, the applicants of a reply and the guild log's rows.
//
// Posts are 1 (the leader), 2 and 3 (the officers), 4 to 6 and 7 (every member the server
// names under no other post). Posts 1 to 3 carry the management rights; the server decides
// every request, the client only hides what a post cannot use.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

inline constexpr std::int64_t kLeaderPost = 1;
inline constexpr std::int64_t kLastOfficerPost = 3;
inline constexpr std::int64_t kMemberPost = 7;

// The localised name of a post ("LEGION_POSTION_" and its number).
std::string postName(std::int64_t post);
// Whether a post carries the management rights (1 to 3).
inline bool managesGuild(std::int64_t post) { return post <= kLastOfficerPost; }

// The member record of `uid` in a guild record (null when the list does not hold it).
const Json& memberOf(const Json& record, std::int64_t uid);
// The post of `uid`'s member record; none without one.
std::optional<std::int64_t> postOf(const Json& record, std::int64_t uid);

// A row of the member list.
struct MemberRow {
    std::int64_t uid = 0;
    std::int64_t level = 0;
    std::string name;
    std::int64_t post = kMemberPost;
    std::int64_t honor = 0;
    std::optional<std::int64_t> fightForce;  // none: the server sent none
};
// The members of a guild record by post (1 first), then by fight force, highest first; a
// member without one comes last of its post, and equals stand by uid. An entry that is not a
// record, or whose key is no uid, is left out with a log line.
std::vector<MemberRow> memberRows(const Json& record);

// The construction figure of a guild: its points against the Exp of its level's row
// ("340/2000"; a guild past the figure shows the figure on both sides). Without a row (or an
// Exp there) the total is unknown: "0/?", with one log line.
std::string constructionFigure(std::int64_t level, std::int64_t exp);

// The cap of `post` at a guild level: PeopleLimit<post> of the level's legionlevel.dat row.
// None (no cap) without a row, without the column, or with an empty or non-numeric cell.
std::optional<std::int64_t> postCap(std::int64_t level, std::int64_t post);
// Whether `post` is full in the guild record: its members (the acting player counted) reach
// the level's cap.
bool postFull(const Json& record, std::int64_t post);

// Whether the post screen's button of post `post` may be used by an acting player of
// `actorPost` (none: the acting player has no member record) on a member of `targetPost`: the
// leader gives any post to anyone; anyone else only posts 4 to 7, to members of posts 4 to 7.
bool postButtonEnabled(std::optional<std::int64_t> actorPost, std::int64_t targetPost, std::int64_t post);

// The text key of how recently a member last active on `last` (the day as YYYYMMDD) was, seen
// at the server time `now` in the device's time zone. Only the calendar fields count: within
// the same year and month by the days between, any later month or year "long ago".
std::string lastActiveKey(std::int64_t last, std::int64_t now);

// A player asking to join.
struct Applicant {
    std::int64_t uid = 0;
    std::int64_t icon = 1;
    std::int64_t level = 1;
    std::string name;
};
// The applicants of a reply's `applicant_list`: an object from uid text to a record with
// `icon`, `level` and `name` (an empty list: none), in the order the object gives them. An
// entry that is not a record, or whose key is no uid, is left out with a log line. None when
// the value is anything else.
std::optional<std::vector<Applicant>> readApplicants(const Json& value);

// An entry of the guild log: its server time and its text, as the server wrote it.
struct LogEntry {
    std::int64_t time = 0;
    std::string content;
};
// The entries of a reply's `log` (a list, or a record keyed "1".."n"; an empty one: none). An
// entry that is no record or has no numeric `time` is left out with a log line. None when the
// value is anything else.
std::optional<std::vector<LogEntry>> readLogEntries(const Json& value);

// A row of the guild log's list: a day's header ("2026/01/01") or an entry (its time of day
// "23:59:30" and its text).
struct LogRow {
    bool header = false;
    std::string when;
    std::string content;
};
// The rows of the log: the entries newest first (equal times in the order they came), each
// day's under one header of its date in the device's time zone.
std::vector<LogRow> logRows(std::vector<LogEntry> entries);

}  // namespace vestrano
