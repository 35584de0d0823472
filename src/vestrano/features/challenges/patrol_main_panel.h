#pragma once
// The patrol: the map of the player's seven cities, the city screen (a hero and a duration
// chosen, the patrol's log and awards, collecting), the guild mates' list, a mate's area and
// the suppression of a riot there.
//
// Everything the screens share lives in the patrol's store (patrol_store.h), loaded with this
// module. The screens hold only their widgets; `UpdatePatrolMain` and `UpdatePatrolCity` redraw
// the screen that is open, and nothing when none is.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "vestrano/features/challenges/patrol_store.h"

namespace vestrano {

class PatrolMainPanel {
public:
    static constexpr const char* kModulePath = patrol::kOwner;
    static constexpr const char* kScreenName = "patrol-main-panel-vst";
    static constexpr const char* kCityScreenName = "patrol-city-panel-vst";
    static constexpr const char* kPickerScreenName = "select-patrol-list-panel-vst";
    static constexpr const char* kMatesScreenName = "patrol-friend-list-panel-vst";
    static void load();  // the module's state and the patrol's store, afresh
    static void destroy();
    // The patrol's store; raises when the module is not loaded.
    static patrol::Store& instance();

    // Screen openers for the screen table and the tests; the game opens them through the map.
    static void openMap();
    static void openCity(int mode);
    static void openPicker();
    static void openMates();
};

// The activity hall's way in: asks for the own area, then opens the map on it.
void ShowPatrolMainPanel();
// Redraws the map that is open: the own area while `friendUid` is 0, else the mate's.
void UpdatePatrolMain();
// Draws the city screen that is open in mode 1 (idle), 2 (hero chosen) or 3 (patrol).
void UpdatePatrolCity(int mode);

}  // namespace vestrano
