#pragma once
// The two buy-gold screens: the single screen (one purchase a tap) and the bulk screen (a
// chosen number of purchases in one request). Both spend the same day's purchases, which the
// VIP level sets; once they are used up both lead to the recharge screen.
#include <cstdint>
#include <functional>


namespace vestrano {

class BuyGoldPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/buygold_panel";
    static constexpr const char* kSingleScreen = "buygold-in-vst";
    static constexpr const char* kBulkScreen = "buy-more-gold-vst";
    static constexpr const char* kUsedUpCaption = "uires/ui_3rd/common/font/chakantequan_1.png";
    static constexpr const char* kBuyCaption = "uires/ui_3rd/common/font/goumai_2.png";
    static void load();
    static BuyGoldPanel& instance();
    // Builds the single screen without the level gate (what genBuyGoldPanel opens once it passes).
    static void create(std::function<void()> callBack = {});

};

// The single screen from the level BuyGoldLevelLimit on, else the message box naming that
// level. `callBack` (may be empty) runs after each successful purchase while the screen is open.
void genBuyGoldPanel(std::function<void()> callBack = {});

// The bulk screen, at any level.
struct BuyMoreGoldPanel {
    static void open(std::function<void()> callBack = {});
    // The purchases chosen after step button `id` (1: -10, 2: -1, 3: +1, 4: +10) from `n`, held
    // within 1 and the room.
    static std::int64_t stepped(std::int64_t n, int id, std::int64_t room);
};

// The gold figure of the city and the shops: the bulk screen where the VIP level opens it
// (OpenMultiBuyGold), else the single screen.
void openGoldPurchase();

}  // namespace vestrano
