#pragma once
// light of dragonball: lights the next ball. The reply brings the new lit count, the spent
// ball and any rewards; the seventh ball of a page summons the dragon (gold, a piece of
// equipment and one hero changed into a stronger one), which the wish record keeps.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/features/dragon_balls/wish_data.h"

namespace vestrano {

struct Lighting {
    std::int64_t lightNum = 0;
    AwardList awards;
    std::optional<UserData::EquipRecords> equip;  // the equipment the reply sent
    // The hero the dragon changes, before and after; none unless both name a number.
    std::optional<std::int64_t> oldRid, newRid;
    // Gold among the first three awards, or equipment: the dragon is summoned.
    bool summon = false;
};

class LightDragonBall : public Command<LightDragonBall, Lighting> {
public:
    static constexpr CommandInfo kInfo{"light", "dragonball", DragonWishData::kModulePath, "dragonball.light"};
    static constexpr const char* kAllLit = "E_STR_STAY_TUNED";
    LightDragonBall() = default;
    // Every ball of the table lit (kAllLit, which the screen tells in green), then a page's
    // seventh ball, whose summon brings equipment, with the equipment bag full.
    [[nodiscard]] std::optional<Refusal> check() const;
    [[nodiscard]] std::optional<Lighting> read(const Json& data) const;
    // Cash and materials at once, the gold kept in a new wish record for its first wish, the
    // equipment to the store, the lit count, then the hero change with its two snapshots.
    void apply(const Lighting& lighting) const;
};

}  // namespace vestrano
