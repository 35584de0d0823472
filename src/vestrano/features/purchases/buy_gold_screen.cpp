/*
 * Sells gold for cash on two screens that share the day's purchases through goldOffer, the prices
 * through GoldPrices and the command BuyGold. openGoldPurchase picks the screen by VIP level, and
 * genBuyGoldPanel adds a player level gate to the single one. On either screen a tap with the
 * purchases used up leads to the recharge offer. After a success the caller's callback runs first,
 * then the screen redraws, then the city updates and the prompt appears.
 */
#include "vestrano/features/purchases/buy_gold_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/purchases/purchase_commands.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/purchases/purchase_screen.h"
#include "vestrano/features/purchases/recharge_screen.h"

namespace vestrano {

namespace {

// With the day's purchases used up, a tap offers the recharge screen instead.
void offerRecharge() {
    // The recharge screen opens from the callback given to the VIP prompt, not directly from the
    // tap.
    GameController::VipPromptTips(VIP_PROMPT_TYPE::BUY_GOLD, [] { RechargePanel::show(); });
}

void announce() {
    host::city().UpdateMainCity();
    GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
}

std::string timesText(const GoldOffer& offer) {
    return formatText(getLocalString("E_STR_TODAY_CAN_BUY_TIMES"), {FormatArg(offer.left())});
}

class BuyGoldScreen : public PurchaseScreen<BuyGoldScreen, BuyGoldPanel> {
public:
    static constexpr ScreenDecl kScreen{BuyGoldPanel::kSingleScreen, "panel/buy_gold_panel.json", "buy_gold_bg_img",
                                      "buy_gold_bg_img"};

    explicit BuyGoldScreen(std::function<void()> callBack) : callBack_(std::move(callBack)) {}

private:
    void onInit() override {
        times_ = bind<host::ui::Label>("times_tx");
        caption_ = bind<host::ui::ImageView>("buy_text_ico");
        cost_ = bind<host::ui::Label>("right_img/cost_cash_tx");
        gold_ = bind<host::ui::Label>("gold_num_tx");
        auto close = bind<host::ui::Button>("close_btn");
        auto buyButton = bind<host::ui::Button>("buy_btn");
        closeButton(close);
        clickButton(buyButton, [this] { onClickBuyBtn(); });
        close.setZOrder(9999);
        buyButton.setZOrder(9999);
        update();
    }

    void update() {
        const GoldOffer offer = goldOffer();
        times_.setText(timesText(offer));
        // The caption changes together with what the tap does: once used up, onClickBuyBtn offers
        // a recharge.
        caption_.loadTexture(offer.usedUp() ? BuyGoldPanel::kUsedUpCaption : BuyGoldPanel::kBuyCaption);
        // Used up, the price of the last purchase the limit allowed (the first one's at a limit of 0).
        const std::int64_t shown = offer.usedUp() ? std::max<std::int64_t>(offer.limit, 1) : offer.used + 1;
        // The price asked for is that of the next purchase: with 2 of 5 used it is the third's,
        // and with 5 of 5 used it stays at the fifth's.
        cost_.setText(std::to_string(GoldPrices::read().price(shown)));
        // A level without a row in level.dat shows 0 gold here.
        gold_.setText(toWordsNumber(static_cast<double>(goldEach().value_or(0))));
    }

    void onClickBuyBtn() {
        // Tested before the command is built, because BuyGold::check would only refuse, while the
        // player should reach the recharge offer.
        if (goldOffer().usedUp()) return offerRecharge();
        buy(BuyGold(1), [this] {
            if (callBack_) callBack_();
            update();
            announce();
        });
    }

    std::function<void()> callBack_;
    host::ui::Label times_, cost_, gold_;
    host::ui::ImageView caption_;
};

class BuyMoreGoldScreen : public PurchaseScreen<BuyMoreGoldScreen, BuyGoldPanel> {
public:
    static constexpr ScreenDecl kScreen{BuyGoldPanel::kBulkScreen, "panel/buy_more_gold_panel.json",
                                      "buy_more_gold_bg_img", "buy_more_gold_img", ZUQ_SHOW::NORMAL};

    explicit BuyMoreGoldScreen(std::function<void()> callBack) : callBack_(std::move(callBack)) {}

private:
    void onInit() override {
        cash_ = bind<host::ui::Label>("cash_num_tx");
        gold_ = bind<host::ui::Label>("gold_num_tx");
        number_ = bind<host::ui::Label>("number_tx");
        info_ = bind<host::ui::Label>("info_tx");
        closeButton(bind<host::ui::Button>("close_btn"));
        clickButton(bind<host::ui::Button>("buy_btn"), [this] { onClickBuyBtn(); });
        // Each handler captures its own copy of id; a reference would outlive the loop variable.
        for (int id = 1; id <= 4; ++id)
            clickButton(bind<host::ui::Button>("fn_" + std::to_string(id) + "_btn"), [this, id] { onClickFnBtn(id); });
        update();
    }

    // Redraws from the chosen count n_ and a fresh offer, so it has to follow every change of n_.
    void update() {
        const GoldOffer offer = goldOffer();
        // The sum covers the next n_ purchases, each at its own price: with 2 used and 3 chosen,
        // the third, fourth and fifth.
        cash_.setText(std::to_string(GoldPrices::read().total(offer.used, n_)));
        // Without a level row the gold label keeps its earlier text, unlike the single screen,
        // which writes 0.
        if (auto each = goldEach()) gold_.setText(std::to_string(mulSaturated(*each, n_)));
        number_.setText(std::to_string(n_));
        info_.setText(timesText(offer));
    }

    void onClickFnBtn(int id) {
        // The room is read again at each tap, so the choice is held to what is left of the day at
        // that moment.
        n_ = BuyMoreGoldPanel::stepped(n_, id, goldOffer().room());
        update();
    }

    void onClickBuyBtn() {
        if (goldOffer().usedUp()) return offerRecharge();
        buy(BuyGold(n_), [this] {
            if (callBack_) callBack_();
            // The choice goes back to 1 before update(), so cost, gold and number are all drawn
            // for a single purchase.
            n_ = 1;
            update();
            announce();
        });
    }

    std::function<void()> callBack_;
    // Starts at 1, and stepped() never takes it lower, even with no room left.
    std::int64_t n_ = 1;  // purchases chosen
    host::ui::Label cash_, gold_, number_, info_;
};

}  // namespace

void BuyGoldPanel::load() { ModuleState<BuyGoldPanel>::create(); }

BuyGoldPanel& BuyGoldPanel::instance() { return ModuleState<BuyGoldPanel>::instance(); }

void genBuyGoldPanel(std::function<void()> callBack) {
    BuyGoldPanel::instance();  // raises when the module is not loaded, before anything is built
    const std::int64_t level = buyGoldLevel();
    // The level in the setting passes: with a setting of 10, level 9 gets the message box and
    // level 10 the screen.
    if (PlayerCoreData::getPlayerLevel() < level) {
        GameController::showMessageBox(formatText(getLocalString("E_STR_BUY_GOLD_LIMIT"), {FormatArg(level)}));
        return;
    }
    BuyGoldPanel::create(std::move(callBack));
}

void BuyGoldPanel::create(std::function<void()> callBack) {
    instance();
    BuyGoldScreen::open(std::move(callBack));
}

void BuyMoreGoldPanel::open(std::function<void()> callBack) {
    BuyGoldPanel::instance();
    BuyMoreGoldScreen::open(std::move(callBack));
}

// Adds the step first and then limits the result. From 1, button 4 gives 11, which a room of 8
// cuts to 8; from 5, button 1 gives -5, which becomes 1.
std::int64_t BuyMoreGoldPanel::stepped(std::int64_t n, int id, std::int64_t room) {
    static constexpr std::int64_t kSteps[] = {-10, -1, 1, 10};
    // An unknown button changes nothing, and the test keeps the index into kSteps within its four
    // entries.
    if (id < 1 || id > 4) return n;
    // std::clamp needs an upper bound no lower than the lower one, so a room of 0 is raised to 1.
    return std::clamp<std::int64_t>(addSaturated(n, kSteps[id - 1]), 1, std::max<std::int64_t>(room, 1));
}

void openGoldPurchase() {
    // A setting of 0 leads to the single screen with its level gate; another value opens the bulk
    // screen, which has none.
    if (loadVipProfileInt(PlayerCoreData::getPlayerVIP(), "OpenMultiBuyGold") == 0) genBuyGoldPanel();
    else BuyMoreGoldPanel::open();
}

}  // namespace vestrano
