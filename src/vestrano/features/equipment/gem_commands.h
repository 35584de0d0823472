#pragma once
// The commands of the gem upgrade and decomposition screens (vestrano/runtime/command.h). The server
// decides whether an upgrade succeeds, keeps the player's luck and sends every count change as
// awards; the client only applies what the reply carries.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/gem.h"

namespace vestrano {

// What an upgrade reply carried. `newGem` is the gem the attempt made and `newCount` how many:
// `new_gem` with 1, else the last gem award with a count above 0; none when the reply gave
// neither. Luck is written only when the reply has `lucky_value`.
struct GemUpgraded {
    bool success = false;
    std::optional<std::int64_t> newGem;
    std::int64_t newCount = 0;
    double oldLuck = 0;
    std::optional<double> luck;
    AwardList awards;
    Json attrsBefore = Json::object();  // the wearer's, for a set gem on a hero
    [[nodiscard]] double luckGained() const { return luck ? *luck - oldLuck : 0; }
};

// cost_upgrade of gem: gem `gid`, loose (`eid` and `pos` 0) or set in hole `pos` of piece `eid`
// worn by `rid` (0 or less: nobody, or not known).
class GemCostUpgrade : public Command<GemCostUpgrade, GemUpgraded> {
public:
    static constexpr CommandInfo kInfo{"cost_upgrade", "gem", Gem::kModulePath, "gem-cost-upgrade"};
    GemCostUpgrade(std::int64_t gid, std::int64_t eid, int pos, std::int64_t rid);
    [[nodiscard]] std::optional<GemUpgraded> read(const Json& data) const;
    // The luck and the awards; on a success for a set gem, the hole takes the new gem and the
    // wearer's gem layers and the fight force are recomputed.
    void apply(const GemUpgraded& upgraded) const;
    [[nodiscard]] std::int64_t gid() const { return gid_; }
    [[nodiscard]] std::int64_t eid() const { return eid_; }
    [[nodiscard]] int pos() const { return pos_; }
    [[nodiscard]] std::int64_t rid() const { return rid_; }

private:
    std::int64_t gid_;
    std::int64_t eid_;
    int pos_;
    std::int64_t rid_;
};

// resolve of gem: one loose gem `gid` broken down; the awards carry what went and what came.
class GemResolve : public Command<GemResolve, AwardList> {
public:
    static constexpr CommandInfo kInfo{"resolve", "gem", Gem::kModulePath, "gem-resolve"};
    explicit GemResolve(std::int64_t gid);
    [[nodiscard]] std::optional<AwardList> read(const Json& data) const;
    void apply(const AwardList& awards) const { UserData::applyAwards(awards); }
    [[nodiscard]] std::int64_t gid() const { return gid_; }

private:
    std::int64_t gid_;
};

// An award list a reply may leave out or give unreadable: empty then, with a log line naming
// the act for an unreadable one.
AwardList lenientAwards(const Json& data, const char* act);

// The bag count of a gem; 0 when the player holds none.
std::int64_t gemsHeld(std::int64_t gid);

}  // namespace vestrano
