/*
 * Shows the farm: the food against its cap, the cash, a clock and two growth countdowns, redrawn
 * every second. One button serves two purposes, chosen by `available_`: at 0 it harvests,
 * otherwise it opens the food purchase. FarmPanel::open asks the server for the offer and hands
 * the reply to show(), which opens the screen. The offer is asked for only at opening; later only
 * a harvest's reply changes `available_`, while food, cash and times are read afresh on each
 * update().
 */
#include "vestrano/features/events/farm_screen.h"

#include <string>
#include <utility>

#include "host/device.h"
#include "host/host.h"
#include "vestrano/features/events/farm_rules.h"
#include "vestrano/features/events/farm_gains.h"
#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kHarvestIcon = "uires/ui_3rd/common/font/shouhuo.png";
constexpr const char* kBuyIcon = "uires/ui_3rd/common/font/goumai_2.png";

class FarmScreen : public Screen<FarmScreen, FarmPanel> {
public:
    static constexpr ScreenDecl kScreen{FarmPanel::kScreenName, "panel/get_food_panel.json", "get_food_bg_img", "get_food_img",
                                      ZUQ_SHOW::NORMAL};
    // `available_` is read from `data_`, not from the parameter, which has been moved from by
    // then. This relies on `data_` being declared before `available_`, since members are
    // initialized in declaration order.
    explicit FarmScreen(Json data) : data_(std::move(data)), available_(intField(data_, "available", 1)) {}

private:
    void onInit() override {
        const std::string root = "get_food_img/";
        closeButton(bind<host::ui::Button>(root + "close_btn"));
        onTap(bind<host::ui::Button>(root + "add_cash_btn"), [] {
            requireModule(RechargePanel::kModulePath);
            RechargePanel::show();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        food_ = bind<host::ui::Label>(root + "food_num_tx");
        cash_ = bind<host::ui::Label>(root + "cash_num_tx");
        info_ = bind<host::ui::Label>(root + "info_tx");
        fnIcon_ = bind<host::ui::ImageView>(root + "fn_btn/fn_ico");
        onTap(bind<host::ui::Button>(root + "fn_btn"), [this] { onClickFnBtn(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        main_ = bind<host::ui::ImageView>(root + "main_img");
        nextLine_ = bind<host::ui::Label>(root + "top_info_3_tx");
        fullLine_ = bind<host::ui::Label>(root + "top_info_4_tx");
        clock_ = clockLabel(bind<host::ui::Label>(root + "top_info_1_tx"));
        next_ = clockLabel(nextLine_);
        full_ = clockLabel(fullLine_);
        // The timer's update is followed by a direct one, so the labels are filled at once and not
        // left waiting for the first tick.
        every(1, [this](double) { update(); }, "farm clock");
        update();
    }

    // A label of the screen's own after the text of a layout label.
    static host::Widget clockLabel(const host::ui::Label& line) {
        host::WidgetPtr made = host::Widget::create(host::WidgetKind::Label, "clock_tx");
        host::Widget label(made);
        label.setFontSize(20);
        label.setAnchorPoint({0, 0.5});
        const host::Size size = line.getSize();
        // Starts 6 units right of the line's text, centred on its height; the anchor at the left
        // middle lets the time grow to the right. The width is measured once, here.
        label.setPosition(size.width + 6, size.height / 2);
        // As a child of the line, the clock is hidden along with it; update() relies on this when
        // the store is full.
        host::Widget(line.widget()).addChild(label);
        return label;
    }

    void update() {
        const std::int64_t food = PlayerCoreData::getFoodValue();
        const std::int64_t cap = farm::foodCap();
        food_.setText(toWordsNumber(static_cast<double>(food)) + "/" + std::to_string(cap));
        cash_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getCashValue())));
        // This clock shows the device's time, while the countdowns below use the server's. A
        // device clock set wrong therefore shifts only this label.
        clock_.setText(Time::clockText(host::device().now()));
        const std::int64_t now = UserData::getServerTime();
        const std::int64_t farmTime = UserData::getFarmTime();
        // 32 bytes is above the 24 that the formatting functions ask for.
        char text[32];
        farm::spanText(farm::secondsToFull(farmTime, food, cap, now), text, sizeof text);
        full_.setText(text);
        farm::minuteText(farm::secondsToNext(farmTime, now), text, sizeof text);
        next_.setText(text);
        // Food above the cap counts as full too. Both countdown lines then disappear, as nothing
        // is left to count down to.
        const bool full = food >= cap;
        nextLine_.setVisible(!full);
        fullLine_.setVisible(!full);
        const bool harvest = available_ == 0;
        // Text and icon follow the same test as onClickFnBtn(), so the button shows what a tap
        // will do.
        info_.setText(getLocalString(harvest ? "E_STR_FARM_INFO_2" : "E_STR_FARM_INFO_1"));
        fnIcon_.loadTexture(harvest ? kHarvestIcon : kBuyIcon);
    }

    void onClickFnBtn() {
        if (available_ != 0) {
            requireModule(BuyFoodPanel::kModulePath);
            // The callback redraws this screen with the new food and cash, without waiting for the
            // next tick.
            BuyFoodPanel::show(guard([this] { update(); }));
            return;
        }
        // The food isn't added here: HarvestGrain::apply does that, and update() reads the total
        // back from PlayerCoreData. On failure only the prompt appears and `available_` stays 0,
        // so the player can tap again.
        request(farm::HarvestGrain(), {.redraw =
                                           [this](const farm::Harvested& h) {
                                               available_ = h.available;
                                               farm::showHarvest(h, main_.widget());
                                               update();
                                           },
                                       .failed = [](const Reply&) { farm::showHarvestFailed(); }});
    }

    // Must stay above `available_`, which is initialized from it.
    Json data_;
    std::int64_t available_;
    host::ui::Label food_, cash_, info_, nextLine_, fullLine_;
    host::ui::ImageView fnIcon_, main_;
    host::Widget clock_, next_, full_;
};

}  // namespace

void FarmPanel::load() { ModuleState<FarmPanel>::create(); }

void FarmPanel::open() {
    ModuleState<FarmPanel>::instance();  // raises when the module is not loaded
    // The screen opens only once the offer has been applied; a failed request leaves the farm
    // closed, without a message from here.
    sendCommand(farm::GetHarvestGrain(), ModuleState<FarmPanel>::loadRef(), [](const SettledOf<farm::GetHarvestGrain>& settled) {
        if (settled.applied()) show(settled.result->data);
    });
}

// Sends nothing, so it also serves callers that already hold an offer, such as the screen table.
void FarmPanel::show(const Json& data) { FarmScreen::open(data); }

}  // namespace vestrano
