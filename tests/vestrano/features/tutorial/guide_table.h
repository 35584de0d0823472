#pragma once
// A small guide.dat for the tests that drive the tutorial: rows in the table's columns (Id,
// Condition, Actions, ShowPlace, Goal, Next, Goal2, Next2, IfFixed), tab-separated.
#include <string>

#include "vestrano/state/game_data.h"
#include "vestrano/features/tutorial/tutorial.h"

namespace vestrano::testing {

inline const char* kGuideHeader = "Id\tCondition\tActions\tShowPlace\tGoal\tNext\tGoal2\tNext2\tIfFixed\n";

inline GuideTable guideTable(const std::string& rows) {
    return parseGuideTable(detail::readTable("tutorial\n" + std::string(kGuideHeader) + rows, "guide.dat").second);
}

// The machine starts over on these rows, at `step`.
inline void useGuide(const std::string& rows, std::int64_t step) {
    PlayerGuideData::init(guideTable(rows));
    PlayerGuideData::setStepId(Json(step));
}

}  // namespace vestrano::testing
