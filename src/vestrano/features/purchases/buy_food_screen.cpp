/*
 * Sells food for cash, one purchase a tap. show tests the player level and passes on to create,
 * which either hands a new callback to the screen already open or opens one. A tap sends BuyFood,
 * and on success afterPurchase informs the caller and then redraws from a fresh foodOffer.
 */
#include "vestrano/features/purchases/buy_food_screen.h"

#include <string>
#include <utility>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/features/purchases/purchase_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/purchases/purchase_screen.h"

namespace vestrano {

namespace {

class BuyFoodScreen : public PurchaseScreen<BuyFoodScreen, BuyFoodPanel> {
public:
    static constexpr ScreenDecl kScreen{BuyFoodPanel::kScreenName, "panel/buy_food_panel.json", "buy_food_bg_img",
                                      "buy_food_bg_img"};

    explicit BuyFoodScreen(std::function<void()> callBack) : callBack_(std::move(callBack)) {}
    // A later show takes the open screen over with its own callback (or none).
    void setCallBack(std::function<void()> callBack) { callBack_ = std::move(callBack); }

private:
    void onInit() override {
        times_ = bind<host::ui::Label>("right_img/times_tx");
        cost_ = bind<host::ui::Label>("right_img/cost_cash_tx");
        food_ = bind<host::ui::Label>("right_img/food_num_tx");
        auto close = bind<host::ui::Button>("close_btn");
        auto buy = bind<host::ui::Button>("buy_btn");
        closeButton(close);
        clickButton(buy, [this] { onClickBuyBtn(); });
        close.setZOrder(9999);
        buy.setZOrder(9999);
        update();
    }

    void update() {
        const FoodOffer offer = foodOffer();
        times_.setText(formatText(getLocalString("E_STR_TODAY_CAN_BUY_TIMES"), {FormatArg(offer.left)}));
        // Without a price the label reads 0, but that is not a free purchase: BuyFood::check
        // refuses to send it.
        cost_.setText(std::to_string(offer.cost.value_or(0)));
        food_.setText(std::to_string(offer.foodEach));
    }

    void onClickBuyBtn() {
        // Nothing is tested here; the day's limit, the price and the cash are checked by BuyFood
        // itself.
        buy(BuyFood(), [this] { afterPurchase(); });
    }

    void afterPurchase() {
        // The callback may be empty, and calling an empty std::function throws.
        if (callBack_) callBack_();
        update();
        host::city().UpdateMainCity();
        GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
    }

    std::function<void()> callBack_;
    host::ui::Label times_, cost_, food_;
};

}  // namespace

void BuyFoodPanel::load() { ModuleState<BuyFoodPanel>::create(); }

BuyFoodPanel& BuyFoodPanel::instance() { return ModuleState<BuyFoodPanel>::instance(); }

bool BuyFoodPanel::isFuncOpen() {
    const std::int64_t level = buyFoodLevel();
    // The level itself passes: with a setting of 10, level 9 gets the message box and level 10 the
    // screen.
    if (PlayerCoreData::getPlayerLevel() >= level) return true;
    GameController::showMessageBox(formatText(getLocalString("E_STR_BUY_FOOD_LIMIT"), {FormatArg(level)}));
    return false;
}

void BuyFoodPanel::show(std::function<void()> callBack) {
    instance();  // raises when the module is not loaded, before anything is built
    if (isFuncOpen()) create(std::move(callBack));
}

void BuyFoodPanel::create(std::function<void()> callBack) {
    // This can be called without show(), so it checks for the loaded module itself.
    instance();
    // The open screen stays and only its callback changes. The earlier caller's callback no longer
    // runs, and an empty one leaves no callback at all.
    if (auto open = BuyFoodScreen::current()) return open->setCallBack(std::move(callBack));
    BuyFoodScreen::open(std::move(callBack));
}

}  // namespace vestrano
