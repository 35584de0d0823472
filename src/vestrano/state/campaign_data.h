#pragma once
// The player's campaign state from the login key "duplicate" (progress, boss stars, idle
// record, boss challenge counts) and the campaign's table questions over battles.dat,
// chapter.dat and vip.dat. Before the login key arrives every count reads as 0 and every
// record as empty.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class DuplicateData {
public:
    static constexpr const char* kModulePath = "vestrano/data/duplicate_data";
    static void load();
    static void destroy();

    // Decodes the login key's text (a text that is not a record is logged and dropped), then
    // reports the tutorial goal "BattleEnd" with the progress.
    static void setDuplicateData(const std::string& jsonText);
    // The held record itself: the campaign screens change its members in place.
    static Json& getDuplicateData();

    // The idle record's `start_time` (server seconds); 0 without one, or when not a whole number.
    static std::int64_t getHungStartTime();

    // `process`: the last campaign battle passed, 0 before the first (logged).
    static std::int64_t getProgress();
    static void setProgress(const Json& value);
    static POINT_PROGRESS getBattlePointStatus(std::int64_t battleId);

    static double getBossStar(std::int64_t battleId);
    // Never lowers stored stars; stores the stars (0 when not a number) where none are stored
    // or none are given.
    static void setBossStar(std::int64_t battleId, const Json& stars = Json());
    static double getBossPointStarNum(std::int64_t battleId);

    static std::int64_t getBossUseTimes();
    static void setBossChallengeTimes(const Json& count);
    // Boss challenges a day: the VIP level's MaxDuplicateBoss plus the global DuplicateBossFree.
    static std::int64_t getBossTotalTimes();
    static std::int64_t getBossLeftTimes();
    static void addBossBuyTime(std::int64_t count);
    static std::int64_t getSecondHook();
    static void setSecondHook(const Json& count);

    static std::int64_t getCurMaxBid();
    static std::int64_t getCurMaxChapterId();
    // The last ordinary stage at or below the progress; 0 when there is none.
    static std::int64_t getCurHookBattleId();
    static std::int64_t getOpenMopupVipLv();

    // The battles.dat rows of a chapter, in file order.
    static Rows getChapterDataByChapterID(std::int64_t chapterId);
    // Stars won and stars possible over the chapter's boss battles.
    static std::pair<double, double> getChapterMaxStarAndGetStar(std::int64_t chapterId);
    // The same for every chapter 1..chapters at once, from one pass over the table (the map's
    // star labels): entry i - 1 is chapter i; a chapter without boss battles reads 0 of 0.
    static std::vector<std::pair<double, double>> getChapterStars(std::int64_t chapters);
    // Battle n is the table's row n, whatever its Id column says; a table whose Id column
    // does not run 1, 2, 3 ... is logged once per load, naming the first row out of place.
    static RowPtr getBattleDataById(std::int64_t battleId);
    static std::optional<std::string> getBattleDataById(std::int64_t battleId, const std::string& column);
    static std::int64_t getMaxBattleId();
    static const Rows& getAllChapterData();

    static void saveLastChapterId(std::int64_t chapterId);
    static std::int64_t getLastChapterId();
};

}  // namespace vestrano
