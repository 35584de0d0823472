#pragma once
// The gem upgrade ("gem-upgrade-panel-in-vst"): one gem, loose in the bag or set in a hole of
// an item, with what an attempt at the next level costs (gold and eaten gems) and the
// player's luck against the gem's full luck. The server decides each attempt; the screen
// stays open and shows the gem it has now.
#include <cstdint>

namespace vestrano {

// The module's entry points: GemUpgradeScreen::open(gid, 0, 0)
// for a loose gem, GemUpgradeScreen::open(gid, eid, pos, rid) for one set in an item.
class GemUpgradeScreen {
public:
    static constexpr const char* kModulePath = "vestrano/panel/bag/gem_upgrade_panel";
    static constexpr const char* kScreenName = "gem-upgrade-panel-in-vst";
    static constexpr const char* kLayout = "panel/gem_upgrade_panel.json";
    static void load();
    // Opens the screen for gem `gid`; `eid` and `pos` the item and hole that hold it (0: a
    // loose gem), `rid` the hero wearing the item (0 or less: nobody, or not known). Nothing
    // while one is open.
    static void open(std::int64_t gid, std::int64_t eid = 0, int pos = 0, std::int64_t rid = 0);
    // Hides the open screen, if any.
    static void close();
};

// The bar's share for `luck` against a row's MaxLuck: luck x 100 / MaxLuck, at most 100; 0
// when MaxLuck is 0, blank or not a number.
double luckPercent(double luck, double maxLuck);

// How many of the eaten gem `eatGid` an attempt on gem `gid` may count: the bag count, less
// the copy on the screen when a loose gem eats its own kind (a set gem is not in the bag).
std::int64_t eatenGemsOwned(std::int64_t eatGid, std::int64_t gid, std::int64_t eid);

}  // namespace vestrano
