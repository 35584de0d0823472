#pragma once
// The commands of hero growth (vestrano/runtime/command.h): training a hero's growth and advancing its
// troop class. Each writes only what its reply carries, then recomputes the hero's base
// attributes and the player's fight force.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/command.h"
#include "vestrano/state/user_data.h"
#include "vestrano/state/role.h"

namespace vestrano {

// What a training gave: the new growth when the reply has it, the awards (the material spent
// among them), and the hero's attribute record as the reply found it, for the flying lines.
struct GrowthTrained {
    std::optional<double> grouth;
    std::optional<AwardList> awards;
    Json attrsBefore;
};

// upgrade_grouth of role: hero `rid` trains its growth `times` times (1 to 10).
class UpgradeGrowth : public Command<UpgradeGrowth, GrowthTrained> {
public:
    static constexpr CommandInfo kInfo{"upgrade_grouth", "role", Role::kModulePath, "role-upgrade-grouth"};
    UpgradeGrowth(std::int64_t rid, std::int64_t times);
    [[nodiscard]] std::optional<GrowthTrained> read(const Json& data) const;
    void apply(const GrowthTrained& trained) const;

private:
    std::int64_t rid_;
};

// What an advance gave: the new troop-class level and growth when the reply has them, and the
// awards.
struct ArmyAdvanced {
    std::optional<std::int64_t> soldierLevel;
    std::optional<double> grouth;
    std::optional<AwardList> awards;
};

// upgrade_army of role: hero `rid` advances its troop class by one level.
class UpgradeArmy : public Command<UpgradeArmy, ArmyAdvanced> {
public:
    static constexpr CommandInfo kInfo{"upgrade_army", "role", Role::kModulePath, "role-upgrade-army"};
    explicit UpgradeArmy(std::int64_t rid);
    [[nodiscard]] std::optional<ArmyAdvanced> read(const Json& data) const;
    void apply(const ArmyAdvanced& advanced) const;

private:
    std::int64_t rid_;
};

}  // namespace vestrano
