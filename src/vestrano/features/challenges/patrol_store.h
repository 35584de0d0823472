#pragma once
// The patrol's store, which every patrol screen and command shares: the own and the mate's
// records and riot lists, the member list, the mate on show (`friendUid`, 0 on the own area),
// the city tapped, the heroes and duration chosen, the city's log and its previews. The
// commands write the records from the replies; the screens hold only their widgets and draw
// from here. Made afresh whenever the patrol's module is loaded.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "vestrano/features/challenges/patrol_rules.h"

namespace vestrano::patrol {

class Store {
public:
    static constexpr const char* kModulePath = kOwner;
    static void load();
    static void destroy();
    [[nodiscard]] static bool exists();
    // Raises when the patrol's module is not loaded.
    static Store& instance();

    std::int64_t friendUid = 0;  // 0: the own area is shown
    Record own;
    std::vector<int> ownRiots;
    Record mate;
    std::vector<int> mateRiots;
    std::vector<Mate> members;
    int selectCityId = 0;
    std::map<int, std::int64_t> selectRoleId;  // the hero chosen per city
    std::int64_t selectType = 1;
    CityReply cityReply;
    Preview preview;

    // patrolcity.dat and patrol.dat, read on the first use and kept for the module's life.
    [[nodiscard]] const Tables& tables();
    // The hero chosen for the city on show (0: none).
    [[nodiscard]] std::int64_t selectedHero() const;

private:
    std::optional<Tables> tables_;
};

}  // namespace vestrano::patrol
