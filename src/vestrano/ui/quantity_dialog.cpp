/*
 * Runs one dialog for several kinds of purchase, exchange and donation. A public opener picks a
 * constant Opener row, openWith turns the caller's record into a QuantityItem, and
 * ConfirmBuyScreen works out the money, the unit price and the highest count once, in its
 * constructor. From then on the text of the edit box is the only place the count is kept: stepping
 * and typing change it, and the total and the confirm button are redrawn from it. Confirming
 * closes the dialog and passes the id and count to the caller's callback.
 */
#include "vestrano/ui/quantity_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

using K = BUY_PANEL_TYPE;

// The currency images (MoneyIco).
constexpr const char* kCashIco = "uires/ui_3rd/icon/res/cash.png";
constexpr const char* kGoldIco = "uires/ui_3rd/icon/res/gold.png";
constexpr const char* kSoulIco = "uires/ui_3rd/common/image/soul_txt.png";
constexpr const char* kScoreIco = "uires/ui_2nd/com/panel/card_master/score_label.png";
constexpr const char* kCoinIco = "uires/ui_2nd/com/panel/common/coin.png";
constexpr const char* kLegionHonorIco = "uires/ui_2nd/com/panel/army_war/gong_ico.png";

// How one opener sets the dialog up.
struct Opener {
    // Decides in BuyPanel::bound whether money or the owned count limits the dialog.
    K kind;
    const char* moneyIco;  // "" hides the title image and amount
    // Called once per dialog, when the screen is constructed.
    std::int64_t (*money)();
    bool guildPrice;       // the unit price is `sellprice`
    bool ownedShown;
    bool startAtZeroWhenNone;  // the count starts at 0 when not even one fits
    bool totalZeroWhenNone;    // and the total shows 0 then, not the unit price
};

std::int64_t personalContribution() { return intField(LegionData::getData(), "honor", 0); }
std::int64_t noMoney() { return 0; }

constexpr Opener kShopBuy{K::BUY, kCashIco, PlayerCoreData::getCashValue, false, true, true, false};
constexpr Opener kGoldShopBuy{K::BUY, kGoldIco, PlayerCoreData::getGoldValue, false, true, true, false};
// Uses K::BUY although the enum has a SOUL: BuyPanel::bound does not treat SOUL as a money kind
// and would limit the count by what is owned.
constexpr Opener kSoulShopBuy{K::BUY, kSoulIco, PlayerCoreData::getSoulValue, false, true, true, false};
// Starts at 1 even when the score buys nothing, so the confirm button is lit then; the check in
// onConfirm is what stops the tap.
constexpr Opener kScoreShop{K::SCORE_SHOP, kScoreIco, PlayerCoreData::getScoreValue, false, true, false, false};
constexpr Opener kPawnExchange{K::PAWN_EXCHANGE, kCoinIco, PlayerCoreData::getCoinValue, false, true, true, false};
// Needs no purse, because the kind LEGION_DONATE is limited by the owned count. With 12 owned and
// a sellprice of 5, the count runs from 1 to 12 and the total from 5 to 60.
constexpr Opener kLegionDonate{K::LEGION_DONATE, "", noMoney, true, true, true, false};
constexpr Opener kLegionExchange{K::LEGION_EXCHANGE, kLegionHonorIco, personalContribution, true, true, true, true};
// Shares its kind, and so its arithmetic, with kLegionExchange, but measures against the score
// instead of the honor.
constexpr Opener kLegionOrderExchange{K::LEGION_EXCHANGE, kLegionHonorIco, PlayerCoreData::getScoreValue, true, false,
                                      false, false};

// Text that is no number counts as 0 and a fraction is cut down: "12.7" gives 12. Negative text
// stays negative, which redrawTotal checks for.
std::int64_t wholeCount(const std::string& text) {
    const std::optional<double> n = toNumber(text);
    if (!n) return 0;
    return clampedAmount(std::floor(*n));
}

class ConfirmBuyScreen : public Screen<ConfirmBuyScreen, BuyPanel> {
public:
    static constexpr ScreenDecl kScreen{BuyPanel::kScreenName, "panel/confirm_buy_panel.json", "zhegai_bg_img",
                                      "buy_img", ZUQ_SHOW::ZOOM_IN, 0, ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

    ConfirmBuyScreen(const Opener& opener, QuantityItem item, QuantityConfirm onConfirm)
        : opener_(opener), item_(std::move(item)), onConfirm_(std::move(onConfirm)) {
        // The order matters: bound_ is computed from money_ and price_, so both must be set first.
        money_ = opener_.money();
        price_ = opener_.guildPrice ? item_.sellprice : item_.price;
        bound_ = BuyPanel::bound(opener_.kind, static_cast<double>(money_), price_, item_.count);
    }

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("zhegai_bg_img");
        background.setTouchEnabled(true);
        closeButton(background);
        closeButton(bind<host::ui::Button>("close_btn"));
        minus_ = bind<host::ui::Button>("buy_img/left_page_btn");
        plus_ = bind<host::ui::Button>("buy_img/right_page_btn");
        confirm_ = bind<host::ui::Button>("buy_img/buy_btn");
        total_ = bind<host::ui::Label>("buy_img/need_honor_num_tx");
        box_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<host::ui::ImageView>("buy_img/number_bg_ico").widget());
        if (!box_) throw host::WidgetError("layout 'panel/confirm_buy_panel.json': the count box cannot be made");
        box_.setHorizontalAlignment(host::HAlign::Center);
        box_.setInputMode(host::EditInputMode::Decimal);
        box_.setFontSize(24);
        // The kind of event is ignored, so whatever the box reports runs the same check of its
        // text.
        box_.registerScriptEditBoxHandler(
            guard<host::EditBoxEvent, host::EditBox>([this](host::EditBoxEvent, host::EditBox) { onTyped(); }));
        bindStepper(minus_, -1);
        bindStepper(plus_, +1);
        onTap(confirm_, [this] { onConfirm(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Last, because it writes to the box, the total and the buttons bound above.
        fill();
    }

    // The number editor belongs to the UI service, not to this screen. A hold cut short by the
    // dialog going away must be ended here, since its release may no longer arrive.
    void onHide() override { host::uiSvr().numEditor().stop(); }

    void fill() {
        auto title = bind<host::ui::ImageView>("honor_ico");
        auto amount = bind<host::ui::Label>("honor_num_tx");
        const bool shown = *opener_.moneyIco != '\0';
        title.setVisible(shown);
        amount.setVisible(shown);
        if (shown) title.loadTexture(opener_.moneyIco);
        amount.setText(toWordsNumber(static_cast<double>(money_)));
        bind<host::ui::ImageView>("buy_img/need_honor_ico").loadTexture(shown ? opener_.moneyIco : kLegionHonorIco);
        auto owned = bind<host::ui::Label>("buy_img/own_tx");
        owned.setVisible(opener_.ownedShown);
        owned.setText(formatText(getLocalString("E_STR_BS_CONFIRM_HAS_NUM_STR"),
                                 {FormatArg(toWordsNumber(static_cast<double>(item_.count)))}));
        auto name = bind<host::ui::Label>("buy_img/name_tx");
        name.setText(item_.name);
        name.setColor(item_.color);
        bind<host::ui::ImageView>("buy_img/material_ico").loadTexture(item_.icon);
        // With 100 in the purse and a unit price of 250, bound_ is 0. A shop purchase then starts
        // at 0 with both steppers and confirm off, while the score shop starts at 1.
        const std::int64_t start = opener_.startAtZeroWhenNone && bound_ == 0 ? 0 : 1;
        box_.setText(std::to_string(start));
        // The unit price doubles as the total for a count of 1. When nothing fits, kLegionExchange
        // shows 0 here, while the other rows keep showing the unit price until the total is next
        // redrawn.
        total_.setText(opener_.totalZeroWhenNone && bound_ == 0 ? "0" : numberText(price_));
        setButtons(start);
        setConfirm(start);
    }

    // A tap steps once; a hold steps until released, the total following each step.
    void bindStepper(host::ui::Button button, int direction) {
        onTap(button, [this, direction] {
            auto& editor = host::uiSvr().numEditor();
            // Stepping down stops at 1 and stepping up at bound_. The editor gets both button
            // widgets along with the limit; redrawTotal updates only the total and the confirm
            // button.
            if (direction < 0) editor.numDecOnce(minus_.widget(), box_, plus_.widget(), 1);
            else editor.numAddOnce(minus_.widget(), box_, plus_.widget(), bound_);
            redrawTotal();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        host::Widget touched = button.widget();
        touched.addTouchEventListener(guard<host::Widget, host::TouchEvent>([this, direction](host::Widget, host::TouchEvent event) {
            auto& editor = host::uiSvr().numEditor();
            // Canceled counts as a release too, so a finger that slides off the button does not
            // leave the count running.
            if (event == host::TouchEvent::Ended || event == host::TouchEvent::Canceled) return editor.stop();
            if (event != host::TouchEvent::Began) return;
            if (direction < 0) {
                // Registered before the stepping starts, so that the total follows from the first
                // step on.
                editor.registerScriptNumDecHandler(guard([this] { redrawTotal(); }));
                editor.numDec(minus_.widget(), box_, plus_.widget(), 1);
            } else {
                editor.registerScriptNumAddHandler(guard([this] { redrawTotal(); }));
                editor.numAdd(minus_.widget(), box_, plus_.widget(), bound_);
            }
        }));
    }

    [[nodiscard]] std::int64_t count() const { return wholeCount(box_.getText()); }

    // Reads the count back from the box, so the box must be updated before this is called. A
    // negative count leaves the previous total and confirm state standing.
    void redrawTotal() {
        const std::int64_t n = count();
        if (n < 0) return;
        total_.setText(numberText(static_cast<double>(n) * price_));
        setConfirm(n);
    }

    // Writes the corrected count back over what was typed: with a bound of 40, "75" becomes 40,
    // and "abc" becomes 0, which turns confirm off.
    void onTyped() {
        const std::int64_t n = BuyPanel::typed(box_.getText(), bound_);
        box_.setText(std::to_string(n));
        redrawTotal();
        setButtons(n);
    }

    // Minus goes off at 1 already, so stepping does not reach 0; only the opening state or typing
    // can. With bound_ at 0 both buttons are off for a count of 0 or 1.
    void setButtons(std::int64_t n) {
        minus_.setEnabled(n > 1);
        minus_.setBright(n > 1);
        plus_.setEnabled(n < bound_);
        plus_.setBright(n < bound_);
    }

    void setConfirm(std::int64_t n) {
        confirm_.setEnabled(n >= 1);
        confirm_.setBright(n >= 1);
    }

    // The box is read once more, held within 1 and the bound, and handed over once.
    void onConfirm() {
        if (!onConfirm_) return;
        // The upper limit is raised to at least 1 because std::clamp requires its low end not to
        // exceed its high end. A count of 0 with a bound of 5 is handed over as 1.
        const std::int64_t n = std::clamp<std::int64_t>(count(), 1, std::max<std::int64_t>(bound_, 1));
        // With bound_ at 0 the clamp yields 1, which is over the bound: the dialog stays open and
        // the callback is kept.
        if (n > bound_) return;  // nothing fits: confirm stays off
        // Taking the callback out leaves onConfirm_ empty, so a second tap returns at the top. The
        // dialog closes before the callback runs, so a panel the callback opens comes after it.
        QuantityConfirm handOver = std::exchange(onConfirm_, nullptr);
        close();
        handOver(item_.id, n);
    }

    Opener opener_;
    QuantityItem item_;
    QuantityConfirm onConfirm_;
    std::int64_t money_ = 0;
    double price_ = 0;
    // Fixed for the life of the dialog; a purse that changes meanwhile does not move it.
    std::int64_t bound_ = 0;
    host::ui::Button minus_, plus_, confirm_;
    host::ui::Label total_;
    host::EditBox box_;
};

void openWith(const Opener& opener, const Json& record, QuantityConfirm onConfirm) {
    BuyPanel::instance();  // raises when the module is not loaded, before anything is built
    ConfirmBuyScreen::open(opener, QuantityItem::read(record), std::move(onConfirm));
}

}  // namespace

QuantityItem QuantityItem::read(const Json& record) {
    QuantityItem item;
    item.id = intField(record, "id", 0);
    item.name = strField(record, "name");
    const Json& c = field(record, "color");
    // Anything but an array of three keeps the default white. Channels are clamped before the
    // cast, which would otherwise wrap 300 to 44: [300, -5, 128] becomes 255, 0, 128, and a
    // channel that is no whole number becomes 255.
    if (c.is_array() && c.size() == 3)
        item.color = host::Color{static_cast<std::uint8_t>(std::clamp<std::int64_t>(wholeNumber(c[0]).value_or(255), 0, 255)),
                                 static_cast<std::uint8_t>(std::clamp<std::int64_t>(wholeNumber(c[1]).value_or(255), 0, 255)),
                                 static_cast<std::uint8_t>(std::clamp<std::int64_t>(wholeNumber(c[2]).value_or(255), 0, 255))};
    item.icon = strField(record, "icon");
    item.count = intField(record, "count", 0);
    item.price = numField(record, "price", 0);
    item.sellprice = numField(record, "sellprice", 0);
    return item;
}

void BuyPanel::load() { ModuleState<BuyPanel>::create(); }

BuyPanel& BuyPanel::instance() { return ModuleState<BuyPanel>::instance(); }

// With 1000 in money and a price of 300 the result is 3; with 50000 and 100 the quotient 500 is
// cut to 99. Negative money gives 0. For the kinds bound by ownership, money and price are
// ignored.
std::int64_t BuyPanel::bound(BUY_PANEL_TYPE kind, double money, double price, std::int64_t owned) {
    const bool moneyKind = kind == K::BUY || kind == K::SCORE_SHOP || kind == K::PAWN_EXCHANGE || kind == K::LEGION_EXCHANGE;
    if (!moneyKind) return std::clamp<std::int64_t>(owned, 0, kMaxCount);
    // A unit price of nothing would divide by zero: the cap alone bounds the count.
    if (price <= 0) return kMaxCount;
    return std::clamp<std::int64_t>(clampedAmount(std::floor(money / price)), 0, kMaxCount);
}

std::int64_t BuyPanel::typed(const std::string& text, std::int64_t limit) {
    const std::int64_t n = wholeCount(text);
    if (n <= 0) return 0;
    // The smallest of the three wins: "150" gives 40 under a limit of 40, and 99 under a limit of
    // 99. A negative limit counts as 0.
    return std::min({n, kMaxCount, std::max<std::int64_t>(limit, 0)});
}

void openShopBuyPanel(const Json& record, QuantityConfirm onConfirm) { openWith(kShopBuy, record, std::move(onConfirm)); }
// A row carries both the purse and its image, so the two cannot disagree. The match is exact:
// "Gold" would fall through to cash.
void openShopBuyPanelIn(std::string_view currency, const Json& record, QuantityConfirm onConfirm) {
    if (currency == "gold") return openWith(kGoldShopBuy, record, std::move(onConfirm));
    if (currency == "soul") return openWith(kSoulShopBuy, record, std::move(onConfirm));
    openWith(kShopBuy, record, std::move(onConfirm));
}
void openScoreShopPanel(const Json& record, QuantityConfirm onConfirm) {
    openWith(kScoreShop, record, std::move(onConfirm));
}
void openPawnExchangePanel(const Json& record, QuantityConfirm onConfirm) {
    openWith(kPawnExchange, record, std::move(onConfirm));
}
void openLegionDonatePanel(const Json& record, QuantityConfirm onConfirm) {
    openWith(kLegionDonate, record, std::move(onConfirm));
}
void openLegionExchangePanel(const Json& record, QuantityConfirm onConfirm) {
    openWith(kLegionExchange, record, std::move(onConfirm));
}
void openLegionOrderExchangePanel(const Json& record, QuantityConfirm onConfirm) {
    openWith(kLegionOrderExchange, record, std::move(onConfirm));
}

}  // namespace vestrano
