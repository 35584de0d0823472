/*
 * Shows one shop good for confirmation and sends its purchase. The screen opens with a good id and
 * a discount flag; onInit turns them into a row, a look and a price and fills the labels once. The
 * OK button sends DungeonShopBuy with the same id and flag, so the request names the offer on
 * display. Once the purchase succeeds, the callback shows the awards, has the shop panel redraw
 * its title and cards, and closes the screen.
 */
#include "vestrano/features/guild/dungeon_confirm_screen.h"

#include <string>

#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class ConfirmScreen : public Screen<ConfirmScreen, LegionDuplicateConfirmBuyPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionDuplicateConfirmBuyPanel::kScreenName, LegionDuplicateConfirmBuyPanel::kLayout,
                                      "confirm_bg_img", "confirm_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

    ConfirmScreen(std::int64_t good, bool discount) : good_(good), discount_(discount) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        const dungeon::GoodRow good = dungeon::goodRow({good_, 0});
        const Award award = dungeon::goodLook(good.award);
        bind<host::ui::ImageView>("photo_ico").loadTexture(award.frameUrl);
        bind<host::ui::ImageView>("photo_ico/award_ico").loadTexture(award.icon);
        auto name = bind<host::ui::Label>("name_tx");
        name.setText(award.name);
        name.setColor(award.color);
        // The held count and the description are looked up by material id. A "material" award
        // whose id text is "1203" gives 1203; another type, or text that is no whole number, gives
        // 0.
        const std::int64_t materialId = award.type == "material" ? wholeNumberOfText(award.id).value_or(0) : 0;
        // An empty result is shown as 0 held.
        const std::optional<Material> held = Material::findById(materialId);
        bind<host::ui::Label>("cur_num_tx")
            .setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_CONFIRM_INFO"), {FormatArg(held ? held->getCount() : 0)}));
        auto info = bind<host::ui::Label>("info_tx");
        info.setTextAreaSize({LegionDuplicateConfirmBuyPanel::kInfoWidth, 0});
        const RowPtr row = Material::getDataById(materialId);
        info.setText(row ? row->get("Desc") : "");
        onTap(bind<host::ui::Button>("ok_btn"), [this] { onClickOk(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        const dungeon::ShopPrice price = dungeon::goodPrice(good, discount_);
        const std::string count = formatText(getLocalString("E_STR_LEGION_DUPLICATE_BUY_INFO"), {FormatArg(award.count.value_or(0))});
        // The layout has two price panels with the same label names, and one is visible at a time.
        // With the discount the count goes to "heart_pl/buy_num_tx", without it to
        // "no_heart_pl/buy_num_tx"; the hearts label is bound under heart_pl alone.
        const std::string panel = discount_ ? "heart_pl/" : "no_heart_pl/";
        bind<host::ui::Node>("heart_pl").setVisible(discount_);
        bind<host::ui::Node>("no_heart_pl").setVisible(!discount_);
        bind<host::ui::Label>(panel + "buy_num_tx").setText(count);
        bind<host::ui::Label>(panel + "need_score_tx")
            .setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_NEED_SCORE"), {FormatArg(price.score)}));
        if (discount_)
            bind<host::ui::Label>("heart_pl/need_heart_tx")
                .setText(formatText(getLocalString("E_STR_LEGION_DUPLICATE_NEED_HEARTS"), {FormatArg(price.hearts)}));
    }

    void onClickOk() {
        // A copy of the id lets the failure callback log it without touching the screen.
        const std::int64_t good = good_;
        request(DungeonShopBuy(good_, discount_),
                {.redraw = [this](const AwardList& awards) {
                     GameController::showAwardsFlowText(awards, COLOR_TYPE::GREEN);
                     LegionShopPanel::updateTitle();
                     LegionShopPanel::updateCard();
                     close();
                 },
                 .failed = [good](const Reply& reply) {
                     // A failure is logged and the screen stays open, so the player can tap OK
                     // again.
                     cclog("guild dungeon shop: good " + std::to_string(good) + " was not bought: " + reply.desc);
                 }});
    }

    // Both are set by the constructor and not changed later, which keeps the labels filled in
    // onInit true to what onClickOk sends.
    std::int64_t good_;
    bool discount_;
};

}  // namespace

void LegionDuplicateConfirmBuyPanel::load() { ModuleState<LegionDuplicateConfirmBuyPanel>::create(); }
void LegionDuplicateConfirmBuyPanel::open(std::int64_t good, bool discount) { ConfirmScreen::open(good, discount); }
void LegionDuplicateConfirmBuyPanel::close() { ConfirmScreen::closeAll(); }

}  // namespace vestrano
