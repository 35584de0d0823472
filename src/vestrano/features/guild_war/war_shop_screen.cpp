/*
 * Runs the shop screen from one stored reply, shopData_, which supplies the honour, the goods and
 * the refresh count. LegionWarShopPanel's static calls reach the alive ShopScreen; update and
 * disableItemGoods do nothing when none is open. Init binds the widgets and creates the cell list
 * before the first updateAll, which writes the totals and turns the reply into rows, and fill
 * draws one row into one cell. A buy tap goes through openGoods and the controller to the
 * confirmation. A granted purchase comes back through disableItemGoods, which changes the totals
 * and one row without building the grid again.
 */
#include "vestrano/features/guild_war/war_shop_screen.h"

#include <string>
#include <utility>

#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_commands.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/features/guild_war/war_shop_goods.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/shown_price.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using guild_war::WarGoodsRecord;
using guild_war::WarShopGood;

constexpr const char* kFont = "uires/ui_3rd/common/font/";
constexpr host::Color kPriceYellow{255, 255, 0};
constexpr double kCellAcross = 290;
constexpr double kRowStep = 160;
constexpr int kColumns = 3;

// Hearts come from the player's core data, not from the shop's reply, so each call reads the
// current count. An unknown count is 0.
std::int64_t heartsHeld() { return PlayerCoreData::getHeart().value_or(0); }

class ShopScreen : public WarScreen<ShopScreen, LegionWarShopPanel> {
public:
    static constexpr ScreenDecl kScreen = warScreenDecl(LegionWarShopPanel::kScreenName, LegionWarShopPanel::kLayout, "shop_bg_img");

    // A reply that is no object is replaced by an empty one, so later writes to shopData_ have an
    // object to go into. The shop then shows honour 0 and no goods.
    explicit ShopScreen(Json data) : shopData_(data.is_object() ? std::move(data) : Json::object()) {}

    void update(Json data) {
        shopData_ = data.is_object() ? std::move(data) : Json::object();
        updateAll();
        // The success prompt belongs to update alone; the first fill from onInit goes straight to
        // updateAll and shows none.
        GameController::showPrompts(getLocalString("E_STR_REFRESH_SUCCEED"), COLOR_TYPE::GREEN);
    }

    // Changes what is shown without a new reply. The lowered honour is written back to shopData_,
    // so the next tap hands on the new amount, but the goods' states stored there stay as they
    // were. Calling updateAll here instead would rebuild the rows from those states and lose the
    // bought mark.
    void disableItemGoods(const std::string& id, double costHonor) {
        // With a cost of 0 or less the honour stays as it is, yet the good is still marked below.
        if (costHonor > 0) {
            shopData_["legion_honor"] = leftAfterPrice(honour(), costHonor);
            updateInfos();
        }
        for (std::size_t i = 0; i < goods_.size(); ++i) {
            // Row ids are the keys of the reply's goods object, so one match is enough and the
            // search stops there. An id that is not in the grid changes nothing.
            if (goods_.row(i).id != id) continue;
            WarShopGood good = goods_.row(i);
            good.bought = true;
            goods_.changeRow(i, std::move(good));
            return;
        }
    }

private:
    void onInit() override {
        closeButton(bind<ui::Button>("close_btn"));
        onTap(bind<ui::Button>("refresh_btn"), [this] { doRefresh(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        legionHonorNumTx_ = bind<ui::Label>("legion_honor_tx");
        userHeartNumTx_ = bind<ui::Label>("desc_1_2_tx");
        auto cloneItem = bind<ui::Node>("clone_item");
        // This node is just the template that the cells are cloned from, so it is hidden itself.
        cloneItem.setVisible(false);
        goodsSv_ = bind<ui::ScrollView>("goods_sv");
        goodsSv_.setClippingEnabled(true);
        goodsSv_.setDirection(host::ScrollDirection::Vertical);
        const host::Size view = goodsSv_.getSize();
        CellList<WarShopGood>::Options options;
        // The first column starts one cell step left of the view's middle, which puts the second
        // of the three on the middle: a width of 900 gives 160, 450 and 740. The first row lies
        // half a row step below the top, and the last figure counts the whole rows that fit. A
        // height of 480 gives 400 and 3.
        options.grid = CellGrid{kColumns, kCellAcross, kRowStep, view.width / 2 - kCellAcross, view.height - kRowStep / 2,
                                static_cast<int>(view.height / kRowStep)};
        goods_ = CellList<WarShopGood>(*this, goodsSv_, {CellSource::clone(cloneItem)},
                                       [this](Cell& cell, const WarShopGood& good, std::size_t) { fill(cell, good); }, options);
        updateAll();
    }

    void onDestroy() override { cclog("LegionWarShopPanel release"); }

    [[nodiscard]] double honour() const { return jsonNumber(field(shopData_, "legion_honor")).value_or(0); }

    void updateAll() {
        updateInfos();
        initSv();
    }

    void updateInfos() {
        userHeartNumTx_.setText(numberText(static_cast<double>(heartsHeld())));
        legionHonorNumTx_.setText(numberText(honour()));
    }

    // The discount and the guild level are taken once for the whole grid.
    void initSv() {
        guild_war::WarShopGrid grid = guild_war::warShopGrid(field(field(shopData_, "legion_war_shop"), "goods"), heartsHeld());
        discount_ = grid.discount;
        // fill reads discount_ and guildLevel_ from the screen, not from the row, so both must be
        // set before setRows hands the rows over.
        guildLevel_ = intField(LegionData::getData(), "lv");
        goods_.setRows(grid.goods);
    }

    void fill(Cell& cell, const WarShopGood& good) {
        cell.bind<ui::Label>("item_name_tx").setText(good.name);
        cell.bind<ui::ImageView>("item_frame_img").loadTexture(good.frame);
        cell.bind<ui::ImageView>("photo_img").loadTexture(good.icon);
        cell.bind<ui::Label>("num_tx").setText("X" + numberText(static_cast<double>(good.count)));
        auto typeBg = cell.bind<ui::ImageView>("type_bg_img");
        auto typeIco = cell.bind<ui::ImageView>("type_bg_img/type_ico");
        auto notice = cell.bind<ui::ImageView>("notice_ico");
        if (good.pieceType == 0) {
            typeBg.setVisible(false);
            notice.setVisible(false);
        } else if (good.pieceType == 1 || good.pieceType == 2) {
            // For these two piece types the good's `hero` names a hero row. Without that row both
            // marks are hidden and no soldier type is looked up.
            const RowPtr hero = Role::getDataById(static_cast<double>(good.hero));
            typeBg.setVisible(hero != nullptr);
            notice.setVisible(hero != nullptr);
            if (hero) {
                typeIco.loadTexture(Role::getSoldierTypeIcoUrl(wholeNumberOfText(hero->get("Soldier")).value_or(0)));
                notice.loadTexture(std::string(kFont) + (good.pieceType == 1 ? "sui.png" : "xing.png"));
            }
        }
        // The discount holds for the whole grid, so the sale mark and the heart price appear or
        // vanish together. The heart cost is written below in either case and is simply not seen
        // without the discount.
        for (const char* name : {"sale_img", "heart_name_tx", "heart_cost_tx", "heart_ico"}) cell.bind<ui::Node>(name).setVisible(discount_);
        auto heartCost = cell.bind<ui::Label>("heart_cost_tx");
        heartCost.setText(numberText(static_cast<double>(good.hearts)));
        heartCost.setColor(kPriceYellow);
        auto price = cell.bind<ui::Label>("pirce_cost_tx");
        price.setText(numberText(good.price));
        price.setColor(kPriceYellow);

        auto buy = cell.bind<ui::Button>("buy_btn");
        auto limit = cell.bind<ui::RichText>("legion_lv_limit_tx");
        // A guild exactly at the limit may buy: level 5 against a limit of 5 is not locked. The
        // lock hides the button, whereas a bought good keeps its button, dimmed and without touch.
        const bool locked = guildLevel_ < good.levelLimit;
        buy.setVisible(!locked);
        limit.setVisible(locked);
        if (locked)
            limit.setText(formatText(GameController::formatString(Json(getLocalString("E_STR_LEGION_SHOP_LIMIT")), Json("red")), {good.levelLimit}));
        auto caption = cell.bind<ui::ImageView>("buy_btn/buy_txt_ico");
        buy.setTouchEnabled(!good.bought);
        buy.setBright(!good.bought);
        caption.loadTexture(std::string(kFont) + (good.bought ? "yigoumai.png" : "goumai.png"));
        caption.setGrey(good.bought);
        // The handler holds its own copy of the good, so it does not depend on the row staying in
        // place. The discount flag and the honour are read from the screen at the tap.
        if (!good.bought)
            cell.onTap(buy, [this, good] { openGoods(good); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void openGoods(const WarShopGood& good) {
        WarGoodsRecord record;
        record.showHeart = discount_;
        record.heart = good.hearts;
        record.shopId = good.id;
        // warShopGrid has already applied the discount to this price, so the confirmation shows
        // and sends it without using the factor again.
        record.cost = good.price;
        record.haveHonor = honour();  // at the tap: a purchase answered shows in the next one
        record.award = good.award;
        record.name = good.name;
        record.icon = good.icon;
        record.frame = good.frame;
        LegionWarController::showShopGoodsPanel(record);
    }

    void doRefresh() {
        const std::int64_t count = intField(field(shopData_, "legion_war_shop"), "count");
        // The price follows from the refresh count in the stored reply and is fixed before the
        // question is asked. The callback captures it by value, so the amount shown is the one
        // checked and sent, even if update replaces shopData_ in the meantime.
        const std::int64_t price = PlayerCoreData::getBuyCostByKeyAndTimes("LegionShopRefresh", count).value_or(0);
        GameController::showMessageBox(formatText(getLocalString("E_STR_LEGION_WAR_SHOP_REFRESH_DESC"), {price, count}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, guard([price] {
                                           // The check runs when the box calls back, not before
                                           // the question. A refusal shows its own text and
                                           // returns, so no request goes out.
                                           if (const std::optional<Refusal> no = guild_war::WarShopGet(1, price).check())
                                               return GameController::showMessageBox(no->text, MESSAGE_BOX_TYPE::OK);
                                           LegionWarController::sendGetShopPost(1, true, price);
                                       }));
    }

    // The latest reply, with legion_honor lowered by the purchases granted since. update replaces
    // it whole.
    Json shopData_;
    // Like guildLevel_, this is as old as the rows: initSv takes both anew at each build, so a
    // change in hearts between builds leaves the shown prices alone.
    bool discount_ = false;
    std::int64_t guildLevel_ = 0;
    ui::Label legionHonorNumTx_, userHeartNumTx_;
    ui::ScrollView goodsSv_;
    CellList<WarShopGood> goods_;
};

}  // namespace

void LegionWarShopPanel::load() { ModuleState<LegionWarShopPanel>::create(); }

void LegionWarShopPanel::show(const Json& data) {
    ModuleState<LegionWarShopPanel>::instance();  // raises when the module is not loaded
    ShopScreen::show(data);
}

void LegionWarShopPanel::update(const Json& data) {
    if (const auto screen = ShopScreen::current()) screen->update(data);
}

void LegionWarShopPanel::disableItemGoods(const std::string& id, double costHonor) {
    if (const auto screen = ShopScreen::current()) screen->disableItemGoods(id, costHonor);
}

bool LegionWarShopPanel::isPanelOpening() { return ShopScreen::isPanelOpening(); }

void LegionWarShopPanel::close(ZUQ_HIDE mode) { ShopScreen::closePanel(mode); }

}  // namespace vestrano
