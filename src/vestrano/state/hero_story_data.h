#pragma once
// The hero-story campaign: its chapters (one a row of rolestory.dat, in file order) with their
// battles (rows of rolestorybattles.dat), the last battle passed and the tries bought. Built at
// start-up from the tables and filled from the login's "role_story" part; reset at every
// start-up.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

struct StoryBattle {
    RowPtr dat;
    bool passed = false;
    std::int64_t leftTimes = 0;  // tries left today
};

struct StoryChapter {
    RowPtr dat;
    std::int64_t curProgress = 0;  // battles passed
    std::int64_t openBox = 0;      // chest: 0 not yet earned, 1 can be claimed, 2 claimed
    std::vector<StoryBattle> battles;
    std::optional<std::int64_t> maxProgress;  // only chapters with battles have it
};

class RoleStoryData {
public:
    static constexpr const char* kModulePath = "vestrano/data/role_story_data";
    static void load();
    static void destroy();

    // Chapter n (from 1) is userdata[n - 1].
    std::vector<StoryChapter> userdata;
    std::int64_t curBid = 0;  // the last story battle passed
    std::int64_t buyTimes = 0;

    // Builds the chapters from the tables; every battle starts with the day's free tries.
    static void init();
    // Applies progress ("process"), tries used today ("stat"), chest states ("role_reward")
    // and tries bought ("buy_count"). Anything but a record is logged and changes nothing.
    static void parseData(const Json& data);
    static std::vector<StoryChapter>& getData();

    static std::int64_t getCurPassedBid();
    // 0 before any battle; else the chapter of the last battle passed (0 without its row).
    static std::int64_t getCurPassedCid();
    // The next battle, or -1 after the last one.
    static std::int64_t getCurPassingBid();
    static std::int64_t getCurPassingCid();
    // 0 for a battle that no chapter lists.
    static std::int64_t getLeftTimes(std::int64_t battleId);
    // Nothing for a battle that no chapter lists.
    static void setLeftTimes(std::int64_t battleId, std::int64_t tries);
    // Nothing (and a log line) for a chapter that does not exist.
    static void setBoxStatus(std::int64_t chapterId, std::int64_t boxState);
    static std::int64_t getBuyTimes();
    // The purchases counted until the next record brings the server's count.
    static void setBuyTimes(std::int64_t count);

private:
    static StoryBattle* battle(std::int64_t battleId);
    static StoryChapter* chapter(std::int64_t chapterId);

    // Where each listed battle sits: chapter index and battle index.
    std::unordered_map<std::int64_t, std::pair<std::size_t, std::size_t>> where_;
};

}  // namespace vestrano
