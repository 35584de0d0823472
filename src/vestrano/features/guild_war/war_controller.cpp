/*
 * Sends the guild war's server commands and opens, updates or closes its screens from the replies.
 * Requests go through send or sendOnce, which drop a command its own check refuses, show a box for
 * a failed reply and run the handler only once a result has been applied. Most handlers then call
 * one of the show methods, which load the screen's module on first use. State lives elsewhere, in
 * LegionWarData, the screens and UiMan's in-flight marks. load() has to run first, as it brings in
 * the war record and lifts old marks.
 */
#include "vestrano/features/guild_war/war_controller.h"

#include <cmath>
#include <utility>

#include "vestrano/features/guild_war/battlefield_screen.h"
#include "vestrano/features/guild_war/challenge_screen.h"
#include "vestrano/features/guild_war/city_screen.h"
#include "vestrano/features/guild_war/first_guards_screen.h"
#include "vestrano/features/guild_war/report_screen.h"
#include "vestrano/features/guild_war/result_screen.h"
#include "vestrano/features/guild_war/rules_screen.h"
#include "vestrano/features/guild_war/sign_up_screen.h"
#include "vestrano/features/guild_war/war_commands.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/features/guild_war/war_shop_goods_screen.h"
#include "vestrano/features/guild_war/war_shop_screen.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/command.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

using namespace guild_war;

// A failed reply shows its box; an unreadable one (code 0) was logged and changes nothing.
void failed(const Reply& reply) {
    if (reply.ok || reply.code == 0) return;
    GameController::showMessageBox(LegionWarController::failureText(reply.code, reply.desc), MESSAGE_BOX_TYPE::OK);
}

// Sends `cmd`; `done` runs with the applied result whenever the reply comes while the system is
// up (the screens it draws on check their own life). A failure shows its box.
// A command the client can tell is refused is not sent; its text (if any) shows in red.
template <class Cmd>
bool refused(const Cmd& cmd) {
    // An empty optional means the command may go. A Refusal with an empty text still stops it,
    // only silently.
    const std::optional<Refusal> no = cmd.check();
    if (!no) return false;
    if (!no->text.empty()) GameController::showPrompts(no->text, COLOR_TYPE::RED);
    return true;
}

// Has no in-flight mark, so several of the same command can be out together and each reply runs
// its own handler. It serves the requests for the war state, the enemy, a city and the report.
template <class Cmd>
void send(Cmd cmd, std::function<void(const typename Cmd::ResultType&)> done) {
    if (refused(cmd)) return;
    sendCommand(std::move(cmd), UiMan::systemRef(), std::function<void(const SettledOf<Cmd>&)>([done = std::move(done)](const SettledOf<Cmd>& s) {
                    // The result is dereferenced only past this line, so a handler can rely on
                    // having one.
                    if (!s.applied()) return failed(s.reply);
                    if (done) done(*s.result);
                }));
}

// The same, one at a time by the command's in-flight key: a second while one is out is not sent,
// and neither is one its check refuses (its text as a red prompt).
template <class Cmd>
void sendOnce(Cmd cmd, std::function<void(const typename Cmd::ResultType&)> done) {
    // Checked before the mark is set: a refused command gets no reply, and the reply handler below
    // is what clears the mark, so marking first would block the key.
    if (std::optional<Refusal> no = cmd.check()) {
        if (!no->text.empty()) GameController::showPrompts(no->text, COLOR_TYPE::RED);
        return;
    }
    const char* key = Cmd::kInfo.inFlightKey;
    if (refused(cmd)) return;
    // The mark is held by key, not by command type, so commands that share a key also block one
    // another. A turned-down second request is only logged; the player sees nothing and `done`
    // never runs.
    if (!UiMan::markInFlight(LegionWarController::kModulePath, key)) {
        cclog(std::string("legion war: a ") + Cmd::kInfo.act + " is on its way; nothing more sent");
        return;
    }
    sendCommand(std::move(cmd), UiMan::systemRef(), std::function<void(const SettledOf<Cmd>&)>([key, done = std::move(done)](const SettledOf<Cmd>& s) {
                    // Cleared before the outcome is looked at, so a failed reply frees the key as
                    // well, and before `done`, so a handler may send the same command again.
                    UiMan::clearInFlight(LegionWarController::kModulePath, key);
                    if (!s.applied()) return failed(s.reply);
                    if (done) done(*s.result);
                }));
}

// The modules of the war screens built here, loaded on the first call that shows them.
template <class Panel>
void loadScreen() {
    // Every show method calls this before it touches its panel. Once the module's state exists
    // this does nothing, so repeated calls are cheap.
    if (!ModuleState<Panel>::exists()) requireModule(Panel::kModulePath);
}

// What a strike and an attack do once their reply has been applied.
void fought(const WarFightResult& result, bool attack) {
    // Stops the battlefield countdown before the battle is played. A strike then refreshes the
    // city screen and leaves it open, a won attack closes it, and a lost attack leaves it as it
    // is. The city is touched only if its module was loaded, since a fight need not have come from
    // there.
    LegionWarController::hangUpWarFieldSchedule();
    if (ModuleState<LegionWarLookCityPanel>::exists()) {
        if (!attack) LegionWarLookCityPanel::updateCity();
        else if (result.won) LegionWarLookCityPanel::close(ZUQ_HIDE::SMART_HIDE);
    }
    // A reply without a report plays no battle; the steps around this one still run.
    if (result.report) GameController::playBattle(*result.report, 0, BATTLE_TYPE::LEGIONWAR);
    // Null when the reply has none, so a defeat shows only advice for this fight.
    GameController::saveLastBeStrongData(result.beStrong);
}

// The marks that load() lifts. The commands behind them are sent with sendOnce.
const char* const kInFlightKeys[] = {WarRegister::kInfo.inFlightKey, WarReinforceCity::kInfo.inFlightKey,
                                     WarFight::kInfo.inFlightKey, WarGetReward::kInfo.inFlightKey,
                                     WarShopBuy::kInfo.inFlightKey, WarJoinGuard::kInfo.inFlightKey,
                                     WarGetUser::kInfo.inFlightKey};

// Closes an open war screen of a module that has been loaded.
template <class Panel>
void closeIfOpen() {
    // The module test must stay first: it short-circuits, so a panel that was never loaded is not
    // asked whether it is open.
    if (ModuleState<Panel>::exists() && Panel::isPanelOpening()) Panel::close(ZUQ_HIDE::HIDE_NORMAL);
}

}  // namespace

// The data and view modules are required only if they are not there yet, so a record that already
// exists is kept. The marks are cleared because one left from a request whose reply never arrived
// would make sendOnce turn that command down from then on.
void LegionWarController::load() {
    ModuleState<LegionWarController>::create();
    if (!ModuleState<LegionWarData>::exists()) requireModule(LegionWarData::kModulePath);
    if (!ModuleState<LegionWarView>::exists()) requireModule(LegionWarView::kModulePath);
    for (const char* key : kInFlightKeys) UiMan::clearInFlight(kModulePath, key);
}

// Whole codes 100 to 108 map to texts 1 to 9: 100 gives E_STR_LEGION_WAR_ERROR_CODE_1_DESC and 108
// gives E_STR_LEGION_WAR_ERROR_CODE_9_DESC. The code is a double, so the floor test sends a value
// such as 104.5 to `desc` instead of rounding it to a neighbour's text.
std::string LegionWarController::failureText(double code, const std::string& desc) {
    if (code >= 100 && code <= 108 && code == std::floor(code))
        return getLocalString("E_STR_LEGION_WAR_ERROR_CODE_" + std::to_string(clampedInt(code) - 99) + "_DESC");
    return desc;
}

// ---- requests ----

void LegionWarController::sendGetMainPost(bool onlyUpdate, bool withAnimation) {
    // The phase is read from the war record and not from `state`, so this relies on the reply
    // having been stored before the handler runs. Only "regist" leads to the sign-up; the other
    // phases, "undefined" included, go to the battlefield. With rewards waiting, the two flags are
    // dropped and the result screen is shown instead.
    send(WarGet(), std::function<void(const WarState&)>([onlyUpdate, withAnimation](const WarState& state) {
             // The rewards of a finished war come before any phase.
             if (state.hasAward) return sendGetRewardPost();
             if (LegionWarData::getWarData().progress == WarStage::REGISTER) return showRegisterPanel();
             showBattleFieldPanel(onlyUpdate, withAnimation);
         }));
}

void LegionWarController::sendGetEnemyMainPost(bool withAnimation) {
    // Passes true for `onlyUpdate`, so an enemy reply refreshes the battlefield but never opens
    // it.
    send(WarGetEnemy(), std::function<void(const WarReplyData&)>([withAnimation](const WarReplyData&) {
             showBattleFieldPanel(true, withAnimation);
         }));
}

void LegionWarController::sendRegisterPost(const std::vector<std::int64_t>& uids) {
    // The sign-up reply carries no state, so the war is fetched again, and that reply decides
    // which screen comes next.
    sendOnce(WarRegister(uids), std::function<void(const NoResult&)>([](const NoResult&) { sendGetMainPost(false, false); }));
}

void LegionWarController::sendGetCityInfoPost(const WarGuildId& legionId, std::int64_t cityId) {
    WarGetCity cmd(legionId, cityId);
    // Taken before the command is moved into send, because `cmd` must not be read afterwards. The
    // arguments travel to the city screen under "args", which tells it which city the reply is
    // about.
    Json args = cmd.args();
    send(std::move(cmd), std::function<void(const WarReplyData&)>([args = std::move(args)](const WarReplyData& reply) {
             // A reply that is no record becomes an empty one, because "args" can be set only on
             // an object.
             Json data = reply.data.is_object() ? reply.data : Json::object();
             data["args"] = args;
             showCityPanel(data, false);
         }));
}

void LegionWarController::sendJoinCityPost(std::int64_t cityId) {
    sendOnce(WarJoinGuard(cityId), std::function<void(const WarReplyData&)>([cityId](const WarReplyData& reply) {
             Json data = reply.data.is_object() ? reply.data : Json::object();
             // Only the city number is passed on here, as a join names no guild. The city screen
             // is updated, not opened, and the war is then fetched again so that the battlefield
             // shows the new guard.
             data["args"] = Json{{"city", cityId}};
             showCityPanel(data, true);
             sendGetMainPost(true, false);
         }));
}

// `callBack` gets the city's new bonus as the reply gave it, and only on success. A refusal, a
// request already out or a failed reply never calls it, so a caller must not wait for it to
// restore its own state.
void LegionWarController::sendReinForceCityPost(std::int64_t cityId, std::function<void(const Json&)> callBack) {
    sendOnce(WarReinforceCity(cityId), std::function<void(const SupplySpent&)>([callBack = std::move(callBack)](const SupplySpent& spent) {
                 if (callBack) callBack(spent.defendBuf);
             }));
}

void LegionWarController::sendBreakCityPost(const WarGuildId& legionId, std::int64_t cityId, std::function<void(const Json&)> callBack,
                                            std::optional<double> defendBuf) {
    // Without a `defendBuf` the command is built with an empty optional, so there is no shown
    // bonus for its check to compare.
    sendOnce(WarBreakCity(legionId, cityId, defendBuf), std::function<void(const SupplySpent&)>([callBack = std::move(callBack)](const SupplySpent& spent) {
                 if (callBack) callBack(spent.defendBuf);
             }));
}

void LegionWarController::sendStrikePost(std::int64_t uid, std::int64_t cityId, const WarGuildId& legionId) {
    sendOnce(WarSpyFight(uid, cityId, legionId),
             std::function<void(const WarFightResult&)>([](const WarFightResult& result) { fought(result, false); }));
}

void LegionWarController::sendAttackPost(std::int64_t uid, std::int64_t cityId, const WarGuildId& legionId) {
    sendOnce(WarFight(uid, cityId, legionId),
             std::function<void(const WarFightResult&)>([](const WarFightResult& result) { fought(result, true); }));
}

void LegionWarController::sendLookRolesPost(const Json& argsTab) {
    const std::string type = strField(argsTab, "type");
    // Any other or absent type becomes None, which still sends the request. The caller's arguments
    // are handed back to the challenge screen with the reply.
    const WarFightKind kind = type == "strike" ? WarFightKind::Strike : type == "attack" ? WarFightKind::Attack : WarFightKind::None;
    sendOnce(WarGetUser(intField(argsTab, "uid", 0), kind), std::function<void(const WarReplyData&)>([argsTab](const WarReplyData& reply) {
             Json data = reply.data.is_object() ? reply.data : Json::object();
             data["args"] = argsTab;
             showChallengePanel(data);
         }));
}

void LegionWarController::sendGetRewardPost() {
    // Two war replies that both report rewards lead to a single claim while the first is still
    // out.
    sendOnce(WarGetReward(), std::function<void(const WarRewards&)>([](const WarRewards& rewards) { showResultPanel(rewards.data); }));
}

void LegionWarController::sendGetReportPost() {
    send(WarGetRecord(), std::function<void(const WarReplyData&)>([](const WarReplyData& reply) { showReportPanel(reply.data); }));
}

void LegionWarController::sendGetShopPost(std::int64_t cash, bool update, std::int64_t price) {
    // `update` is not sent; it only decides whether the reply refreshes an open shop or opens one.
    sendOnce(WarShopGet(cash, price), std::function<void(const WarShop&)>([update](const WarShop& shop) { showShopPanel(shop.data, update); }));
}

void LegionWarController::sendShopBuyPost(const Json& id, double costHonor, std::int64_t costHeart, double haveHonor) {
    // The command takes the heart cost before the honor cost, the reverse of this method's
    // parameters. Both are plain numbers, so a mix-up would be easy to miss.
    sendOnce(WarShopBuy(id, costHeart, costHonor, haveHonor), std::function<void(const WarPurchase&)>([id, costHonor](const WarPurchase& purchase) {
                 if (purchase.awards) GameController::showAwardsFlowText(*purchase.awards, COLOR_TYPE::GREEN);
                 // The goods confirmation and the shop's marks are drawn only while they are open.
                 closeIfOpen<LegionWarShopGoodsPanel>();
                 if (ModuleState<LegionWarShopPanel>::exists()) LegionWarShopPanel::disableItemGoods(textOf(id), costHonor);
             }));
}

// ---- screens ----

void LegionWarController::showRegisterPanel() {
    loadScreen<LegionWarRegisterPanel>();
    LegionWarRegisterPanel::show();
}

void LegionWarController::showDefenceListPanel() {
    loadScreen<LegionWarDefenceListPanel>();
    LegionWarDefenceListPanel::show();
}

// `withAnimation` counts only for an update. Called with false and true while the battlefield is
// closed, this opens it by show(), which takes no animation flag.
void LegionWarController::showBattleFieldPanel(bool onlyUpdate, bool withAnimation) {
    loadScreen<LegionWarBattleFieldPanel>();
    // An update for a battlefield that has closed since draws nothing.
    if (onlyUpdate || LegionWarBattleFieldPanel::isPanelOpening()) LegionWarBattleFieldPanel::update(withAnimation);
    else LegionWarBattleFieldPanel::show();
}

void LegionWarController::showChallengePanel(const Json& data) {
    loadScreen<LegionWarChallengePanel>();
    LegionWarChallengePanel::show(data);
}

void LegionWarController::showCityPanel(const Json& data, bool onlyUpdate) {
    loadScreen<LegionWarLookCityPanel>();
    // A join answered after the city closed draws nothing.
    if (onlyUpdate) LegionWarLookCityPanel::update(data);
    else LegionWarLookCityPanel::show(data);
}

void LegionWarController::showRulePanel() {
    loadScreen<LegionWarRulePanel>();
    LegionWarRulePanel::show();
}

void LegionWarController::showResultPanel(const Json& data) {
    loadScreen<LegionWarResultPanel>();
    LegionWarResultPanel::show(data);
}

void LegionWarController::showReportPanel(const Json& data) {
    loadScreen<LegionWarReportPanel>();
    LegionWarReportPanel::show(data);
}

void LegionWarController::showShopPanel(const Json& data, bool update) {
    loadScreen<LegionWarShopPanel>();
    // A refresh answered after the shop closed draws nothing.
    if (update) LegionWarShopPanel::update(data);
    else LegionWarShopPanel::show(data);
}

void LegionWarController::showShopGoodsPanel(const guild_war::WarGoodsRecord& goods) {
    loadScreen<LegionWarShopGoodsPanel>();
    LegionWarShopGoodsPanel::show(goods);
}

void LegionWarController::hangUpWarFieldSchedule() {
    // A battlefield module that was never loaded has no countdown to stop, and stopping is no
    // reason to load it.
    if (ModuleState<LegionWarBattleFieldPanel>::exists()) LegionWarBattleFieldPanel::stopWarSchedule();
}

// Screens that are closed or were never loaded are skipped, so this can be called at any time. The
// list is kept by hand: a new war screen that should close here needs its own line.
void LegionWarController::closeAllLegionWarPanel() {
    closeIfOpen<LegionWarResultPanel>();
    closeIfOpen<LegionWarShopGoodsPanel>();
    closeIfOpen<LegionWarShopPanel>();
    closeIfOpen<LegionWarReportPanel>();
    closeIfOpen<LegionWarRulePanel>();
    closeIfOpen<LegionWarChallengePanel>();
    closeIfOpen<LegionWarLookCityPanel>();
    if (ModuleState<LegionWarBattleFieldPanel>::exists() && LegionWarBattleFieldPanel::isPanelOpening())
        LegionWarBattleFieldPanel::close(ZUQ_HIDE::HIDE_NORMAL);
}

}  // namespace vestrano
