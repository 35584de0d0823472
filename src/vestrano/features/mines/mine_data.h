#pragma once
// The gold-mine state: the player's own pit and its earnings, today's occupation counts and
// every pit of the ten mine qualities as far as the server has shown them; plus the mine's
// income and plunder cost from level.dat and mine.dat. Qualities 5 to 10 form one pool where
// free pits and own start times are counted. The pits exist only after the login key "mine".
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct MinePit {
    std::string head;  // the occupier's head icon
    std::string name;
    std::int64_t income = 0;
    std::int64_t ownerId = -1;
    std::int64_t ownerLv = 0;
    std::int64_t start = 0;  // 0: the pit is free
};

struct MineQuality {
    static constexpr int kPits = 13;
    std::int64_t left = kPits;
    std::array<MinePit, kPits> players;  // pits 1..13
};

struct MineOwnData {
    std::int64_t cashOccTimes = 0;
    std::int64_t freeOccTimes = 0;
    std::int64_t quality = -1;
    std::int64_t lv = -1;
    std::int64_t pos = -1;
    std::int64_t playerLv = -1;
    std::string despoilName;
    std::optional<std::int64_t> income;  // until a reply gives it
    Json lost;                           // as the reply gives it; null until then
};

// What the end of the own occupation brought: whether it ended, the gold, who plundered it.
struct MineIncome {
    Json lost;
    std::int64_t income = 0;
    std::string despoilName;
};

class MineData {
public:
    static constexpr const char* kModulePath = "vestrano/data/mine_data";
    static constexpr int kQualities = 10;
    static void load();
    static void destroy();

    // Login key "mine": the own record and all ten qualities of free pits afresh.
    static void parseLoginData(const Json& login);
    // A mine reply: each member that is present. A quality outside 1..10 or a pit outside
    // 1..13 is logged and that member ignored.
    static void parseGetData(const Json& data);
    static void clearMyData();

    static const MineOwnData& getMyData();
    static MineIncome getIncome();
    static std::int64_t getLeftTimes();
    static std::int64_t getCashTimes();
    static std::int64_t getUseCashTimes();
    static void addLeftTimes(std::int64_t change);
    static void addCashTimes(std::int64_t change);
    static std::int64_t getQuality();
    static std::int64_t getPos();
    static std::int64_t getOccupyPlayerLv();
    static std::int64_t getLeftPlaceNum(std::int64_t quality);
    static void addLeftPlaceNum(std::int64_t quality, std::int64_t change);
    static std::int64_t getStartTime(std::int64_t quality);
    static bool isHaveFreeMine(std::int64_t quality);
    // The first pit of the quality held by that owner (the pit argument does not choose).
    static const MinePit* getMyMineInfo(std::int64_t ownerId, std::int64_t quality, std::int64_t pit);
    static const MinePit* getMineInfo(std::int64_t quality, std::int64_t pit);

    // Hourly income of a pit: MineOutputFactor of the level's level.dat row times
    // OutputPerHour of the quality's mine.dat row (rows by position, the last row past the end).
    static double getMaxIncome(std::optional<double> playerLevel, std::optional<double> quality);
    static double getCost(double quality);
    // Seconds after its start during which a holding of the grade cannot be plundered
    // (ProtectTime of mine.dat, the last row's past the end).
    static double getProtectTime(double quality);
};

}  // namespace vestrano
