#pragma once
// A chest of the daily tasks' activeness bar: its first four awards of taskreward.dat, and
// either its claim (the next chest in order, reached) or an OK that only closes.
#include <cstdint>
#include <functional>

namespace vestrano {

class DailyTaskRewardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/daily_task/daily_task_reward_panel";
    static constexpr const char* kScreenName = "daily-task-reward-panel";
    static void load();
    static DailyTaskRewardPanel& instance();

    // The chest of `score` points; `claim` runs once the screen closed on its claim button.
    static void show(std::int64_t score, bool canClaim, std::function<void()> claim);
};

}  // namespace vestrano
