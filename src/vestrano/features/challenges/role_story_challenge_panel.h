#pragma once
// A hero-story stage before its fight ("role-story-challenge-vst"): the enemy leader, the
// stage's words, its attempts left and food, the rewards it can give; from it the player
// fights (at once or through the formation), buys the stage's attempts, sweeps a cleared stage
// or closes it.
//
// The fight and the purchase go one of each at a time, from this screen and the formation's
// fight alike; their replies apply (and a fight's report plays) even when the screen has closed
// meanwhile: the server has counted them.
#include <cstdint>

namespace vestrano {

class RoleStoryChallengePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/role_story/role_story_challenge_panel";
    static constexpr const char* kScreenName = "role-story-challenge-vst";
    static constexpr int kGrids = 3;
    static void load();

    // Stage `bid`, number `pos` (from 1) of chapter `cid`.
    static void show(std::int64_t cid, std::int64_t pos, std::int64_t bid);
    static void close();
    // The fight of `bid` (also the formation screen's fight callback): the attempts and the food
    // first; on success the screen closes, the result record is stored and the report plays.
    static void doChallenge(std::int64_t bid);
    // The purchase of `bid`'s attempts, without a test of the cash.
    static void confirmBuyTimes(std::int64_t bid);
};

}  // namespace vestrano
