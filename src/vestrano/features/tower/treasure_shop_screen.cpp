/*
 * Fetches the goods with a TreasureGet command and, once that settles as applied, opens a screen
 * that lays them out as cells, sells them and swaps them for a new set at a price. The goods keyed
 * by place come first in the grid and the fixed goods of the table follow. A tap on a buy button
 * splits on the good's once flag: a one-off good goes through a purse check to TreasureBuy, any
 * other through the quantity panel to TreasureMultiBuy. A purchase changes just the list's rows,
 * while a refresh replaces the screen's whole copy of the goods and fills the list again.
 */
#include "vestrano/features/tower/treasure_shop_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/city.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/gem.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/item_tip.h"

namespace vestrano {

namespace {

constexpr const char* kTable = "treasureshop.dat";
constexpr const char* kIconDir = "uires/ui_3rd/icon/";
constexpr const char* kGoldIcon = "uires/ui_3rd/icon/res/gold.png";
constexpr const char* kCashIcon = "uires/ui_3rd/icon/res/cash.png";
constexpr const char* kSoulIcon = "uires/ui_3rd/common/image/soul_txt.png";
constexpr const char* kBuyLabel = "uires/ui_3rd/common/font/goumai.png";
constexpr const char* kSoldLabel = "uires/ui_3rd/common/font/yigoumai.png";
// The cheaper price's place in the plain form, and where the layout has it for a discount.
constexpr host::Point kPlainPricePlace{-37, 10};
constexpr host::Point kDiscountPricePlace{-37, -12};
constexpr CellGrid kGrid{3, 294, 158, 6, 210, 2};

// Any price type but gold and soul gets the cash icon. purse falls back the same way, so the two
// must change together when a currency is added.
std::string currencyIcon(const std::string& ptype) {
    if (ptype == "gold") return kGoldIcon;
    if (ptype == "soul") return kSoulIcon;
    return kCashIcon;
}

// What a cell shows of a good: its frame, icon, name and colour, and the item tip of a tap.
struct Look {
    std::string frame, icon, name, desc;
    host::Color color = COLOR_TYPE::WHITE;
    std::string tip;  // the award string of the item tip; empty: the frame takes no taps
    // Goes into the buy panel's record as its count; 0 for gold and for anything the player does
    // not hold.
    std::int64_t held = 0;
};

// The look comes from the table row, so a material the player holds none of still shows; the held
// one only supplies the count. The tip joins kind, id and number: id 12 and num 5 give
// "material.12:5".
std::optional<Look> materialLook(const TreasureGood& good) {
    RowPtr row = Material::getDataById(good.id);
    if (!row) return std::nullopt;
    const std::string colour = row->get("Color");
    const std::optional<Material> held = Material::findById(good.id);
    return Look{Material::getFrameUrlByColor(colour), kIconDir + row->get("Url"), row->get("Name"), row->get("Desc"),
                GameController::getCCColor(colour), "material." + std::to_string(good.id) + ":" + std::to_string(good.num),
                held ? held->getCount() : 0};
}

// A held gem answers for itself; otherwise its table row does, with a held count of 0. The tip is
// the same in both cases.
std::optional<Look> gemLook(const TreasureGood& good) {
    const std::string tip = "gem." + std::to_string(good.id) + ":" + std::to_string(good.num);
    if (const std::optional<Gem> gem = Gem::findById(good.id))
        return Look{gem->getFrameUrl(), gem->getResource(), gem->getName(), gem->getDesc(), gem->getNameColor(), tip,
                    gem->getCount()};
    // Not held: the gem's row still says what it is.
    RowPtr row = Gem::getGemDataByGid(good.id);
    if (!row) return std::nullopt;
    const std::string colour = row->get("Color");
    return Look{Gem::getFrameUrlByColor(colour), kIconDir + row->get("Url"), row->get("Name"), row->get("Desc"),
                GameController::getCCColor(colour), tip, 0};
}

// Without a look, updateCell leaves frame, icon and name as they are, and purchase opens no
// quantity panel. A one-off purchase does not need one.
std::optional<Look> lookOf(const TreasureGood& good) {
    if (good.type == "gem") return gemLook(good);
    if (good.type == "material") return materialLook(good);
    // Gold has no table row here. Its empty tip makes updateCell switch off touches on the frame.
    if (good.type == "gold")
        return Look{"uires/ui_3rd/common/bg/frame_orange.png", kGoldIcon, getLocalString("E_STR_GOLD"), "", COLOR_TYPE::ORANGE, "", 0};
    cclog("treasure shop: a good of kind '" + good.type + "' is not shown");
    return std::nullopt;
}

std::int64_t purse(const std::string& ptype) {
    if (ptype == "gold") return PlayerCoreData::getGoldValue();
    if (ptype == "soul") return PlayerCoreData::getSoulValue();
    return PlayerCoreData::getCashValue();
}

// One cell of the grid: its place, counted from 1, and the good there, or none where the place is
// a gap.
struct Slot {
    std::int64_t pos = 0;
    std::optional<TreasureGood> good;
};

// Owns its goods: the constructor takes them by value and sendRefresh swaps in a new set. Marking
// a good sold touches its row in cards_ and not goods_.
class TreasureScreen : public Screen<TreasureScreen, TreasureShop> {
public:
    static constexpr ScreenDecl kScreen{TreasureShop::kScreenName, "panel/treasure_shop_panel.json", "treasure_bg_img",
                                      "treasure_img"};

    TreasureScreen(std::int64_t starNum, TreasureGoods goods) : starNum_(starNum), goods_(std::move(goods)) {}

private:
    void onInit() override {
        widgetInit();
        CellList<Slot>::Options grid;
        grid.grid = kGrid;
        cards_ = CellList<Slot>(*this, bind<host::ui::ScrollView>("card_bg_img/card_sv"),
                                {CellSource::layout("panel/treasure_shop_cell.json")},
                                [this](Cell& cell, const Slot& slot, std::size_t) { updateCell(cell, slot); }, grid);
        // Has to come after cards_ is built, because it hands the rows to that list.
        updateCells();
    }

    void widgetInit() {
        closeButton(bind<host::ui::Button>("close_btn"));
        cash_ = bind<host::ui::Label>("cash_bg/cash_tx");
        redrawCash();
        onTap(bind<host::ui::Button>("buy_cash_btn"), [] { RechargePanel::show(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        bind<host::ui::Label>("star_num_tx").setText(std::to_string(starNum_));
        // The shop level is found through the good at place 1: its cid names the table row that
        // carries the level. With no such good, or a cid outside the table, the label keeps its
        // layout text and the log says so.
        const auto first = goods_.goods.find(1);
        const std::optional<std::string> level = first != goods_.goods.end() ? TreasureShop::shopLevel(first->second.cid) : std::nullopt;
        if (level) bind<host::ui::Label>("info_2_tx").setText(formatText(getLocalString("E_STR_TREASURE_SHOP_INFO"), {FormatArg(*level)}));
        else cclog("treasure shop: no good at place 1 names a treasureshop.dat row; the shop level is not shown");
        bind<host::ui::ScrollView>("card_bg_img/card_sv").setClippingEnabled(true);
        // Read once per opening; refresh uses the number of refreshes already made as the index
        // into it.
        refreshPrices_ = TreasureShop::refreshPrices();
        onTap(bind<host::ui::Button>("refresh_btn"), [this] { refresh(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // Reads the balance afresh on each call, so the success handlers of both purchases and of the
    // refresh call it to bring the label up to date.
    void redrawCash() { cash_.setText(toWordsNumber(static_cast<double>(PlayerCoreData::getCashValue()))); }

    void updateCells() {
        std::vector<Slot> slots;
        const auto grid = TreasureShop::grid(goods_);
        // Index 0 becomes place 1. afterBuy goes back the same way with pos - 1, so the two must
        // stay in step.
        for (std::size_t i = 0; i < grid.size(); ++i) slots.push_back({static_cast<std::int64_t>(i) + 1, grid[i]});
        cards_.setRows(slots, true);
    }

    void updateCell(Cell& cell, const Slot& slot) {
        auto card = cell.bind<host::ui::ImageView>("card_img");
        // Set for both cases, so the result does not depend on what the cell showed before. A gap
        // hides its card but keeps its cell, which keeps the later goods at their places.
        card.setVisible(slot.good.has_value());
        if (!slot.good) return;
        const TreasureGood& good = *slot.good;
        auto buy = cell.bind<host::ui::Button>("card_img/buy_btn");
        // The slot is captured by copy, since the tap comes long after the reference passed to
        // this call.
        cell.onTap(buy, [this, slot] { purchase(slot); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto frame = cell.bind<host::ui::ImageView>("card_img/photo_ico");
        if (const std::optional<Look> look = lookOf(good)) {
            frame.loadTexture(look->frame);
            frame.setTouchEnabled(!look->tip.empty());
            if (!look->tip.empty()) cell.onTap(frame, [tip = look->tip] { showTipsForAward(tip); });
            cell.bind<host::ui::ImageView>("card_img/award_ico").loadTexture(look->icon);
            auto name = cell.bind<host::ui::Label>("card_img/name_tx");
            name.setText(look->name);
            name.setColor(look->color);
        }
        showSold(cell, !good.onSale);
        // Both price lines get the currency icon, whichever form showPrices then picks.
        for (const char* price : {"card_img/price_1_tx/cash_ico", "card_img/price_2_tx/cash_ico"})
            cell.bind<host::ui::ImageView>(price).loadTexture(currencyIcon(good.ptype));
        cell.bind<host::ui::Label>("card_img/photo_ico/num_tx").setText(std::string("x").append(std::to_string(good.num)));
        auto oldPrice = cell.bind<host::ui::Label>("card_img/price_1_tx/num_tx");
        // Filled in before showPrices, which measures this label to size the line that strikes it
        // out.
        oldPrice.setText(std::to_string(good.oldprice));
        showPrices(cell, good, oldPrice);
    }

    static void showSold(Cell& cell, bool sold) {
        auto buy = cell.bind<host::ui::Button>("card_img/buy_btn");
        auto caption = cell.bind<host::ui::ImageView>("card_img/buy_btn/buy_ico");
        // Each property is set for both states, so one call turns a card either way. Switching off
        // touches is what stops a sold good from being bought again from its card.
        buy.setBright(!sold);
        buy.setTouchEnabled(!sold);
        caption.loadTexture(sold ? kSoldLabel : kBuyLabel);
        caption.setGrey(sold);
    }

    // The discount form: both prices, the old one struck, and the badge (none without an old
    // price to measure the discount by); the plain form: the one price.
    static void showPrices(Cell& cell, const TreasureGood& good, const host::ui::Label& oldPrice) {
        auto badge = cell.bind<host::ui::ImageView>("card_img/dis_bg_ico");
        auto first = cell.bind<host::ui::Node>("card_img/price_1_tx");
        auto second = cell.bind<host::ui::Node>("card_img/price_2_tx");
        auto price = cell.bind<host::ui::Label>("card_img/price_2_tx/num_tx");
        // The once flag picks the form and also the price that counts. Without it the good costs
        // oldprice, the figure purchase passes to the quantity panel; with it the good costs
        // price, the figure buyOnlyOnce checks.
        if (!good.once) {
            badge.setVisible(false);
            first.setVisible(false);
            second.setPosition(kPlainPricePlace.x, kPlainPricePlace.y);
            price.setText(std::to_string(good.oldprice));
            return;
        }
        first.setVisible(true);
        second.setPosition(kDiscountPricePlace.x, kDiscountPricePlace.y);
        const std::optional<std::int64_t> tenths = TreasureShop::discountTenths(good.price, good.oldprice);
        badge.setVisible(tenths.has_value());
        if (tenths)
            cell.bind<host::ui::Label>("card_img/dis_bg_ico/dis_tx").setText(std::to_string(*tenths) + getLocalString("E_STR_SHOP_SALE"));
        // The strike line grows with the old price's text: a label 80 wide gives a line of 140.
        cell.bind<host::ui::ImageView>("card_img/price_1_tx/line_ico").setSize({60 + oldPrice.getSize().width, 4});
        price.setText(std::to_string(good.price));
    }

    void purchase(const Slot& slot) {
        if (!slot.good) return;
        if (slot.good->once) return buyOnlyOnce(slot.pos, *slot.good);
        const std::optional<Look> look = lookOf(*slot.good);
        if (!look) return;
        // The id is the shopID and not the good's own id, because multiBuy sends it in the
        // command. The price is oldprice, matching the plain form on the card.
        const Json record = {{"id", slot.good->shopID},
                             {"name", look->name},
                             {"count", look->held},
                             {"color", Json::array({look->color.r, look->color.g, look->color.b})},
                             {"icon", look->icon},
                             {"desc", look->desc},
                             {"price", slot.good->oldprice}};
        openShopBuyPanelIn(slot.good->ptype, record, guard<std::int64_t, std::int64_t>([this](std::int64_t id, std::int64_t n) {
                               multiBuy(id, n);
                           }));
    }

    void multiBuy(std::int64_t shopID, std::int64_t count) {
        // No row changes afterwards: goods sold in numbers stay on sale, unlike those that go
        // through afterBuy.
        request(TreasureMultiBuy(shopID, count), {.redraw = [this](const MultiBought&) {
                                                      redrawCash();
                                                      GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
                                                  },
                                                  .failed = dropped("multi_buy")});
    }

    // The purse is checked before anything is sent.
    void buyOnlyOnce(std::int64_t pos, const TreasureGood& good) {
        // purse counts cash for any unknown price type, so the check applies to the three named
        // ones only; for others the request goes out without it.
        const bool known = good.ptype == "gold" || good.ptype == "cash" || good.ptype == "soul";
        // Holding exactly the price is enough: at a price of 100, 100 passes and 99 stops here.
        // Gold and soul end in a red prompt, cash in the recharge offer.
        if (known && purse(good.ptype) < good.price) {
            if (good.ptype == "gold") GameController::showPrompts(getLocalString("E_STR_NOT_ENOUGH_GOLD"), COLOR_TYPE::RED);
            else if (good.ptype == "soul") GameController::showPrompts(getLocalString("E_STR_SOUL_NOT_ENOUGH"), COLOR_TYPE::RED);
            else RechargePanel::offer();
            return;
        }
        // The command names the place in the grid and not the good, and the same place tells
        // afterBuy which row to change.
        request(TreasureBuy(pos), {.redraw = [this, pos](const AwardList& awards) { afterBuy(pos, awards); },
                                   .failed = dropped("buy")});
    }

    void afterBuy(std::int64_t pos, const AwardList& awards) {
        // Place 4 is row 3. The row is looked up when the reply arrives, so both the range and the
        // presence of a good are tested before use.
        const auto index = static_cast<std::size_t>(pos - 1);
        if (index < cards_.size() && cards_.row(index).good) {
            // Works on a copy and hands it back through changeRow, so the list learns of the
            // change and the cell can show the sold state.
            Slot sold = cards_.row(index);
            sold.good->onSale = false;
            cards_.changeRow(index, sold);
        }
        redrawCash();
        GameController::showAwardsFlowText(awards, COLOR_TYPE::GREEN);
        host::city().UpdateMainCity();
    }

    void refresh() {
        const auto used = goods_.refreshCount;
        // With prices 10, 20 and 50, a count of 1 asks 20, while a count of 3 finds no price left
        // and ends in the prompt. An empty price list allows no refresh at all.
        if (used < 0 || used >= static_cast<std::int64_t>(refreshPrices_.size())) {
            GameController::showPrompts(getLocalString("E_STR_CARD_MASTER_NO_CASH_COUNT"), COLOR_TYPE::RED);
            return;
        }
        // The price shown in the box is captured and sent on confirmation, so the player pays the
        // figure that was agreed to.
        const std::int64_t price = refreshPrices_[static_cast<std::size_t>(used)];
        GameController::showMessageBox(formatText(getLocalString("E_STR_SHOP_REFRESH_TIPS"), {FormatArg(price)}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, guard([this, price] { sendRefresh(price); }));
    }

    void sendRefresh(std::int64_t price) {
        // A refusal leads to the recharge offer, and a failure only to the log.
        request(TreasureRefresh(price), {.redraw = [this](const Redrawn& redrawn) {
                                             redrawCash();
                                             GameController::showPrompts(getLocalString("E_STR_REFRESH_SUCCEED"), COLOR_TYPE::GREEN);
                                             // Must come before updateCells, which builds the rows
                                             // from goods_. The new set also brings the refresh
                                             // count that picks the next price.
                                             goods_ = redrawn.goods;
                                             updateCells();
                                         },
                                         .failed = dropped("refresh"),
                                         .refused = [](const Refusal&) { RechargePanel::offer(); }});
    }

        // The shop tells the player nothing of a refused purchase; the log keeps it.
    static std::function<void(const Reply&)> dropped(const char* act) {
        // Keeps the bare pointer until the reply comes, so callers must pass text that lives on,
        // as the string literals here do.
        return [act](const Reply& reply) { cclog(std::string("treasure shop: ") + act + " not done: " + reply.desc); };
    }

    std::int64_t starNum_;
    TreasureGoods goods_;
    std::vector<std::int64_t> refreshPrices_;
    host::ui::Label cash_;
    CellList<Slot> cards_;
};

}  // namespace

void TreasureShop::load() { ModuleState<TreasureShop>::create(); }

TreasureShop& TreasureShop::instance() { return ModuleState<TreasureShop>::instance(); }

// The star number is only carried along for display. When the command does not settle as applied,
// no screen opens.
void TreasureShop::open(std::int64_t starNum) {
    instance();  // raises when the module is not loaded, before anything is sent
    sendCommand(TreasureGet(), ModuleState<TreasureShop>::loadRef(), [starNum](const SettledOf<TreasureGet>& settled) {
        if (settled.applied()) show(starNum, *settled.result);
    });
}

void TreasureShop::show(std::int64_t starNum, const TreasureGoods& goods) { TreasureScreen::open(starNum, goods); }

std::vector<TreasureGood> TreasureShop::fixedGoods() {
    const Rows& rows = GameData::instance().getArrayData(kTable);
    std::vector<TreasureGood> out;
    // Walks the table from its last row to its first, so the fixed goods appear in reverse table
    // order.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Row& row = **it;
        // Only a readable 0 skips the row. An empty optional does not equal one holding 0, so a
        // row without a number there is kept.
        if (row.number("OrderType") == std::optional<double>(0)) continue;
        // The fields not filled in below, such as once, onSale and cid, keep the defaults of
        // TreasureGood.
        TreasureGood good;
        good.type = row.get("Type");
        good.id = row.whole("GoodId").value_or(0);
        good.num = row.whole("SellNum").value_or(0);
        good.ptype = row.get("PriceType");
        good.oldprice = row.whole("OldPrice").value_or(0);
        good.price = row.whole("Price").value_or(0);
        good.shopID = row.whole("ShopID").value_or(0);
        out.push_back(std::move(good));
    }
    return out;
}

std::vector<std::optional<TreasureGood>> TreasureShop::grid(const TreasureGoods& goods) {
    // The goods are ordered by place, so the last key is the highest.
    const std::int64_t highest = goods.goods.empty() ? 0 : goods.goods.rbegin()->first;
    // One slot per place up to the highest: places 1, 2 and 5 give five slots with 3 and 4 empty,
    // and the fixed goods start at index 5. Places must be 1 or more for the index below to hold.
    std::vector<std::optional<TreasureGood>> out(static_cast<std::size_t>(highest));
    for (const auto& [pos, good] : goods.goods) out[static_cast<std::size_t>(pos - 1)] = good;
    for (TreasureGood& good : fixedGoods()) out.emplace_back(std::move(good));
    return out;
}

std::vector<std::int64_t> TreasureShop::refreshPrices() {
    std::vector<std::int64_t> out;
    for (const RowPtr& row : GameData::instance().getArrayData("buy.dat")) {
        const std::optional<std::int64_t> price = row->whole("TreasureShopRefresh");
        // The first row without a price ends the list, so entry n is the price after n refreshes:
        // 10, 20, none, 50 yields just 10 and 20.
        if (!price) break;
        out.push_back(*price);
    }
    return out;
}

// The price in tenths of the old one, rounded up: 55 of 100 gives 550 / 100 = 5 with a remainder,
// so 6, while 50 of 100 gives exactly 5. A negative price counts as 0, and without a positive old
// price there is no result, which also avoids dividing by zero.
std::optional<std::int64_t> TreasureShop::discountTenths(std::int64_t price, std::int64_t oldprice) {
    if (oldprice <= 0) return std::nullopt;
    const std::int64_t tenths = std::max<std::int64_t>(price, 0) * 10;
    return tenths / oldprice + (tenths % oldprice != 0 ? 1 : 0);
}

std::optional<std::string> TreasureShop::shopLevel(std::int64_t cid) {
    const Rows& rows = GameData::instance().getArrayData(kTable);
    // The cid is a row's position counted from 1, not a key to search for, so the order of the
    // table's rows matters.
    if (cid < 1 || cid > static_cast<std::int64_t>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(cid - 1)]->get("ShowShopLv");
}

}  // namespace vestrano
