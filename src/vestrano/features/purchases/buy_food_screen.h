#pragma once
// The buy-food screen: food for cash, one purchase a tap, a number of times a day that the VIP
// level sets. Screens short of food open it, most with a callback that redraws their own food
// figure after each purchase.
#include <functional>


namespace vestrano {

class BuyFoodPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/buyfood_panel";
    static constexpr const char* kScreenName = "buyfood-in-vst";
    static void load();
    static BuyFoodPanel& instance();

    // Opens the screen when the level gate passes; `callBack` (may be empty) runs after every
    // successful purchase while the screen is open.
    static void show(std::function<void()> callBack = {});
    // Builds the screen without the gate (what `show` opens once the gate passes).
    static void create(std::function<void()> callBack = {});
    // True from the level BuyFoodLevel on; otherwise the message box naming that level.
    static bool isFuncOpen();

};

}  // namespace vestrano
