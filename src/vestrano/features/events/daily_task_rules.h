#pragma once
// The daily tasks: the day's record the server keeps (activeness points, the last chest claimed,
// each task's progress), the task rows of dailytask.dat in the order the list shows them, and
// the five chests on the activeness bar, claimed one after the other.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"
#include "vestrano/state/game_data.h"

namespace vestrano::daily_task {

inline constexpr const char* kListOwner = "vestrano/panel/activity/daily_task/daily_task_panel";
inline constexpr const char* kChestOwner = "vestrano/panel/activity/daily_task/daily_task_reward_panel";
inline constexpr const char* kTaskTable = "dailytask.dat";
inline constexpr const char* kChestTable = "taskreward.dat";
inline constexpr int kChests = 5;
inline constexpr std::int64_t kChestStep = 30;
inline constexpr std::int64_t kBarFull = kChestStep * kChests;
// A task whose award has been taken.
inline constexpr std::int64_t kClaimed = -1;

// The `daily_task` record: today's points, the score of the last chest claimed (0: none) and
// each task's progress by task id (-1 once claimed; a task not listed stands at 0).
struct Record {
    std::int64_t todayScore = 0;
    std::int64_t gotScore = 0;
    std::map<std::int64_t, std::int64_t> stat;
    [[nodiscard]] std::int64_t statusOf(std::optional<std::int64_t> id) const;
};

// The record of a reply's `daily_task`: none when it is not a record or its scores are not
// whole numbers; a progress that is not a number is logged and the task stands at 0.
[[nodiscard]] std::optional<Record> readRecord(const Json& value);

enum class TaskState { Finished, InProgress, Claimed };

// One task row as the list shows it.
struct Task {
    RowPtr row;
    std::optional<std::int64_t> id;  // none: the row's Id is not a number
    std::int64_t status = 0;
    std::int64_t target = 0;
    std::int64_t score = 0;
    [[nodiscard]] TaskState state() const;
};

// The tasks of the table with their progress: finished first, then in progress, then claimed,
// each group by id as a number (rows without a numeric id last, in table order).
[[nodiscard]] std::vector<Task> sortedTasks(const Rows& rows, const Record& record);

// The awards of an award-string list joined by '#' (empty parts left out).
[[nodiscard]] std::vector<std::string> splitAwards(const std::string& text);

// Chest i (1..5) stands at 30 * i points.
[[nodiscard]] constexpr std::int64_t chestScore(int i) { return kChestStep * i; }
[[nodiscard]] bool reached(const Record& r, std::int64_t score);
[[nodiscard]] bool chestClaimed(const Record& r, std::int64_t score);
// Only the next chest in order, once reached.
[[nodiscard]] bool claimable(const Record& r, std::int64_t score);
// The bar's percent of today's points out of 150, held to 0..100.
[[nodiscard]] double barPercent(const Record& r);
// The chest image: 2i - 1 closed, 2i open.
[[nodiscard]] std::string chestImage(int i, bool open);

}  // namespace vestrano::daily_task
