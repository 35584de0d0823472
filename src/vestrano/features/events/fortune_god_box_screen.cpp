/*
 * Shows the treasure box from the stored record and sends its claim. The record is read once, when
 * the screen is built, and decides both the amount and whether the button works. A successful
 * claim leads back to the main fortune god screen, which is redrawn before this one closes.
 */
#include "vestrano/features/events/fortune_god_box_screen.h"

#include <string>

#include "vestrano/features/events/fortune_god_rules.h"
#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/fortune_god_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

namespace fg = fortune_god;

class BoxScreen : public Screen<BoxScreen, GetGoldAwardPanel> {
public:
    static constexpr ScreenDecl kScreen{GetGoldAwardPanel::kScreenName, "panel/open_get_gold_box_panel.json", "open_bg_img",
                                      "open_img", ZUQ_SHOW::NORMAL};

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("open_bg_img");
        background.setTouchEnabled(true);
        // The tap handler needs touch enabled on the image first.
        onTap(background, [this] { close(); });
        const std::string root = "open_img/";
        bind<host::ui::Label>(root + "info_tx").setTextAreaSize({144, 0});
        const fg::Record r = fg::recordOf(GetGoldData::getGetGoldData());
        bind<host::ui::Label>(root + "gold_num_tx").setText(std::to_string(r.goldInBox));
        auto claim = bind<host::ui::Button>(root + "get_btn");
        onTap(claim, [this] { claimBox(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // One result drives both widgets, because the icon on the button is greyed separately from
        // the button: with 10 collects required, 9 disable and grey, 10 enable.
        const bool ready = fg::boxReady(r);
        claim.setEnabled(ready);
        bind<host::ui::ImageView>(root + "get_btn/get_ico").setGrey(!ready);
    }

    void claimBox() {
        request(fg::ReceiveTreasureBox(), {.redraw = [this](const fg::BoxClaim& claim) {
                    GameController::showPrompts(formatText(getLocalString("E_STR_GAIN_GOLD_DESC"), {claim.gold}),
                                                COLOR_TYPE::GREEN);
                    // The module is required before its static update, which does nothing if no
                    // fortune god screen is open. Closing comes last, as this callback belongs to
                    // the screen being closed.
                    requireModule(GetGoldPanel::kModulePath);
                    GetGoldPanel::update();
                    close();
                }});
    }
};

}  // namespace

void GetGoldAwardPanel::load() { ModuleState<GetGoldAwardPanel>::create(); }
void GetGoldAwardPanel::open() { BoxScreen::open(); }

}  // namespace vestrano
