/*
 * Shows the content of one activeness chest in a popup, with a button that either claims it or
 * just closes. The caller decides whether the chest can be claimed and supplies the claim as a
 * function; nothing here sends a request or changes the record. The score does double duty as the
 * chest's identity and as the key of its table row. Awards are laid out once, when the screen is
 * initialised.
 */
#include "vestrano/features/events/daily_task_reward_screen.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "vestrano/features/events/daily_task_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/award_cell.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr std::size_t kChestCells = 4;

class ChestScreen : public Screen<ChestScreen, DailyTaskRewardPanel> {
public:
    static constexpr ScreenDecl kScreen{DailyTaskRewardPanel::kScreenName, "panel/daily_task_reward_panel.json",
                                      "reward_bg_img", "reward_bg_img"};

    // An empty claim function is accepted; the claim button then only closes the popup.
    ChestScreen(std::int64_t score, bool canClaim, std::function<void()> claim)
        : score_(score), canClaim_(canClaim), claim_(std::move(claim)) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("reward_bg_img/close_btn"));
        auto sure = bind<host::ui::Button>("reward_bg_img/sure_btn");
        onTap(sure, [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto get = bind<host::ui::Button>("reward_bg_img/get_btn");
        // Closing comes before the claim, so the popup is already dismissed when the caller's
        // function starts its request.
        onTap(get, [this] {
            close();
            if (claim_) claim_();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Exactly one of the two buttons shows, since both depend on the same flag.
        get.setVisible(canClaim_);
        sure.setVisible(!canClaim_);
        fillAwards();
    }

    void fillAwards() {
        // Table keys are text, so the chest of 60 points is looked up as "60". Without a row the
        // list stays empty and the loop below hides every cell.
        const RowPtr row = GameData::instance().getMapData(daily_task::kChestTable).find(std::to_string(score_));
        if (!row) cclog("boxData must be here .");
        const std::vector<std::string> awards = row ? daily_task::splitAwards(row->get("NewReward")) : std::vector<std::string>{};
        for (std::size_t i = 0; i < kChestCells; ++i) {
            const std::string path = "bottom_bg/award_" + std::to_string(i + 1);
            auto cell = bind<host::ui::ImageView>(path);
            // Unused cells are hidden: with two awards, award_1 and award_2 are filled while
            // award_3 and award_4 disappear. A fifth award would get no cell.
            if (i >= awards.size()) {
                cell.setVisible(false);
                continue;
            }
            const Award award = UserData::getAward(awards[i]);
            bind<host::ui::ImageView>(cell, "photo_img").loadTexture(award.icon);
            // An award without a count gets an empty label rather than a bare "x".
            bind<host::ui::Label>(cell, "num_tx").setText(award.count ? "x" + std::to_string(*award.count) : std::string());
            auto name = bind<host::ui::Label>(cell, "name_tx");
            name.setText(award.name);
            name.setColor(award.color);
            cell.setVisible(true);
            cell.setTouchEnabled(true);
            onTap(cell, awardTipAction(awards[i]));
        }
    }

    std::int64_t score_;
    bool canClaim_;
    std::function<void()> claim_;
};

}  // namespace

void DailyTaskRewardPanel::load() { ModuleState<DailyTaskRewardPanel>::create(); }
DailyTaskRewardPanel& DailyTaskRewardPanel::instance() { return ModuleState<DailyTaskRewardPanel>::instance(); }

void DailyTaskRewardPanel::show(std::int64_t score, bool canClaim, std::function<void()> claim) {
    ChestScreen::open(score, canClaim, std::move(claim));
}

}  // namespace vestrano
