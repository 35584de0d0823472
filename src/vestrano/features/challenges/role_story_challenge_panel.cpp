/*
 * Shows a hero-story stage before its fight and runs the actions that start from it: fight,
 * formation, purchase of attempts and sweep. Taps on the screen end in static functions that take
 * only the stage id, so the formation's callback and the message boxes can use the same paths
 * without holding the screen. The fight is tested before it is sent, and its refusals are answered
 * in one place shared with the sweep. Fight and purchase go through postOnce, whose in-flight key
 * holds back a second one until the reply comes.
 */
#include "vestrano/features/challenges/role_story_challenge_panel.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vestrano/features/challenges/role_story_commands.h"
#include "vestrano/features/challenges/role_story_mopup_panel.h"
#include "vestrano/features/challenges/role_story_rules.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/display_entry.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/monster.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;

// The same clamped value StoryBuyTimes::apply stores as the attempts left, so the label drawn
// after a purchase agrees with the stored number. Change the two together.
std::int64_t freeTries() { return clampedAmount(getGlobalIntegerValue("RoleStoryFree", 0)); }

// Sends a command of the challenge outside a screen's life: one of its in-flight key at a time,
// kept for the challenge's module, and freed when the reply comes. `done` runs with the outcome
// while the system is up.
template <class Cmd>
bool postOnce(Cmd cmd, std::function<void(const Cmd&, const SettledOf<Cmd>&)> done) {
    const char* key = Cmd::kInfo.inFlightKey;
    // Returns false without sending when an earlier command with this key is still unanswered;
    // `done` is then not called for the new one.
    if (!UiMan::markInFlight(RoleStoryChallengePanel::kModulePath, key)) return false;
    // Copied before the move below, because the reply handler still needs the command: fought asks
    // it for the jump type.
    Cmd kept = cmd;
    sendCommand(std::move(cmd), UiMan::systemRef(), [key, kept, done = std::move(done)](const SettledOf<Cmd>& settled) {
        // Freed before `done` runs and whatever the outcome, so a refused reply does not block the
        // next try and `done` itself may send again.
        UiMan::clearInFlight(RoleStoryChallengePanel::kModulePath, key);
        done(kept, settled);
    });
    return true;
}

// How the fight and the sweep's entry answer a refusal: the purchase offer while attempts can be
// bought, the food offer, or the red prompt.
void tellRefusal(std::int64_t bid, const Refusal& no) {
    // This key comes from the attempts test only while there is a next price. Once nothing more
    // can be bought, the test gives a refusal with its own text, which falls through to the red
    // prompt at the end.
    if (no.textKey == role_story::kNoAttemptsLeft) {
        GameController::showMessageBox(formatText(getLocalString("E_STR_ROLE_STORY_TIMES_BUY"), {FormatArg(role_story::nextPrice().value_or(0))}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, [bid] { RoleStoryChallengePanel::confirmBuyTimes(bid); });
        return;
    }
    if (no.textKey == role_story::kShortOfFood) {
        GameController::VipPromptTips(VIP_PROMPT_TYPE::FOOD, [] {
            requireModule(BuyFoodPanel::kModulePath);
            BuyFoodPanel::show([] {});
        });
        return;
    }
    if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
}

struct StageRewardGrid {
    ui::ImageView frame, icon;
    ui::Label corner, name;
};

class StageChallengeScreen : public Screen<StageChallengeScreen, RoleStoryChallengePanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStoryChallengePanel::kScreenName, "panel/role_story_challenge_panel.json",
                                      "grey_bg_img", "grey_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

    explicit StageChallengeScreen(std::int64_t bid) : bid_(bid) {}

    // Public because confirmBuyTimes, which is outside the class, redraws the number after a
    // purchase.
    void showTimes(std::int64_t tries) { times_.setText(std::to_string(tries)); }

private:
    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        closeButton(bind<ui::Button>("close_btn"));
        auto portrait = bind<ui::ImageView>("role_img");
        auto title = bind<ui::Label>("title_name_label");
        auto words = bind<ui::Label>("txt_bg_img/info_label");
        times_ = bind<ui::Label>("txt_bg_img/times_num_label");
        auto cost = bind<ui::Label>("txt_bg_img/cost_num_label");
        for (int i = 0; i < RoleStoryChallengePanel::kGrids; ++i) {
            const std::string grid = "bottom_img_bg/grid_" + std::to_string(i + 1) + "_img";
            grids_[std::size_t(i)] = {bind<ui::ImageView>(grid), bind<ui::ImageView>(grid + "/icon_img"),
                                      bind<ui::Label>(grid + "/corner_label"), bind<ui::Label>(grid + "/name_label")};
        }
        auto embattle = bind<ui::Button>("embattle_btn");
        auto battle = bind<ui::Button>("battle_btn");
        auto add = bind<ui::Button>("role_img/add_btn");
        auto mopup = bind<ui::Button>("mopup_btn");
        onTap(embattle, [this] { doEmbattle(); }, click);
        // Captures the stage id rather than the screen, as a successful fight closes the screen
        // from inside that path.
        onTap(battle, [bid = bid_] { RoleStoryChallengePanel::doChallenge(bid); }, click);
        onTap(add, [this] { doBuyTimes(); }, click);
        onTap(mopup, [this] { doMopup(); }, click);

        const RowPtr row = role_story::stageRow(bid_, "RoleStoryChallengePanel");
        // Gives empty text for a column when the stage has no row, so the labels below need no
        // test of their own.
        const auto text = [&row](const char* column) { return row ? row->get(column) : std::string(); };
        const std::int64_t boss = wholeNumberOfText(text("Boss")).value_or(0);
        const std::string url = row ? loadMonsterProfileString(static_cast<double>(boss), "URL") : std::string();
        portrait.loadTexture(url.empty() ? std::string() : "uires/ui_3rd/icon/" + url);
        title.setText(text("Name"));
        words.setText(text("Words"));
        cost.setText(text("Food"));
        showTimes(RoleStoryData::getLeftTimes(bid_));
        drawRewards(text("ShowRewardSet"));
        // Set once for this opening: a purchase or a sweep meanwhile does not change it.
        add.setEnabled(!(role_story::nextPrice() && RoleStoryData::getLeftTimes(bid_) > 0));
        add.setBright(add.isEnabled());
        // Stages up to the last one passed can be swept: with 12 as the passed id, stage 12 shows
        // the button and stage 13 does not.
        mopup.setVisible(RoleStoryData::getCurPassedBid() >= bid_);
        subscribe(UiMan::MSG::ROLESTORY_UPDATE_LEFTTIMES, [this](const Json& param) {
            showTimes(RoleStoryData::getLeftTimes(wholeNumber(field(param, "bid")).value_or(0)));
        });
    }

    // One to three grids, a centred row.
    void drawRewards(const std::string& set) {
        const std::vector<DisplayEntry> entries = readDisplayEntries(set);
        const std::size_t shown = std::min<std::size_t>(entries.size(), grids_.size());
        // Indexed first by the number of grids shown, then by grid. Two rewards sit at -80 and 80,
        // three at -120, 0 and 120, and a single one at 0. Row 0 is never read, since no grid is
        // placed when nothing is shown. A larger kGrids would need more rows and columns here.
        static constexpr std::array<std::array<double, 3>, 4> kPlaces{{{0, 0, 0}, {0, 0, 0}, {-80, 80, 0}, {-120, 0, 120}}};
        for (std::size_t i = 0; i < grids_.size(); ++i) {
            StageRewardGrid& g = grids_[i];
            g.frame.setVisible(i < shown);
            if (i >= shown) continue;
            const DisplayEntry& e = entries[i];
            g.frame.setPosition(kPlaces[shown][i], 0);
            g.frame.loadTexture(e.framePath());
            g.icon.loadTexture(e.iconPath());
            g.corner.setText(e.count);
            g.name.setText(e.name);
            g.name.setColor(GameController::getCCColor(e.colour));
        }
    }

    void doEmbattle() {
        requireModule(EmBattlePanel::kModulePath);
        // The formation screen gets a callback holding only the stage id, so a fight started there
        // goes through the same test and the same in-flight key as the battle button.
        EmBattlePanel::show(bid_, "role_story", [bid = bid_] { RoleStoryChallengePanel::doChallenge(bid); });
    }

    void doBuyTimes() {
        // Reads the price again at the tap, since the button's state was set at opening. No price
        // means no purchase remains; otherwise nothing is sent until the player confirms the box.
        const std::optional<std::int64_t> price = role_story::nextPrice();
        if (!price) {
            GameController::showPrompts(getLocalString("E_STR_NO_BUY_COUNT"), COLOR_TYPE::RED);
            return;
        }
        const std::string text = formatText(getLocalString("E_STR_ROLE_STORY_LEFT_TIMES"),
                                            {FormatArg(RoleStoryData::getLeftTimes(bid_)), FormatArg(*price)});
        GameController::showMessageBox(text, MESSAGE_BOX_TYPE::OK_CANCEL, [bid = bid_] { RoleStoryChallengePanel::confirmBuyTimes(bid); });
    }

    // The sweep's refusals but the food come before its dialog; the dialog tells the food.
    void doMopup() {
        // This command is built for its test and then dropped; the test looks at the stage alone,
        // so the count of 1 has no effect on it. A lack of attempts goes to tellRefusal, while a
        // lack of food is let through to the dialog.
        if (std::optional<Refusal> no = role_story::StorySweep(bid_, 1).check(); no && no->textKey != role_story::kShortOfFood)
            return tellRefusal(bid_, *no);
        requireModule(RoleStoryMopupPanel::kModulePath);
        RoleStoryMopupPanel::show(bid_);
    }

    std::int64_t bid_;
    ui::Label times_;
    std::array<StageRewardGrid, RoleStoryChallengePanel::kGrids> grids_;
};

// The test for an applied reply must stay first, as the result is dereferenced below. The stage
// screen is closed before the battle starts, and a reply without a battle report still closes it
// and saves the be-strong data.
void fought(const role_story::StoryFight& cmd, const SettledOf<role_story::StoryFight>& settled) {
    if (!settled.applied()) return;  // refused or unreadable: logged, nothing changed
    StageChallengeScreen::closeAll();
    const role_story::FightOutcome& out = *settled.result;
    if (!out.battle.is_null())
        GameController::playBattle(json::encode(out.battle), cmd.jumpType(), BATTLE_TYPE::ROLESTORY);
    GameController::saveLastBeStrongData(out.beStrong);
}

}  // namespace

void RoleStoryChallengePanel::load() { ModuleState<RoleStoryChallengePanel>::create(); }

void RoleStoryChallengePanel::show(std::int64_t cid, std::int64_t pos, std::int64_t bid) {
    ModuleState<RoleStoryChallengePanel>::instance();
    // The chapter and the place in it are the picker's: the stage id finds everything shown.
    (void)cid;
    (void)pos;
    StageChallengeScreen::open(bid);
}

void RoleStoryChallengePanel::close() { StageChallengeScreen::closeAll(); }

void RoleStoryChallengePanel::doChallenge(std::int64_t bid) {
    ModuleState<RoleStoryChallengePanel>::instance();
    role_story::StoryFight fight(bid);
    // Tested before postOnce, so a refusal leaves no in-flight key behind and the player can try
    // again at once.
    if (std::optional<Refusal> no = fight.check()) return tellRefusal(bid, *no);
    postOnce<role_story::StoryFight>(std::move(fight), fought);
}

void RoleStoryChallengePanel::confirmBuyTimes(std::int64_t bid) {
    ModuleState<RoleStoryChallengePanel>::instance();
    postOnce<role_story::StoryBuyTimes>(role_story::StoryBuyTimes(bid), [](const role_story::StoryBuyTimes&, const SettledOf<role_story::StoryBuyTimes>& settled) {
        if (!settled.applied()) return;
        // Looked up when the reply comes, not captured when the purchase is sent: the screen may
        // have closed or been opened anew in between.
        const auto screen = StageChallengeScreen::current();
        if (!screen) return;  // applied; nothing to draw
        screen->showTimes(freeTries());
        GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
    });
}

}  // namespace vestrano
