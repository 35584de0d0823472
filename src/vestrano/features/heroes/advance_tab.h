#pragma once
// The hero hub's troop-class advance tab: the hero's class before and after the next advance,
// what the advance adds to the four stats and to the growth cap, the troop tallies it costs and
// the hero level it needs; at level 15 the hero at the top of its class. The advance is
// `upgrade_army` (growth_commands.h) and plays the advance result show.
#include <cstdint>
#include <memory>
#include <optional>

#include "vestrano/state/role.h"
#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class RoleAdvancePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_advance_panel";
    static constexpr const char* kLayout = "panel/role_advance_panel.json";
    static constexpr std::int64_t MAX_SOLDIER_LEVEL = 15;
    // The where-to-get popup always opens on the troop tally, whichever material a row names.
    static constexpr std::int64_t kRoadMaterial = 26;
    static void load();
    // The tab inside `hub`, filled for the hero; raises "failed to create RoleAdvancePanel"
    // when the layout is missing.
    static std::unique_ptr<HubTab> create(ScreenBase& hub, std::int64_t roleId);

    // One stat line: the value before, and after the advance (0 when the line shows no change).
    struct Line {
        double before = 0, after = 0;
    };
    // The text of a line: "E_STR_ROLD_ADVANCE_ATTR" with the value and the difference while the
    // after value is above 0, else the value alone.
    static std::string lineText(const Line& line);
    // The growth-cap line at troop-class level `level` (below 15): the cap there, and the cap
    // one level up, or the same cap when the growth row has no column for that level.
    static Line growthCapLine(const RowPtr& grouthRow, std::int64_t level);
};

}  // namespace vestrano
