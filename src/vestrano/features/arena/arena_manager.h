#pragma once
// The arena's request layer: each operation sends one command of server module `rank`
// (arena_commands.h) and, once its reply has been applied, opens or redraws the arena screen
// that asked. The redraws are the arena screens' own (`RankMainPanel::updateAll` and the
// others), which do nothing while their screen is closed; a reply after a close still applies
// (the server has already moved).
//
// A fight, a bought attempt and a payout claim go one at a time (the module's in-flight keys):
// a second while one is out sends nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "vestrano/features/arena/arena_commands.h"

namespace vestrano {

class RankMgr {
public:
    static constexpr const char* kModulePath = arena::kRankMgrModule;
    static void load();

    // What the caller of a player view already knows of the player; it is laid over the reply.
    struct LookTab {
        std::string name;
        std::int64_t rank = 0;
        std::int64_t fightForce = 0;
        bool canFight = false;  // the view offers a challenge
    };

    // `get`; then `callback` once the reply has been applied.
    static void sendMainRequest(std::function<void()> callback = {});
    // `get_user` of the player, then the opponent view on the reply with `tab` laid over it.
    static void sendLookRolesRequest(std::int64_t uid, const LookTab& tab);
    // `get_ranks` of the page; then the ranking list opens on it (`isShow`) or redraws.
    static void sendRankListRequest(std::int64_t page = 1, bool isShow = true);
    // `get_reward`: the payout's awards told, the arena's left side redrawn with the level run.
    static void sendGetRewardRequest();
    // `fight` of the player at `rank`: the battle played, the opponent view closed. Refused
    // with a red prompt when no attempt and no ticket is left. A refusal with code 5 (the
    // ladder moved) closes the view and fetches the arena anew; any other shows the server's
    // text in an OK box and leaves the view open.
    static void sendChallengeRequest(std::int64_t rank, std::int64_t uid);
    // `buy_times`: the attempts label redrawn. Refused (nothing sent) when the day's purchases
    // are used up (the VIP prompt) or the cash is short (the way to the recharge screen).
    static void sendBuyChallengeTimes();
    // `get_arena_reward`, then the honour shop on its goods.
    static void sendGetHonorShopRequest();
};

}  // namespace vestrano
