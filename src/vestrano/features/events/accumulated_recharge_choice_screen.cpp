/*
 * Lets the player pick one of two heroes for a recharge tier and sends the claim. The tier is
 * fixed when the screen opens, while selected_ holds the choice, counted from 1, which the marks
 * show and claim() sends as it is. A claim that goes through updates the gift screen first and
 * then closes this one.
 */
#include "vestrano/features/events/accumulated_recharge_choice_screen.h"

#include <string>

#include "vestrano/features/events/accumulated_recharge_rules.h"
#include "vestrano/features/events/accumulated_recharge_screen.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace ar = accumulated_recharge;

class ChoiceScreen : public Screen<ChoiceScreen, RechargeGiftSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{RechargeGiftSelectPanel::kScreenName, "panel/recharge_gift_select_role_panel.json",
                                      "backround_bg", "backround_bg_img"};
    explicit ChoiceScreen(std::int64_t tier) : tier_(tier) {}

private:
    void onInit() override {
        const std::string select = "backround_bg_img/select_bg/";
        // No close control of its own: the background leaves without a claim, so a refused
        // claim never holds the player here.
        auto background = bind<host::ui::ImageView>("backround_bg");
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            boxes_[i] = bind<host::ui::ImageView>(select + "select_box_" + n + "_img");
            marks_[i] = bind<host::ui::ImageView>(select + "select_box_" + n + "_img/mark_ico");
            // Here i stands for a choice, while for the content images below it stands for a tier.
            onTap(boxes_[i], [this, i] {
                if (selected_ == i + 1) return;
                selected_ = i + 1;
                updateSelectMark();
            });
            const std::string content = select + "content_" + n + "_img";
            // The contents of both tiers are filled, but only the opened tier's is shown: tier 2
            // shows content_2_img with heroes 241 and 240.
            bind<host::ui::ImageView>(content).setVisible(tier_ == i + 1);
            for (int k = 0; k < 2; ++k) {
                const std::string m = std::to_string(k + 1);
                auto name = bind<host::ui::Label>(content + "/name_" + m + "_tx");
                name.setTextAreaSize({22, 0});
                name.setText(ar::heroName(ar::kTierHeroes[i][k]));
                host::Widget photo = bind<host::ui::Node>(content + "/photo_" + m + "_pl").widget();
                photo.setClippingEnabled(true);
            }
        }
        onTap(bind<host::ui::Button>(select + "get_btn"), [this] { claim(); });
        // Applies the initial choice of 1, so that marks and touch states agree with selected_
        // from the start.
        updateSelectMark();
    }

    void updateSelectMark() {
        for (int i = 0; i < 2; ++i) {
            marks_[i].setVisible(selected_ == i + 1);
            // The marked box takes no touches until the other one is chosen, so one box at a time
            // can be tapped.
            boxes_[i].setTouchEnabled(selected_ != i + 1);
        }
    }

    void claim() {
        const std::int64_t tier = tier_;
        request(ar::ClaimAccumulatePay(tier_, selected_), {.redraw = [this, tier](const ar::TierClaim& got) {
                    if (got.awards) GameController::showAwardsFlowText(*got.awards, COLOR_TYPE::GREEN);
                    // Has no effect when the gift screen is not open.
                    RechargeGiftPanel::updateEx(tier);
                    close();
                }});
    }

    std::int64_t tier_;
    int selected_ = 1;
    host::ui::ImageView boxes_[2], marks_[2];
};

}  // namespace

void RechargeGiftSelectPanel::load() { ModuleState<RechargeGiftSelectPanel>::create(); }
void RechargeGiftSelectPanel::show(std::int64_t id) { ChoiceScreen::open(id); }

}  // namespace vestrano
