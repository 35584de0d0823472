#include "vestrano/seams.h"

#include <memory>
#include <utility>

#include "host/host.h"
#include "host/newest.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/battle/battle_manager.h"
#include "vestrano/data/game_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"

namespace vestrano::seams {

namespace {
std::unique_ptr<std::vector<std::string>>& record() {
    static std::unique_ptr<std::vector<std::string>> calls;
    return calls;
}

std::size_t& resetCount() {
    static std::size_t resets = 0;
    return resets;
}

std::size_t& droppedCalls() {
    static std::size_t dropped = 0;
    return dropped;
}

void note(std::string entry) {
    if (!record()) record() = std::make_unique<std::vector<std::string>>();
    record()->push_back(std::move(entry));
    droppedCalls() += host::keepNewest(*record());
}
void note(const char* name, const std::string& text) {
    std::string entry(name);
    entry.append(" ").append(text);
    note(std::move(entry));
}
}  // namespace

std::function<void()> pendingModule() {
    return [] {};
}

void PlayerGuideData_init() { note("PlayerGuideData.init"); }
void DuplicateMgr_loginGetReward() { note("DuplicateMgr:loginGetReward"); }
void FirstLoginPanel_open() { note("first_login_panel.open"); }
void LegionConfig_load() { note("LegionConfig:load"); }

void BagItemPool_load() { note("BagItemPool:load"); }
void BagItemPool_createMaterialItem(std::int64_t materialId) {
    note("BagItemPool:createMaterialItem", std::to_string(materialId));
}
void BagItemPool_updateMaterialItem(std::int64_t materialId, const std::string& key) {
    note("BagItemPool:updateMaterialItem", std::to_string(materialId) + " " + key);
}
void BagItemPool_deleteMaterialItem(std::int64_t materialId) {
    note("BagItemPool:deleteMaterialItem", std::to_string(materialId));
}
void BagItemPool_updateEquipItem(std::int64_t equipId, const std::string& key) {
    note("BagItemPool:updateEquipItem", std::to_string(equipId) + " " + key);
}

void genExchangeCDKeyPanel() { note("genExchangeCDKeyPanel"); }
void genSettingPanel() { note("genSettingPanel"); }
void genVipboard() { note("genVipboard"); }
void New_SignIn_enter() { note("New_SignIn.enter"); }

void tavernDoGoldSolicit(int times) { note("tavernDoGoldSolicit", std::to_string(times)); }
void tavernDoCashSolicit(int times) { note("tavernDoCashSolicit", std::to_string(times)); }
namespace {
struct GuideChecks {
    bool condition = false;
    bool actions = false;
};
GuideChecks& guideChecks() {
    static GuideChecks checks;
    return checks;
}
}  // namespace

void setPlayerGuideChecks(bool condition, bool actions) { guideChecks() = {condition, actions}; }

namespace {
std::function<void()>& roleUpdateDone() {
    static std::function<void()> done;
    return done;
}
Json& guideStep() {
    static Json step;
    return step;
}
}  // namespace

void ShowRoleUpdatePanel(std::int64_t rid, std::int64_t gain, std::function<void()> onUsed) {
    note("ShowRoleUpdatePanel", std::to_string(rid) + " " + std::to_string(gain));
    roleUpdateDone() = std::move(onUsed);
}
void finishRoleUpdatePanel() {
    if (auto done = std::exchange(roleUpdateDone(), {})) done();
}
void SuitPanel_show(std::int64_t rid, int stepId) {
    note("SuitPanel:show", std::to_string(rid) + " " + std::to_string(stepId));
}
void ExchangeRoleListPanel_show(std::int64_t rid, int origin) {
    note("ExchangeRoleListPanel:show", std::to_string(rid) + " " + std::to_string(origin));
}
void RoleAwakePanel_show(std::int64_t rid) { note("RoleAwakePanel:show", std::to_string(rid)); }
void RoleAwakeStudySkillPanel_show(std::int64_t rid) { note("RoleAwakeStudySkillPanel:show", std::to_string(rid)); }
void EquipSelectPanel_show(std::int64_t rid, const std::string& slot) {
    note("EquipSelectPanel:show", std::to_string(rid) + " " + slot);
}
void RoleHubTab_call(const std::string& table, const std::string& call) { note(table + ":" + call); }
Json PlayerGuideData_getCurStepData() {
    note("PlayerGuideData.getCurStepData");
    return guideStep();
}
void setPlayerGuideStep(const Json& step) { guideStep() = step; }

bool PlayerGuideData_checkCondition() {
    note("PlayerGuideData.checkCondition");
    return guideChecks().condition;
}
void PlayerGuideData_doActions() { note("PlayerGuideData.doActions"); }
bool PlayerGuideData_checkActions() {
    note("PlayerGuideData.checkActions");
    return guideChecks().actions;
}
void PlayerGuideData_showPanel(int widget) { note("PlayerGuideData.showPanel", std::to_string(widget)); }
void PlayerGuidePanel_open(const std::string& widget, const Json& param) {
    note("PlayerGuidePanel.open", widget + " " + json::encode(param));
}

void TavernMainPanel_update(const std::string& part) { note("TavernMainPanel:" + part); }

void PlayerGuideData_updateGoal(const std::string& key, const Json& value) {
    note("PlayerGuideData.updateGoal", key + " " + (value.is_number() ? numberText(value.get<double>()) : value.dump()));
}

void genBuyGoldPanel() { note("genBuyGoldPanel"); }
void BuyMoreGoldPanel_open() { note("BuyMoreGoldPanel:open"); }
void FarmPanel_open() { note("FarmPanel:open"); }
void RechargePanel_show() { note("RechargePanel:show"); }
void DailyTaskPanel_show() { note("DailyTaskPanel:show"); }
void genActivityHall(int boardType) { note("genActivityHall", std::to_string(boardType)); }
void SevenDaysGrowPanel_show() { note("SevenDaysGrowPanel:show"); }
void SixDaysGrowPanel_show() { note("SixDaysGrowPanel:show"); }
void RechargeGiftPanel_show() { note("RechargeGiftPanel:show"); }
void FirstPayPanel_show() { note("FirstPayPanel:show"); }
void pieceShop_open() { note("pieceShop.open"); }
void SecretRoomMgr_sendGetJoinListRequest() { note("SecretRoomMgr:sendGetJoinListRequest"); }
void RoleListPanel_show() { note("RoleListPanel:show"); }
void bag_open(int pageType) { note("bag.open", std::to_string(pageType)); }
void dragonMainPanel_open(int enterType) { note("dragonMainPanel.open", std::to_string(enterType)); }
void DuplicateMgr_canGetReward(bool close) { note("DuplicateMgr:canGetReward", close ? "true" : "false"); }
void ExchangeGiftsPanel_show() { note("ExchangeGiftsPanel:show"); }
void RoleYuanFenPanel_show() { note("RoleYuanFenPanel:show"); }
void RoleGiveGodRolePanel_show(int enterType) { note("RoleGiveGodRolePanel:show", std::to_string(enterType)); }
void requestSystemReward(int kind) { note("requestSystemReward", std::to_string(kind)); }
void DuplicateScene_showDuplicateScene() { note("DuplicateScene:showDuplicateScene"); }
void mainsceneOnClickAPI(const std::string& key) { note("mainsceneOnClickAPI", key); }
void mainsceneOnShowAPI() { note("mainsceneOnShowAPI"); }

namespace {
struct ShopBuyDialog {
    std::int64_t shopId = 0;
    ShopBuyConfirm onConfirm;
};
ShopBuyDialog& shopBuyDialog() {
    static ShopBuyDialog dialog;
    return dialog;
}
}  // namespace

void openShopBuyPanel(const Json& params, ShopBuyConfirm onConfirm) {
    note("openShopBuyPanel", params.dump());
    const Json& id = params.is_object() && params.contains("id") ? params["id"] : Json();
    shopBuyDialog() = {id.is_number() ? id.get<std::int64_t>() : 0, std::move(onConfirm)};
}

bool confirmShopBuy(std::int64_t count) {
    ShopBuyDialog dialog = std::exchange(shopBuyDialog(), ShopBuyDialog{});
    if (!dialog.onConfirm) return false;
    dialog.onConfirm(dialog.shopId, count);
    return true;
}

void SecretRoomMgr_sendMainRequest(std::int64_t uid, std::function<void(const Json& data)> /*onReply*/) {
    note("SecretRoomMgr:sendMainRequest", std::to_string(uid));
}
void SecretRoomDetailsPanel_show(const Json& data, const std::vector<std::int64_t>& uids) {
    note("SecretRoomDetailsPanel:show", data.dump() + " " + Json(uids).dump());
}
void openGoldTreePanel() { note("openGoldTreePanel"); }

namespace {
class StandInSlayField final : public SlayFieldScreen {
public:
    void setSkippable(int jumpType) override { note("SlayFieldPanel:setSkippable", std::to_string(jumpType)); }
    void setFromPlace(int from) override { note("SlayFieldPanel:setFromPlace", std::to_string(from)); }
    void showThis(ZUQ_SHOW mode, int layer) override {
        note("SlayFieldPanel:showThis", std::to_string(static_cast<int>(mode)) + " " + std::to_string(layer));
    }
    void playBattle(std::shared_ptr<BattleReport> report) override {
        std::size_t turns = 0;
        for (const auto& round : report->rounds) turns += round.size();
        note("SlayFieldPanel:playBattle",
             std::to_string(report->rounds.size()) + " rounds " + std::to_string(turns) + " turns");
        report_ = std::move(report);
    }
    [[nodiscard]] const BattleReport* battleReport() const override { return report_.get(); }
    void endPlay() override { note("SlayFieldPanel:endPlay"); }
    void playAgain() override { note("SlayFieldPanel:playAgain"); }
    void hidePanel() override { note("SlayFieldPanel:hidePanel"); }
    void continueNextTurn() override { note("SlayFieldPanel:continueNextTurn"); }
    [[nodiscard]] std::map<std::string, bool> getCurTurnDefPos() const override { return {}; }
    [[nodiscard]] host::Point getPositionByPos(bool, int) const override { return {0, 0}; }
    [[nodiscard]] BattleLegion* getLegionByPos(bool, int) const override { return nullptr; }
    [[nodiscard]] BattleLegion* getLegionByRid(bool, double) const override { return nullptr; }
    [[nodiscard]] bool isRoleDeadByRid(bool, double) const override { return true; }

private:
    std::shared_ptr<BattleReport> report_;
};
}  // namespace

std::shared_ptr<SlayFieldScreen> SlayFieldPanel_create() {
    note("SlayFieldPanel.create");
    return std::make_shared<StandInSlayField>();
}
void BattleVictoryPanel_show(int from) { note("BattleVictoryPanel.show", std::to_string(from)); }
void BattleFailedPanel_show() { note("BattleFailedPanel.show"); }

void RankMainPanel_show() { note("RankMainPanel:show"); }
void LegionMgr_sendGetMessage() { note("LegionMgr:sendGetMessage"); }
void MineMgr_sendOpenPanelMsg() { note("MineMgr:sendOpenPanelMsg"); }
std::string LegionConfig_getLegionLocalText(const std::string& key) {
    note("LegionConfig:getLegionLocalText", key);
    return getLocalString(key);
}

void RankMgr_sendMainRequest() { note("RankMgr:sendMainRequest"); }
void SevenDaysADPanel_show() { note("SevenDaysADPanel:show"); }
void PlayerGuideData_updateCondition(const std::string& key, const Json& value) {
    note("PlayerGuideData.updateCondition", key + " " + (value.is_number() ? numberText(value.get<double>()) : value.dump()));
}
void shop_open() { note("shop.open"); }
void ronglian_open() { note("ronglian.open"); }
void TavernMainPanel_show() { note("TavernMainPanel:show"); }
void TowerBuildingMainPanel_show() { note("TowerBuildingMainPanel:show"); }
void training_panel_open() { note("training_panel.open"); }

const std::vector<std::string>& calls() {
    static const std::vector<std::string> kNone;
    return record() ? *record() : kNone;
}

std::size_t dropped() { return droppedCalls(); }
std::size_t resets() { return resetCount(); }

void reset() {
    record().reset();
    droppedCalls() = 0;
    ++resetCount();
    guideChecks() = {};
    roleUpdateDone() = {};
    guideStep() = Json();
}

}  // namespace vestrano::seams
