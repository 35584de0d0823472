/*
 * Writes a reply's level and experience into the player's state, putting the maximum level's own
 * values in their place once the cap is reached.
 */
#include "vestrano/features/campaign/level_rule.h"

#include "host/host.h"
#include "host/player.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::duplicate {

void applyLevelRule(std::int64_t level, std::int64_t xp, LevelRule rule) {
    host::PlayerCore& player = host::player();
    // This judgement has to come first: `atMax` is read from the player object afterwards and
    // decides both writes below.
    player.JudegeIsReachMaxLevel(level, xp);
    const bool atMax = player.IsReachMaxLevel();
    if (xp > 0) {
        if (atMax) {
            if (rule.levelWithMaxExp && level > 0) PlayerCoreData::setPlayerLevel(level);
            PlayerCoreData::setPlayerExp(player.getPlayerMaxLevelExp());
        } else {
            PlayerCoreData::addPlayerExp(xp);
        }
    }
    if (level > 0) PlayerCoreData::setPlayerLevel(atMax ? player.getPlayerMaxLevel() : level, rule.holdLevelUpShow);
}

}  // namespace vestrano::duplicate
