/*
 * Draws the arena from RankData and PlayerCoreData and sends its requests through RankMgr, whose
 * follow-ups return through the static RankMainPanel calls and reach the screen that is open then.
 * A redraw sets the level display at once or runs it in stages from the level and experience last
 * shown. After a fight, onShow finds the pending experience, shows it as an award, flies an icon
 * to the experience mark and fetches the arena again; that redraw runs the stages, which may end
 * in the level-up pop-up.
 */
#include "vestrano/features/arena/arena_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/features/arena/arena_commands.h"
#include "vestrano/features/arena/arena_rules.h"
#include "vestrano/features/arena/arena_level_up_popup.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/arena/daily_reward_popup.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/award_popup.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/help_popup.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace act = host::actions;
namespace ui = host::ui;

constexpr std::size_t kTopPlaces = 3;
// The cards are bound as player_1_img to player_4_img, and the tutorial points at the last one by
// its index, so a smaller count needs changes in onInit too.
constexpr std::size_t kCards = 4;
// The payout a day is paid this many times before the arena level resets.
constexpr std::int64_t kPayoutsBeforeReset = 8;
// Number, bar, pulse and timer of a stage all take this long, so they end together.
constexpr double kStageSeconds = 1;
constexpr const char* kExpIcon = "uires/ui_3rd/icon/item/arena_exp_icon.png";
constexpr const char* kIconFrame = "uires/ui_3rd/common/bg/frame_orange.png";
constexpr host::Size kIconSize{80, 80};

const std::vector<GuideWidget> kArenaGuideTargets = {GuideWidget::RANK_FIRSTPLR, GuideWidget::RANK_CLOSE,
                                                GuideWidget::RANK_EXCHANGE};

// A light of two images: "light_ico" turns a quarter every 0.5 s while lit, "tips_ico" beside it.
struct Light {
    // Both nodes are bound as optional; a layout that lacks either one leaves the light without
    // effect.
    ui::Node light;
    ui::Node tips;

    void set(bool on) {
        if (!light || !tips) return;
        if (on && light.isVisible() && tips.isVisible()) return;  // a turning light keeps turning
        // Stopped before it is started again, so that two endless turns never add up on one node.
        light.stopAllActions();
        light.setVisible(on);
        tips.setVisible(on);
        if (on) light.runAction(act::RepeatForever(act::RotateBy(0.5, 90)));
    }
};

// Keeps what is on display (shownLevel_, shownXp_, shownTop_, shownMatch_) apart from the store,
// which a reply may change before the next redraw.
class RankMainScreen : public Screen<RankMainScreen, RankMainPanel> {
public:
    static constexpr ScreenDecl kScreen{RankMainPanel::kScreenName, RankMainPanel::kLayout, "rank_bg_img", "rank_bg_img"};

    // With `run` the level display moves from the old values to the new ones; without it the
    // display jumps there.
    void updateAll(bool run) {
        updateLeftPanel(run);
        updateRightPanel();
    }

    void updateLeftPanel(bool run) {
        exchangeLight_.set(PlayerCoreData::getHonorValue() >= arena::kShopLightHonour);
        updateChallengeTimes();
        force_.setText(arena::shownNumber(PlayerCoreData::getFightForce()));
        const RankMyData& mine = RankData::getMyData();
        myRank_.setText(arena::shownNumber(mine.newRank));
        honor_.setText(arena::shownNumber(PlayerCoreData::getHonorValue()));
        // A run needs a drawn starting point. Both values are -1 until the first drawLevel, so an
        // early request to run falls back to a plain drawing.
        if (run && shownLevel_ >= 0 && shownXp_ >= 0) startStage(false);
        else drawLevel();
        drawNextLevel(mine.rankLevel);
        drawPayout(mine.gotReward);
        drawTopThree();
    }

    void updateRightPanel() {
        // A copy, because a tap names a card by its index: the player opened is then the one drawn
        // on the card, even if newer opponents have reached the store.
        shownMatch_ = RankData::getMatchData();
        for (std::size_t i = 0; i < kCards; ++i) {
            Card& card = cards_[i];
            const bool has = i < shownMatch_.size();
            card.root.setVisible(has);
            card.root.setTouchEnabled(has);
            if (!has) continue;
            const RankPlayer& p = shownMatch_[i];
            card.name.setText(p.name);
            card.rank.setText(arena::shownNumber(p.rank));
            card.force.setText(arena::shownNumber(p.fightForce));
            card.photo.loadTexture(p.smallUrl);
            // A redraw within a second of the last one meets a fade still under way; it is stopped
            // so that the new fade starts alone from 0.
            card.root.stopAllActions();
            card.root.setOpacity(0);
            card.root.runAction(act::FadeIn(1));
        }
    }

    void updateChallengeTimes() {
        const std::int64_t left = arena::attemptsLeft();
        const std::int64_t tickets = arena::ticketsHeld();
        std::string text;
        // Attempts come before tickets. With 2 left the label tells 2 attempts; with 0 left and 3
        // tickets it tells 3 tickets; with -1 left and no ticket it tells 0 attempts.
        if (left > 0 || tickets <= 0) {
            text = formatText(GameController::formatString(getLocalString("E_STR_ARENA_COUNT_LEFT"), "green"),
                              {std::max<std::int64_t>(left, 0)});
        } else {
            text = formatText(GameController::formatString(getLocalString("E_STR_ARENA_COUNT_LEFT_1"), "green"), {tickets});
        }
        times_.setText(text);
    }

private:
    struct TopPlace {
        ui::ImageView role;
        ui::Label name;
    };
    struct Card {
        ui::ImageView root;
        ui::ImageView photo;
        ui::Label name, rank, force;
    };

    void onInit() override {
        guided(GuideUI::RANK, kArenaGuideTargets);
        // Read before the first drawing at the end of onInit, which fills the level bar from it.
        levels_ = arena::LevelTable::read();
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        background_ = bind<ui::ImageView>("rank_bg_img");

        auto notice = bind<ui::ImageView>("rank_tips_img");
        // Lets the reset text inside the notice fade out together with its picture; the fade
        // starts after 5 seconds.
        notice.setCascadeOpacityEnabled(true);
        notice.runAction(act::Sequence({act::DelayTime(5), act::FadeOut(1.5)}));
        auto reset = bind<ui::Label>("rank_tips_img/clean_notice_tx");
        reset.setTextAreaSize({155, 0});
        // After 6 payouts 2 days remain; from 8 payouts on the label stays at 0 and never goes
        // negative.
        const std::int64_t days = std::max<std::int64_t>(subSaturated(kPayoutsBeforeReset, RankData::getMyData().honorCount), 0);
        reset.setText(formatText(getLocalString("E_STR_RANK_LEVEL_RESET_DAY_DESC"), {days}));
        countdownHolder_ = bind<ui::Label>("top_img/cdtime_tx");
        // The label stays empty and serves as the holder that makeCountdown hangs the running
        // clock on.
        countdownHolder_.setText("");

        close_ = bind<ui::Button>("close_btn");
        closeButton(close_);
        onTap(bind<ui::Button>("info_img/help_btn"), [] {
            requireModule(HelpPanel::kModulePath);
            HelpPanel::show("Rank");
        }, click);
        exchange_ = bind<ui::Button>("info_img/exchange_btn");
        onTap(exchange_, [] { RankMgr::sendGetHonorShopRequest(); }, click);
        onTap(bind<ui::Button>("right_img/change_enemy_btn"), [] { changeEnemy(); }, click);
        onTap(bind<ui::Button>("top_img/rank_list_btn"), [] { RankMgr::sendRankListRequest(1, true); }, click);
        onTap(bind<ui::Button>("top_img/get_reward_btn"), [] {
            requireModule(RankGetRewardPanel::kModulePath);
            RankGetRewardPanel::show();
        }, click);
        onTap(bind<ui::Button>("info_img/add_btn"), [this] { doBuyTimes(); }, click);
        exchangeLight_ = {bindOptional<ui::Node>("info_img/exchange_btn/light_ico"),
                          bindOptional<ui::Node>("info_img/exchange_btn/tips_ico")};
        topLight_ = {bindOptional<ui::Node>("top_img/light_ico"), bindOptional<ui::Node>("top_img/tips_ico")};

        honor_ = bind<ui::Label>("info_img/honor_tx");
        myRank_ = bind<ui::Label>("info_img/my_rank_tx");
        force_ = bind<ui::Label>("info_img/fight_force_tx");
        times_ = bind<ui::RichText>("info_img/challenge_times_tx");
        levelTx_ = bind<ui::Label>("info_img/rank_level_tx");
        expTx_ = bind<ui::Label>("info_img/rank_exp_tx");
        bar_ = bind<ui::LoadingBar>("info_img/exp_bar");
        expBg_ = bind<ui::ImageView>("info_img/rank_exp_bg");
        upImg_ = bind<ui::ImageView>("info_img/up_lv_img");
        upDesc_ = bind<ui::Label>("info_img/up_level_desc_tx");
        maxTx_ = bind<ui::Label>("info_img/max_lv_tx");

        // The layout counts its places from 1, the arrays from 0. The handlers capture the index
        // and not a player, since the lists change with each redraw while the handlers stay.
        for (std::size_t i = 0; i < kTopPlaces; ++i) {
            const std::string at = "top_img/top_show_bg/rank_" + std::to_string(i + 1) + "_img/";
            top_[i] = {bind<ui::ImageView>(at + "role_ico"), bind<ui::Label>(at + "name_tx")};
            onTap(top_[i].role, [this, i] { viewTop(i); });
        }
        for (std::size_t i = 0; i < kCards; ++i) {
            const std::string at = "right_img/player_" + std::to_string(i + 1) + "_img";
            Card& card = cards_[i];
            card.root = bind<ui::ImageView>(at);
            card.root.setCascadeOpacityEnabled(true);
            card.photo = bind<ui::ImageView>(at + "/photo_ico");
            card.name = bind<ui::Label>(at + "/name_tx");
            card.rank = bind<ui::Label>(at + "/rank_tx");
            card.force = bind<ui::Label>(at + "/fight_force_tx");
            onTap(card.root, [this, i] { viewOpponent(i); });
        }

        // The last card, the same one the tutorial's tap below opens; the two must stay in step.
        pointer(UiMan::MSG::PLAYERGUIDE_RANK_FIRSTPLRBTN, cards_[3].root);
        pointer(UiMan::MSG::PLAYERGUIDE_RANK_CLOSEBTN, close_);
        pointer(UiMan::MSG::PLAYERGUIDE_RANK_EXCHANGEBTN, exchange_);
        // The tutorial's own taps, which nothing sends today (the exchange's does nothing).
        subscribe(UiMan::MSG::PLAYERGUIDE_RANK_FIRSTPLR, [this](const Json&) {
            // The fourth card is hidden when fewer than four opponents came, and then the tap does
            // nothing.
            if (shownMatch_.size() >= kCards) viewOpponent(kCards - 1);
        });
        subscribe(UiMan::MSG::PLAYERGUIDE_RANK_CLOSE, [this](const Json&) { close(); });

        // Last, because it writes to nearly every widget bound above. No run: there is no earlier
        // level to start from.
        updateAll(false);
    }

    // Whenever the screen is on top again: the gain of the last fight, once the tutorial had
    // its report (the gain's pop-up covers the screen).
    void onShow() override {
        front_ = true;
        nextFrame([this] {
            // Asked again because another screen may have covered this one within the frame. The
            // gain then stays pending and is found at the next onShow.
            if (front_) checkAddRankXp();
        }, "arena gains");
    }
    void onHide() override { front_ = false; }

    void onDestroy() override {
        // The clock exists only if a collected payout was drawn during this opening.
        if (countdown_) countdown_.removeFromParent();
    }

    // Serves the button and the clock's end alike. The follow-up holds no screen: it asks for the
    // open one when the reply has been applied, so closing the arena meanwhile is harmless.
    static void changeEnemy() {
        RankMgr::sendMainRequest([] { RankMainPanel::updateAll(false); });
    }

    void viewTop(std::size_t i) {
        // Guards against an index past the list last drawn, which may hold fewer than three
        // players.
        if (i >= shownTop_.size()) return;
        const RankPlayer& p = shownTop_[i];
        // The last value denies a challenge: the ladder's top can be looked at but not fought from
        // here.
        RankMgr::sendLookRolesRequest(p.uid, {p.name, p.rank, p.fightForce, false});
    }

    void viewOpponent(std::size_t i) {
        if (i >= shownMatch_.size()) return;
        const RankPlayer& p = shownMatch_[i];
        // Unlike the top places, a matched opponent is passed on with the challenge allowed.
        RankMgr::sendLookRolesRequest(p.uid, {p.name, p.rank, p.fightForce, true});
    }

    // The purchase's limit is told before its price is asked; cash short of the price after the
    // player agreed to pay it (the manager's send asks the check again).
    void doBuyTimes() {
        // Only the used-up limit stops here. Short cash passes on to the question, and
        // sendBuyChallengeTimes refuses it after the player has agreed.
        if (std::optional<Refusal> no = arena::RankBuyTimes().check(); no && no->textKey == arena::RankBuyTimes::kNoBuysLeft) {
            GameController::VipPromptTips(VIP_PROMPT_TYPE::RANK, [] { RechargePanel::show(); });
            return;
        }
        const std::int64_t bought = RankData::getMyData().buyTimes;
        const std::int64_t price = arena::buyPrice().value_or(0);
        GameController::showMessageBox(formatText(getLocalString("E_STR_ARENA_BUY_TIMES"), {price, bought}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, guard([] { RankMgr::sendBuyChallengeTimes(); }));
    }

    void drawNextLevel(std::int64_t level) {
        // At the highest level the "max" label replaces the arrow and the honour text; the three
        // are never visible together.
        if (level >= RankData::getMaxRankLevel()) {
            upImg_.setVisible(false);
            upDesc_.setVisible(false);
            maxTx_.setVisible(true);
            return;
        }
        maxTx_.setVisible(false);
        // The row of the level to come: at level 4 the honour shown is that of row 5.
        const Row* next = GameData::instance().rowOf("ranklevel.dat", std::to_string(level + 1));
        const std::optional<double> honour = next ? next->number("HonorByTime") : std::nullopt;
        // Without a honour value both widgets are hidden, so no text of an earlier level stays
        // behind.
        upImg_.setVisible(honour.has_value());
        upDesc_.setVisible(honour.has_value());
        if (!honour) {
            cclog("arena: ranklevel.dat has no HonorByTime for level " + arena::shownNumber(level + 1));
            return;
        }
        upDesc_.setText(numberText(*honour) + " " + getLocalString("E_STR_HONOR"));
    }

    void drawPayout(bool collected) {
        // Clock and light exclude each other: a collected payout shows the time to the next one,
        // an open one lights the button.
        if (collected) {
            if (!countdown_) makeCountdown();
            countdown_.setVisible(true);
            // Set at each redraw, so the clock follows RankData's time and not its own earlier
            // count.
            countdown_.setTime(static_cast<double>(RankData::getRewardTime()));
            topLight_.set(false);
        } else {
            if (countdown_) countdown_.setVisible(false);
            topLight_.set(true);
        }
    }

    // Made on first need and kept for the opening; at 0 the arena is fetched and drawn anew.
    void makeCountdown() {
        // The clock is a child of the emptied label from the layout and takes its place from
        // there, centred on the label's origin.
        const host::WidgetPtr node = host::UICDLabel::create();
        host::Widget holder = countdownHolder_.widget();
        holder.addChild(node, 1);
        countdown_ = host::UICDLabel(node);
        countdown_.setFontSize(24);
        countdown_.setFontColor(COLOR_TYPE::GREEN);
        host::Widget label = countdown_.widget();
        label.setSize({120, 30});
        label.setTextHorizontalAlignment(host::HAlign::Center);
        label.setTextVerticalAlignment(host::VAlign::Center);
        label.setAnchorPoint({0.5, 0.5});
        label.setPosition(0, 0);
        // The clock's end leads to a full fetch, whose redraw comes back to drawPayout and sets
        // the clock or the light by the new record.
        countdown_.registerTimeoutHandler(guard([] { changeEnemy(); }));
    }

    void drawTopThree() {
        // Copied for the same reason as the opponents: viewTop must open the player whose portrait
        // was drawn.
        shownTop_ = RankData::getTopData();
        for (std::size_t i = 0; i < kTopPlaces; ++i) {
            TopPlace& place = top_[i];
            const bool has = i < shownTop_.size();
            place.role.setVisible(has);
            place.role.setTouchEnabled(has);
            // An empty place loses its name here, since just the portrait is hidden above.
            place.name.setText(has ? shownTop_[i].name : std::string());
            if (has) place.role.loadTexture(shownTop_[i].bigUrl);
        }
    }

    // ---- the level display ----

    void setLevelTexts(std::int64_t level) {
        // The bracket opened here is closed by spanSuffix, which ends the experience label, so the
        // two labels read as one line.
        levelTx_.setText(getLocalString("E_STR_ARENA_LEVEL_DESC") + "：" + arena::shownNumber(level) + " (" + getLocalString("E_STR_EXP") + "：");
        // The experience stands right after the level.
        const host::Point at = levelTx_.getPosition();
        // The level's right edge, whatever its anchor: at x 100 with width 80 and anchor 0.5 it is
        // 100 + 0.5 * 80 = 140. It must follow setText, which changes the width.
        expTx_.setPosition(at.x + (1 - levelTx_.getAnchorPoint().x) * levelTx_.getSize().width, at.y);
    }
    static std::string spanSuffix(std::int64_t span) { return "/" + arena::shownNumber(span) + ")"; }

    // Ends a running stage: the next stage or drawing starts from what is shown.
    void stopStage() {
        // Stopping the timer also drops its follow-up, so a stage that was cut cannot start the
        // next one over a newer drawing.
        if (stageTimer_) stopTimer(*stageTimer_);
        stageTimer_.reset();
        expTx_.stopAllActions();
        // The pulse may have been cut while the label was enlarged.
        expTx_.setScale(1);
        bar_.stopAllActions();
    }

    void drawLevel() {
        // A running stage would go on writing number and bar over the values set below.
        stopStage();
        const RankMyData& mine = RankData::getMyData();
        const arena::LevelFill fill = arena::fillOf(levels_, mine.rankLevel, mine.rankExp);
        setLevelTexts(fill.level);
        expTx_.setText(arena::shownNumber(fill.within) + spanSuffix(fill.span));
        bar_.setPercent(fill.percent);
        // Kept as level and experience within it, not as a total, because this is the form in
        // which the next run starts.
        shownLevel_ = fill.level;
        shownXp_ = fill.within;
    }

    // One stage of the run from what the display shows to the record: a level risen through
    // (filled to its end, then the next stage from 0), or the last level up to the present
    // experience. `rise`: the stage ends a rise in level (the level-up pop-up may follow).
    void startStage(bool rise) {
        // Say the display shows level 2 at 80 of 150 and the record is level 4 with 30. The stages
        // are 80 to 150 in level 2, 0 to the full span in level 3, then 0 to 30 in level 4. `rise`
        // is true for the last one alone, so a rise over several levels brings one pop-up.
        stopStage();
        const RankMyData& mine = RankData::getMyData();
        const std::int64_t shown = shownLevel_, target = mine.rankLevel, fromXp = shownXp_;
        if (shown < target) {
            const std::optional<arena::LevelTable::Span> span = levels_.span(shown);
            if (!span) {
                // Nothing to fill: the levels without a span are passed at once.
                cclog("arena: ranklevel.dat cannot fill level " + arena::shownNumber(shown) + "; its stage is skipped");
                // The result lies beyond `shown`, so this recursion ends at the target at the
                // latest. Level 0 comes through here as well, as it has no span.
                shownLevel_ = levels_.nextFillable(shown, target);
                shownXp_ = 0;
                return startStage(shownLevel_ == target);
            }
            // The end of the stage is noted before it plays: a redraw that cuts it goes on from
            // the next level and does not fill this one again.
            shownLevel_ = shown + 1;
            shownXp_ = 0;
            setLevelTexts(shown);
            playStage(fromXp, span->span, span->span, 100, [this, next = shown + 1 == target] {
                // Emptied between levels, because the bar's next movement starts from where it
                // stands.
                bar_.setPercent(0);
                startStage(next);
            });
            return;
        }
        // Reached when no level is left to rise through; a gain within the same level comes here
        // directly and plays this one stage.
        const arena::LevelFill fill = arena::fillOf(levels_, target, mine.rankExp);
        shownLevel_ = target;
        shownXp_ = fill.within;
        setLevelTexts(target);
        // A level without a span has no bar to fill, so its text is set at once; a rise is still
        // told.
        if (!fill.known) {
            expTx_.setText(arena::shownNumber(fill.within) + spanSuffix(fill.span));
            bar_.setPercent(0);
            if (rise) showLevelUp();
            return;
        }
        playStage(fromXp, fill.within, fill.span, fill.percent, [rise] {
            if (rise) showLevelUp();
        });
    }

    void playStage(std::int64_t fromXp, std::int64_t toXp, std::int64_t span, double percent, std::function<void()> then) {
        // The four parts run side by side. The timer, not the end of an animation, leads on to the
        // next stage, so stopStage has one thing to stop to break the chain.
        expTx_.runNumber(fromXp, toXp, kStageSeconds, spanSuffix(span));
        bar_.runAction(act::ProgressTo(kStageSeconds, percent));
        expTx_.runAction(act::Sequence({act::ScaleTo(kStageSeconds / 2, 1.3), act::ScaleTo(kStageSeconds / 2, 1)}));
        stageTimer_ = after(kStageSeconds, [this, then = std::move(then)] {
            // Cleared before the follow-up runs: that may start a stage and store a new timer,
            // whose id a later reset would lose.
            stageTimer_.reset();
            then();
        }, "arena level stage");
    }

    // The honour of the rise, once: the pending gain is given to the pop-up and cleared.
    static void showLevelUp() {
        // Read into a local first, since the store is set to 0 before the pop-up opens. A gain of
        // 50 becomes the award "user.honor:50".
        const double honour = RankData::getLastGainHonor();
        if (honour <= 0) return;
        const Award award = UserData::getAward("user.honor:" + numberText(honour));
        RankData::setLastGainHonor(0);
        requireModule(RankLvupPanel::kModulePath);
        RankLvupPanel::show(award);
    }

    // ---- the gain of the last fight ----

    void checkAddRankXp() {
        const double gain = RankData::getLastGainRankXp();
        if (gain <= 0) return;
        const Award award = UserData::getAward("rank.xp:" + numberText(gain));
        // Cleared before the panel opens. When the panel goes, the arena comes on top again and
        // onShow asks once more; a gain still pending would bring the panel back each time.
        RankData::setLastGainRankXp(0);
        // The gain travels on by value, as the store no longer holds it.
        genOneAwardPanel(award, guard([this, gain] { flyRankXpIcon(gain); }));
    }

    void flyRankXpIcon(double gain) {
        host::Widget bg = background_.widget();
        const host::Widget mark = expBg_.widget();
        // The mark lies under another parent than the flying icon, so its position goes through
        // world coordinates into those of the background.
        const host::Point target = bg.convertToNodeSpace(mark.getParent().convertToWorldSpace(mark.getPosition()));

        const host::WidgetPtr frameMade = host::Widget::create(host::WidgetKind::ImageView, "fly_rank_xp");
        host::Widget frame(frameMade);
        frame.loadTexture(kIconFrame);
        frame.setSize(kIconSize);
        const host::WidgetPtr iconMade = host::Widget::create(host::WidgetKind::ImageView, "fly_rank_xp_icon");
        host::Widget icon(iconMade);
        icon.loadTexture(kExpIcon);
        icon.setSize({64, 64});
        icon.setPosition(kIconSize.width / 2, kIconSize.height / 2);
        frame.addChild(icon);
        const host::WidgetPtr countMade = host::Widget::create(host::WidgetKind::Label, "fly_rank_xp_count");
        host::Widget count(countMade);
        count.setFontSize(20);
        count.setText(numberText(gain));
        // Anchored at its right edge, so a longer number grows to the left and keeps its end at x
        // 76 of the 80 wide frame.
        count.setAnchorPoint({1, 0.5});
        count.setPosition(kIconSize.width / 2 + 36, kIconSize.height / 2 - 28);
        frame.addChild(count, 10);
        // Icon and count are children and would show at once without this, while the frame itself
        // is still at opacity 0.
        frame.setCascadeOpacityEnabled(true);
        frame.setPosition(0, 0);
        frame.setOpacity(0);
        bg.addChild(frame, 99999);
        frame.runAction(act::Sequence({act::DelayTime(0.3), act::FadeIn(0.2),
                                       act::Spawn({act::MoveTo(0.8, target), act::ScaleTo(0.8, 0.1)})}));
        // 0.3 waiting, 0.2 fading in and 0.8 flying make 1.3 seconds; a change to the sequence
        // above must change this time too.
        after(1.3, [frame]() mutable {
            frame.removeFromParent();
            // The new record is fetched after the icon has landed, so the level display still
            // stands at the old values and has something to run from.
            RankMgr::sendMainRequest([] { RankMainPanel::updateAll(true); });
        }, "arena gain icon");
    }

    arena::LevelTable levels_;
    bool front_ = false;
    // -1 means that no level has been drawn in this opening; drawLevel and startStage set both
    // values together.
    std::int64_t shownLevel_ = -1;
    std::int64_t shownXp_ = -1;
    // Holds a value just while a stage plays.
    std::optional<host::TimerId> stageTimer_;
    std::vector<RankPlayer> shownTop_;
    std::vector<RankPlayer> shownMatch_;

    ui::ImageView background_, expBg_, upImg_;
    ui::Button close_, exchange_;
    ui::Label honor_, myRank_, force_, levelTx_, expTx_, upDesc_, maxTx_, countdownHolder_;
    ui::RichText times_;
    ui::LoadingBar bar_;
    Light exchangeLight_, topLight_;
    // Empty until makeCountdown fills it, so each use tests it or makes it first.
    host::UICDLabel countdown_;
    std::array<TopPlace, kTopPlaces> top_;
    std::array<Card, kCards> cards_;
};

}  // namespace

void RankMainPanel::load() { ModuleState<RankMainPanel>::create(); }

void RankMainPanel::show() {
    const double open = getGlobalIntegerValue("RankOpenLevel", 0);
    // With an opening level of 10, a player at 9 gets the red prompt and no request is sent.
    if (static_cast<double>(PlayerCoreData::getPlayerLevel()) < open) {
        GameController::showPrompts(formatText(getLocalString("E_STR_TRAIN_LIMIT"), {open}), COLOR_TYPE::RED);
        return;
    }
    // The screen opens after the reply has been applied, because onInit draws straight from the
    // store. If the request fails, no screen opens.
    RankMgr::sendMainRequest([] {
        requireModule(kModulePath);
        create();
    });
}

void RankMainPanel::create() { RankMainScreen::open(); }

void RankMainPanel::updateAll(bool isRunNum) {
    // Without an open arena there is no current screen and the call does nothing, which lets late
    // replies call it freely; the calls below keep the same rule.
    if (auto s = RankMainScreen::current()) s->updateAll(isRunNum);
}
void RankMainPanel::updateLeftPanel(bool isRunNum) {
    if (auto s = RankMainScreen::current()) s->updateLeftPanel(isRunNum);
}
void RankMainPanel::updateRightPanel() {
    if (auto s = RankMainScreen::current()) s->updateRightPanel();
}
void RankMainPanel::updateChallengeTimes() {
    if (auto s = RankMainScreen::current()) s->updateChallengeTimes();
}

}  // namespace vestrano
