/*
 * Fills the recharge screen from the tables and the player's values, and passes a tapped pack or
 * month card to the host's store; the daily claim is the one thing sent as a server command.
 * onInit() binds the widgets first, then update() writes the VIP progress, the month card and the
 * packs. Amounts are read again at each update and each tap, so the redraw after a credited
 * purchase is just another update(). The module must be loaded before show(), which offer() takes
 * care of. The VIP progress helpers at the end are shared with the VIP board.
 */
#include "vestrano/features/purchases/recharge_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/purchases.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/purchases/purchase_commands.h"
#include "vestrano/state/recharge.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/purchases/purchase_screen.h"
#include "vestrano/features/purchases/vip_board.h"

namespace vestrano {

namespace {

std::string formatted(const char* key, std::int64_t value) {
    return formatText(getLocalString(key), {FormatArg(value)});
}

std::int64_t globalWhole(const char* key, double fallback) { return clampedAmount(getGlobalIntegerValue(key, fallback)); }

// A pack without its row in recharge.dat is not offered: it would sell nothing for nothing.
bool hasRow(std::int64_t row) {
    if (GameData::instance().getMapData("recharge.dat").find(std::to_string(row))) return true;
    cclog("recharge.dat has no row " + std::to_string(row) + ": not offered");
    return false;
}

// A pack's purchase through the host's store: its cash, its price text, the store's label.
void pay(std::int64_t row, const std::string& label) {
    // Both values are read from the row at the moment of the tap. Rmb is read as text, so it is
    // turned into a number here: "30" goes to the store as 30.
    const std::int64_t cash = clampedAmount(loadRechargeProfileInt(row, "Cash"));
    const std::string price = loadRechargeProfileString(row, "Rmb");
    host::purchases().exchangeCash(cash, toNumber(price).value_or(0), label);
}

// The members are widget handles plus each pack's row number, with no copy of a price, balance or
// day count. The update methods can therefore run in any order once onInit() has bound the
// handles.
class RechargeScreen : public PurchaseScreen<RechargeScreen, RechargePanel> {
public:
    static constexpr ScreenDecl kScreen{RechargePanel::kScreenName, "panel/recharge_panel.json", "recharge_bg_img",
                                      "recharge_bg_img"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("bottom_bg/close_btn"));
        onTap(bind<host::ui::Button>("bottom_bg/look_vip_btn"), [] { genVipboard(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        bindTop();
        bindMonthCard();
        // Counts from 1 because `i` is both the number in the widget names and the row in
        // recharge.dat: pack 3 is pay_item_3_img and row 3.
        for (int i = 1; i <= RechargePanel::kPacks; ++i) packs_.push_back(bindPack(i));
        // The handler captures `this`, hence the guard(): a purchase can be credited after the
        // screen has closed.
        sceneObject().getPanelObj().registerForceUpdateHandler(guard([this] { update(); }));
        update();
    }

    void update() {
        updateTopInfos();
        updateMonthCard();
        updateRechargeInfos();
    }

    // ---- VIP progress ----
    void bindTop() {
        level_ = bind<host::ui::ImageView>("vip_info_1_bg_img/vip_lv_ico");
        bar_ = bind<host::ui::LoadingBar>("vip_info_2_bg_img/pay_bar");
        payNum_ = bind<host::ui::Label>("vip_info_2_bg_img/pay_num_tx");
        info_ = bind<host::ui::Label>("vip_info_2_bg_img/info_1_tx");
        nextLevel_ = bind<host::ui::ImageView>("vip_info_2_bg_img/vip_lv_ico");
    }

    void updateTopInfos() {
        const VipProgress p = vipProgress();
        level_.loadTexture(vipNumberImage(p.level));
        // The bar is held within 0..100 while the text shows the raw numbers: with 700 owned and
        // 600 needed the bar stands at 100 and the text reads 700/600.
        bar_.setPercent(p.percent());
        payNum_.setText(std::to_string(p.owned) + "/" + std::to_string(p.next));
        // At the highest level there is no next number to show, so both icons carry the same
        // level; below it, level 3 shows 3 and 4.
        if (p.full()) {
            info_.setText(getLocalString("LS_VIP_ALREADY_MAX"));
            nextLevel_.loadTexture(vipNumberImage(p.level));
        } else {
            info_.setText(formatted("LS_CHARGE_MORE", p.missing()));
            nextLevel_.loadTexture(vipNumberImage(p.level + 1));
        }
        cclog("--------------------------------");
        cclog("vip " + std::to_string(p.level) + " of " + std::to_string(p.maxLevel) + ", cash " +
              std::to_string(p.owned) + " of " + std::to_string(p.next));
        cclog("--------------------------------");
    }

    // ---- month card ----
    void bindMonthCard() {
        const std::string card = "months_card_bg_img/";
        holder_ = bind<host::ui::Node>(card + "info_2_pl");
        offer_ = bind<host::ui::Node>(card + "info_1_pl");
        daysLeft_ = bind<host::ui::Label>(card + "info_2_pl/left_days_tx");
        daily_ = bind<host::ui::Label>(card + "info_2_pl/daily_get_num_tx");
        claim_ = bind<host::ui::Button>(card + "info_2_pl/get_cash_btn");
        claimed_ = bind<host::ui::ImageView>(card + "info_2_pl/geted_img");
        offerDesc_ = bind<host::ui::Label>(card + "info_1_pl/info_desc_tx");
        offerDaily_ = bind<host::ui::Label>(card + "info_1_pl/get_num_everyday_tx");
        offerNow_ = bind<host::ui::Label>(card + "info_1_pl/get_at_once_tx");
        buyCard_ = bind<host::ui::Button>(card + "info_1_pl/buy_month_card_btn");
        clickButton(claim_, [this] { doGetDailyCash(); });
        clickButton(buyCard_, [] { pay(RechargePanel::kMonthCardRow, getLocalString("LS_MONTH_CARD_NAME")); });
    }

    void updateMonthCard() {
        const std::int64_t days = PlayerCoreData::getActiveMonthPlayerLeftDays();
        const std::int64_t everyDay = globalWhole("EverydayCash", 20);
        // Exactly one of the two panels shows: 1 day left still counts as an active card, 0 or
        // less brings back the offer.
        holder_.setVisible(days > 0);
        offer_.setVisible(days <= 0);
        if (days > 0) {
            daysLeft_.setText(formatted("LS_MONTH_DAYS_LEFT", days));
            daily_.setText(formatted("LS_PICKUP_DAILY2", everyDay));
            const bool taken = PlayerCoreData::isActiveMonthPlayerDayAwardClaimed();
            claim_.setVisible(!taken);
            claimed_.setVisible(taken);
            return;
        }
        offerDesc_.setText(formatted("LS_CONTINUOUS_DAYS_CASH", globalWhole("MonthCardDays", 30)));
        offerDaily_.setText(formatted("LS_PICKUP_DAILY", everyDay));
        // The cash given at once is the product of two global values, clamped after multiplying:
        // 30 and 10 give 300. If either is unset, the text shows 0.
        offerNow_.setText(formatted("LS_IMMEDIATE_GOT_CASH", clampedAmount(getGlobalIntegerValue("MonthCardPrice", 0) *
                                                                          getGlobalIntegerValue("MonthCardTimes", 0))));
        buyCard_.setVisible(hasRow(RechargePanel::kMonthCardRow));
    }

    void doGetDailyCash() {
        // Goes through request() rather than buy() because buy() takes no failure handler. The
        // redraw runs after the command's apply, so claimDone() reads the card as the reply left
        // it.
        request(MonthCardReward(), {.redraw = [this](const MonthCardReward::ResultType&) { claimDone(); },
                                    // A failed claim shows nothing; the log says why.
                                    .failed = [](const Reply&) { cclog("month card claim failed: nothing changed"); }});
    }

    void claimDone() {
        GameController::showMessageBox(getLocalString("LS_MONTH_DAILY_CLAIM_DONE"));
        updateMonthCard();
    }

    // ---- packs ----
    struct Pack {
        std::int64_t row;
        host::ui::ImageView image, photo, recommend;
        host::ui::Label cash, price, bonus;
    };

    Pack bindPack(int i) {
        const std::string at = "pay_item_" + std::to_string(i) + "_img";
        // The initialisers follow the order of Pack's fields. Three are image views and three are
        // labels, so a swapped pair would still compile and show up only on screen.
        Pack p{i,
               bind<host::ui::ImageView>(at),
               bind<host::ui::ImageView>(at + "/photo_img"),
               bind<host::ui::ImageView>(at + "/recommend_ico"),
               bind<host::ui::Label>(at + "/num_tx"),
               bind<host::ui::Label>(at + "/money_num_tx"),
               bind<host::ui::Label>(at + "/extra_give_num_tx")};
        p.image.setTouchEnabled(true);
        // Captures the row number by value, since `p` is a local of bindPack() and the stored Pack
        // can move when packs_ grows.
        onTap(p.image, [row = p.row] {
            const std::int64_t cash = clampedAmount(loadRechargeProfileInt(row, "Cash"));
            cclog("sent...>> " + std::to_string(cash) + " in cash");
            pay(row, formatted("LS_CASH_NUM", cash));
        });
        return p;
    }

    void updateRechargeInfos() {
        for (Pack& p : packs_) {
            p.image.setVisible(hasRow(p.row));
            if (!p.image.isVisible()) continue;
            p.photo.loadTexture("uires/ui_3rd/common/function/recharge/" + loadRechargeProfileString(p.row, "Url"));
            p.cash.setText(formatted("LS_CASH_NUM", clampedAmount(loadRechargeProfileInt(p.row, "Cash"))));
            p.price.setText(formatText(getLocalString("LS_RMB_NUM"), {FormatArg(loadRechargeProfileString(p.row, "Rmb"))}));
            // With no payment recorded for this row the first description applies, from one
            // payment on the follow-up one. The count is kept by row, so paying for one pack
            // leaves the others on their first description.
            const char* column = PlayerCoreData::getPayTimesForID(p.row) <= 0 ? "FirstDescription" : "FollowDescription";
            const std::optional<std::string> bonus = packBonus(loadRechargeProfileString(p.row, column));
            // The recommend mark has no flag of its own: it shows exactly when there is a bonus
            // text.
            p.bonus.setVisible(bonus.has_value());
            p.recommend.setVisible(bonus.has_value());
            if (bonus) p.bonus.setText(*bonus);
        }
    }

    host::ui::ImageView level_, nextLevel_;
    host::ui::LoadingBar bar_;
    host::ui::Label payNum_, info_;
    host::ui::Node holder_, offer_;
    host::ui::Label daysLeft_, daily_, offerDesc_, offerDaily_, offerNow_;
    host::ui::Button claim_, buyCard_;
    host::ui::ImageView claimed_;
    std::vector<Pack> packs_;
};

}  // namespace

void RechargePanel::load() { ModuleState<RechargePanel>::create(); }

RechargePanel& RechargePanel::instance() { return ModuleState<RechargePanel>::instance(); }

void RechargePanel::show() {
    instance();  // raises when the module is not loaded, before anything is built
    RechargeScreen::open();
}

void RechargePanel::offer() {
    GameController::VipPromptTips(VIP_PROMPT_TYPE::CASH, [] {
        // Loaded at the tap rather than when the prompt opens, and before show(), which would
        // raise without it.
        requireModule(kModulePath);
        show();
    });
}

bool isRechargePanelPresent() { return UiMan::isPanelPresent(RechargePanel::kScreenName); }

std::string vipNumberImage(std::int64_t level) {
    return "uires/ui_3rd/common/function/vip/numbers/" + std::to_string(level) + ".png";
}

double VipProgress::percent() const {
    // Avoids dividing by zero: a next level that needs no cash counts as reached. Otherwise 150
    // owned of 600 gives 25.
    if (next <= 0) return 100;
    return std::clamp(static_cast<double>(owned) / static_cast<double>(next) * 100, 0.0, 100.0);
}

// 150 owned of 600 leaves 450; owning more than needed would give a negative number, so it is held
// at 0.
std::int64_t VipProgress::missing() const { return std::max<std::int64_t>(subSaturated(next, owned), 0); }

VipProgress vipProgress() {
    VipProgress p;
    p.level = PlayerCoreData::getPlayerVIP();
    p.maxLevel = getMaxVipLevel();
    p.owned = PlayerCoreData::getCashAccumulated();
    // Asks for the level above the present one; the saturating add keeps the largest possible
    // level from overflowing.
    p.next = getCashAccForLevel(addSaturated(p.level, 1));
    return p;
}

std::optional<std::string> packBonus(const std::string& text) {
    if (text.size() <= 1) return std::nullopt;
    // A text for which split() returns nothing counts as one piece. Pieces beyond the second are
    // dropped and the separator is not put back: "a*b*c" becomes "ab".
    const std::vector<std::string> pieces = strings::split(text, "*").value_or(std::vector<std::string>{text});
    std::string out;
    for (std::size_t i = 0; i < pieces.size() && i < 2; ++i) out += pieces[i];
    return out;
}

}  // namespace vestrano
