/*
 * Draws the food store and lets the player take an offered harvest. ShowGetFoodPanel asks the
 * server for the offer and openGetFoodPanel opens the screen on it; from then on `available_`
 * decides what is visible. A harvest replaces `available_` with the reply's value and redraws
 * through update(), which reads the food from PlayerCoreData. There is no timer, so changes made
 * elsewhere don't show until the next update().
 */
#include "vestrano/features/events/farm_harvest_screen.h"

#include <string>
#include <utility>

#include "host/actions.h"
#include "vestrano/features/events/farm_gains.h"
#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class HarvestScreen : public Screen<HarvestScreen, GetFoodPanel> {
public:
    // Its harvests share the farm's in-flight key: one harvest at a time from either screen.
    static constexpr ScreenDecl kScreen{GetFoodPanel::kScreenName, "panel/get_food_panel.json", "get_food_bg_img",
                                      "get_food_img", ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, true, false, farm::kModule};
    // Without an `available` field the value is 1, so a missing offer hides the harvest button.
    explicit HarvestScreen(Json data) : available_(intField(data, "available", 1)) {}

private:
    void onInit() override {
        const std::string root = "get_food_img/";
        closeButton(bind<host::ui::Button>(root + "close_btn"));
        // The farm's own widgets of the shared layout stay out of this screen.
        for (const char* farmOnly : {"add_cash_btn", "top_info_1_tx", "top_info_3_tx", "top_info_4_tx", "cash_icon_img", "cash_num_tx", "info_tx",
                                     "fn_btn"})
            bind<host::ui::Node>(root + farmOnly).setVisible(false);
        food_ = bind<host::ui::Label>(root + "food_num_tx");
        harvest_ = bind<host::ui::Button>(root + "get_food_btn");
        onTap(harvest_, [this] { harvest(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        tips_ = bind<host::ui::ImageView>(root + "food_tips_ico");
        main_ = bind<host::ui::ImageView>(root + "main_img");
        update();
    }

    void update() {
        GetFoodPanel& module = GetFoodPanel::instance();
        const std::int64_t food = PlayerCoreData::getFoodValue();
        food_.setText(toWordsNumber(static_cast<double>(food)));
        // The last drawn food lives in the module and so outlasts the screen. At load it is 0, so
        // a first opening with 300 food counts from 0 to 300; reopening at 300 draws the number
        // still, and a harvest of 120 then counts from 300 to 420.
        if (food != module.oldFood) {
            namespace act = host::actions;
            // Ends a count or pulse still running, so that two never drive the label at once.
            food_.stopAllActions();
            food_.runNumber(module.oldFood, food, 1);
            food_.runAction(act::Sequence({act::ScaleTo(0.6, 1.4), act::ScaleTo(0.6, 1.0)}));
            module.oldFood = food;
        }
        const bool offered = available_ == 0;
        harvest_.setVisible(offered);
        tips_.setVisible(offered);
        // Needed before the restart below: if update() runs while the offer stands, a second
        // endless bob would be added to the first.
        tips_.stopAllActions();
        if (offered) {
            namespace act = host::actions;
            // The two moves cancel out, so each one-second loop ends where it began.
            tips_.runAction(act::RepeatForever(act::Sequence({act::MoveBy(0.5, {0, 15}), act::MoveBy(0.5, {0, -15})})));
        }
    }

    void harvest() {
        request(farm::HarvestGrain(), {.redraw =
                                           [this](const farm::Harvested& h) {
                                               // Must be set before update(), which derives the
                                               // button and the hint from it. A failed harvest
                                               // leaves it alone, so the button stays for another
                                               // try.
                                               available_ = h.available;
                                               farm::showHarvest(h, main_.widget());
                                               update();
                                           },
                                       .failed = [](const Reply&) { farm::showHarvestFailed(); }});
    }

    std::int64_t available_;
    host::ui::Label food_;
    host::ui::Button harvest_;
    host::ui::ImageView tips_, main_;
};

}  // namespace

void GetFoodPanel::load() { ModuleState<GetFoodPanel>::create(); }
GetFoodPanel& GetFoodPanel::instance() { return ModuleState<GetFoodPanel>::instance(); }

void ShowGetFoodPanel() {
    GetFoodPanel::instance();  // raises when the module is not loaded
    // `result` is read only after applied() holds; otherwise no screen opens and nothing is shown.
    sendCommand(farm::GetHarvestGrain(), ModuleState<GetFoodPanel>::loadRef(),
                [](const SettledOf<farm::GetHarvestGrain>& settled) {
                    if (settled.applied()) openGetFoodPanel(settled.result->data);
                });
}

// Needs the module loaded, since the screen's first update() uses GetFoodPanel::instance().
void openGetFoodPanel(const Json& data) { HarvestScreen::open(data); }

}  // namespace vestrano
