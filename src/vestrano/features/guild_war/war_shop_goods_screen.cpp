/*
 * Shows the confirmation of one good from the WarGoodsRecord it is opened with.
 * LegionWarShopGoodsPanel is the static front, and ShopGoodsScreen behind it keeps its own copy of
 * the record. Init wires the buttons and fills the widgets once; the buy button then passes the
 * record's prices to LegionWarController. Prices and honour stay as they were when the record was
 * made, while the owned count is looked up as the panel fills.
 */
#include "vestrano/features/guild_war/war_shop_goods_screen.h"

#include <optional>
#include <string>
#include <utility>

#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/material.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

namespace ui = host::ui;
using guild_war::WarGoodsRecord;

constexpr double kDescWidth = 358;

// The colour goes into the localized text first and the value into the result of that.
std::string greenFormat(const char* key, std::int64_t value) {
    return formatText(GameController::formatString(Json(getLocalString(key)), Json("green")), {value});
}

class ShopGoodsScreen : public WarScreen<ShopGoodsScreen, LegionWarShopGoodsPanel> {
public:
    static constexpr ScreenDecl kScreen =
        warScreenDecl(LegionWarShopGoodsPanel::kScreenName, LegionWarShopGoodsPanel::kLayout, "confirm_bg_img");

    explicit ShopGoodsScreen(WarGoodsRecord goods) : goodsData_(std::move(goods)) {}

private:
    void onInit() override {
        closeButton(bind<ui::Button>("close_btn"));
        onTap(bind<ui::Button>("ok_btn"), [this] { doBuy(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        updateAll();
    }

    void updateAll() {
        const Award award = UserData::getAward(goodsData_.award);
        const std::optional<std::int64_t> id = wholeNumberOfText(award.id);
        // An award id that is no whole number leaves `row` null. The panel still opens, with the
        // record's own look, an empty description and an owned count of 0.
        const RowPtr row = id ? Material::getDataById(*id) : RowPtr{};
        std::string name = goodsData_.name, icon = goodsData_.icon, frame = goodsData_.frame;
        // An empty name alone decides on this lookup. When the material is held, its icon and
        // frame then replace the record's as well.
        if (row && name.empty()) guild_war::materialLook(*id, *row, name, icon, frame);
        bind<ui::ImageView>("photo_ico").loadTexture(frame);
        bind<ui::ImageView>("award_ico").loadTexture(icon);
        bind<ui::Label>("name_tx").setText(name);
        const std::optional<Material> owned = id ? Material::findById(*id) : std::nullopt;
        bind<ui::RichText>("cur_num_tx").setText(greenFormat("E_STR_LEGION_DUPLICATE_CONFIRM_INFO", owned ? owned->getCount() : 0));
        auto info = bind<ui::Label>("info_tx");
        info.setTextAreaSize({kDescWidth, 0});
        info.setText(row ? row->get("Desc") : "");
        const std::string quantity = greenFormat("E_STR_LEGION_DUPLICATE_BUY_INFO", award.count.value_or(0));
        const bool heart = goodsData_.showHeart;
        bind<ui::Node>("heart_pl").setVisible(heart);
        bind<ui::Node>("no_heart_pl").setVisible(!heart);
        // Both panels hold honour and quantity widgets of the same names, so the prefix picks
        // those of the visible panel. The heart price is bound under heart_pl only.
        const std::string pl = heart ? "heart_pl/" : "no_heart_pl/";
        if (heart) bind<ui::Label>(pl + "need_heart_tx").setText(numberText(static_cast<double>(goodsData_.heart)));
        bind<ui::Label>(pl + "need_honor_tx").setText(numberText(goodsData_.cost));
        bind<ui::RichText>(pl + "buy_num_tx").setText(quantity);
    }

    // The honour test is the purchase's own; the hearts are the server's to judge.
    void doBuy() {
        // The record carries the good's hearts even without the discount, so showHeart decides
        // here whether they are charged: 30 hearts with showHeart false are sent as 0.
        LegionWarController::sendShopBuyPost(Json(goodsData_.shopId), goodsData_.cost, goodsData_.showHeart ? goodsData_.heart : 0,
                                             goodsData_.haveHonor);
    }

    WarGoodsRecord goodsData_;
};

}  // namespace

void LegionWarShopGoodsPanel::load() { ModuleState<LegionWarShopGoodsPanel>::create(); }

void LegionWarShopGoodsPanel::show(const WarGoodsRecord& goods) {
    ModuleState<LegionWarShopGoodsPanel>::instance();  // raises when the module is not loaded
    ShopGoodsScreen::show(goods);
}

bool LegionWarShopGoodsPanel::isPanelOpening() { return ShopGoodsScreen::isPanelOpening(); }

void LegionWarShopGoodsPanel::close(ZUQ_HIDE mode) { ShopGoodsScreen::closePanel(mode); }

}  // namespace vestrano
