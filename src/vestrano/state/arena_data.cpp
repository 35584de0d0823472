/*
 * Turns the server's arena records into typed values and keeps them in one shared state, which
 * load() creates and destroy() ends. Full records and lists replace what was stored, while the
 * small setters change single values in between. Player lists are given their pictures and sorted
 * by rank on arrival, so the getters only hand out what is there. The reward clock and the table
 * lookups do not use the stored records.
 */
#include "vestrano/state/arena_data.h"

#include <algorithm>

#include "vestrano/runtime/amounts.h"
#include "vestrano/state/monster.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"

namespace vestrano {

namespace {

constexpr const char* kIconDir = "uires/ui_3rd/icon/";

struct RankDataState {
    static constexpr const char* kModulePath = RankData::kModulePath;
    RankMyData mine;
    bool hasMine = false;  // an arena record arrived
    std::vector<RankPlayer> top;
    std::vector<RankPlayer> match;
    double lastXp = 0;
    double lastLv = 0;
    double lastHonor = 0;
};

RankDataState& state() { return ModuleState<RankDataState>::instance(); }

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty. "x_big.png" with "_big" and "_icon" becomes
// "x_icon.png".
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A computer opponent wears its boss monster's pictures; none when its uid or monster has no row.
void setMonsterImages(RankPlayer& player) {
    RowPtr battle = GameData::instance().getMapData("activitybattle.dat").find(std::to_string(player.uid));
    auto boss = battle ? battle->number("Boss") : std::nullopt;
    if (!boss) return;
    const std::string url = loadMonsterProfileString(*boss, "URL");
    if (url.empty()) return;
    player.bigUrl = kIconDir + url;
    player.smallUrl = kIconDir + replaceAll(url, "_big", "_icon");
}

RankPlayer playerOf(const Json& entry) {
    // Values are matched to RankPlayer's members by position, so a change of their order must be
    // made here too. The picture texts start empty and are filled below.
    RankPlayer p{intField(entry, "fight_force"), intField(entry, "level"), strField(entry, "name"),
                 intField(entry, "rank"),        intField(entry, "rank_difference"), intField(entry, "uid"),
                 "", ""};
    // The uid decides where the pictures come from: 99999 is still a computer opponent, 100000
    // already a player, whose headpic is used as a hero id.
    if (p.uid < RankData::kFirstPlayerUid) {
        setMonsterImages(p);
    } else {
        const std::int64_t hero = intField(entry, "headpic");
        p.bigUrl = Role::getResourceByIdAndResType(hero, RESOURCE_TYPE::BIG);
        p.smallUrl = Role::getResourceByIdAndResType(hero, RESOURCE_TYPE::ICON);
    }
    return p;
}

std::vector<RankPlayer> playersOf(const Json& entries, const char* list) {
    std::vector<RankPlayer> players;
    if (entries.is_array() || entries.is_object())
        for (const Json& entry : entries) {
            if (entry.is_object()) players.push_back(playerOf(entry));
            else cclog(std::string("arena ") + list + ": an entry that is not a player record is dropped");
        }
    // Needed because a keyed record may be visited with "10" before "2". Equal ranks keep the
    // order in which they were visited.
    std::stable_sort(players.begin(), players.end(),
                     [](const RankPlayer& a, const RankPlayer& b) { return a.rank < b.rank; });
    return players;
}

}  // namespace

void RankData::load() { ModuleState<RankDataState>::create(); }
void RankData::destroy() { ModuleState<RankDataState>::destroy(); }

// Replaces the whole record, including values changed since by the single setters. A value that is
// not an object turns hasMyData() back to false.
void RankData::setMyData(const Json& r) {
    state().hasMine = r.is_object();
    const Json& got = field(r, "got");
    const Json& first = field(r, "first");
    // Filled by position, in the order of RankMyData's members. The reward counts as collected
    // only for the number 1, so a JSON true reads as false; a null "first" is stored as 0.
    state().mine = RankMyData{intField(r, "buy"),      intField(r, "fight_count"), intField(r, "honor_count"),
                              got.is_number() && got.get<double>() == 1,
                              intField(r, "new_rank"), intField(r, "last_rank"),   intField(r, "level"),
                              intField(r, "xp"),       intField(r, "history_top"), first.is_null() ? Json(0) : first};
}

const RankMyData& RankData::getMyData() { return state().mine; }
bool RankData::hasMyData() { return state().hasMine; }
void RankData::setNewRank(std::int64_t rank) { state().mine.newRank = rank; }
void RankData::setBuyTimes(std::int64_t times) { state().mine.buyTimes = times; }
void RankData::setRankLevel(std::int64_t level) { state().mine.rankLevel = level; }
// Leaves the rank level alone; a level gained has to be set through setRankLevel().
void RankData::addRankExp(std::int64_t xp) { state().mine.rankExp = addSaturated(state().mine.rankExp, xp); }
void RankData::setGotReward(bool got) { state().mine.gotReward = got; }
void RankData::setTopData(const Json& entries) { state().top = playersOf(entries, "top list"); }
void RankData::setMatchData(const Json& entries) { state().match = playersOf(entries, "opponents"); }
const std::vector<RankPlayer>& RankData::getTopData() { return state().top; }
const std::vector<RankPlayer>& RankData::getMatchData() { return state().match; }

// The pointer leads into the stored opponents and must not be kept past the next setMatchData() or
// destroy(). If a uid occurs twice, the entry with the lower rank number is found first, since the
// list is sorted.
const RankPlayer* RankData::getMatchDataByUid(std::int64_t uid) {
    const auto& match = state().match;
    auto it = std::find_if(match.begin(), match.end(), [uid](const RankPlayer& p) { return p.uid == uid; });
    return it == match.end() ? nullptr : &*it;
}

void RankData::setLastGainRankXp(double v) { state().lastXp = v; }
double RankData::getLastGainRankXp() { return state().lastXp; }
void RankData::setLastRankLv(double v) { state().lastLv = v; }
double RankData::getLastRankLv() { return state().lastLv; }
void RankData::setLastGainHonor(double v) { state().lastHonor = v; }
double RankData::getLastGainHonor() { return state().lastHonor; }

std::int64_t RankData::getRewardTime() {
    const double hour = getGlobalIntegerValue("UpdateRankRewardTime", 20);
    const double reward = static_cast<double>(Time::beginningOfToday()) + hour * 3600;
    double left = reward - static_cast<double>(UserData::getServerTime());
    // Today's hour has passed, so the next one is tomorrow's. With hour 20, 21:00 gives -3600 and
    // then 82800 seconds, while 18:30 gives 5400 directly.
    if (left < 0) left += 86400;
    // A countdown started at 0 never reports its end.
    return left == 0 ? 1 : clampedAmount(left);
}

RowPtr RankData::getRewardsDataByRank(double rank) {
    for (const RowPtr& row : GameData::instance().getArrayData("rankreward.dat")) {
        auto up = row->number("UpSection");
        auto down = row->number("DownSection");
        // Both bounds are included, so with bands 1 to 1 and 2 to 10 rank 10 falls in the second.
        // A row lacking either number is skipped.
        if (up && down && *up <= rank && rank <= *down) return row;
    }
    return nullptr;
}

// The answer is the number of rows, not a value read from them, so it equals the top level only
// while the table has one row per level, counted from 1.
std::int64_t RankData::getMaxRankLevel() {
    return static_cast<std::int64_t>(GameData::instance().getArrayData("ranklevel.dat").size());
}

}  // namespace vestrano
