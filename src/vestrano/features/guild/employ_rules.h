#pragma once
// The mercenary slots' figures: what a posted hero has earned, when it may come back, how many
// slots the VIP level gives and which heroes may be posted. No widgets here: the mercenary
// screens show what these give.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {
class Role;
}

namespace vestrano::employ {

// The time a hero counts as posted stops growing at 48 hours.
inline constexpr std::int64_t kMaxElapsed = 172800;
// A hero comes back only once it has been posted longer than half an hour.
inline constexpr std::int64_t kPullBackAfter = 1800;
// The lead heroes (ids 1 to 5) are never posted.
inline constexpr std::int64_t kLeadHeroMax = 5;

// One occupied slot: the posted hero and the server second it was posted at.
struct Slot {
    std::int64_t rid = 0;
    std::int64_t time = 0;
    bool operator==(const Slot&) const = default;
};
// Slot number (from 1) to the hero posted there; a number that is not a key is an empty slot.
using SlotMap = std::map<int, Slot>;

// `my_role` as the server sends it: a record keyed by slot number, or a list (its n-th entry
// slot n); each slot a record of `rid` and `time`, both whole numbers or numeric texts. Read
// whole or not at all: a slot that is not such a record, or a key that is no slot number,
// makes the map unreadable (logged). An empty record or list is no slot posted.
std::optional<SlotMap> readSlotMap(const Json& value);

// What an occupied slot shows at server time `now`: the time counted (at most 48 hours, 0 for
// a posting time still ahead), its whole hours and minutes, and the gold earned so far,
// floor((60 h + m) c + c) with `cost` c the gold a minute.
struct Earnings {
    std::int64_t elapsed = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t gold = 0;
    bool operator==(const Earnings&) const = default;
};
Earnings earnings(std::int64_t now, std::int64_t postedAt, double cost);

[[nodiscard]] constexpr bool canPullBack(std::int64_t elapsed) { return elapsed > kPullBackAfter; }

// The gold a minute of a hero of each level: `RoleEmployCost` of the rolelevel.dat rows in
// file order (the first row for level 1). A row without a number gives none.
class EmployCosts {
public:
    // Reads the table once.
    static EmployCosts fromTable();
    explicit EmployCosts(std::vector<std::optional<double>> perLevel = {}) : perLevel_(std::move(perLevel)) {}
    // None for a level without a row (logged by the caller).
    [[nodiscard]] std::optional<double> at(std::int64_t level) const;

private:
    std::vector<std::optional<double>> perLevel_;
};

// The slots of a VIP level (`EmployHeroNum` of vip.dat; 0 without a row or a number).
int slotCount(std::int64_t vip);

// One card of the hero list: a hero that may be posted, and whether a slot holds it already.
struct HeroChoice {
    std::int64_t rid = 0;
    bool posted = false;
    bool operator==(const HeroChoice&) const = default;
};
// The heroes in the order given (strongest first), the lead heroes left out, each marked
// posted when a slot of `slots` holds it.
std::vector<HeroChoice> heroChoices(const std::vector<std::int64_t>& strongestFirst, const SlotMap& slots);

}  // namespace vestrano::employ
