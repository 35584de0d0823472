#pragma once
// The player's progress in the guild dungeon, and the dungeon's table questions (the battles
// of a chapter, monster health). Empty after every start-up; filled when the dungeon's screens
// fetch their data.
#include <cstdint>
#include <vector>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

// A damage reward: its id (a row of legionduplicatehurtreward.dat) and the server's claim mark
// (0 while unclaimed).
struct HurtReward {
    std::int64_t id = 0;
    Json got;
};

class LegionDuplicateData {
public:
    static constexpr const char* kModulePath = "vestrano/data/legion_duplicate_data";
    static void load();
    static void destroy();

    Json count = 0;
    Json hurt = 0;  // the damage dealt
    std::vector<HurtReward> hurt_got;  // by id ascending
    Json pass_got = Json::object();    // as the server sent it
    Json pass_count = 0;
    Json score = 0;  // never set here
    std::int64_t progress = 0;  // the dungeon battle reached
    Json cash = 0;
    Json cash_count = 0;

    // From the reply data's legion_duplicate record (count, hurt, pass_count, pass_got, cash,
    // cash_count as they come; hurt_got rebuilt from its members) and its own progress.
    // Reply data without that record is logged and changes nothing.
    static void setLegionDuplicateData(const Json& data);
    static LegionDuplicateData& getLegionDuplicateData();
    static const Json& getPassgot();
    static void setPassgot(const Json& passGot);
    static std::size_t getPassGotNum();

    // Rows of legionduplicatebattles.dat whose Battle is the chapter, in file order.
    static Rows getChapterData(std::int64_t chapterId);
    // Id of the chapter's last row; 0 for a chapter without rows.
    static std::int64_t getChapterMaxId(std::int64_t chapterId);
    // Battle of the table's last row; 0 for an empty table.
    static std::int64_t getMaxChapterId();
    // The chapter of a battle; the highest chapter when no row has that id.
    static std::int64_t getProgressInChapterId(std::int64_t battleId);
    // The battle's 0-based place in its chapter; the chapter's row count when not among them.
    static std::int64_t getProgressPos(std::int64_t battleId);
    // Health of the monsters standing in the battle's nine cells; 0 without a row.
    static double getDefTotalBlood(std::int64_t battleId);
    // Health of the monster in one cell (0 to 8); 0 for an empty cell or without a row.
    static double getDefBlood(std::int64_t battleId, int cell);
};

}  // namespace vestrano
