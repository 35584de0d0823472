#pragma once
// Protect the prince's wave challenge: the chosen difficulty's boss of the next wave, its words
// and the rewards shown before the fight, with the fight and formation buttons. A fight that is
// answered closes it and the picker and plays the battle over the main screen.
#include <cstdint>

#include "vestrano/features/challenges/protect_rules.h"

namespace vestrano {

class ProtectChallengePanel {
public:
    static constexpr const char* kModulePath = protect::kChallengeModule;
    static constexpr const char* kScreenName = "protect-challenge-panel";
    static void load();
    static ProtectChallengePanel& instance();
    // `useTimes`: the waves won today; `hardId`: the difficulty, 1 to 5.
    static void show(std::int64_t useTimes, std::int64_t hardId);
};

}  // namespace vestrano
