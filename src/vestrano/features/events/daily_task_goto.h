#pragma once
// Where a task's go-to button leads: one table from the `Action` key of a task row to the
// screen where that task is done. A key without a target ("HarvestFarm", or one the table
// does not know) opens nothing. The two growth events lead to the same screens through keys of
// their own, each event with its own set: a key one event's table lacks opens nothing there.
#include <string_view>

namespace vestrano::daily_task {

// Opens the target of `action`; false when the key has none (nothing opens).
bool goToTarget(std::string_view action);

enum class GrowthEvent { SevenDay, SixDay };
// Opens the target of a growth event's go-to `key`; false when the event's table has no screen
// for it (`CloseUI`, an empty key, a key the event does not know): nothing opens.
bool goToGrowthTarget(GrowthEvent event, std::string_view key);

}  // namespace vestrano::daily_task
