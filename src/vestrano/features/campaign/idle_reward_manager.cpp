#include "vestrano/features/campaign/idle_reward_manager.h"

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/campaign/idle_screen.h"
#include "vestrano/features/campaign/idle_summary_popup.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using duplicate::ClaimIdleRewards;

void noAwards() { GameController::showPrompts(getLocalString("E_STR_DUPLICATE_NO_HOOG_AWARDS"), COLOR_TYPE::RED); }

void claimed(bool isNoFirst, const SettledOf<ClaimIdleRewards>& settled) {
    if (!settled.applied()) {  // refused, malformed or unreadable (logged by the reader)
        if (!isNoFirst) return;
        noAwards();
        PlayerGuideData::updateGoal(GuideGoal::GetTribute, Json(1));
        return;
    }
    if (!settled.result->hasAwards) {
        if (isNoFirst) noAwards();
        return;
    }
    const duplicate::Summary summary = duplicate::claimSummary(*settled.result, UserData::getServerTime());
    requireModule(HookRewardPanel::kModulePath);
    HookRewardPanel::show(summary.lines, summary.isUp);
    PlayerGuideData::updateGoal(GuideGoal::GetTribute, Json(1));
}

}  // namespace

void DuplicateMgr::load() {
    ModuleState<DuplicateMgr>::create();
    duplicate::freeOnce<ClaimIdleRewards>(kModulePath);
}

void DuplicateMgr::sendGetHookReward(bool isNoFirst) {
    ModuleState<DuplicateMgr>::instance();  // raises when the module is not loaded, before anything is sent
    // The login road and the city's first show each send their own background claim; only a
    // claim the player asked for waits for the last one's reply.
    std::function<void(const SettledOf<ClaimIdleRewards>&)> done = [isNoFirst](const SettledOf<ClaimIdleRewards>& settled) {
        claimed(isNoFirst, settled);
    };
    if (isNoFirst) duplicate::sendOnce(kModulePath, ClaimIdleRewards(true), ModuleState<DuplicateMgr>::loadRef(), done);
    else sendCommand(ClaimIdleRewards(false), ModuleState<DuplicateMgr>::loadRef(), done);
}

void DuplicateMgr::canGetReward(bool bClose) {
    ModuleState<DuplicateMgr>::instance();
    sendCommand(duplicate::AskIdleRewards(), ModuleState<DuplicateMgr>::loadRef(),
                [bClose](const SettledOf<duplicate::AskIdleRewards>& settled) {
                    // A failed question opens the screen all the same, with nothing to claim.
                    const bool have = settled.applied() && *settled.result;
                    requireModule(HookMainPanel::kModulePath);
                    if (HookMainPanel::isOpened()) HookMainPanel::reopen(have, bClose);
                    else HookMainPanel::open(have, bClose);
                });
}

void DuplicateMgr::loginGetReward() {
    if (DuplicateData::getProgress() >= kLoginClaimProgress) sendGetHookReward(false);
}

void duplicate::askIdleRewards(bool bClose) {
    requireModule(DuplicateMgr::kModulePath);
    DuplicateMgr::canGetReward(bClose);
}

}  // namespace vestrano
