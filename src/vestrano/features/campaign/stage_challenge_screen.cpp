/*
 * Draws one campaign stage before its fight and sends the fight and sweep commands started from
 * it. Opening checks that the stage exists, binds the widgets, then fills them once from the stage
 * row, splitting into a boss and a minion layout. Button taps pass through the food, team and bag
 * checks before a command goes out. The command code works from the stage id alone, not from the
 * screen object, so the formation screen's callback can use it too. A fight's applied reply closes
 * the screen before its report plays, while a sweep's reply is handed to the caller as a result
 * record.
 */
#include "vestrano/features/campaign/stage_challenge_screen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/monster.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/idle_rewards.h"
#include "vestrano/features/campaign/idle_scene.h"
#include "vestrano/features/campaign/sweep_result_screen.h"
#include "vestrano/features/campaign/reward_list.h"
#include "vestrano/features/campaign/stage_checks.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace duplicate {

namespace {

// An Id that does not read as a whole number counts as 0.
std::int64_t idOf(const Row& row) { return wholeNumberOfText(row.get("Id")).value_or(0); }
std::int64_t chapterOf(const Row& row) { return wholeNumberOfText(row.get("Battle")).value_or(0); }
// A boss row without tribute text does not count here, so the search in tributeStageOf passes over
// it.
bool isTributeBoss(const Row& row) { return row.get("Type") == "boss" && !row.get("UndoTribute").empty(); }

}  // namespace

// Example: with tribute bosses 10 in chapter 1 and 20 in chapter 2, minion stage 5 gives none (5
// <= 10), and minion stage 12 of chapter 2 gives 20. A minion stage 21 of chapter 2 finds no later
// boss there and gives 1. An unknown id gives none.
std::optional<std::int64_t> tributeStageOf(std::int64_t bid) {
    const RowPtr stage = DuplicateData::getBattleDataById(bid);
    if (!stage) return std::nullopt;
    if (stage->get("Type") == "boss") return bid;
    const Rows& rows = GameData::instance().getArrayData("battles.dat");
    // Stays 1 when the loop finds no tribute boss, so then a minion stage 1 gives none and later
    // minion stages go on to the search.
    std::int64_t first = 1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (isTributeBoss(*rows[i])) {
            first = idOf(*rows[i]);
            break;
        }
    }
    if (bid <= first) return std::nullopt;
    const std::int64_t chapter = chapterOf(*stage);
    for (const RowPtr& row : rows) {
        if (!isTributeBoss(*row)) continue;
        // Stopping here relies on the rows standing in ascending chapter order. Within a chapter
        // the first id above `bid` is taken, so ids have to ascend as well for it to be the
        // nearest boss.
        if (chapterOf(*row) > chapter) break;
        if (chapterOf(*row) == chapter && idOf(*row) > bid) return idOf(*row);
    }
    // This is a stage id, not a flag: update() reads that stage's UndoTribute text with it.
    return 1;
}

}  // namespace duplicate

namespace {

using duplicate::RewardSlot;
using duplicate::StageFight;
using duplicate::StageSweep;
namespace ui = host::ui;

constexpr const char* kFont = "uires/ui_3rd/common/font/";
constexpr const char* kStars = "uires/ui_3rd/common/image/";
constexpr std::int64_t kDragonBall = 83;
// The dragon-ball slot stands after the last kill reward shown, on the kill rewards' row.
constexpr double kBallX = -168;
constexpr double kBallStep = 114;
// Has to match the kill_1 to kill_4 widgets that bindRewards looks up by name. Entries of the list
// past this number are not drawn.
constexpr std::size_t kKillSlots = 4;
constexpr std::size_t kTributeSlots = 2;

const std::vector<GuideWidget> kGuideTargets = {GuideWidget::CHALLENGE_EMBATTLE, GuideWidget::CHALLENGE_DOBATTLE};

// The formation fields as many heroes as the player's level allows.
bool teamFull() {
    // An id of 0 or below is an empty place. If the level allows 5 heroes and 4 ids are above 0,
    // the team is short and doBattle opens the formation instead of fighting.
    const Formation team = PlayerCoreData::getTeamData();
    const auto filled = std::count_if(team.heroes.begin(), team.heroes.end(), [](std::int64_t id) { return id > 0; });
    return filled >= embattle::maxAssigned(PlayerCoreData::getPlayerLevel());
}

// An empty path leaves the picture as it is, so an entry with a missing field keeps what the
// widget already shows.
void loadIf(ui::ImageView& image, const std::string& texture) {
    if (!texture.empty()) image.loadTexture(texture);
}

// Holds the widgets and the stage id of one opening. onInit binds everything and then calls
// update(), which picks the boss or minion drawing; the taps lead to doBattle, openFormation and
// doMopup. What outlives the screen goes through ChallengePanel's static methods.
class ChallengeScreen : public Screen<ChallengeScreen, ChallengePanel> {
public:
    static constexpr ScreenDecl kScreen{ChallengePanel::kScreenName, "panel/duplicate_challenge_panel.json",
                                      "challenge_bg_img", "challenge_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::HIDE_NORMAL};

    explicit ChallengeScreen(std::int64_t bid) : bid_(bid) {}

private:
    struct KillSlot {
        ui::ImageView frame;
        ui::ImageView icon;
        ui::Label corner;
    };
    struct TributeSlot {
        ui::ImageView root;
        ui::ImageView frame;
        ui::ImageView icon;
        ui::Label corner;
        ui::ImageView typeName;
    };

    // All binding comes before update(), since the draw methods write straight to the bound
    // members.
    void onInit() override {
        guided(GuideUI::CHALLENGE, kGuideTargets);
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        title_ = bind<ui::Label>("title_name_label");
        closeButton(bind<ui::Button>("close_btn"));
        battle_ = bind<ui::Button>("battle_btn");
        embattle_ = bind<ui::Button>("embattle_btn");
        onTap(battle_, [this] { doBattle(); }, click);
        onTap(embattle_, [this] { openFormation(); }, click);
        onTap(bind<ui::Button>("hook_detail_btn"), [] { duplicate::askIdleRewards(true); }, click);
        mopup_ = bind<ui::Button>("boss_panel_bg/mopup_btn");
        onTap(mopup_, [this] { doMopup(); }, click);
        vipLock_ = bind<ui::ImageView>("boss_panel_bg/mopup_btn/vip_unlock_img");
        goldIco_ = bind<ui::Node>("gold_ico");
        expIco_ = bind<ui::Node>("exp_ico");
        // Both icons start fully transparent. drawMinion hands them to the idle scene; on a boss
        // stage they stay as set here.
        goldIco_.setOpacity(0);
        expIco_.setOpacity(0);
        bindMinionArea();
        bindBossArea();
        bindRewards();
        update();
        pointer(UiMan::MSG::PLAYERGUIDE_CHALLENGE_EMBATTLEBTN, embattle_);
        pointer(UiMan::MSG::PLAYERGUIDE_CHALLENGE_DOBALLTEBTN, battle_);
    }

    void bindMinionArea() {
        minion_ = bind<ui::Node>("minion_img_bg");
        goldNum_ = bind<ui::Label>("minion_img_bg/gold_info_img/num_label");
        expNum_ = bind<ui::Label>("minion_img_bg/exp_info_img/num_label");
        hookName_ = bind<ui::Label>("minion_img_bg/hook_name_label");
    }

    void bindBossArea() {
        boss_ = bind<ui::Node>("boss_panel_bg");
        // Widget names count from 1 and the array from 0, so stars_[0] is star_1_img and stars_[2]
        // is star_3_img.
        for (std::size_t n = 0; n < stars_.size(); ++n)
            stars_[n] = bind<ui::ImageView>("boss_panel_bg/star_" + std::to_string(n + 1) + "_img");
        costPanel_ = bind<ui::Node>("boss_panel_bg/cost_panel");
        costNum_ = bind<ui::Label>("boss_panel_bg/cost_panel/cost_num_label");
        noTimes_ = bind<ui::Label>("boss_panel_bg/no_times_label");
    }

    void bindRewards() {
        portrait_ = bind<ui::ImageView>("middle_img_bg/role_img");
        for (std::size_t n = 0; n < kKillSlots; ++n) {
            const std::string slot = "middle_img_bg/kill_" + std::to_string(n + 1) + "_bg_img";
            kills_[n] = {bind<ui::ImageView>(slot), bind<ui::ImageView>(slot + "/icon_img"),
                         bind<ui::Label>(slot + "/corner_label")};
        }
        ball_ = bind<ui::ImageView>("middle_img_bg/ball_bg_img");
        ballIcon_ = bind<ui::ImageView>("middle_img_bg/ball_bg_img/icon_img");
        strip_ = bind<ui::Node>("bottom_img_bg");
        caption_ = bind<ui::ImageView>("bottom_img_bg/boss_name_img");
        for (std::size_t n = 0; n < kTributeSlots; ++n) {
            const std::string slot = std::string("bottom_img_bg/gain_").append(std::to_string(n + 1)).append("_bg_img");
            gains_[n] = {bind<ui::ImageView>(slot), bind<ui::ImageView>(slot + "/frame_img"),
                         bind<ui::ImageView>(slot + "/frame_img/icon_img"), bind<ui::Label>(slot + "/frame_img/corner_label"),
                         bind<ui::ImageView>(slot + "/type_name_img")};
        }
    }

    // Drawn once: nothing redraws the screen while it is open.
    void update() {
        // The row can be null; `text` then gives an empty string for a column, which leads to the
        // minion drawing with blank figures and no kill rewards.
        const RowPtr stage = DuplicateData::getBattleDataById(bid_);
        const auto text = [&stage](const char* column) { return stage ? std::string(stage->get(column)) : std::string(); };
        title_.setText(text("BattleName"));
        if (text("Type") == "boss") drawBoss(stage);
        else drawMinion(text("UnRealMoney"), text("UnRealExp"));
        // The tribute may belong to another stage than the one shown, so its text is looked up by
        // the returned id. No tribute gives an empty list, which hides the strip.
        const std::optional<std::int64_t> tribute = duplicate::tributeStageOf(bid_);
        drawTribute(tribute ? DuplicateData::getBattleDataById(*tribute, "UndoTribute").value_or("") : "");
        // The kill rewards have to be drawn first, because the number of the last filled slot
        // decides where the ball stands.
        drawBall(drawKillRewards(text("ShowRewardSet")), stage ? stage->number("DropDragonBall").value_or(0) : 0);
        // Without an "Embattle" setting the required level is 0.
        embattle_.setVisible(PlayerCoreData::getPlayerLevel() >= getGlobalIntegerValue("Embattle", 0));
    }

    void drawMinion(const std::string& gold, const std::string& exp) {
        minion_.setVisible(true);
        boss_.setVisible(false);
        portrait_.setVisible(false);
        caption_.loadTexture(std::string(kFont) + "next_boss_unlock.png");
        goldNum_.setText(gold);
        expNum_.setText(exp);
        // The scene is built before the check below, so it exists even when the area is then
        // hidden. It works on this screen and its nodes, and the screen owns it.
        scene_ = std::make_unique<IdleScene>(*this, idle_scene::kChallenge, minion_, goldIco_, expIco_);
        // Without the tutorial's leave the area stays hidden; its scene runs on beneath.
        if (!PlayerGuideData::isHookAnmationShow()) return minion_.setVisible(false);
        // Names the stage the player has reached, which can differ from the stage on this screen.
        // It is read once and copied into the timer's function.
        const std::string current = DuplicateData::getBattleDataById(DuplicateData::getCurMaxBid(), "BattleName").value_or("");
        every(1, [this, current](double) {
            // Runs 1, 2, 3, 1: from 0 the first tick gives 0 % 3 + 1 = 1, and from 3 it gives 3 %
            // 3 + 1 = 1.
            dots_ = dots_ % 3 + 1;
            hookName_.setText(idle_scene::idleText(current, dots_));
        }, "challenge idle text");
    }

    // Needs a row that is not null. update() ensures it, since only an existing row can give the
    // type "boss".
    void drawBoss(const RowPtr& stage) {
        minion_.setVisible(false);
        boss_.setVisible(true);
        portrait_.setVisible(true);
        portrait_.loadTexture("uires/ui_3rd/icon/" + loadMonsterProfileString(stage->number("Boss").value_or(0), "URL"));
        caption_.loadTexture(std::string(kFont) + "unlock_equip.png");
        // With 2 stars won, the first two pictures get star_3.png (2 >= 1, 2 >= 2) and the third
        // gets star_4.png.
        const double won = DuplicateData::getBossStar(bid_);
        for (std::size_t n = 0; n < stars_.size(); ++n)
            stars_[n].loadTexture(std::string(kStars) + (won >= static_cast<double>(n + 1) ? "star_3.png" : "star_4.png"));
        drawSweep();
    }

    // As drawn at opening: a sweep or a count used meanwhile does not change it.
    void drawSweep() {
        // Three states follow: not passed hides cost, button and notice; passed with uses left
        // shows cost and button; passed with none left shows the notice alone. With 3 of 3 uses
        // spent, countLeft is false.
        const bool passed = bid_ <= DuplicateData::getProgress();
        const bool countLeft = DuplicateData::getBossUseTimes() < DuplicateData::getBossTotalTimes();
        costPanel_.setVisible(passed && countLeft);
        mopup_.setVisible(passed && countLeft);
        noTimes_.setVisible(passed && !countLeft);
        if (!passed || !countLeft) return;
        // Below the required VIP level the button stays visible but disabled, and the lock picture
        // is left alone. At or above that level the lock is hidden.
        if (DuplicateData::getOpenMopupVipLv() > PlayerCoreData::getPlayerVIP()) mopup_.setEnabled(false);
        else vipLock_.setVisible(false);
        // A missing price is shown as 0.
        costNum_.setText(std::to_string(duplicate::bossFoodPrice().value_or(0)));
    }

    // Slots follow the entry positions: when the first entry is empty and the second filled, the
    // first slot is hidden, the second is drawn and the strip stays visible. Entries past the
    // second are ignored.
    void drawTribute(const std::string& list) {
        const std::vector<RewardSlot> entries = duplicate::readRewardList(list);
        bool any = false;
        for (std::size_t n = 0; n < kTributeSlots; ++n) {
            TributeSlot& slot = gains_[n];
            const bool shown = n < entries.size() && entries[n].shown;
            slot.root.setVisible(shown);
            if (!shown) continue;
            any = true;
            const RewardSlot& e = entries[n];
            loadIf(slot.icon, e.icon);
            loadIf(slot.frame, e.frame);
            slot.corner.setText(e.corner);
            slot.corner.setVisible(!e.corner.empty());
            loadIf(slot.typeName, e.typeImage);
            slot.typeName.setVisible(!e.typeImage.empty());
        }
        // The caption picture is a child of this strip, so it disappears too when there is no
        // tribute to show.
        strip_.setVisible(any);
    }

    // Gives the number of the last slot filled (0 for none).
    std::size_t drawKillRewards(const std::string& list) {
        // Hidden entries still use up their position. With entries 1 and 3 filled and 2 empty,
        // slot 2 is hidden and the result is 3, not 2.
        const std::vector<RewardSlot> entries = duplicate::readRewardList(list);
        std::size_t last = 0;
        for (std::size_t n = 0; n < kKillSlots; ++n) {
            KillSlot& slot = kills_[n];
            const bool shown = n < entries.size() && entries[n].shown;
            slot.frame.setVisible(shown);
            if (!shown) continue;
            last = n + 1;
            const RewardSlot& e = entries[n];
            loadIf(slot.frame, e.frame);
            loadIf(slot.icon, e.icon);
            slot.corner.setText(e.corner);
            slot.corner.setVisible(!e.corner.empty());
        }
        return last;
    }

    // A passed stage drops no dragon ball; the slot follows the last kill reward, so a hidden
    // reward between two shown ones does not put the ball over the later one.
    void drawBall(std::size_t lastKill, double dropsBall) {
        // Both conditions are needed: the stage is not yet passed, and its row has a
        // DropDragonBall above 0.
        const bool shown = DuplicateData::getBattlePointStatus(bid_) != POINT_PROGRESS::PASS && dropsBall > 0;
        ball_.setVisible(shown);
        if (!shown) return;
        // After three kill slots x is -168 + 114 * 3 = 174; with no kill reward the ball takes the
        // row's start at -168.
        ball_.setPosition(kBallX + kBallStep * static_cast<double>(lastKill), 0);
        // If the material is not found, the slot stays visible with the pictures it already has.
        if (const std::optional<Material> ball = Material::findById(kDragonBall)) {
            ball_.loadTexture(ball->getFrameUrl());
            ballIcon_.loadTexture(ball->getResource());
        }
    }

    // The checks go from food to team to bag, and the first that fails ends the tap. A full bag is
    // therefore not asked about when the food or the team already stops the fight.
    void doBattle() {
        if (duplicate::bossFoodShort(bid_)) return duplicate::showFoodShort();
        if (!teamFull()) return openFormation();
        duplicate::withBagChecked(guard([bid = bid_] { ChallengePanel::doChallenge(bid); }));
    }

    void openFormation() {
        requireModule(EmBattlePanel::kModulePath);
        // The callback copies the stage id rather than holding this screen, so it does not depend
        // on the screen still being open.
        EmBattlePanel::show(bid_, "duplicate", [bid = bid_] { ChallengePanel::doChallenge(bid); });
    }

    // The challenge stays open beneath the result, as drawn.
    void doMopup() {
        // Nothing here refers to the screen, because the reply can arrive after it has closed.
        ChallengePanel::sweep(bid_, [bid = bid_](const duplicate::SweepRecord& record) {
            requireModule(MopupPanel::kModulePath);
            MopupPanel::open(bid, record);
        });
    }

    std::int64_t bid_;
    int dots_ = 0;
    ui::Label title_, goldNum_, expNum_, hookName_, costNum_, noTimes_;
    ui::Button battle_, embattle_, mopup_;
    ui::ImageView vipLock_, portrait_, ball_, ballIcon_, caption_;
    ui::Node goldIco_, expIco_, minion_, boss_, costPanel_, strip_;
    std::array<ui::ImageView, 3> stars_;
    std::array<KillSlot, kKillSlots> kills_;
    std::array<TributeSlot, kTributeSlots> gains_;
    // Declared last, so it is destroyed before the nodes it was built on. Keep it below them.
    std::unique_ptr<IdleScene> scene_;
};

// The screen closes, the result record has been stored by the command, and the report plays;
// the advice kept is this fight's (none clears an earlier fight's).
void fought(const StageFight& cmd, const SettledOf<StageFight>& settled) {
    if (!settled.applied()) return;  // refused or unreadable: logged, nothing changed
    // Comes before the battle starts, so no challenge screen is left open under it. It closes the
    // screen even when the reply has no report.
    ChallengeScreen::closeAll();
    const duplicate::StageFightOutcome& out = *settled.result;
    if (const std::optional<std::string> report = cmd.report(out))
        GameController::playBattle(*report, cmd.jumpType(), BATTLE_TYPE::DUPLICATE);
    GameController::saveLastBeStrongData(out.beStrong);
}

}  // namespace

void ChallengePanel::load() {
    ModuleState<ChallengePanel>::create();
    // Uses the same module path as the sendOnce calls for both commands; keep them alike.
    duplicate::freeOnce<StageFight>(kModulePath);
    duplicate::freeOnce<StageSweep>(kModulePath);
}

void ChallengePanel::open(std::int64_t bid) {
    // An unknown id is logged and opens nothing, so the screen starts with a stage that is in the
    // table.
    if (!DuplicateData::getBattleDataById(bid)) {
        cclog("stage challenge: no stage " + std::to_string(bid) + " in battles.dat");
        return;
    }
    ChallengeScreen::open(bid);
}

void ChallengePanel::close() { ChallengeScreen::closeAll(); }

void ChallengePanel::doChallenge(std::int64_t bid) {
    ModuleState<ChallengePanel>::instance();
    // Built before sending, because its constructor takes the stage's type and status. The
    // callback keeps a copy of this same command; a new one built after the reply would see the
    // changed status and could give another jump type.
    const StageFight cmd(bid);
    // The request is tied to the system reference instead of a screen, so closing the challenge
    // does not take the reply's handler with it.
    duplicate::sendOnce(kModulePath, cmd, UiMan::systemRef(),
                        std::function<void(const SettledOf<StageFight>&)>(
                            [cmd](const SettledOf<StageFight>& settled) { fought(cmd, settled); }));
}

// Checks food first, then the bag, and sends last; when the food is short, `done` is not called.
void ChallengePanel::sweep(std::int64_t bid, std::function<void(const duplicate::SweepRecord&)> done) {
    if (duplicate::bossFoodShort(bid)) return duplicate::showFoodShort();
    duplicate::withBagChecked([bid, done = std::move(done)] {
        duplicate::sendOnce(kModulePath, StageSweep(bid), UiMan::systemRef(),
                            std::function<void(const SettledOf<StageSweep>&)>([done](const SettledOf<StageSweep>& settled) {
                                // An empty `done` is allowed. The record is made after the reply
                                // is applied, so its fallback level is the one after the sweep.
                                if (settled.applied() && done) done(duplicate::sweepRecord(*settled.result));
                            }));
    });
}

}  // namespace vestrano
