#pragma once
// The currency frame: the strip across the top right of the main city with the player's gold,
// food and cash (each with a shortcut to get more) and a row of up to eight event buttons,
// each shown only while its own rule holds and packed from right to left.
#include <cstdint>
#include <map>
#include <string>

#include "host/typed_widget.h"
#include "host/widget.h"
#include "vestrano/features/city/plugin_frame.h"

namespace vestrano {

class CurrencyFrame {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/currencyframe";
    static constexpr const char* kLayout = "panel/mainscene_top_panel.json";
    static constexpr const char* kFrameName = "currency-frame-k52";
    // The event buttons in the order of the row, right to left.
    static constexpr const char* kEventButtons[] = {"daily_task_btn",    "activity_btn",  "seven_day_btn",
                                                    "six_day_btn",       "recharge_gift_btn", "first_pay_btn",
                                                    "piece_shop_btn",    "secret_room_btn"};
    static void load();
    static void destroy();
    static CurrencyFrame& instance();

    // What a frame's state updater holds: its three amount labels and what they last showed.
    struct Updater {
        host::ui::Label gold, food, cash;
        std::int64_t shownGold = 0, shownFood = 0, shownCash = 0;
        void run(bool isRun);
    };
    std::map<std::string, Updater> updaters;
    // An event button and its light ("light_img") and mark ("new_img"), which it may lack.
    struct EventButton {
        host::ui::Button button;
        host::ui::Node light, mark;
    };
    // The last created frame's event buttons by name (those its layout has).
    std::map<std::string, EventButton> buttons;
    bool isShowShopRole = false;

    // The event row's x places: 690 - 100 n for the n-th visible button.
    static constexpr double kRowStartX = 690;
    static constexpr double kRowStep = 100;
    static constexpr double kRowY = 50;
};

// Builds the frame on `host` (the city's overlay panel), lays out the event row and registers
// the frame's state updater under `name` (replacing an earlier one). `sideBarVisible` is unused.
void createCurrencyFrame(const host::Widget& host, const std::string& name, bool sideBarVisible = false);
// Runs the updater registered under `name`; nothing when none is, or its frame is gone. The
// shake flags are unused; `isRun` counts the changed amounts up with a pulse.
void updateState_CurrencyFrame(const std::string& name, bool shakeGold = false, bool shakeFood = false,
                               bool shakeCash = false, bool isRun = false);
// Decides the event buttons' visibility and packs the visible ones from right to left.
// Nothing before a frame was created or once it is gone.
void updateAllFuncBtnPos_CurrencyFrame();
// Both do nothing; the city calls the first on every show.
void updateVisibilityByLevelRestrict_CurrencyFrame(const std::string& name);
void updatePlugInOpening_CurrencyFrame(const std::string& name);
void setIsShowShopRole(bool on);
bool getIsShowShopRole();
// The light of the seven-day and daily-task buttons, when the button exists and is visible.
void showSevenDaysFlag();
void hideSevenDaysFlag();
void showDailyTaskFlag();
void hideDailyTaskFlag();

// Whether the accumulated-recharge window holds the server time (the window the gift screen's
// end date reads too).
bool isRechargeGiftTime();

}  // namespace vestrano
