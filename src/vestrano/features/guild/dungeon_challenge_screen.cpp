/*
 * Draws one guild dungeon stage's challenge and runs its attempts. A stage opened by number first
 * asks the server for the boss's state, and the screen opens only when that reply is applied and
 * the boss still lives. Buying and fighting go through request, where the command changes the
 * shared dungeon record, and the handlers here then read that record again. A fight closes the
 * screen before the replay starts, and both a fight and a dead boss end by moving the chapter
 * screen on to the record's progress.
 */
#include "vestrano/features/guild/dungeon_challenge_screen.h"

#include <algorithm>
#include <string>

#include "vestrano/features/formation/formation.h"
#include "vestrano/features/guild/dungeon_chapter_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// The chapter screen follows the record's progress and redraws its lights.
void followProgress() {
    const std::int64_t progress = LegionDuplicateData::getLegionDuplicateData().progress;
    // The cards come first because updateCardCell also sets the chapter the screen is on, and
    // updateEffect judges the chest light by that chapter. Both calls do nothing while no chapter
    // screen is open.
    LegionDuplicateChapterPanel::updateCardCell(dungeon::StageIndex::current().chapterOf(progress));
    LegionDuplicateChapterPanel::updateEffect();
}

// Reached from open and from afterFight when the reply says the boss is dead. The command's apply
// has by then written the new progress into the record, which followProgress reads.
void bossDied() {
    GameController::showPrompts(getLocalString("E_STR_LEGION_DUPLICATE_CHALLENGE_BOSS_DIE"), COLOR_TYPE::RED);
    followProgress();
}

// Lives for one stage and one boss state, both fixed at opening. After a purchase only the total
// of attempts is redrawn.
class ChallengeScreen : public Screen<ChallengeScreen, LegionDuplicateChallengePanel> {
public:
    static constexpr ScreenDecl kScreen{LegionDuplicateChallengePanel::kScreenName, LegionDuplicateChallengePanel::kLayout,
                                      "grey_bg_img", "frame_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    ChallengeScreen(std::int64_t stage, BossState state) : stage_(stage), state_(state) {}

private:
    void onInit() override {
        const RowPtr row = dungeon::StageIndex::current().stage(stage_);
        // A stage missing from the table is logged and the screen still opens: cellOf then gives
        // empty text for the name, the words and both scores.
        if (!row) cclog("guild dungeon challenge: " + std::string(dungeon::kStages) + " has no stage " + std::to_string(stage_));
        const auto cellOf = [&row](const char* column) { return row ? row->get(column) : std::string(); };
        bind<host::ui::Label>("title_bg_img/title_tx").setText(cellOf("BattleName"));
        closeButton(bind<host::ui::Button>("close_btn"));
        bind<host::ui::ImageView>("role_img").loadTexture("uires/ui_3rd/icon/" + dungeon::bossUrl(row));
        auto words = bind<host::ui::Label>("info_tx");
        words.setTextAreaSize({LegionDuplicateChallengePanel::kWordsWidth, 0});
        words.setText(cellOf("LegionDuplicateWords"));
        bind<host::ui::Label>("blood_tx").setText(
            formatText(getLocalString("E_STR_LEGION_DUPLICATE_CHALLENGE_BLOOD"), {FormatArg(state_.healthRate)}));
        // The bar is held to 0..100 while the label above shows the rate as it came: a rate of 130
        // reads as 130 over a full bar.
        bind<host::ui::LoadingBar>("exp_bg_ico/exp_bar").setPercent(std::clamp(state_.healthRate, 0.0, 100.0));
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(bind<host::ui::Button>("add_btn"), [this] { onClickAddBtn(); }, click);
        // Bound before update(), which writes to it; later purchases use the same handle.
        total_ = bind<host::ui::Label>("total_times_tx");
        update();
        bind<host::ui::Label>("free_times_tx")
            .setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_CHALLENGE_FREE_TIMES"),
                                {FormatArg(dungeon::attempts(LegionDuplicateData::getLegionDuplicateData()).free)}));
        // In the order of the layout's photos: photo_1 takes the attack score, photo_2 the kill
        // score.
        const char* scores[] = {"LegionDuplicateAttackScore", "LegionDuplicateKillScore"};
        for (int k = 1; k <= 2; ++k) {
            const std::string cell = "award_bg_img/photo_" + std::to_string(k) + "_ico/";
            bind<host::ui::Label>(cell + "num_tx").setText(cellOf(scores[k - 1]));
            bind<host::ui::Label>(cell + "name_tx").setText(getLocalString("E_STR_LEGION_SCORE"));
            bind<host::ui::ImageView>(cell + "award_ico").loadTexture("");
        }
        // The formation screen is handed doChallenge as its callback, so a fight started from
        // there takes the same path as the battle button.
        onTap(bind<host::ui::Button>("embattle_btn"), [this] {
            requireModule(EmBattlePanel::kModulePath);
            EmBattlePanel::show(stage_, "legion_duplicate", guard([this] { doChallenge(); }));
        }, click);
        onTap(bind<host::ui::Button>("battle_btn"), [this] { doChallenge(); }, click);
    }

    void update() {
        total_.setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_CHALLENGE_TOTAL_TIMES"),
                                  {FormatArg(dungeon::attempts(LegionDuplicateData::getLegionDuplicateData()).total)}));
    }

    // The VIP limit and a missing price are told before the price is asked; a purse short of
    // the price after the player agreed to pay it.
    void onClickAddBtn() {
        const DungeonBuyFight buy;
        // A short purse is let through here on purpose of order: with a price of 20 and 5 in cash
        // the box still asks, and buyFight's own check then refuses through tell.
        if (std::optional<Refusal> no = buy.check(); no && no->textKey != "E_STR_CASH_NOT_ENOUGH") return tell(*no);
        // Present whenever this line is reached, since check refuses a missing price under another
        // key; value_or only satisfies the type.
        const std::optional<std::int64_t> price = dungeon::attemptPrice(LegionDuplicateData::getLegionDuplicateData());
        GameController::showMessageBox(
            formatText(getLocalString("E_STR_LEGION_DUPLICATE_BUY_FIGHT_CONFIRM"), {FormatArg(price.value_or(0))}),
            MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { buyFight(); }));
    }

    static void tell(const Refusal& no) {
        // This refusal carries a key and no text, so it is matched by key before the text is
        // looked at.
        if (no.textKey == DungeonBuyFight::kUsedUp)
            return GameController::VipPromptTips(VIP_PROMPT_TYPE::LEGION_DUPLICATE, [] {
                requireModule(RechargePanel::kModulePath);
                RechargePanel::show();
            });
        if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
    }

    void buyFight() {
        request(DungeonBuyFight(), {.redraw = [this](const std::int64_t&) {
                                        // Reads the record again, so it relies on
                                        // DungeonBuyFight::apply having counted the purchase
                                        // already.
                                        update();
                                        GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
                                    },
                                    .refused = tell});
    }

    void doChallenge() {
        request(DungeonFight(stage_), {.redraw = [this](const FightOutcome& out) { afterFight(out); }});
    }

    // After close() only the outcome, statics and free functions are used, none of the screen's
    // own members.
    void afterFight(const FightOutcome& out) {
        close();
        // A boss that was already dead brings no battle, so this returns before the replay.
        if (out.dead) return bossDied();
        // A reply may leave the battle out; the progress is followed all the same.
        if (!out.battle.is_null())
            GameController::playBattle(json::encode(out.battle), LegionDuplicateChallengePanel::kJumpType,
                                       BATTLE_TYPE::LEGIONDUPLICATE);
        followProgress();
    }

    std::int64_t stage_;
    // The state as read before opening; the label and the bar are drawn from it once.
    BossState state_;
    host::ui::Label total_;
};

}  // namespace

void LegionDuplicateChallengePanel::load() { ModuleState<LegionDuplicateChallengePanel>::create(); }

void LegionDuplicateChallengePanel::open(std::int64_t stage) {
    sendCommand(DungeonGetHurt(stage), ModuleState<LegionDuplicateChallengePanel>::loadRef(),
                [stage](const SettledOf<DungeonGetHurt>& settled) {
                    // Nothing opens when the reply was not applied.
                    if (!settled.applied()) return;
                    if (settled.result->dead) return bossDied();
                    show(stage, *settled.result);
                });
}

void LegionDuplicateChallengePanel::show(std::int64_t stage, const BossState& state) { ChallengeScreen::open(stage, state); }

void LegionDuplicateChallengePanel::close() { ChallengeScreen::closeAll(); }

}  // namespace vestrano
