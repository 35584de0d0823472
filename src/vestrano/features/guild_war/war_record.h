#pragma once
// The guild war's constants, the client's copy of the war state as the server last reported
// it, and the opening-day rule. The server runs the war: it names the phase and when it ends,
// which guild meets which and every outcome; the client holds no schedule of its own.
//
// The record lives until the next start-up: closing the war screens keeps it, so a screen
// opened later reads the last reported state until the next reply. Replies are read here,
// defensively: a city key outside "1".."10" is skipped with a log line, a guard entry that is
// no record is an empty slot, numbers may come as numeric texts, and an absent field takes its
// default.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "vestrano/runtime/value.h"

namespace vestrano {

// The phases, in the order a war passes through them; a reply without one is "undefined".
namespace WarStage {
inline constexpr const char* REGISTER = "regist";
inline constexpr const char* GUARD = "guard";
inline constexpr const char* PREPARE = "prepare";
inline constexpr const char* FIRE = "fire";
inline constexpr const char* UNDEFINED = "undefined";
}  // namespace WarStage

// A guild as the war screens name it to the server: the own guild by its id as a number, the
// enemy by its report key as the text the reply gave.
using WarGuildId = std::variant<std::int64_t, std::string>;
Json warGuildIdJson(const WarGuildId& id);

// One guard slot's entry.
struct WarGuard {
    std::int64_t uid = 0;
    std::string name;
    bool fallen = false;  // `state` 1
};
inline constexpr int kCityCount = 10;
inline constexpr int kGuardSlots = 3;
using GuardSlots = std::array<std::optional<WarGuard>, kGuardSlots>;
// City number (1..10) to its three slots; a city the reply left out is absent.
using CityMap = std::map<int, GuardSlots>;

// One guild's line of the report.
struct WarGuildReport {
    std::string key;  // the report's key, as the reply gave it
    std::string name;
    std::int64_t guarder = 0;     // its guard value, 0..MAX_GUARD
    std::int64_t fightTimes = 0;  // its attack figure (battle phase)
};
// Guild id (the numeric key's value, so walked in numeric order) to its line.
using WarReport = std::map<std::int64_t, WarGuildReport>;

// The player's own figures in this war.
struct WarMyInfo {
    std::int64_t fightCount = 0;  // attacks made
    std::int64_t spyCount = 0;    // strikes made
    std::int64_t gold = 0;        // gained so far
    std::int64_t legionHonor = 0;
};

struct WarRecord {
    std::string progress = WarStage::UNDEFINED;
    std::int64_t leftTime = 0;  // the stamp at which the phase ends (server seconds), not a duration
    std::int64_t position = -1;
    std::int64_t myCityId = 0;
    CityMap myCity;
    WarMyInfo myInfo;
    WarReport warInfo;
    std::optional<CityMap> enemyCity;  // none until the first get_enemy
    bool hasWarData = false;           // a get has been stored
};

class LegionWarData {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/model/legion_war_data";
    static void load();

    static constexpr int MAX_GUARD = 30;
    static constexpr int INIT_ATTACK_COUNT = 2;
    static constexpr int INIT_STRIKE_COUNT = 10;
    static constexpr std::int64_t MILITARY_MATRIAL_ID = 84;
    static constexpr int SHOP_DISCOUNT_NEED_HEART = 100;
    static constexpr double SHOP_DISCOUNT_FACTOR = 0.8;
    // The war opens on this game day of the server (the opening's own day is the first).
    static constexpr int kOpenOnGameDay = 4;

    struct Opening {
        bool open = false;
        std::int64_t daysLeft = 0;
    };
    // Open from 05:00 (device zone) of the fourth game day of the server's open stamp; the
    // whole days left otherwise. Without an open stamp from the login the stamp reads as now.
    static Opening isFuncOpen();
    // The leader and the officers (posts 1 to 3) may sign the guild up.
    static bool isCanRegister();
    // The guild record's member count.
    static std::int64_t getLegionMemberNum();

    static void setWarData(const Json& data);
    static void setEnemyWarData(const Json& data);
    static WarRecord& getWarData();

    // The own guild's id (-1 outside a guild) and the enemy's report key ("" when none).
    static std::int64_t ownGuildId();
    static std::optional<std::string> enemyGuildKey();
    static const WarGuildReport* ownReport();
    static const WarGuildReport* enemyReport();

    // The readers, also for tests and benchmarks.
    static CityMap readCityMap(const Json& value, const char* what);
    static WarReport readReport(const Json& value);
    static WarMyInfo readMyInfo(const Json& value);

    WarRecord record;
};

}  // namespace vestrano
