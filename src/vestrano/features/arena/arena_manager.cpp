#include "vestrano/features/arena/arena_manager.h"

#include <utility>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/arena/opponent_view_screen.h"
#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/honour_shop_screen.h"
#include "vestrano/features/arena/ranking_list_screen.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

using arena::RankBuyTimes;
using arena::RankFight;
using arena::RankGet;
using arena::RankGetArenaReward;
using arena::RankGetRanks;
using arena::RankGetReward;
using arena::RankGetUser;

// Sends `cmd`; its follow-up runs with the outcome whenever the reply comes while the system is
// up (the screens it redraws check their own life).
template <class Cmd>
void sendArena(Cmd cmd, std::function<void(const SettledOf<Cmd>&)> done) {
    sendCommand(std::move(cmd), UiMan::systemRef(), std::move(done));
}

// The same, one at a time by the command's in-flight key: false, and nothing sent, while one of
// the key is out. The key is free again when the reply comes, whatever it says.
template <class Cmd>
bool sendArenaOnce(Cmd cmd, std::function<void(const SettledOf<Cmd>&)> done) {
    const char* key = Cmd::kInfo.inFlightKey;
    if (!UiMan::markInFlight(RankMgr::kModulePath, key)) {
        cclog(std::string("arena: a ") + Cmd::kInfo.act + " is on its way; nothing more sent");
        return false;
    }
    sendArena(std::move(cmd), std::function<void(const SettledOf<Cmd>&)>([key, done = std::move(done)](const SettledOf<Cmd>& s) {
             UiMan::clearInFlight(RankMgr::kModulePath, key);
             if (done) done(s);
         }));
    return true;
}

void refuseInRed(const Refusal& no) {
    if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
}

void arenaFought(const SettledOf<RankFight>& settled) {
    if (settled.applied()) {
        const arena::FightResult& result = *settled.result;
        // The advice and the tutorial's count first: a report the battle player cannot read
        // goes to the trap and ends this call.
        GameController::saveLastBeStrongData(result.beStrong);
        PlayerGuideData::updateGoal(GuideGoal::RankBattle, Json(1));
        // The battle goes on top before the view closes, so the arena shows the gains only
        // once the battle and its result screen are gone; closing the view uncovers nothing.
        if (result.report) GameController::playBattle(*result.report, 4, BATTLE_TYPE::RANK);
        RankLookRolesPanel::doClose();
        return;
    }
    const Reply& reply = settled.reply;
    if (reply.ok || reply.malformed || reply.code == 0) return;  // unreadable: logged, nothing changed
    if (reply.code == RankFight::kStaleData) {
        GameController::showPrompts(getLocalString("E_STR_ARENA_REFRESH_DATA"), COLOR_TYPE::GREEN);
        RankLookRolesPanel::doClose();
        RankMgr::sendMainRequest([] { RankMainPanel::updateAll(false); });
        return;
    }
    GameController::showMessageBox(reply.desc, MESSAGE_BOX_TYPE::OK);
}

}  // namespace

void RankMgr::load() {
    ModuleState<RankMgr>::create();
    // A reply to a request of the module's last load is settled still; the keys start free.
    for (const char* key : {RankFight::kInfo.inFlightKey, RankBuyTimes::kInfo.inFlightKey, RankGetReward::kInfo.inFlightKey})
        UiMan::clearInFlight(kModulePath, key);
}

void RankMgr::sendMainRequest(std::function<void()> callback) {
    sendArena(RankGet(), std::function<void(const SettledOf<RankGet>&)>([callback = std::move(callback)](const SettledOf<RankGet>& s) {
             if (s.applied() && callback) callback();
         }));
}

void RankMgr::sendLookRolesRequest(std::int64_t uid, const LookTab& tab) {
    sendArena(RankGetUser(uid), std::function<void(const SettledOf<RankGetUser>&)>([uid, tab](const SettledOf<RankGetUser>& s) {
             if (!s.applied()) return;
             Json view = s.result->data;
             view["name"] = tab.name;
             view["rank"] = tab.rank;
             view["fightForce"] = tab.fightForce;
             view["canFight"] = tab.canFight;
             view["uid"] = uid;
             requireModule(RankLookRolesPanel::kModulePath);
             RankLookRolesPanel::show(view, uid);
         }));
}

void RankMgr::sendRankListRequest(std::int64_t page, bool isShow) {
    sendArena(RankGetRanks(page), std::function<void(const SettledOf<RankGetRanks>&)>([page, isShow](const SettledOf<RankGetRanks>& s) {
             if (!s.applied()) return;
             requireModule(RankListPanel::kModulePath);
             if (isShow) RankListPanel::show(s.result->data, page);
             else RankListPanel::updateEx(s.result->data, page);
         }));
}

void RankMgr::sendGetRewardRequest() {
    sendArenaOnce(RankGetReward(), std::function<void(const SettledOf<RankGetReward>&)>([](const SettledOf<RankGetReward>& s) {
                 if (!s.applied() || !s.result->awards) return;
                 GameController::showAwardsFlowText(*s.result->awards);
                 RankMainPanel::updateLeftPanel(true);
                 host::city().UpdateMainCity();
             }));
}

void RankMgr::sendChallengeRequest(std::int64_t rank, std::int64_t uid) {
    RankFight cmd(rank, uid);
    if (std::optional<Refusal> no = cmd.check()) return refuseInRed(*no);
    sendArenaOnce(std::move(cmd), std::function<void(const SettledOf<RankFight>&)>(arenaFought));
}

void RankMgr::sendBuyChallengeTimes() {
    RankBuyTimes cmd;
    if (std::optional<Refusal> no = cmd.check()) {
        if (no->textKey == RankBuyTimes::kNoBuysLeft) {
            GameController::VipPromptTips(VIP_PROMPT_TYPE::RANK, [] { RechargePanel::show(); });
        } else {
            GameController::showMessageBox(getLocalString("E_STR_PAWNSHOP_NOT_ENOUGH_CASH"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                           [] { RechargePanel::show(); });
        }
        return;
    }
    sendArenaOnce(std::move(cmd), std::function<void(const SettledOf<RankBuyTimes>&)>([](const SettledOf<RankBuyTimes>& s) {
                 if (!s.applied()) return;
                 RankMainPanel::updateChallengeTimes();
                 host::city().UpdateMainCity();
             }));
}

void RankMgr::sendGetHonorShopRequest() {
    sendArena(RankGetArenaReward(), std::function<void(const SettledOf<RankGetArenaReward>&)>([](const SettledOf<RankGetArenaReward>& s) {
             if (!s.applied()) {
                 cclog("arena: the honour shop's goods did not come; the shop stays closed");
                 return;
             }
             requireModule(RankHonorShopPanel::kModulePath);
             RankHonorShopPanel::show(s.result->data);
         }));
}

}  // namespace vestrano
