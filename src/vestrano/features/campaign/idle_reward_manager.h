#pragma once
// The idle-reward manager: claims the rewards the server piled up while the player was away
// and opens their summary, asks whether any wait before the idle screen opens, and makes the
// login's background claim. It keeps nothing between calls: each reply is handled by itself
// and the idle start time lives in the campaign store.
#include "vestrano/features/campaign/idle_rewards.h"

namespace vestrano {

class DuplicateMgr {
public:
    static constexpr const char* kModulePath = duplicate::kDuplicateMgrPath;
    static constexpr std::int64_t kLoginClaimProgress = 7;  // the first stage past chapter one's sixth

    static void load();

    // `isNoFirst`: the player asked (a waiting screen, failures told, one claim at a time);
    // false for the login's own claim (in the background, failures only logged).
    static void sendGetHookReward(bool isNoFirst);
    // Asks whether rewards wait, then opens the idle screen (or builds it anew when open).
    // `bClose`: the idle screen's battle button closes it (entered from the campaign) instead
    // of opening the world map.
    static void canGetReward(bool bClose);
    // The login's background claim, once the campaign is far enough.
    static void loginGetReward();
};

namespace duplicate {
// What the idle-reward buttons of the city and the campaign call: the manager, loaded on
// demand, asks and opens the idle screen.
void askIdleRewards(bool bClose);
}  // namespace duplicate

}  // namespace vestrano
