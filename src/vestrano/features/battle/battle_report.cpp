/*
 * Turns a report text into a BattleReport, weaving scripted dialogue into the fight's own turns.
 * fillData decodes the text, checks that a team is present, fills the plain fields and both teams,
 * and reads the rounds last because the dialogue lookup needs the battle id. The small readers
 * share one policy: a report container of the wrong shape throws through malformed, while a scalar
 * field of the wrong kind takes a default. Dialogue depends on the player's stored state at the
 * time of reading, so the same text can give different rounds later.
 */
#include "vestrano/features/battle/battle_report.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/features/battle/battle_talk.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

[[noreturn]] void malformed(const std::string& what) { throw Error("battle report: " + what); }

// A cell or position as a whole number; a figure no cell can have reads as -1 (no cell)
// rather than overflowing the conversion.
int cellNumber(double v) {
    // NaN fails both comparisons, so it gives -1 as well.
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? clampedInt(v) : -1;
}

// A number of the report; any other kind (or absence) gives the default.
double num(const Json& object, const char* key, double fallback = 0) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<double>();
}

// Lists of the report come as JSON lists or as records keyed "1" to "n" (an empty list may
// be written as an empty record). A record's keys must be whole numbers from 1; its entries
// are taken in numeric order, gaps closed, so that nothing given is lost.
template <class Fn>
void forEachInList(const Json& value, const std::string& what, Fn&& fn) {
    // A real list is passed on in its own order; the key checks and the sorting below concern only
    // the record form.
    if (value.is_array()) {
        for (const Json& item : value) fn(item);
        return;
    }
    if (!value.is_object()) malformed(what + " is not a list");
    // Holds pointers into `value` instead of copies, so `value` must stay alive and unchanged
    // until the last call of `fn`.
    std::vector<std::pair<double, const Json*>> items;
    items.reserve(value.size());
    for (auto it = value.begin(); it != value.end(); ++it) {
        std::optional<double> n = toNumber(it.key());
        // Up to 9e15 a double still holds whole numbers exactly, so neighbouring keys cannot
        // merge. NaN is refused too, as it never equals its own floor.
        if (!n || *n < 1 || *n > 9e15 || *n != std::floor(*n))
            malformed(what + " has the key \"" + it.key() + "\", not a position");
        items.emplace_back(*n, &it.value());
    }
    // Sorting by number puts "10" after "2", where a text order would put it before. Keys "1",
    // "3", "10" reach `fn` as the first, second and third items.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [n, item] : items) fn(*item);
}

// A record keyed by grid cell ("0" to "8"); an empty list stands for an empty record.
template <class Fn>
void forEachCell(const Json& value, const std::string& what, Fn&& fn) {
    // A null is not accepted here and would throw, so callers filter it out first. A list with
    // entries throws as well, since its items carry no cell keys.
    if (value.is_array() && value.empty()) return;
    if (!value.is_object()) malformed(what + " is not a record of cells");
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() != 1 || key[0] < '0' || key[0] > '8') malformed(what + " has the key \"" + key + "\", not a cell 0 to 8");
        fn(key, it.value());
    }
}

// Treats an absent member and an explicit null alike, as nullptr. The pointer refers into `object`
// and is valid only while that lives.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

SBattleTeam readMember(const Json& m, const char* team, const std::string& cell) {
    if (!m.is_object()) malformed(std::string(team) + "." + cell + " is not a record");
    SBattleTeam t;
    t.roleID = num(m, "id");
    t.roleLev = num(m, "level");
    t.soldierLev = num(m, "soldier_level");
    t.power = num(m, "power");
    double blood = num(m, "blood");
    // A positive `blood` wins over `health`: 120 with health 500 gives 120, while a blood of 0,
    // below 0 or absent gives 500.
    t.roleHealth = blood > 0 ? blood : num(m, "health");
    t.roleSkill = num(m, "skill");
    t.godLevel = num(m, "awake");
    t.visible = num(m, "visible", 1);
    return t;
}

std::map<int, SBattleTeam> readTeam(const Json& report, const char* key) {
    std::map<int, SBattleTeam> team;
    const Json* value = member(report, key);
    if (!value) return team;
    forEachCell(*value, key, [&](const std::string& cell, const Json& m) {
        // forEachCell has already ensured a single digit from '0' to '8', so the subtraction
        // yields a cell from 0 to 8, such as "7" to 7.
        team[cell[0] - '0'] = readMember(m, key, cell);
    });
    return team;
}

UnitStatus readStatus(const Json& list, const char* key, const std::string& cell) {
    if (!list.is_array()) malformed(std::string(key) + "." + cell + " is not a status list");
    // Short lists are padded with zeros, entries that are not numbers count as 0, and anything
    // past the eighth is ignored: [5, "x", 2] becomes 5, 0, 2 and five zeros.
    double v[8] = {};
    for (std::size_t i = 0; i < 8 && i < list.size(); ++i)
        if (list[i].is_number()) v[i] = list[i].get<double>();
    // The values fill UnitStatus by position, so the order of its fields must match the order of
    // the list.
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

std::string text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

STalks readTalk(const Json& line) {
    if (!line.is_object()) malformed("a talk line is not a record");
    STalks t;
    t.direction = num(line, "direction", 1);
    t.roleImg = text(line, "role_url");
    t.name = text(line, "role_name");
    t.content = text(line, "content");
    return t;
}

void readTargets(const Json& value, std::vector<int>& out) {
    if (value.is_null()) return;
    forEachInList(value, "def_pos", [&](const Json& cell) {
        if (!cell.is_number()) malformed("def_pos holds a value that is not a cell number");
        // A number too large for an int is still added, as -1, so the targets keep their count and
        // order.
        out.push_back(cellNumber(cell.get<double>()));
    });
}

double number(const Json& value, double fallback = 0) { return value.is_number() ? value.get<double>() : fallback; }

void readStatusMap(const Json& value, const char* key, std::map<std::string, UnitStatus>& out) {
    if (value.is_null()) return;
    forEachCell(value, key, [&](const std::string& cell, const Json& list) {
        // The end hint only saves search time when keys arrive in ascending order; the map comes
        // out right without it.
        out.emplace_hint(out.end(), cell, readStatus(list, key, cell));
    });
}

// One pass over the turn's members: turns are most of a report.
SSingleAtkInfo readTurn(const Json& turn) {
    if (!turn.is_object()) malformed("a turn is not a record");
    SSingleAtkInfo info;
    info.isAtk = true;  // no `atk`: the left side acts
    for (auto it = turn.begin(); it != turn.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        // 0 means the left side acts and any other number the right. A value that is not a number
        // counts as 0, so it also leaves the turn to the left side.
        if (key == "atk") info.isAtk = number(v) == 0;
        else if (key == "atk_pos") info.atkPos = cellNumber(number(v));
        else if (key == "skill") info.skillID = number(v);
        else if (key == "isself") info.isSelf = number(v) == 1;
        else if (key == "def_pos") readTargets(v, info.defPosVec);
        else if (key == "atk_status") readStatusMap(v, "atk_status", info.atkStatus);
        else if (key == "def_status") readStatusMap(v, "def_status", info.defStatus);
        else if (key == "bomb") info.bomb = number(v);
        else if (key == "atk_succ") info.atk_success = number(v);
        else if (key == "def_succ") info.def_success = number(v);
        else if (key == "visible") info.visible = number(v, 1);
        else if (key == "talk" && !v.is_null())
            forEachInList(v, "talk", [&](const Json& line) { info.talks.push_back(readTalk(line)); });
    }
    return info;
}

bool oneRideAtStart() {
    const std::string record = UserData::getUserDataOneRideAPI();
    if (record.empty()) return false;
    // The progress must be present and exactly 0. A record without a numeric progress counts as
    // already under way and gets no dialogue.
    std::optional<double> progress = jsonNumber(field(json::decode(record), "progress"));
    return progress && *progress == 0;
}

// The scripted lines of round `n` (0: the closing lines) for a battle of that origin, as the
// stores hold them now; the empty text when there are none.
std::string scriptedLines(int from, double battleId, int n) {
    // Each origin has its own condition on the player's state, and an origin not listed has no
    // dialogue. The stores are asked again for every round, so nothing is cached between calls.
    switch (static_cast<BATTLE_TYPE>(from)) {
        case BATTLE_TYPE::DUPLICATE:
            return isDuplicateFirstKill() == 1 ? getBattleTalkDuplicateData(battleId, n) : "";
        case BATTLE_TYPE::ONERIDE:
            return oneRideAtStart() ? getBattleTalkOneRideData(n) : "";
        case BATTLE_TYPE::PROTECT:
            return UserData::isUserDataProtectFirstAPI() == 1 ? getBattleTalkProtectData(n) : "";
        default:
            return "";
    }
}

// Each stored line as a turn of its own that only speaks.
std::vector<SSingleAtkInfo> dialogueTurns(const std::string& lines) {
    std::vector<SSingleAtkInfo> turns;
    if (lines.empty()) return turns;
    const Json list = json::decode(lines);
    // Stored text that decodes to something other than a list means no dialogue, not an error,
    // unlike the containers of the report itself.
    if (!list.is_array()) return turns;
    for (const Json& line : list) {
        SSingleAtkInfo turn;
        STalks t;
        // These lines use the keys `url` and `name`, where talk inside a report uses `role_url`
        // and `role_name`; hence the separate reader.
        t.direction = jsonNumber(field(line, "direction")).value_or(1);
        t.roleImg = strField(line, "url");
        t.name = strField(line, "name");
        t.content = strField(line, "content");
        turn.talks.push_back(std::move(t));
        turns.push_back(std::move(turn));
    }
    return turns;
}

void readRounds(const Json& report, int from, BattleReport& out) {
    const Json* rounds = member(report, "rounds");
    if (!rounds) return;
    int n = 0;
    forEachInList(*rounds, "rounds", [&](const Json& round) {
        ++n;
        // The round begins with its dialogue, so the lines come before the first real turn of that
        // round.
        BattleReport::Round turns = dialogueTurns(scriptedLines(from, out.battleId, n));
        forEachInList(round, "round " + std::to_string(n), [&](const Json& turn) { turns.push_back(readTurn(turn)); });
        out.rounds.push_back(std::move(turns));
    });
    std::vector<SSingleAtkInfo> closing = dialogueTurns(scriptedLines(from, out.battleId, 0));
    if (closing.empty()) return;
    // A report whose rounds are empty still shows its closing lines, in a round of their own.
    if (out.rounds.empty()) out.rounds.emplace_back();
    // Closing lines go behind the last turn of the last round, which keeps the number of rounds
    // unchanged when there is at least one.
    for (auto& turn : closing) out.rounds.back().push_back(std::move(turn));
}

// The picture may be given as text or as a number; both end up as text, and any other kind gives
// the empty text.
std::string headPic(const Json& report) {
    auto it = report.find("atk_headpic");
    if (it == report.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return numberText(it->get<double>());
    return "";
}

}  // namespace

BattleReport BattleReport::fillData(std::string_view textIn, int from) {
    const Json report = json::decode(textIn);
    if (!report.is_object()) malformed("not a record");
    // One team is enough; the other map then stays empty. A team given as null counts as absent.
    if (!member(report, "atk_team") && !member(report, "def_team")) malformed("has neither atk_team nor def_team");
    BattleReport out;
    out.isAtkSuccess = num(report, "success") != 0;
    out.overRounds = num(report, "over_rounds") != 0;
    out.strAtkHeadPic = headPic(report);
    out.strAtkName = text(report, "atk_name");
    out.atkTeamHealth = num(report, "atk_team_health");
    out.defHeadPic = num(report, "def_headpic");
    std::string defName = text(report, "def_name");
    // The name in the report is a key for the configured texts, not the text to show. An empty one
    // skips the lookup.
    out.strDefName = defName.empty() ? defName : GameData::instance().GetTextForCfg(defName);
    out.defTeamHealth = num(report, "def_team_health");
    out.bossTotalHealth = num(report, "boss_blood");
    out.defTotalBlood = num(report, "def_total_blood");
    out.battleId = jsonNumber(field(report, "battleId")).value_or(1);
    out.atkTeamMap = readTeam(report, "atk_team");
    out.defTeamMap = readTeam(report, "def_team");
    // Must follow the battleId assignment above: the campaign lines are looked up by out.battleId,
    // which would otherwise still be the default 1.
    readRounds(report, from, out);
    return out;
}

}  // namespace vestrano
