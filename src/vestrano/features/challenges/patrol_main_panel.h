#pragma once
// The patrol: the map of the player's seven cities, the city screen (a hero and a duration
// chosen, the patrol's log and awards, collecting), the guild mates' list, a mate's area and
// the suppression of a riot there.
//
// Everything the screens share lives here, in the module's state: the own and the mate's
// records and riot lists, the member list, the mate on show (`friendUid`, 0 on the own area),
// the city tapped, the heroes and duration chosen, the city's log and its previews. The
// screens hold only their widgets; `UpdatePatrolMain` and `UpdatePatrolCity` redraw the
// screen that is open, and nothing when none is.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "vestrano/features/challenges/patrol_rules.h"

namespace vestrano {

class PatrolMainPanel {
public:
    static constexpr const char* kModulePath = patrol::kOwner;
    static constexpr const char* kScreenName = "patrol-main-panel-vst";
    static constexpr const char* kCityScreenName = "patrol-city-panel-vst";
    static constexpr const char* kPickerScreenName = "select-patrol-list-panel-vst";
    static constexpr const char* kMatesScreenName = "patrol-friend-list-panel-vst";
    static void load();
    static PatrolMainPanel& instance();

    std::int64_t friendUid = 0;  // 0: the own area is shown
    patrol::Record own;
    std::vector<int> ownRiots;
    patrol::Record mate;
    std::vector<int> mateRiots;
    std::vector<patrol::Mate> members;
    int selectCityId = 0;
    std::map<int, std::int64_t> selectRoleId;  // the hero chosen per city
    std::int64_t selectType = 1;
    patrol::CityReply cityReply;
    patrol::Preview preview;

    // patrolcity.dat and patrol.dat, read on the first use and kept for the module's life.
    [[nodiscard]] const patrol::Tables& tables();
    // The hero chosen for the city on show (0: none).
    [[nodiscard]] std::int64_t selectedHero() const;

    // Screen openers for the screen table and the tests; the game opens them through the map.
    static void openMap();
    static void openCity(int mode);
    static void openPicker();
    static void openMates();

private:
    std::optional<patrol::Tables> tables_;
};

// The activity hall's way in: asks for the own area, then opens the map on it.
void ShowPatrolMainPanel();
// Redraws the map that is open: the own area while `friendUid` is 0, else the mate's.
void UpdatePatrolMain();
// Draws the city screen that is open in mode 1 (idle), 2 (hero chosen) or 3 (patrol).
void UpdatePatrolCity(int mode);

}  // namespace vestrano
