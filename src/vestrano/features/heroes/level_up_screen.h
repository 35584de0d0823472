#pragma once
// The hero level-up popup ("role-update-vst"): the player feeds experience items to one hero,
// by a tap (one item, one request) or by holding a slot (one more item every 0.4 s, one request
// when the finger lifts). The bar moves before the server answers and climbs through the
// levels in steps of 0.3 s. The training seats open it with a gain to animate, and no feeding.
//
// What one opening shows and counts (the hero, the callback, the running experience, the hold,
// the levelled and used marks) lives in its screen; the module keeps the level table.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vestrano {

class RoleUpdatePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_update_panel";
    static constexpr const char* kScreenName = "role-update-vst";
    static constexpr const char* kLayout = "panel/role_update_panel.json";
    static constexpr int kSlots = 3;
    // Slot s holds experience item 27 + s.
    static constexpr std::int64_t kItemBeforeFirst = 27;
    static constexpr double kHoldStep = 0.4;
    static constexpr double kLevelStep = 0.3;

    // Reads rolelevel.dat once: row n is level n.
    static void load();
    static RoleUpdatePanel& instance();

    // `Xp` of each level in level order: the experience total at which that level ends.
    std::vector<double> levelXp;
};

// The level of an experience total: the first level whose end `exp` has not passed (reaching an
// end exactly is the next level), the top level beyond the table.
std::int64_t levelOfExp(const std::vector<double>& levelXp, double exp);
// The part of level `level` that `exp` fills: 0 when the level has no span (level 1 always);
// not clamped, so experience beyond the level's end reads above 1.
double fractionInLevel(const std::vector<double>& levelXp, std::int64_t level, double exp);

// Where the popup starts counting: the hero's level and experience before a gain that has
// already been written to it.
struct HeroProgress {
    std::int64_t level = 0;
    std::int64_t exp = 0;
};

// Opens the popup on hero `rid`; `expnum` above 0 animates that gain at once (no request).
// `callBack` runs when the popup closes if a feed succeeded meanwhile. `from` starts the
// display there instead of at the hero's own values.
void ShowRoleUpdatePanel(std::int64_t rid, std::int64_t expnum, std::function<void()> callBack = {},
                         std::optional<HeroProgress> from = std::nullopt);

}  // namespace vestrano
