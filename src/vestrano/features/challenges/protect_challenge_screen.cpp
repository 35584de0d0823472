/*
 * Draws the next wave's boss, words and rewards for a chosen difficulty and starts its fight. The
 * wave follows from the count given at opening: draw() walks from the difficulty row to its battle
 * row and then to the boss, and keeps the battle only once the rows it needs are found. Both
 * buttons depend on that kept battle. The fight button and the formation screen's callback end in
 * the same doFight(), whose reply closes the screen and plays the report.
 */
#include "vestrano/features/challenges/protect_challenge_screen.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/features/challenges/protect_commands.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr GuideWidget kChallengeTargets[] = {GuideWidget::PROTECT_DOBATTLE};
constexpr int kProtectJump = 4;  // no replay of this kind is skipped
constexpr const char* kProtectIconDir = "uires/ui_3rd/icon/";

struct ProtectRewardItem {
    host::ui::ImageView item, photo;
    host::ui::Label num, name;
};

class ProtectChallengeScreen : public Screen<ProtectChallengeScreen, ProtectChallengePanel> {
public:
    static constexpr ScreenDecl kScreen{ProtectChallengePanel::kScreenName, "panel/protect_challenge_panel.json",
                                      "protect_bg_img", "protect_bg_img"};

    // Both values stay fixed for the screen's life, so the wave shown does not move on if the
    // stored count changes meanwhile.
    ProtectChallengeScreen(std::int64_t protectCount, std::int64_t hardId) : protectCount_(protectCount), hardId_(hardId) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("protect_bg_img/close_btn"));
        fight_ = bind<host::ui::Button>("protect_bg_img/fight_btn");
        onTap(fight_, [this] { doFight(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("protect_bg_img/embattle_btn"), [this] { doEmbattle(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        girl_ = bind<host::ui::ImageView>("protect_bg_img/girl_img");
        dialog_ = bind<host::ui::Label>("dialog_tx");
        difficulty_ = bind<host::ui::ImageView>("bid_1_ico");
        wave_ = bind<host::ui::ImageView>("bid_2_ico");
        // Layout names count from 1 while the array counts from 0: k = 0 binds "item_1_img" and
        // its children.
        for (std::size_t k = 0; k < items_.size(); ++k) {
            const std::string item = "item_" + std::to_string(k + 1) + "_img";
            items_[k] = {bind<host::ui::ImageView>(item), bind<host::ui::ImageView>(item + "/photo_ico"),
                         bind<host::ui::Label>(item + "/num_tx"), bind<host::ui::Label>(item + "/name_tx")};
        }
        draw();
        pointer(UiMan::MSG::PLAYERGUIDE_PROTECT_DOBATTLEBTN, fight_);
    }

    void onShow() override { PlayerGuideData::runCheckSequence(kChallengeTargets); }
    void onHide() override { PlayerGuideData::closePanel(); }

    // The wave's rows; a missing one leaves the screen as the layout has it and its buttons inert.
    void draw() {
        const RowPtr difficulty = protect::difficultyRow(hardId_);
        if (!difficulty) return cclog("hardData must be here");
        // The wave is one past the count: with 2 waves won on difficulty 3, the battle id comes
        // from column Bid3 of row 3. With 5 won the wave would be 6, which has no battle, so
        // drawing stops here.
        const std::optional<std::int64_t> bid = protect::waveBattle(*difficulty, protect::heldCount(protectCount_) + 1);
        if (!bid) return cclog("bid must be here");
        const RowPtr battle = protect::battleRow(*bid);
        if (!battle) return cclog("battleData must be here");
        // Set only after both rows are found, and together with the id, because doEmbattle() and
        // doFight() take a non-null row as proof that the id is valid.
        battle_ = battle;
        battleId_ = *bid;
        const RowPtr boss = protect::bossOf(*battle);
        // A missing boss row costs only the picture; the wave can still be fought.
        girl_.loadTexture(boss ? kProtectIconDir + boss->get("URL") : std::string());
        difficulty_.loadTexture(protect::numberPicture(hardId_));
        wave_.loadTexture(protect::numberPicture(protect::heldCount(protectCount_) + 1));
        const std::string words = battle->get("Words");
        dialog_.setText(words.empty() ? "no text ..." : words);
        const std::vector<DisplayEntry> rewards = protect::shownRewards(*battle);
        for (std::size_t k = 0; k < items_.size(); ++k) {
            ProtectRewardItem& item = items_[k];
            // Two rewards fill the first two slots and hide the third. The visibility must be set
            // before the skip, or an unused slot would keep the layout's look.
            item.item.setVisible(k < rewards.size());
            if (k >= rewards.size()) continue;
            const DisplayEntry& e = rewards[k];
            item.photo.loadTexture(e.iconPath());
            item.num.setText(e.count);
            item.name.setText(e.name);
            item.name.setColor(GameController::getCCColor(e.colour));
        }
    }

    void doEmbattle() {
        if (!battle_) return;
        requireModule(EmBattlePanel::kModulePath);
        // The formation screen gets doFight() as its callback, so a fight begun there sends the
        // same request, under the same in-flight key, as the button here.
        EmBattlePanel::show(battleId_, "protect", guard([this] { doFight(); }));
    }

    // Sends only the difficulty; the battle id is needed later, for the report.
    void doFight() {
        if (!battle_) return;
        request(protect::FightProtect(hardId_), {.redraw = [this](const protect::WaveOutcome& out) {
                    close();
                    UiMan::sendMessage(UiMan::MSG::PROTECT_DIFF_CLOSE);
                    // Without a report there is nothing to play, though the screens have been
                    // closed by then. The id is added to a copy, as the outcome is const.
                    if (out.battle.is_object()) {
                        Json report = out.battle;
                        report["battleId"] = battleId_;
                        GameController::playBattle(json::encode(report), kProtectJump, BATTLE_TYPE::PROTECT);
                    }
                }});
    }

    std::int64_t protectCount_;
    std::int64_t hardId_;
    RowPtr battle_;  // the wave's activitybattle.dat row; none while it is missing
    std::int64_t battleId_ = 0;
    host::ui::Button fight_;
    host::ui::ImageView girl_, difficulty_, wave_;
    host::ui::Label dialog_;
    std::array<ProtectRewardItem, 3> items_;
};

}  // namespace

void ProtectChallengePanel::load() { ModuleState<ProtectChallengePanel>::create(); }
ProtectChallengePanel& ProtectChallengePanel::instance() { return ModuleState<ProtectChallengePanel>::instance(); }
void ProtectChallengePanel::show(std::int64_t useTimes, std::int64_t hardId) { ProtectChallengeScreen::open(useTimes, hardId); }

}  // namespace vestrano
