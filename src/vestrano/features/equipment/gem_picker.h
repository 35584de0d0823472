#pragma once
// The gem picker ("GemSelectPanel"): the loose gems the player may set in one hole of one
// item (none of a kind the item already holds), highest level first, three to a row; a tap
// sets the gem (`gem_in`).
#include <cstdint>
#include <vector>

namespace vestrano {

class GemSelectPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/equip/gem_select_panel";
    static constexpr const char* kScreenName = "GemSelectPanel";
    static constexpr const char* kLayout = "panel/gem_select_panel.json";
    static constexpr const char* kCellLayout = "panel/gem_select_cell.json";
    static void load();
    // Opens the picker for hole `pos` (1 to 4) of item `eid`; nothing while one is open. An item
    // the player no longer owns opens an empty picker, with a log line.
    static void show(std::int64_t eid, int pos);
};

// The gems the picker lists for item `eid`, in its order: owned gems with a bag count above 0
// whose kind no hole of the item holds, by level and then kind, highest first. Empty for an
// item the player does not own.
std::vector<std::int64_t> gemCandidates(std::int64_t eid);

}  // namespace vestrano
