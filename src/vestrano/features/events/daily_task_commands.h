#pragma once
// The daily tasks' requests of the server module `task`: the day's record, a task's award and a
// chest's awards. A claim's awards go to the player; the screen that sent it patches its record.
#include <cstdint>
#include <optional>

#include "vestrano/features/events/daily_task_rules.h"
#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"

namespace vestrano::daily_task {

// get_daily_task: the `daily_task` record.
class GetDailyTask : public Command<GetDailyTask, Record> {
public:
    static constexpr CommandInfo kInfo{"get_daily_task", "task", kListOwner, "task.get"};
    GetDailyTask() = default;
    [[nodiscard]] std::optional<Record> read(const Json& data) const;
    void apply(const Record&) const {}
};

// What a claim gave: its awards, none when the reply has none.
struct Claimed {
    std::optional<AwardList> awards;
};

// get_reward: the award of task `id`.
class GetTaskReward : public Command<GetTaskReward, Claimed> {
public:
    static constexpr CommandInfo kInfo{"get_reward", "task", kListOwner, "task.get_reward"};
    explicit GetTaskReward(std::int64_t id);
    [[nodiscard]] std::optional<Claimed> read(const Json& data) const;
    void apply(const Claimed& claimed) const;
};

// get_box_reward: the chest of `score` points.
class GetBoxReward : public Command<GetBoxReward, Claimed> {
public:
    static constexpr CommandInfo kInfo{"get_box_reward", "task", kListOwner, "task.get_box_reward"};
    explicit GetBoxReward(std::int64_t score);
    [[nodiscard]] std::optional<Claimed> read(const Json& data) const;
    void apply(const Claimed& claimed) const;
};

}  // namespace vestrano::daily_task
