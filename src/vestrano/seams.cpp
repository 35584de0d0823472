#include "vestrano/seams.h"

#include <map>
#include <set>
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
#include "vestrano/requiring.h"

namespace vestrano::seams {

namespace {
// The pointer stays null until the first note, and is null again after reset(), so readers must
// test it before use, as calls() does.
std::unique_ptr<std::vector<std::string>>& record() {
    static std::unique_ptr<std::vector<std::string>> calls;
    return calls;
}

// Counts reset() calls over the whole run; reset() raises it and does not clear it.
std::size_t& resetCount() {
    static std::size_t resets = 0;
    return resets;
}

std::size_t& droppedCalls() {
    static std::size_t dropped = 0;
    return dropped;
}

// Each seam, as it is called, with the module that replaces it: at most one entry per seam.
std::map<std::string, std::string>& replacedBy() {
    // Trimming the list in note() does not touch this map, so a seam stays known here even if its
    // calls have left the list.
    static std::map<std::string, std::string> seams;
    return seams;
}

// The seam's name is the entry up to its first blank: "bag.open 2" is filed as "bag.open", and an
// entry without a blank is taken whole because find() then returns npos. A name must therefore
// hold no blank itself.
void note(const char* module, std::string entry) {
    // emplace() keeps the module of the first call when the seam is already there. This has to
    // come before the push_back below, which moves the entry's text away.
    replacedBy().emplace(entry.substr(0, entry.find(' ')), module);
    if (!record()) record() = std::make_unique<std::vector<std::string>>();
    record()->push_back(std::move(entry));
    droppedCalls() += host::keepNewest(*record());
}
// Joins name and argument with one blank, the mark at which the other overload cuts the name off
// again.
void note(const char* module, const char* name, const std::string& text) {
    std::string entry(name);
    entry.append(" ").append(text);
    note(module, std::move(entry));
}
}  // namespace

// Returns a callable that does nothing rather than an empty std::function, which would throw
// std::bad_function_call when invoked.
std::function<void()> pendingModule() {
    return [] {};
}

void DuplicateMgr_loginGetReward() { note("vestrano/panel/duplicate/duplicate_mgr", "DuplicateMgr:loginGetReward"); }
void FirstLoginPanel_open() { note("vestrano/panel/player_guide/first_login_panel", "first_login_panel.open"); }
void LegionConfig_load() { note("vestrano/panel/legion/legion_config", "LegionConfig:load"); }

void BagItemPool_load() { note("vestrano/panel/bag/bag_item_pool", "BagItemPool:load"); }
void BagItemPool_createMaterialItem(std::int64_t materialId) {
    note("vestrano/panel/bag/bag_item_pool", "BagItemPool:createMaterialItem", std::to_string(materialId));
}
void BagItemPool_updateMaterialItem(std::int64_t materialId, const std::string& key) {
    note("vestrano/panel/bag/bag_item_pool", "BagItemPool:updateMaterialItem", std::to_string(materialId) + " " + key);
}
void BagItemPool_deleteMaterialItem(std::int64_t materialId) {
    note("vestrano/panel/bag/bag_item_pool", "BagItemPool:deleteMaterialItem", std::to_string(materialId));
}
void BagItemPool_updateEquipItem(std::int64_t equipId, const std::string& key) {
    note("vestrano/panel/bag/bag_item_pool", "BagItemPool:updateEquipItem", std::to_string(equipId) + " " + key);
}

void genExchangeCDKeyPanel() { note("vestrano/panel/exchange_cdkey", "genExchangeCDKeyPanel"); }
void New_SignIn_enter() { note("vestrano/panel/new_sign_in", "New_SignIn.enter"); }

void PlayerGuideData_showPanel(int widget) {
    note("vestrano/panel/player_guide/player_guide_panel", "PlayerGuideData.showPanel", std::to_string(widget));
}

namespace {
std::function<void()>& roleUpdateDone() {
    static std::function<void()> done;
    return done;
}
}  // namespace

// Showing the panel again before finishRoleUpdatePanel() replaces the waiting callback, and the
// earlier one is then never run. An empty onUsed leaves nothing to finish.
void ShowRoleUpdatePanel(std::int64_t rid, std::int64_t gain, std::function<void()> onUsed) {
    note("vestrano/panel/role/role_update_panel", "ShowRoleUpdatePanel", std::to_string(rid) + " " + std::to_string(gain));
    roleUpdateDone() = std::move(onUsed);
}
void finishRoleUpdatePanel() {
    // The slot is emptied before the callback runs. A callback that shows the panel again can thus
    // store a new one without it being wiped, and a second finish without a new show does nothing.
    if (auto done = std::exchange(roleUpdateDone(), {})) done();
}
void SuitPanel_show(std::int64_t rid, int stepId) {
    note("vestrano/panel/role/equip/suit_panel", "SuitPanel:show", std::to_string(rid) + " " + std::to_string(stepId));
}
void ExchangeRoleListPanel_show(std::int64_t rid, int origin) {
    note("vestrano/panel/role/exchange_role_list_panel", "ExchangeRoleListPanel:show", std::to_string(rid) + " " + std::to_string(origin));
}
void RoleAwakePanel_show(std::int64_t rid) {
    note("vestrano/panel/role/awake/role_awake_panel", "RoleAwakePanel:show", std::to_string(rid));
}
void RoleAwakeStudySkillPanel_show(std::int64_t rid) {
    note("vestrano/panel/role/awake/role_awake_study_skill_panel", "RoleAwakeStudySkillPanel:show", std::to_string(rid));
}
void EquipSelectPanel_show(std::int64_t rid, const std::string& slot) {
    note("vestrano/panel/role/equip/equip_select_panel", "EquipSelectPanel:show", std::to_string(rid) + " " + slot);
}
// The caller supplies module and table, so this one function can stand for many seams. Arguments
// after a blank in call stay out of the seam's name: table "T" and call "show 5" note "T:show 5"
// and file the seam as "T:show".
void RoleHubTab_call(const char* module, const std::string& table, const std::string& call) {
    note(module, table + ":" + call);
}
void PlayerGuidePanel_open(const std::string& widget, const Json& param) {
    note("vestrano/panel/player_guide/player_guide_panel", "PlayerGuidePanel.open", widget + " " + json::encode(param));
}
void DialogueGuidePanel_open(const std::string& dialogueId) {
    note("vestrano/panel/player_guide/dialogue_guide_panel", "dialogue_guide_panel.open", dialogueId);
}
void OpenNewFunctionPanel_open(int funcID) {
    note("vestrano/panel/player_guide/open_new_function_panel", "open_new_function_panel.open", std::to_string(funcID));
}
void ShowRobMaterialPanel() { note("vestrano/panel/player_guide/rob_material_panel", "ShowRobMaterialPanel"); }
void EffectOverlay_open(const std::string& name, const Json& args) {
    note("vestrano/panel/animation/animation_panel", "animation.open", name + " " + json::encode(args));
}

// The part belongs to the seam's name here, not to its argument, so different parts get separate
// entries in calledSeams().
void TavernMainPanel_update(const std::string& part) { note("vestrano/panel/tavern/tavern_main_panel", "TavernMainPanel:" + part); }


void FarmPanel_open() { note("vestrano/panel/farm/farm_panel", "FarmPanel:open"); }
void DailyTaskPanel_show() { note("vestrano/panel/daily_task/daily_task_panel", "DailyTaskPanel:show"); }
void genActivityHall(int boardType) { note("vestrano/panel/activityhallpanel", "genActivityHall", std::to_string(boardType)); }
void SevenDaysGrowPanel_show() { note("vestrano/panel/activity/seven_days/seven_days_grow_panel", "SevenDaysGrowPanel:show"); }
void SixDaysGrowPanel_show() { note("vestrano/panel/activity/six_days/six_days_grow_panel", "SixDaysGrowPanel:show"); }
void RechargeGiftPanel_show() { note("vestrano/panel/activity/recharge_gift/recharge_gift_panel", "RechargeGiftPanel:show"); }
void FirstPayPanel_show() { note("vestrano/panel/activity/first_pay/first_pay_panel", "FirstPayPanel:show"); }
void pieceShop_open() { note("vestrano/panel/shop/piece_shop", "pieceShop.open"); }
void SecretRoomMgr_sendGetJoinListRequest() { note("vestrano/panel/activity/secret_room/secret_room_mgr", "SecretRoomMgr:sendGetJoinListRequest"); }
void RoleListPanel_show() { note("vestrano/panel/role/role_list_panel", "RoleListPanel:show"); }
void bag_open(int pageType) { note("vestrano/panel/bag/bag", "bag.open", std::to_string(pageType)); }
void dragonMainPanel_open(int enterType) { note("vestrano/panel/dragon/dragon_main_panel", "dragonMainPanel.open", std::to_string(enterType)); }
// The flag is spelled out because std::to_string() would turn it into 1 or 0.
void DuplicateMgr_canGetReward(bool close) { note("vestrano/panel/duplicate/duplicate_mgr", "DuplicateMgr:canGetReward", close ? "true" : "false"); }
void ExchangeGiftsPanel_show() { note("vestrano/panel/exchange_gifts/exchange_gifts_panel", "ExchangeGiftsPanel:show"); }
void RoleYuanFenPanel_show() { note("vestrano/panel/role/role_yuanfen_panel", "RoleYuanFenPanel:show"); }
void RoleGiveGodRolePanel_show(int enterType) { note("vestrano/panel/role/role_give_god_role_panel", "RoleGiveGodRolePanel:show", std::to_string(enterType)); }

void DuplicateChallengePanel_open(std::int64_t bid) {
    note("vestrano/panel/duplicate/duplicate_challenge_panel", "DuplicateChallengePanel.open", std::to_string(bid));
}

// The reply handler is neither kept nor called, so steps a caller puts in it do not run; only the
// request is noted.
void SecretRoomMgr_sendMainRequest(std::int64_t uid, std::function<void(const Json& data)> /*onReply*/) {
    note("vestrano/panel/activity/secret_room/secret_room_mgr", "SecretRoomMgr:sendMainRequest", std::to_string(uid));
}
void SecretRoomDetailsPanel_show(const Json& data, const std::vector<std::int64_t>& uids) {
    note("vestrano/panel/activity/secret_room/secret_room_details_panel", "SecretRoomDetailsPanel:show", data.dump() + " " + Json(uids).dump());
}
void openGoldTreePanel() { note("vestrano/panel/legion/gold_tree_panel", "openGoldTreePanel"); }

namespace {
// A battle screen without fighters. Commands are noted, while queries answer without a note and in
// line with an empty field: no legion, position 0,0, and any role dead. Callers must be ready for
// the null legions.
class StandInSlayField final : public SlayFieldScreen {
public:
    void setSkippable(int jumpType) override { note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:setSkippable", std::to_string(jumpType)); }
    void setFromPlace(int from) override { note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:setFromPlace", std::to_string(from)); }
    void showThis(ZUQ_SHOW mode, int layer) override {
        note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:showThis", std::to_string(static_cast<int>(mode)) + " " + std::to_string(layer));
    }
    // The report must not be null, since its rounds are read at once. Rounds of 3 and 2 turns are
    // noted as "SlayFieldPanel:playBattle 2 rounds 5 turns".
    void playBattle(std::shared_ptr<BattleReport> report) override {
        std::size_t turns = 0;
        for (const auto& round : report->rounds) turns += round.size();
        note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:playBattle",
             std::to_string(report->rounds.size()) + " rounds " + std::to_string(turns) + " turns");
        // Moved only after the counting, since the parameter is empty afterwards. Shared ownership
        // keeps the report alive for battleReport() when the caller lets go of its own pointer; a
        // later battle replaces it.
        report_ = std::move(report);
    }
    // Null until playBattle() has been called. The pointer is borrowed and gives the caller no
    // share in the report's lifetime.
    [[nodiscard]] const BattleReport* battleReport() const override { return report_.get(); }
    void endPlay() override { note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:endPlay"); }
    void playAgain() override { note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:playAgain"); }
    void hidePanel() override { note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:hidePanel"); }
    void continueNextTurn() override { note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel:continueNextTurn"); }
    [[nodiscard]] std::map<std::string, bool> getCurTurnDefPos() const override { return {}; }
    [[nodiscard]] host::Point getPositionByPos(bool, int) const override { return {0, 0}; }
    [[nodiscard]] BattleLegion* getLegionByPos(bool, int) const override { return nullptr; }
    [[nodiscard]] BattleLegion* getLegionByRid(bool, double) const override { return nullptr; }
    [[nodiscard]] bool isRoleDeadByRid(bool, double) const override { return true; }

private:
    std::shared_ptr<BattleReport> report_;
};
}  // namespace

// Each call makes a separate screen with no report yet, though all of them note into the same
// list.
std::shared_ptr<SlayFieldScreen> SlayFieldPanel_create() {
    note("vestrano/battle/panel/slay_field_panel", "SlayFieldPanel.create");
    return std::make_shared<StandInSlayField>();
}
void BattleVictoryPanel_show(int from) { note("vestrano/panel/battle_result/battle_victory_panel", "BattleVictoryPanel.show", std::to_string(from)); }
void BattleFailedPanel_show() { note("vestrano/panel/battle_result/battle_failed_panel", "BattleFailedPanel.show"); }

void RankMainPanel_show() { note("vestrano/panel/rank/rank_main_panel", "RankMainPanel:show"); }
void LegionMgr_sendGetMessage() { note("vestrano/panel/legion/legion_mgr", "LegionMgr:sendGetMessage"); }
void MineMgr_sendOpenPanelMsg() { note("vestrano/panel/mine/mine_mgr", "MineMgr:sendOpenPanelMsg"); }
// Gives a real answer besides the note: the result of getLocalString() for the key, so a caller
// still gets its text.
std::string LegionConfig_getLegionLocalText(const std::string& key) {
    note("vestrano/panel/legion/legion_config", "LegionConfig:getLegionLocalText", key);
    return getLocalString(key);
}

void RankMgr_sendMainRequest() { note("vestrano/panel/rank/rank_mgr", "RankMgr:sendMainRequest"); }
void SevenDaysADPanel_show() { note("vestrano/panel/activity/seven_days/seven_days_ad_panel", "SevenDaysADPanel:show"); }
void shop_open() { note("vestrano/panel/shop/shop", "shop.open"); }
void ronglian_open() { note("vestrano/panel/ronglian/ronglian", "ronglian.open"); }
void TavernMainPanel_show() { note("vestrano/panel/tavern/tavern_main_panel", "TavernMainPanel:show"); }
void TowerBuildingMainPanel_show() { note("vestrano/panel/tower/tower_building_main_panel", "TowerBuildingMainPanel:show"); }
void training_panel_open() { note("vestrano/panel/training/training_panel", "training_panel.open"); }

// The reference is to the live list, so later notes appear in it, but reset() destroys that list;
// fetch it again after a reset. While nothing has been noted the answer is a fixed empty list,
// which never fills.
const std::vector<std::string>& calls() {
    static const std::vector<std::string> kNone;
    return record() ? *record() : kNone;
}

std::size_t dropped() { return droppedCalls(); }
std::size_t resets() { return resetCount(); }

const std::map<std::string, std::string>& calledSeams() { return replacedBy(); }

// Reports seams called since the last reset() whose module the table lists as no longer pending; a
// module the table does not list gives no line. For "bag.open" the line is "bag.open stands in for
// vestrano/panel/bag/bag, which is built". Lines come in the order of seam names, as the map is
// sorted.
std::vector<std::string> staleSeams(const ModuleTable& table) {
    std::set<std::string> built;
    for (const ModuleEntry& m : table)
        if (!m.pending) built.insert(m.path);
    std::vector<std::string> out;
    for (const auto& [seam, module] : replacedBy())
        if (built.count(module)) out.push_back(seam + " stands in for " + module + ", which is built");
    return out;
}

// Clears the list, the seam map, the dropped total and the waiting role update callback together,
// so nothing from before shows up among the next calls. The callback is discarded without being
// run.
void reset() {
    record().reset();
    replacedBy().clear();
    droppedCalls() = 0;
    ++resetCount();
    roleUpdateDone() = {};
}

}  // namespace vestrano::seams
