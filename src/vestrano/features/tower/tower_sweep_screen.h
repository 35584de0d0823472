#pragma once
// The sweep's result: the awards of each floor swept, one row a floor, appearing one after the
// other. Its awards were applied when the reply came; closing it hands the record the sweep
// returned to the tower screen.
#include <cstdint>

#include "vestrano/features/tower/tower_record.h"

namespace vestrano {

class TowerMopupPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tower/tower_mopup_panel";
    static constexpr const char* kScreenName = "tower-mopup-panel";
    static void load();
    static TowerMopupPanel& instance();

    // Opens on a sweep's outcome: the best total, the sweep limit and the floors passed before.
    static void open(std::int64_t history, std::int64_t limit, std::int64_t beginTurn, const tower::SweepOutcome& outcome);
};

}  // namespace vestrano
