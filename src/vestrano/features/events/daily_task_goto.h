#pragma once
// Where a task's go-to button leads: one table from the `Action` key of a task row to the
// screen where that task is done. A key without a target ("HarvestFarm", or one the table
// does not know) opens nothing.
#include <string_view>

namespace vestrano::daily_task {

// Opens the target of `action`; false when the key has none (nothing opens).
bool goToTarget(std::string_view action);

}  // namespace vestrano::daily_task
