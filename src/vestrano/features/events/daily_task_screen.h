#pragma once
// The daily tasks: the day's tasks of dailytask.dat with the player's progress, a claim for
// each finished one, a go-to for each one in progress, and the activeness bar with its five
// chests, claimed in order through the chest screen. The server counts the progress: each
// opening asks for the day's record, and claims patch the record the screen holds.
#include "vestrano/features/events/daily_task_rules.h"

namespace vestrano {

class DailyTaskPanel {
public:
    static constexpr const char* kModulePath = daily_task::kListOwner;
    static constexpr const char* kScreenName = "daily-task-panel";
    static void load();
    static DailyTaskPanel& instance();

    // The currency frame's daily-task button: asks for the day's record, then opens the list.
    static void show();
    // The list on a record fetched already.
    static void open(const daily_task::Record& record);
};

}  // namespace vestrano
