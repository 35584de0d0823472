/*
 * Shows the seven-day event's advert and reports it as seen, whichever button the player taps.
 * Both buttons go through seen, which differs only in what follows the server's answer.
 */
#include "vestrano/features/events/seven_days_ad_screen.h"

#include "vestrano/features/events/growth_commands.h"
#include "vestrano/features/events/seven_days_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class SevenDaysAdScreen : public Screen<SevenDaysAdScreen, SevenDaysADPanel> {
public:
    static constexpr ScreenDecl kScreen{SevenDaysADPanel::kScreenName, "panel/seven_days_ad_panel.json", "grey_bg_img",
                                      "grey_bg_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("close_btn"), [this] { seen(false); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(bind<host::ui::Button>("goto_btn"), [this] { seen(true); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // A refused reply leaves the advert open: either button can be tapped again.
    void seen(bool thenSale) {
        // Closing waits for the reply, so the advert goes away only once the server has noted it.
        request(seven_days::SetAdsPop(), {.redraw = [this, thenSale](const NoResult&) {
                    close(ZUQ_HIDE::HIDE_NORMAL);
                    if (!thenSale) return;
                    // Runs after the advert has closed. The event's module is required before its
                    // screen opens on day 1 and page 4, the sale.
                    requireModule(SevenDaysGrowPanel::kModulePath);
                    SevenDaysGrowPanel::show(1, seven_days::kSalePage);
                }});
    }
};

}  // namespace

void SevenDaysADPanel::load() { ModuleState<SevenDaysADPanel>::create(); }
void SevenDaysADPanel::show() {
    // The module must have been loaded before the advert is shown.
    ModuleState<SevenDaysADPanel>::instance();
    SevenDaysAdScreen::open();
}

}  // namespace vestrano
