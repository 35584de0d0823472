/*
 * Turns the stored guild record and the server's replies into what the member, post, applicant and
 * log screens show. postOf, memberRows and postFull read the record's `list`, keyed by uid text,
 * and agree that a member without a readable `place` holds post 7. The log takes two steps:
 * readLogEntries checks the reply, then logRows sorts its entries and splits them by day. The
 * functions take their input as parameters and leave the guild record as it was, so they need no
 * particular order of calls.
 */
#include "vestrano/features/guild/guild_members.h"

#include <algorithm>
#include <cstdio>

#include "vestrano/features/guild/guild_config.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/json.h"

namespace vestrano {

namespace {

// A name or log text that arrives as a number is still shown; an absent field, or one of another
// kind, becomes an empty text.
std::string memberText(const Json& object, const char* key) {
    const Json& v = field(object, key);
    return v.is_string() || v.is_number() ? textOf(v) : std::string();
}

// The entries of a value that stands for a list of records: an object's members, or a list
// (an empty one of either holds none). None for anything else.
const Json* listEntries(const Json& value) {
    if (value.is_object() || value.is_array()) return &value;
    return nullptr;
}

std::string clockDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

std::string postName(std::int64_t post) { return getLocalString("LEGION_POSTION_" + std::to_string(post)); }

// The result refers into `record`, or to a static null, so the caller must keep the record alive
// while using it. An entry that is there but is not an object also gives the null, which is what
// postOf tests for.
const Json& memberOf(const Json& record, std::int64_t uid) {
    static const Json kNone;
    const Json& list = field(record, "list");
    if (!list.is_object()) return kNone;
    const auto it = list.find(std::to_string(uid));
    return it == list.end() || !it->is_object() ? kNone : *it;
}

// Keeps two cases apart: no member record gives none, while a record without a readable `place`
// gives post 7. postButtonEnabled takes this result as its acting post.
std::optional<std::int64_t> postOf(const Json& record, std::int64_t uid) {
    const Json& member = memberOf(record, uid);
    if (member.is_null()) return std::nullopt;
    return wholeNumber(field(member, "place")).value_or(kMemberPost);
}

std::vector<MemberRow> memberRows(const Json& record) {
    std::vector<MemberRow> rows;
    const Json& list = field(record, "list");
    if (!list.is_object()) return rows;
    rows.reserve(list.size());
    for (const auto& [key, member] : list.items()) {
        const std::optional<std::int64_t> uid = wholeNumberOfText(key);
        if (!uid || !member.is_object()) {
            cclog("guild members: the entry of " + key + " is not a member record, left out");
            continue;
        }
        MemberRow row;
        row.uid = *uid;
        row.level = wholeNumber(field(member, "lv")).value_or(0);
        row.name = memberText(member, "name");
        row.post = wholeNumber(field(member, "place")).value_or(kMemberPost);
        row.honor = wholeNumber(field(member, "honor")).value_or(0);
        row.fightForce = wholeNumber(field(member, "fightforce"));
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const MemberRow& a, const MemberRow& b) {
        if (a.post != b.post) return a.post < b.post;
        // Comparing presence first means the next line sees either two forces or none. Within post
        // 7, forces 900, none and 1200 come out as 1200, 900, none.
        if (a.fightForce.has_value() != b.fightForce.has_value()) return a.fightForce.has_value();
        if (a.fightForce && *a.fightForce != *b.fightForce) return *a.fightForce > *b.fightForce;
        return a.uid < b.uid;
    });
    return rows;
}

// A missing row, a missing Exp cell and a cell that is no whole number all end as an empty
// `total`, so one check covers them. With Exp 2000, 2500 points give "2000/2000".
std::string constructionFigure(std::int64_t level, std::int64_t exp) {
    const RowPtr row = LegionConfig::getLegionLevelData(level).row;
    const std::optional<std::string_view> cell = row ? row->find("Exp") : std::nullopt;
    const std::optional<std::int64_t> total = cell ? wholeNumberOfText(*cell) : std::nullopt;
    if (!total) {
        cclog("legionlevel.dat has no construction points for guild level " + std::to_string(level));
        return "0/?";
    }
    const std::int64_t shown = std::min(exp, *total);
    return std::to_string(shown) + "/" + std::to_string(*total);
}

// Only a missing row is logged. A missing or unreadable cell gives none silently, so a table may
// leave a post uncapped on purpose.
std::optional<std::int64_t> postCap(std::int64_t level, std::int64_t post) {
    const RowPtr row = LegionConfig::getLegionLevelData(level).row;
    if (!row) {
        cclog("legionlevel.dat has no row for guild level " + std::to_string(level) + ": its posts have no cap");
        return std::nullopt;
    }
    const std::optional<std::string_view> cell = row->find("PeopleLimit" + std::to_string(post));
    return cell ? wholeNumberOfText(*cell) : std::nullopt;
}

// A record without a readable level is checked against level 1. With a cap of 2, a second holder
// already makes the post full; a cap of 0 makes it full with nobody in it.
bool postFull(const Json& record, std::int64_t post) {
    const std::optional<std::int64_t> cap = postCap(wholeNumber(field(record, "lv")).value_or(1), post);
    if (!cap) return false;
    std::int64_t holding = 0;
    const Json& list = field(record, "list");
    if (list.is_object())
        for (const Json& member : list)
            if (member.is_object() && wholeNumber(field(member, "place")).value_or(kMemberPost) == post) ++holding;
    return holding >= *cap;
}

// An empty `actorPost` never equals the leader's post, so a player without a record falls under
// the stricter rule. Acting from post 2 on a member of post 5, the button of post 4 works and that
// of post 3 does not.
bool postButtonEnabled(std::optional<std::int64_t> actorPost, std::int64_t targetPost, std::int64_t post) {
    if (actorPost == kLeaderPost) return true;
    return !managesGuild(targetPost) && !managesGuild(post);
}

std::string lastActiveKey(std::int64_t last, std::int64_t now) {
    const LocalDate today = Time::localDate(now);
    // The day is split by its decimal digits: 20260314 gives year 2026, month 3 (202603 % 100) and
    // day 14.
    const std::int64_t year = last / 10000;
    const std::int64_t month = last / 100 % 100;
    const std::int64_t day = last % 100;
    // This has to come before the subtraction below, which compares bare days of the month and
    // means nothing across months.
    if (today.year > year || today.month > month) return "E_STR_LONG_TIME_AGO";
    const std::int64_t days = today.day - day;
    if (days >= 8) return "E_STR_LONG_TIME_AGO";
    // The checks run from the longest gap down, so this one takes 4 to 7 days: the 14th seen on
    // the 20th is 6 days. A gap of 0 or less falls through to the last line.
    if (days >= 4) return "E_STR_SEVEN_DAYS_AGO";
    if (days == 3) return "E_STR_THREE_DAYS_AGO";
    if (days == 2) return "E_STR_TWO_DAYS_AGO";
    if (days == 1) return "E_STR_YESTERDAY";
    return "E_STR_TIME_JUST_NOW";
}

std::optional<std::vector<Applicant>> readApplicants(const Json& value) {
    // An empty list passes as no applicants, while a filled list is refused because its entries
    // would have no uid keys. Null is refused too, so a caller can tell a reply without the field
    // from one with nobody in it.
    if (!value.is_object() && !(value.is_array() && value.empty())) return std::nullopt;
    std::vector<Applicant> out;
    if (!value.is_object()) return out;
    out.reserve(value.size());
    for (const auto& [key, entry] : value.items()) {
        const std::optional<std::int64_t> uid = wholeNumberOfText(key);
        if (!uid || !entry.is_object()) {
            cclog("guild applicants: the entry of " + key + " is not an applicant record, left out");
            continue;
        }
        out.push_back({*uid, wholeNumber(field(entry, "icon")).value_or(1), wholeNumber(field(entry, "level")).value_or(1),
                       memberText(entry, "name")});
    }
    return out;
}

// Unlike readApplicants, this accepts a filled list, since a log entry needs no key. Iterating an
// object visits its values, so both shapes share one loop.
std::optional<std::vector<LogEntry>> readLogEntries(const Json& value) {
    const Json* entries = listEntries(value);
    if (!entries) return std::nullopt;
    std::vector<LogEntry> out;
    out.reserve(entries->size());
    std::size_t place = 0;
    for (const Json& entry : *entries) {
        // Counted before the checks, so the number in the log line is the entry's place in the
        // reply, starting at 1, even after earlier entries were left out.
        ++place;
        const std::optional<std::int64_t> time = entry.is_object() ? wholeNumber(field(entry, "time")) : std::nullopt;
        if (!time) {
            cclog("guild log: entry " + std::to_string(place) + " has no time, left out");
            continue;
        }
        out.push_back({*time, memberText(entry, "content")});
    }
    return out;
}

// Takes the entries by value because it reorders them and moves their texts into the rows.
std::vector<LogRow> logRows(std::vector<LogEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const LogEntry& a, const LogEntry& b) { return a.time > b.time; });
    std::vector<LogRow> rows;
    // Only a guess at the capacity, with room for some day headers: 8 entries reserve 11 rows.
    // More headers than that just make the vector grow.
    rows.reserve(entries.size() + entries.size() / 4 + 1);
    std::optional<LocalDate> day;
    for (LogEntry& entry : entries) {
        const LocalDate at = Time::localDate(entry.time);
        // `day` holds the date of the last header. One comparison is enough because sorting has
        // put the entries of a day next to each other; the first entry finds `day` empty and so
        // gets a header.
        if (!day || day->year != at.year || day->month != at.month || day->day != at.day) {
            char date[32];
            std::snprintf(date, sizeof date, "%04d/%02d/%02d", at.year, at.month, at.day);
            rows.push_back({true, date, {}});
            day = at;
        }
        // Second 3725 of the day becomes "01:02:05": 3725 / 3600 is 1, 3725 / 60 % 60 is 2 and
        // 3725 % 60 is 5.
        const int second = at.secondOfDay;
        rows.push_back({false, clockDigits(second / 3600) + ":" + clockDigits(second / 60 % 60) + ":" + clockDigits(second % 60),
                        std::move(entry.content)});
    }
    return rows;
}

}  // namespace vestrano
