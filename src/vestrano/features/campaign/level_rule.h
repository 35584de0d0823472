#pragma once
// The player's level and experience after a campaign reply that carries them (`level` and
// `xp`). The server does not cap them at the maximum level; the host's player object judges
// that first. The idle claim and the instant idle, the stage fight and the sweep each apply
// the rule with their own options.
#include <cstdint>

namespace vestrano::duplicate {

struct LevelRule {
    // At the maximum level, an experience gain also sets the level to the reply's (when above 0)
    // before the experience is set to the maximum level's (the stage fight and the sweep).
    bool levelWithMaxExp = false;
    // The level-up display waits until after the battle (the stage fight and the sweep).
    bool holdLevelUpShow = false;
};

// The claim of the idle rewards and the instant idle.
inline constexpr LevelRule kIdleLevelRule{false, false};
// The stage fight and the sweep.
inline constexpr LevelRule kFightLevelRule{true, true};

// A value of 0 or less is not applied: an experience of 0 changes no experience, a level of 0
// no level.
void applyLevelRule(std::int64_t level, std::int64_t xp, LevelRule rule);

}  // namespace vestrano::duplicate
