/*
 * Shows the dungeon shop: a scrolling grid of goods bought with score, and with hearts on top at
 * the discount. LegionShopPanel::open asks the server for the shop data and shows the screen once
 * the answer is applied; show redraws a screen that is already open or creates one, which then
 * draws itself in onInit. The cards are built from the shop store through the dungeon rules, and a
 * tap on a buy button hands over to the confirm panel. Hearts and score in the title come from the
 * player's core data and are updated separately from the cards.
 */
#include "vestrano/runtime/amounts.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"

#include <string>
#include <vector>

#include "vestrano/features/guild/dungeon_confirm_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// One cell of the grid: the good and whether it was drawn at the discount.
struct GoodCell {
    dungeon::GoodRow good;
    bool discount = false;
};

// The name's place: beside the type badge for a hero's piece, further left for a material.
constexpr double kNameX = 15, kPieceNameX = 53, kNameY = 134;

class ShopScreen : public Screen<ShopScreen, LegionShopPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionShopPanel::kScreenName, LegionShopPanel::kLayout, "legion_shop_bg_img",
                                      "legion_shop_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    void updateTitle() {
        hearts_.setText(std::to_string(PlayerCoreData::getHeart().value_or(0)));
        score_.setText(std::to_string(PlayerCoreData::getLegionDuplicateScore().value_or(0)));
    }

    // The discount is decided here, from the hearts held now, and travels with the tap.
    void updateCard() {
        // One decision serves all the cards of a drawing. updateTitle does not repeat it, so after
        // a change of hearts the cards keep the old discount until updateCard runs.
        const bool discount = dungeon::shopDiscount(PlayerCoreData::getHeart().value_or(0));
        std::vector<GoodCell> cells;
        for (const DuplicateShopGoods& g : LegionDuplicateShopData::getGoodsTab()) cells.push_back({dungeon::goodRow(g), discount});
        cards_.setRows(cells);
    }

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("refresh_btn"), [this] { onRefresh(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        hearts_ = bind<host::ui::Label>("heart_bg_img/heart_tx");
        score_ = bind<host::ui::Label>("score_bg_img/score_tx");
        auto view = bind<host::ui::ScrollView>("card_bg_img/card_sv");
        view.setClippingEnabled(true);
        view.setDirection(host::ScrollDirection::Vertical);
        view.setTouchEnabled(true);
        // The grid's start and its number of rows in view both follow from the view's height, so
        // the layout file can change that height without a change here.
        const double height = view.getSize().height;
        CellList<GoodCell>::Options placed;
        placed.grid = CellGrid{LegionShopPanel::kColumns, LegionShopPanel::kColumnStep, LegionShopPanel::kRowStep, 7,
                               height - LegionShopPanel::kRowStep + 2, clampedInt(height / LegionShopPanel::kRowStep)};
        cards_ = CellList<GoodCell>(*this, view, {CellSource::layout(LegionShopPanel::kCellLayout)},
                                    [](Cell& cell, const GoodCell& good, std::size_t) { fill(cell, good); }, placed);
        // Both updates write to the labels and the list bound above, so they have to come last.
        updateTitle();
        updateCard();
    }

    // A missing price is told at once; a purse short of the price after the player agreed.
    void onRefresh() {
        const DungeonShopGet refresh(true);
        // A refusal for lack of cash is let through on purpose: the player still sees the price in
        // the message box, and the request made after OK deals with the purse. Other refusals stop
        // here, before a price is shown.
        if (std::optional<Refusal> no = refresh.check(); no && no->textKey != "E_STR_CASH_NOT_ENOUGH")
            return GameController::showPrompts(no->text, COLOR_TYPE::RED);
        const std::optional<std::int64_t> price = dungeon::refreshPrice(LegionDuplicateShopData::getLegionDuplicateShopData());
        GameController::showMessageBox(formatText(getLocalString("E_STR_LEGION_DUPLICATE_SHOP_INFO"), {FormatArg(price.value_or(0))}),
                                       MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { onClickRefresh(); }));
    }

    void onClickRefresh() {
        // A new request is built after the player agrees, not the one checked before the box
        // opened. On success the cards are redrawn and the discount decided again, while the title
        // is left as it is.
        request(DungeonShopGet(true), {.redraw = [this](const ShopList&) {
                                           GameController::showPrompts(getLocalString("E_STR_REFRESH_SUCCEED"), COLOR_TYPE::GREEN);
                                           updateCard();
                                       }});
    }

    static void fill(Cell& cell, const GoodCell& c) {
        const dungeon::GoodRow& good = c.good;
        const std::string card = "card_ico/";
        const Award award = dungeon::goodLook(good.award);
        auto photo = cell.bind<host::ui::ImageView>(card + "photo_ico");
        photo.loadTexture(award.frameUrl);
        cell.bind<host::ui::ImageView>(card + "photo_ico/award_ico").loadTexture(award.icon);
        cell.bind<host::ui::Label>(card + "photo_ico/num_tx").setText(std::to_string(award.count.value_or(0)));
        auto name = cell.bind<host::ui::Label>(card + "name_tx");
        name.setText(award.name);
        name.setColor(award.color);
        // The text is captured by value because the tap comes long after this call, when the row
        // behind the reference may have been replaced.
        cell.onTap(photo, [text = good.award] { showTipsForAward(text); });
        drawPieceType(cell, award, name);
        const dungeon::ShopPrice price = dungeon::goodPrice(good, c.discount);
        // Taken from the good and not from price, whose hearts are 0 without the discount; the
        // label is hidden in that case anyway.
        cell.bind<host::ui::Label>(card + "heart_name_tx/heart_num_tx").setText(std::to_string(good.hearts));
        cell.bind<host::ui::Label>(card + "price_name_tx/price_num_tx").setText(std::to_string(price.score));
        cell.bind<host::ui::Label>(card + "heart_name_tx").setVisible(c.discount);
        cell.bind<host::ui::ImageView>(card + "sale_ico").setVisible(c.discount);
        auto buy = cell.bind<host::ui::Button>(card + "buy_btn");
        buy.setEnabled(!good.bought);
        buy.setBright(!good.bought);
        // The discount drawn on the card is passed on, so the confirm panel opens with the terms
        // the player saw even if the hearts have changed since.
        cell.onTap(buy, [id = good.id, discount = c.discount] {
            requireModule(LegionDuplicateConfirmBuyPanel::kModulePath);
            LegionDuplicateConfirmBuyPanel::open(id, discount);
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto limit = cell.bind<host::ui::Label>(card + "limit_lv_tx");
        // A guild exactly at the limit may buy: with a limit of 5, level 4 sees the limit text and
        // level 5 the button. One of the two is shown, never both.
        const bool below = dungeon::guildLevel() < good.levelLimit;
        limit.setVisible(below);
        buy.setVisible(!below);
        if (below) limit.setText(formatText(getLocalString("E_STR_LEGION_SHOP_LIMIT"), {FormatArg(good.levelLimit)}));
    }

    // A plain material shows no badge; a hero's piece the piece mark and its hero's troop type.
    static void drawPieceType(Cell& cell, const Award& award, host::ui::Label& name) {
        const std::string card = "card_ico/";
        auto mark = cell.bind<host::ui::ImageView>(card + "photo_ico/sui_ico");
        auto badge = cell.bind<host::ui::ImageView>(card + "type_bg_ico");
        const RowPtr material = award.type == "material" ? Material::getDataById(wholeNumberOfText(award.id).value_or(0)) : nullptr;
        const std::int64_t pieceType = material ? wholeNumberOfText(material->get("PieceType")).value_or(0) : 0;
        // Anchored at its left edge, so the x set below is where the name begins, however long it
        // is.
        name.setAnchorPoint({0, 0.5});
        // Awards that are no material, and materials without a row, have type 0 and end here. Both
        // paths set the marks' visibility and the name's place, so a card does not depend on what
        // its cell showed before.
        if (pieceType != 1 && pieceType != 2) {
            mark.setVisible(false);
            badge.setVisible(false);
            name.setPosition(kNameX, kNameY);
            return;
        }
        mark.setVisible(true);
        mark.loadTexture(pieceType == 1 ? "uires/ui_3rd/common/font/sui.png" : "uires/ui_3rd/common/image/weak.png");
        badge.setVisible(true);
        // material cannot be null here, since a type of 1 or 2 was read from it. UseEffect is
        // taken as the hero's id; without such a hero the troop type is 0.
        const RowPtr hero = Role::getDataById(static_cast<double>(wholeNumberOfText(material->get("UseEffect")).value_or(0)));
        const std::int64_t soldier = hero ? wholeNumberOfText(hero->get("Soldier")).value_or(0) : 0;
        cell.bind<host::ui::ImageView>(card + "type_bg_ico/type_ico").loadTexture(Role::getSoldierTypeIcoUrl(soldier));
        name.setPosition(kPieceNameX, kNameY);
    }

    host::ui::Label hearts_, score_;
    CellList<GoodCell> cards_;
};

}  // namespace

void LegionShopPanel::load() { ModuleState<LegionShopPanel>::create(); }

void LegionShopPanel::open() {
    sendCommand(DungeonShopGet(false), ModuleState<LegionShopPanel>::loadRef(), [](const SettledOf<DungeonShopGet>& settled) {
        // If the answer is not applied, nothing opens and a screen already showing stays as it
        // was.
        if (settled.applied()) show();
    });
}

void LegionShopPanel::show() {
    // An open screen is updated in place, so a second one is not stacked on top of it.
    if (const auto screen = ShopScreen::current()) {
        screen->updateTitle();
        screen->updateCard();
    } else {
        ShopScreen::open();
    }
}

void LegionShopPanel::updateTitle() {
    // Does nothing while the shop is closed, so callers need not check first; the next opening
    // reads the current values.
    if (const auto screen = ShopScreen::current()) screen->updateTitle();
}

void LegionShopPanel::updateCard() {
    if (const auto screen = ShopScreen::current()) screen->updateCard();
}

void LegionShopPanel::close() { ShopScreen::closeAll(); }

}  // namespace vestrano
