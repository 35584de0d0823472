/*
 * Shows one award's icon and count in a screen of its own; a tap on the button raises the green
 * prompt first and then closes the screen.
 */
#include "vestrano/features/arena/arena_level_up_popup.h"

#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class RankLvupScreen : public Screen<RankLvupScreen, RankLvupPanel> {
public:
    static constexpr ScreenDecl kScreen{RankLvupPanel::kScreenName, RankLvupPanel::kLayout, "rank_lvup_bg_img",
                                        "rank_lvup_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

    explicit RankLvupScreen(Award award) : award_(std::move(award)) {}

private:
    void onInit() override {
        bind<host::ui::ImageView>("res_ico").loadTexture(award_.icon);
        // An award without a count is shown as 0; the tap handler captures this same number, so
        // the label and the prompt agree.
        const std::int64_t count = award_.count.value_or(0);
        bind<host::ui::Label>("res_num_tx").setText(numberText(static_cast<double>(count)));
        auto know = bind<host::ui::Button>("know_btn");
        GameController::addButtonSound(know.widget(), BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(know, [this, count] {
            GameController::showPrompts(formatText(getLocalString("E_STR_GAIN_HONOR_DESC"), {count}), COLOR_TYPE::GREEN);
            close();
        });
    }

    // The screen's own copy: the record the arena passes in is a local that ends soon after the
    // pop-up opens.
    Award award_;
};

}  // namespace

void RankLvupPanel::load() { ModuleState<RankLvupPanel>::create(); }

void RankLvupPanel::show(const Award& award) { RankLvupScreen::open(award); }

}  // namespace vestrano
