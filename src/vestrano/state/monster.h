#pragma once
// Single values of monsters.dat, the table of the enemies of the campaign and the events.
#include <cstdint>
#include <string>

namespace vestrano {

class MonsterModule {
public:
    static constexpr const char* kModulePath = "vestrano/data/monster";
    // Logs "monster reloaded"; the monster count is counted again on its next use.
    static void load();
    static void destroy();
};

// The cell of the monster's row; the empty text (and a log line naming the column) when the
// monster or the cell is missing.
std::string loadMonsterProfileString(double monsterId, const std::string& column);
// The cell read as a number; 0 (and the log line) when missing or not a number.
double loadMonsterProfileInt(double monsterId, const std::string& column);
// The number of distinct monster ids, counted on first use.
std::int64_t getMonsterItemCount();

}  // namespace vestrano
