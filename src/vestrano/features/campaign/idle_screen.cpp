/*
 * Shows the idle screen and turns its buttons into claims, purchases and changes of screen.
 * Opening binds the widgets and draws them once; after that the banner timer, the scene's own
 * timers and each new showing change what is seen. The instant idle button reads the player's
 * counts and cash at the tap, not when the screen was drawn. Its purchase runs through static and
 * free functions that use no screen object, so the reply can be handled after the screen has
 * closed.
 */
#include "vestrano/features/campaign/idle_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/actions.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_summary_popup.h"
#include "vestrano/features/campaign/idle_rewards.h"
#include "vestrano/features/campaign/idle_scene.h"
#include "vestrano/features/campaign/reward_list.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

namespace act = host::actions;
using duplicate::RewardSlot;

// Used twice: when the screen registers with the guide, and again when an instant idle has been
// applied and the screen is reported as shown.
const std::vector<GuideWidget> kGuideTargets = {GuideWidget::HOOKMAIN_GET, GuideWidget::HOOKMAIN_FORCE,
                                                GuideWidget::HOOKMAIN_CLOSE};

// `kind` selects the prompt: one for a used-up limit, one for too little cash. Both lead to the
// recharge panel through the same callback.
void offerRecharge(VIP_PROMPT_TYPE kind) { GameController::VipPromptTips(kind, [] { RechargePanel::show(); }); }

class HookMainScreen : public Screen<HookMainScreen, HookMainPanel> {
public:
    static constexpr ScreenDecl kScreen{HookMainPanel::kScreenName, "panel/hook_main_panel.json", "hook_bg_img",
                                      "hook_bg_img"};

    HookMainScreen(bool have, bool bClose) : have_(have), bClose_(bClose) {}

private:
    // Order matters here: the widgets are bound first, then the tribute list is built, and
    // `update` comes last because it writes to both.
    void onInit() override {
        guided(GuideUI::HOOKMAIN, kGuideTargets);
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        claim_ = bind<host::ui::Button>("top_bg_img/get_reward_btn");
        newIco_ = bind<host::ui::ImageView>("top_bg_img/get_reward_btn/new_ico");
        light_ = bind<host::ui::ImageView>("top_bg_img/get_reward_btn/light_ico");
        banner_ = bind<host::ui::ImageView>("top_bg_img/hook_bg_img");
        bannerLabel_ = bind<host::ui::Label>("top_bg_img/hook_bg_img/hook_name_label");
        goldNum_ = bind<host::ui::Label>("top_bg_img/gold_info_img/num_label");
        expNum_ = bind<host::ui::Label>("top_bg_img/exp_info_img/num_label");
        const auto force = bind<host::ui::Button>("force_btn");
        const auto closeBtn = bind<host::ui::Button>("close_btn");
        onTap(claim_, [this] { claim(); }, click);
        onTap(bind<host::ui::Button>("battle_btn"), [this] { toBattle(); }, click);
        onTap(force, [this] { doSecondHook(); }, click);
        closeButton(closeBtn);
        onTap(bind<host::ui::Button>("help_btn"), [] {
            requireModule(HelpPanel::kModulePath);
            HelpPanel::show("Hook");
        }, click);
        onTap(bind<host::ui::Button>("left_btn"), [this] { scrollBy(-1); }, click);
        onTap(bind<host::ui::Button>("right_btn"), [this] { scrollBy(1); }, click);
        // The claim button may be hidden, so the guide gets a function that checks its visibility
        // when asked and returns an empty widget if there is nothing to point at. The other two
        // targets are handed over directly.
        pointer(UiMan::MSG::PLAYERGUIDE_HOOKMAIN_GETBTN,
                [this] { return claim_.isVisible() ? claim_.widget() : host::Widget(); });
        pointer(UiMan::MSG::PLAYERGUIDE_HOOKMAIN_FORCEBTN, force);
        pointer(UiMan::MSG::PLAYERGUIDE_HOOKMAIN_CLOSEBTN, closeBtn);
        bindTributes();
        update();
    }

    void bindTributes() {
        auto view = bind<host::ui::ListView>("middle_bg_img/rewards_sv");
        view.setDirection(host::ScrollDirection::Horizontal);
        view.setClippingEnabled(true);
        auto model = bind<host::ui::ImageView>("middle_bg_img/grid_img");
        model.setVisible(false);
        tributes_ = CellList<RewardSlot>(*this, view, {CellSource::clone(model)},
                                         [](Cell& cell, const RewardSlot& slot, std::size_t) { fillTribute(cell, slot); });
    }

    // An empty entry keeps its slot, with nothing in it.
    static void fillTribute(Cell& cell, const RewardSlot& slot) {
        auto frame = cell.bind<host::ui::ImageView>("frame_img");
        auto typeName = cell.bind<host::ui::ImageView>("type_name_img");
        auto corner = cell.bind<host::ui::Label>("num_label");
        auto icon = cell.bind<host::ui::ImageView>("icon_img");
        // Visibility is set both ways on every fill, so nothing depends on what the cell showed
        // before. Textures are loaded only for a non-empty path; a shown slot without a frame or
        // icon path keeps the picture the cell already has.
        frame.setVisible(slot.shown);
        icon.setVisible(slot.shown);
        if (!slot.frame.empty()) frame.loadTexture(slot.frame);
        if (!slot.icon.empty()) icon.loadTexture(slot.icon);
        typeName.setVisible(slot.shown && !slot.typeImage.empty());
        if (!slot.typeImage.empty()) typeName.loadTexture(slot.typeImage);
        corner.setVisible(slot.shown && !slot.corner.empty());
        corner.setText(slot.corner);
    }

    // Drawn once per opening.
    void update() {
        const bool bShow = PlayerGuideData::isHookAnmationShow();
        // Two different stages are read in this method: the gold, experience and banner come from
        // the current highest stage, the tribute list from the progress stage. A missing row
        // leaves the labels blank, and a missing tribute text gives an empty list.
        const RowPtr stage = DuplicateData::getBattleDataById(DuplicateData::getCurMaxBid());
        goldNum_.setText(stage ? stage->get("UnRealMoney") : "");
        expNum_.setText(stage ? stage->get("UnRealExp") : "");
        banner_.setVisible(bShow);
        if (bShow) cycleBanner(stage ? stage->get("BattleName") : "");
        // The scene is built even when the tutorial holds the idle rewards back; its enemy timer
        // asks for that permission itself.
        scene_ = std::make_unique<IdleScene>(*this, idle_scene::kIdleScreen, bind<host::ui::Node>("top_bg_img"),
                                             bind<host::ui::Node>("gold_ico"), bind<host::ui::Node>("exp_ico"));
        setClaim(bShow, have_);
        tributes_.setRows(duplicate::readRewardList(
            DuplicateData::getBattleDataById(DuplicateData::getProgress(), "TributeReward").value_or("")));
    }

    void cycleBanner(std::string stage) {
        // The name is moved into the timer's function, which runs long after this call has
        // returned.
        every(1, [this, stage = std::move(stage)](double) {
            // Cycles 1, 2, 3, 1 and so on: from 3, the remainder 0 plus 1 gives 1 again.
            dots_ = dots_ % 3 + 1;
            bannerLabel_.setText(idle_scene::idleText(stage, dots_));
        }, "idle banner");
    }

    // The claim button: hidden while the tutorial holds the idle rewards back; else active with
    // its marks and the turning light, or disabled without marks.
    void setClaim(bool shown, bool active) {
        // This runs again after a claim, so the old rotation is stopped first; otherwise a second
        // endless turn would be added to it.
        light_.stopAllActions();
        claim_.setVisible(shown);
        const bool marks = shown && active;
        newIco_.setVisible(marks);
        light_.setVisible(marks);
        if (!shown) return;
        claim_.setEnabled(active);
        claim_.setBright(active);
        // A quarter turn every 0.5 s, so the light goes round once in 2 s.
        if (marks) light_.runAction(act::RepeatForever(act::RotateBy(0.5, 90)));
    }

    // After a claim, each showing (the summary closed) sets the button again: a level risen
    // since the last showing makes it active.
    void onShow() override {
        const std::int64_t level = PlayerCoreData::getPlayerLevel();
        // The comparison must come before the new level is stored. With level 20 stored and a rise
        // to 21, this showing makes the button active; at the next one 21 is not above 21, so it
        // is disabled. Before a claim the level is just recorded and the state set by `update`
        // stays.
        if (hasGotReward_) setClaim(PlayerGuideData::isHookAnmationShow(), shownLevel_ && level > *shownLevel_);
        shownLevel_ = level;
    }

    void claim() {
        requireModule(DuplicateMgr::kModulePath);
        DuplicateMgr::sendGetHookReward(true);
        // Set as soon as the request goes out, without waiting for a reply; from then on `onShow`
        // decides the button's state.
        hasGotReward_ = true;
    }

    void toBattle() {
        if (bClose_) return close();
        requireModule(DuplicateScene::kModulePath);
        // One map at a time: the idle screen stays under it.
        if (!DuplicateScene::actObj()) DuplicateScene::showDuplicateScene();
    }

    void scrollBy(int cells) {
        // With no rows `last` would be -1, and `std::clamp` needs its lower bound to be no greater
        // than its upper one.
        if (tributes_.size() == 0) return;
        const auto last = static_cast<std::int64_t>(tributes_.size()) - 1;
        // With five rows the index stays within 0 to 4, so a tap to the right at row 4 asks for
        // row 4 again.
        firstCell_ = std::clamp<std::int64_t>(firstCell_ + cells, 0, last);
        tributes_.showRow(static_cast<std::size_t>(firstCell_));
    }

    // Tokens come first: a player who holds one is not checked against the VIP limit or the price.
    // Without tokens, a used-up limit ends in the recharge prompt before any question is asked.
    // Otherwise the box names the price and the uses left, so a limit of 5 with 2 used shows 3.
    void doSecondHook() {
        const std::int64_t uses = DuplicateData::getSecondHook();
        const auto limit = clampedAmount(loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "MaxSecondHungTimes"));
        const std::int64_t cash = PlayerCoreData::getCashValue();
        const std::int64_t price = duplicate::instantIdlePrice(uses);
        const std::int64_t tokens = PlayerCoreData::getMaterialCount(duplicate::kInstantIdleToken);
        std::string message;
        if (tokens > 0) {
            message = formatText(getLocalString("E_STR_DUPLICATE_FREE_SECOND_HOOK_TIMES"), {FormatArg(tokens)});
        } else if (uses >= limit) {
            return offerRecharge(VIP_PROMPT_TYPE::HOOK);
        } else {
            message = formatText(getLocalString("E_STR_DUPLICATE_BUY_SECOND_HOOK_TIMES"),
                                 {FormatArg(price), FormatArg(std::max<std::int64_t>(limit - uses, 0))});
        }
        GameController::showMessageBox(message, MESSAGE_BOX_TYPE::OK_CANCEL, guard([tokens, cash, price] {
            // Cash is checked after the player agrees, against the amounts captured when the box
            // was opened. Cash equal to the price is enough.
            if (tokens <= 0 && cash < price) return offerRecharge(VIP_PROMPT_TYPE::CASH);
            HookMainPanel::sendSecondHook();
        }));
    }

    bool have_;
    bool bClose_;
    bool hasGotReward_ = false;
    std::optional<std::int64_t> shownLevel_;  // the player's level at the last showing
    // 0 until the banner timer first ticks, then 1 to 3.
    int dots_ = 0;
    // The row the arrow buttons last asked for, as an index from 0.
    std::int64_t firstCell_ = 0;
    host::ui::Button claim_;
    host::ui::ImageView newIco_, light_, banner_;
    host::ui::Label bannerLabel_, goldNum_, expNum_;
    CellList<RewardSlot> tributes_;
    // Created in `update` rather than with the screen, because it needs the bound parent and
    // icons.
    std::unique_ptr<IdleScene> scene_;
};

void secondHookDone(const SettledOf<duplicate::BuyInstantIdle>& settled) {
    if (!settled.applied()) return;  // refused or unreadable: logged, nothing taken
    // The result is dereferenced only past the check above. Both global settings fall back to 0
    // when they cannot be read.
    const duplicate::Summary summary =
        duplicate::instantSummary(*settled.result, getGlobalIntegerValue("DuplicateSecondHungTime", 0),
                                  getGlobalIntegerValue("DuplicateHungIceTime", 0));
    requireModule(HookRewardPanel::kModulePath);
    HookRewardPanel::show(summary.lines, summary.isUp);
    PlayerGuideData::updateGoal(GuideGoal::BuyTribute, Json(1));
    PlayerGuideData::reportShow(GuideUI::HOOKMAIN, kGuideTargets);
}

}  // namespace

void HookMainPanel::load() {
    ModuleState<HookMainPanel>::create();
    // The same module path and request type are used in `sendSecondHook`; the two calls must keep
    // matching.
    duplicate::freeOnce<duplicate::BuyInstantIdle>(kModulePath);
}

void HookMainPanel::open(bool have, bool bClose) { HookMainScreen::open(have, bClose); }

bool HookMainPanel::isOpened() { return HookMainScreen::current() != nullptr; }

void HookMainPanel::reopen(bool have, bool bClose) {
    // The old screen is closed before the new one opens; with none open this is a plain `open`.
    if (auto s = HookMainScreen::current()) s->close(ZUQ_HIDE::HIDE_NORMAL);
    open(have, bClose);
}

void HookMainPanel::close() { HookMainScreen::closeAll(); }

void HookMainPanel::sendSecondHook() {
    ModuleState<HookMainPanel>::instance();
    // The reply is bound to the module's load reference and a free function, not to a screen
    // instance.
    duplicate::sendOnce(kModulePath, duplicate::BuyInstantIdle(), ModuleState<HookMainPanel>::loadRef(),
                        std::function<void(const SettledOf<duplicate::BuyInstantIdle>&)>(secondHookDone));
}

}  // namespace vestrano
