/*
 * Shows the protect difficulty picker and passes a tapped difficulty on to the wave challenge.
 * While the screen is set up, the player's level is compared with the opening level in a
 * difficulty's row, which leaves its button live or shut. A tap runs the fight command's refusal
 * test first; only a pass loads the challenge module and shows its panel with the stored count.
 * The picker does not close itself on that path: it waits for a close message, the close button or
 * a tap on the background.
 */
#include "vestrano/features/challenges/protect_select_screen.h"

#include <array>
#include <string>

#include "vestrano/features/challenges/protect_challenge_screen.h"
#include "vestrano/features/challenges/protect_commands.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr GuideWidget kSelectTargets[] = {GuideWidget::PROTECT_TYPE1};

class ProtectSelectScreen : public Screen<ProtectSelectScreen, ProtectSelectDiffPanel> {
public:
    static constexpr ScreenDecl kScreen{ProtectSelectDiffPanel::kScreenName, "panel/protect_select_diff_panel.json",
                                      "protect_bg_img", "protect_bg_img"};

private:
    void onInit() override {
        auto bg = bind<host::ui::ImageView>("protect_bg_img");
        closeButton(bind<host::ui::Button>("protect_bg_img/close_btn"));
        onTap(bg, [this] { close(); });
        const std::int64_t level = PlayerCoreData::getPlayerLevel();
        // Difficulties count from 1 in the widget names, the rows and the challenge, while
        // buttons_ counts from 0: difficulty 3 is "diff_3_btn" and sits in buttons_[2].
        for (int i = 1; i <= protect::kDifficulties; ++i) {
            const std::string path = "protect_bg_img/diff_" + std::to_string(i) + "_btn";
            auto button = bind<host::ui::Button>(path);
            auto open = bind<host::ui::Label>(path + "/open_tx");
            buttons_[static_cast<std::size_t>(i - 1)] = button;
            onTap(button, [this, i] { onSelectBattle(i); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            // Without a row there is no opening level to compare or print, so the label is hidden
            // as well and the loop goes on with the next difficulty.
            const RowPtr row = protect::difficultyAt(i);
            if (!row) {
                cclog("protect: protect.dat has no row " + std::to_string(i) + ": its difficulty stays shut");
                button.setEnabled(false);
                button.setBright(false);
                open.setVisible(false);
                continue;
            }
            const std::int64_t from = protect::openLevel(*row);
            // The opening level itself counts as open: with from = 30, level 29 is shut and its
            // label names 30, while level 30 is open and the label is hidden.
            const bool shut = level < from;
            button.setEnabled(!shut);
            button.setBright(!shut);
            open.setVisible(shut);
            if (shut) open.setText(formatText(getLocalString("E_STR_OPEN"), {FormatArg(from)}));
        }
        subscribe(UiMan::MSG::PROTECT_DIFF_CLOSE, [this](const Json&) { close(ZUQ_HIDE::HIDE_NORMAL); });
        // Must come after the loop, which is what binds difficulty 1 into buttons_[0].
        pointer(UiMan::MSG::PLAYERGUIDE_PROTECTSELECT_TYPE1BTN, buttons_[0]);
    }

    void onShow() override { PlayerGuideData::runCheckSequence(kSelectTargets); }
    void onHide() override { PlayerGuideData::closePanel(); }

    void onSelectBattle(int hardId) {
        // The command built here is only tested; this screen sends no fight. A shortage of food
        // leads to the food offer, another refusal to its own red text, and in both cases the
        // return keeps the challenge from opening.
        if (refuses(protect::FightProtect(hardId), [](const Refusal& no) {
                if (no.textKey != protect::FightProtect::kShortOfFood)
                    return GameController::showPrompts(no.text, COLOR_TYPE::RED);
                GameController::VipPromptTips(VIP_PROMPT_TYPE::FOOD, [] {
                    requireModule(BuyFoodPanel::kModulePath);
                    BuyFoodPanel::show();
                });
            }))
            return;
        const std::int64_t count = ProtectData::getData().count;
        requireModule(ProtectChallengePanel::kModulePath);
        ProtectChallengePanel::show(count, hardId);
    }

    std::array<host::ui::Button, protect::kDifficulties> buttons_;
};

}  // namespace

void ProtectSelectDiffPanel::load() { ModuleState<ProtectSelectDiffPanel>::create(); }
ProtectSelectDiffPanel& ProtectSelectDiffPanel::instance() { return ModuleState<ProtectSelectDiffPanel>::instance(); }
void ProtectSelectDiffPanel::show() { ProtectSelectScreen::open(); }

}  // namespace vestrano
