#pragma once
// The set bonus screen ("suit-panel-in-vst"): how far one hero's worn equipment has come on the
// three set ladders (god stars, shown levels, gem levels), the active tier of each highlighted,
// with the equipment picker a tap away on every slot and the gem picker on every empty hole.
// It follows the pickers' bus messages and sends no request.
#include <cstdint>
#include <string>
#include <string_view>

#include "vestrano/state/role.h"

namespace vestrano {

class SuitPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/suit_panel";
    static constexpr const char* kScreenName = "suit-panel-in-vst";
    static constexpr const char* kLayout = "panel/suit_panel.json";
    static void load();
    // Opens the screen on hero `rid` (`stepId` is not read); nothing while one is open.
    static void show(std::int64_t rid, int stepId);
    static void close();
};

// The three ladders' totals of a hero, as the hero model counts them for the tiers: the god
// stars of the worn god pieces, the shown levels of the worn pieces, and the levels of every
// gem id above 0 set in the worn pieces (every hole, so the highlight matches the tier).
std::int64_t suitStarTotal(const Role& hero);
std::int64_t suitLevelTotal(const Role& hero);
std::int64_t suitGemTotal(const Role& hero);

// A tier's bonus as shown: the name of the first pair's key, " +" and its value; empty when
// the text holds no pair. `magic`: the hero attacks with magic.
std::string suitBonusText(std::string_view increase, bool magic);

}  // namespace vestrano
