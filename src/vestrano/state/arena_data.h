#pragma once
// The player's arena state: the own arena record (login key "rank" and the arena replies), the
// top of the ranking, the matched opponents and what the last arena battle gained; plus the
// arena's clock and table questions. Before any record arrives every field reads as 0.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

struct RankMyData {
    std::int64_t buyTimes = 0;
    std::int64_t fightCount = 0;
    std::int64_t honorCount = 0;
    bool gotReward = false;
    std::int64_t newRank = 0;
    std::int64_t lastRank = 0;
    std::int64_t rankLevel = 0;
    std::int64_t rankExp = 0;
    std::int64_t historyTop = 0;
    Json first = 0;  // as the server gives it
};

struct RankPlayer {
    std::int64_t fightForce = 0;
    std::int64_t rankLevel = 0;
    std::string name;
    std::int64_t rank = 0;
    std::int64_t rankDiff = 0;
    std::int64_t uid = 0;
    std::string bigUrl;
    std::string smallUrl;
};

class RankData {
public:
    static constexpr const char* kModulePath = "vestrano/data/rank_data";
    // Uids below this one are computer-controlled opponents.
    static constexpr std::int64_t kFirstPlayerUid = 100000;
    static void load();
    static void destroy();

    static void setMyData(const Json& record);
    static const RankMyData& getMyData();
    // Whether an arena record has arrived (the fields read 0 until one has).
    static bool hasMyData();
    // The parts of the record the arena's replies change between two full records.
    static void setNewRank(std::int64_t rank);
    static void setBuyTimes(std::int64_t times);
    static void setRankLevel(std::int64_t level);
    static void addRankExp(std::int64_t xp);
    static void setGotReward(bool got);
    // Player records sorted by rank, from a list or a record keyed "1".."n"; an entry that is
    // not a record is dropped with a log line.
    static void setTopData(const Json& entries);
    static void setMatchData(const Json& entries);
    static const std::vector<RankPlayer>& getTopData();
    static const std::vector<RankPlayer>& getMatchData();
    static const RankPlayer* getMatchDataByUid(std::int64_t uid);

    static void setLastGainRankXp(double v);
    static double getLastGainRankXp();
    static void setLastRankLv(double v);
    static double getLastRankLv();
    static void setLastGainHonor(double v);
    static double getLastGainHonor();

    // Seconds until the next rank reward at hour UpdateRankRewardTime (default 20); never 0.
    static std::int64_t getRewardTime();
    // The first rankreward.dat band holding the rank; nullptr when none does.
    static RowPtr getRewardsDataByRank(double rank);
    static std::int64_t getMaxRankLevel();
};

}  // namespace vestrano
