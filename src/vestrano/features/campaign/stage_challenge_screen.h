#pragma once
// The stage challenge ("duplicate-challenge-panel-in-vst"): one campaign stage before its
// fight. It shows the stage's name, its kill rewards, a possible dragon ball and the unlock
// tribute in reach; a boss stage its stars, the food of a repeat and whether it can be swept;
// a minion stage its idle figures over the idle scene. From it the player fights (through the
// formation when the team is short), sweeps a passed boss stage or asks for the idle rewards.
//
// The fight and the sweep go one at a time, from this screen and the sweep result alike; their
// replies apply (and a fight's report plays) even when the screen has closed meanwhile: the
// server has counted them.
#include <cstdint>
#include <functional>
#include <optional>

#include "vestrano/features/campaign/stage_commands.h"

namespace vestrano {

class ChallengePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/challenge_panel";
    static constexpr const char* kScreenName = "duplicate-challenge-panel-in-vst";
    static void load();

    // The stage row opens it for a stage up to the current one.
    static void open(std::int64_t bid);
    static void close();
    // The fight of `bid` (also the formation screen's fight callback): on success the screen
    // closes, the result record is stored and the report plays.
    static void doChallenge(std::int64_t bid);
    // One sweep of `bid` once the food and the bag allow it; `done` gets its result record
    // once the reply is applied.
    static void sweep(std::int64_t bid, std::function<void(const duplicate::SweepRecord&)> done);
};

namespace duplicate {
// The stage whose unlock tribute the challenge of `bid` shows; none: no tribute strip.
// A boss stage shows its own. A minion stage past the table's first tribute boss shows the
// next tribute boss of its chapter, or stage 1's when its chapter has none after it.
std::optional<std::int64_t> tributeStageOf(std::int64_t bid);
}  // namespace duplicate

}  // namespace vestrano
