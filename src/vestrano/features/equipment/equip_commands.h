#pragma once
// The commands whose replies move equipment between the bag and a hero (vestrano/runtime/command.h).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/equip.h"

namespace vestrano {

// What a wear reply gave: the awards (none when the reply had no list: nothing is parsed
// then), the inheritance's gold change, the gems the newly worn piece holds (none: its holes
// and the old piece's stay as they were) and the hero's attributes as they were before.
struct Worn {
    std::optional<AwardList> awards;
    std::int64_t gold = 0;
    std::optional<std::map<int, std::int64_t>> newGems;
    Json attrsBefore = Json::object();
};

// One wear: piece `eid` into `slot` of hero `rid`, giving way to `oldEid` (0: the slot was
// empty); with `inherit` the old piece's god status moves onto the new one.
struct WearPlan {
    std::int64_t rid = 0;
    std::int64_t eid = 0;
    std::string slot;
    std::int64_t oldEid = 0;
    bool inherit = false;

    [[nodiscard]] std::optional<Worn> read(const Json& data) const;
    // The server has moved the pieces: the awards and the gold, then, while the hero and the
    // piece are still owned, the slot, the owners, the god status and the gems, and the
    // hero's attributes and fight force recomputed.
    void apply(const Worn& worn) const;
    // The hero and the piece are both still owned (the apply could move them).
    [[nodiscard]] bool held() const;
};

// The in-flight key every wear of a piece shares: the picker's and the inherit prompt's.
inline constexpr const char* kWearEquipKey = "role-wear-equip";

// wear of role: the piece goes into the hero's slot as it is, or, with `inherit`, into the slot
// of the worn god piece `oldEid` (sent as `god_eid`), taking its god status for the gold the
// reply takes.
class WearEquip : public Command<WearEquip, Worn> {
public:
    static constexpr CommandInfo kInfo{"wear", "role", Equip::kModulePath, kWearEquipKey};
    WearEquip(std::int64_t rid, std::int64_t eid, std::string slot, std::int64_t oldEid, bool inherit = false);
    [[nodiscard]] std::optional<Worn> read(const Json& data) const { return plan_.read(data); }
    void apply(const Worn& worn) const { plan_.apply(worn); }
    [[nodiscard]] const WearPlan& plan() const { return plan_; }

private:
    WearPlan plan_;
};

// The inheritance price: the floor setting when the target's shown level is not above the
// source's, else the source's own price.
std::int64_t inheritPrice(const Equip& source, const Equip& target);

// An inheritance moves the god status in two steps: the target takes the source's star,
// experiences and god id (the star first, which redraws the piece's bag cell), then the
// source's are cleared.
void takeGodStatus(const Equip& from, const Equip& to);
void clearGodStatus(const Equip& piece);

// The attribute record the flowing attribute text compares: the hero's final attributes and
// god totals.
Json attrFlowRecord(std::int64_t rid);

}  // namespace vestrano
