/*
 * Lets the player choose a number of sweeps and sends them as one StorySweep. `compute` takes the
 * limits from the rules, `update` writes them to the labels, and the buttons alter the number
 * through `change`. A successful reply replaces the dialog with the results, while a refusal for
 * food leads to the food purchase and back to `compute` and `update`.
 */
#include "vestrano/features/challenges/role_story_mopup_panel.h"

#include <algorithm>
#include <string>

#include "vestrano/features/challenges/role_story_commands.h"
#include "vestrano/features/challenges/role_story_result_panel.h"
#include "vestrano/features/challenges/role_story_rules.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using role_story::StorySweep;
using role_story::SweepOutcome;

class SweepDialog : public Screen<SweepDialog, RoleStoryMopupPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleStoryMopupPanel::kScreenName, "panel/role_story_mopup_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

    explicit SweepDialog(std::int64_t bid) : bid_(bid) {}

private:
    void onInit() override {
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        closeButton(bind<ui::Button>("close_btn"));
        // The conditions are evaluated at each tap, so a limit raised by a food purchase takes
        // effect without binding the buttons again. Together they keep the number from going below
        // 1 or being raised past `maxTimes_`.
        onTap(bind<ui::Button>("paper_img/min_btn"), [this] { change(curTimes_ > 1, 1); }, click);
        onTap(bind<ui::Button>("paper_img/dec_btn"), [this] { change(curTimes_ > 1, curTimes_ - 1); }, click);
        onTap(bind<ui::Button>("paper_img/add_btn"), [this] { change(curTimes_ < maxTimes_, curTimes_ + 1); }, click);
        onTap(bind<ui::Button>("paper_img/max_btn"), [this] { change(curTimes_ < maxTimes_, maxTimes_); }, click);
        onTap(bind<ui::Button>("paper_img/mopup_btn"), [this] { doMopup(); }, click);
        times_ = bind<ui::Label>("paper_img/times_bg_img/times_tx");
        most_ = bind<ui::Label>("paper_img/info_bg_img/mopup_times_tx");
        cost_ = bind<ui::Label>("paper_img/info_bg_img/cost_food_tx");
        compute();
        // Starts at the most possible, but at 1 when nothing is possible. The request can then
        // still be made, and its refusal tells the player whether attempts or food are lacking.
        curTimes_ = std::max<std::int64_t>(maxTimes_, 1);
        update();
    }

    // Leaves `curTimes_` alone, so the player's choice survives a food purchase: a limit going
    // from 0 to 5 still shows 1 sweep, and only the add and max buttons come alive.
    void compute() {
        const role_story::SweepLimit limit = role_story::sweepLimit(bid_);
        food_ = limit.food;
        maxTimes_ = limit.maxTimes;
    }

    // The cost is for the whole choice: 3 sweeps at 6 food show 18. The limit is shown as at least
    // 1 to agree with the lowest choice, though `maxTimes_` itself may be 0.
    void update() {
        times_.setText(std::to_string(curTimes_));
        most_.setText(std::to_string(std::max<std::int64_t>(maxTimes_, 1)));
        cost_.setText(std::to_string(std::max<std::int64_t>(food_, 0) * curTimes_));
    }

    // At its limit a control does nothing, and nothing is redrawn.
    void change(bool allowed, std::int64_t to) {
        if (!allowed) return;
        curTimes_ = to;
        update();
    }

    void doMopup() {
        request(StorySweep(bid_, curTimes_),
                {.redraw =
                     [this](const SweepOutcome& out) {
                         close(ZUQ_HIDE::HIDE_NORMAL);
                         requireModule(RoleStoryResultPanel::kModulePath);
                         RoleStoryResultPanel::show(out);
                     },
                 .refused =
                     [this](const Refusal& no) {
                         // Every refusal except the food one ends here, as a red prompt if it has
                         // a text and silently if not.
                         if (no.textKey != role_story::kShortOfFood) {
                             if (!no.text.empty()) GameController::showPrompts(no.text, COLOR_TYPE::RED);
                             return;
                         }
                         GameController::VipPromptTips(VIP_PROMPT_TYPE::FOOD, guard([this] {
                             requireModule(BuyFoodPanel::kModulePath);
                             BuyFoodPanel::show(guard([this] {
                                 // The food has changed, so the limit is worked out again before
                                 // the labels are redrawn.
                                 compute();
                                 update();
                             }));
                         }));
                     },
                 .applied = [bid = bid_](const SweepOutcome&) {
                     // `bid` is copied into the closure instead of being read through `this`, so
                     // the message does not depend on the dialog. It carries the stage's id and no
                     // count, so a listener has to look the attempts up.
                     UiMan::sendMessage(UiMan::MSG::ROLESTORY_UPDATE_LEFTTIMES, Json{{"bid", bid}});
                 }});
    }

    std::int64_t bid_;
    std::int64_t curTimes_ = 1, maxTimes_ = 0, food_ = 0;
    ui::Label times_, most_, cost_;
};

}  // namespace

void RoleStoryMopupPanel::load() { ModuleState<RoleStoryMopupPanel>::create(); }

void RoleStoryMopupPanel::show(std::int64_t bid) {
    ModuleState<RoleStoryMopupPanel>::instance();
    SweepDialog::open(bid);
}

void RoleStoryMopupPanel::close() { SweepDialog::closeAll(); }

}  // namespace vestrano
