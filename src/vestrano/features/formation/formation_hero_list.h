#pragma once
// The hero pick list of a formation: every hero the player owns, strongest first, to select
// into and out of a copy of a formation within a most number of heroes. OK hands the edited
// copy back; close hands nothing back. The caller's formation is never changed here.
#include <cstdint>
#include <functional>

#include "vestrano/features/formation/formation.h"

namespace vestrano {

namespace embattle {

// What a tap on a hero did to the copy.
enum class Pick { Removed, Placed, Full, NoFreeSlot };

// A tap on hero `rid`: one in the copy leaves it (his first slot becomes 0). Otherwise, below
// `maxLimit` heroes, he goes back to the slot he held in `origin` when that slot is free, else
// to the first free slot trying `fromIndex` .. 8, then 0 .. `fromIndex` - 1. No other hero
// ever leaves the copy to make room.
Pick pickHero(Slots& copy, const Slots& origin, int fromIndex, int maxLimit, std::int64_t rid);

}  // namespace embattle

class EmBattleRoleListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/embattle/embattle_list_panel";
    static constexpr const char* kScreenName = "embattle-role-list-panel";
    static constexpr const char* kLayout = "panel/embattle_rolelist_panel.json";
    static constexpr const char* kItemLayout = "panel/embattle_list_item_panel.json";

    static void load();
    // Opens the list on a copy of `team`, opened from slot `fromIndex`, allowing `maxLimit`
    // heroes; `callBack` (may be empty) receives the copy on OK.
    static void show(const embattle::Slots& team, int fromIndex, int maxLimit,
                     std::function<void(const embattle::Slots&)> callBack = {});
};

}  // namespace vestrano
