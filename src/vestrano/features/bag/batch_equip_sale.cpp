/*
 * Shows how many unworn pieces the player holds of three equipment qualities and sells all of one
 * quality on a tap. The counts come from the player's equipment each time the panel is drawn, and
 * no copy is kept between draws. A tap sends the quality number in one request; when it succeeds
 * the bag is told, the awards are shown and the panel counts again.
 */
#include "vestrano/features/bag/batch_equip_sale.h"

#include <string>

#include "host/city.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/equip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

struct SaleQuality {
    const char* word;
    int quality;  // equips.dat Quality, also the request's type
    const char* nameKey;
};
// Row i belongs to counts()[i], labels_[i] and buttons_[i]. Those arrays hold three elements while
// the screen's loops run to this table's size, so a new row means enlarging them too.
constexpr SaleQuality kQualities[] = {
    {"green", 1, "E_STR_GREEN_EQUIP_NAME"},
    {"blue", 2, "E_STR_BLUE_EQUIP_NAME"},
    {"purple", 3, "E_STR_PURPLE_EQUIP_NAME"},
};

class BatchEquipSaleScreen : public Screen<BatchEquipSaleScreen, BatchEquipSale> {
public:
    static constexpr ScreenDecl kScreen{BatchEquipSale::kScreenName, "panel/batch_equip_sale_panel.json",
                                      "batch_equip_sale_bg_img", "batch_equip_sale_bg_img"};

private:
    void onInit() override {
        const std::string p = "batch_equip_sale_img/";
        for (std::size_t i = 0; i < std::size(kQualities); ++i) {
            const std::string word = kQualities[i].word;
            labels_[i] = bind<host::ui::Label>(p + word + "_num_label");
            buttons_[i] = bind<host::ui::Button>(p + word + "_sale_button");
            // Captures the quality number, not the index: the first button has index 0 but sends
            // quality 1.
            onTap(buttons_[i], [this, q = kQualities[i].quality] { doSale(q); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        closeButton(bind<host::ui::Button>(p + "close_button"));
        updatePanel();
    }

    void updatePanel() {
        const std::array<std::int64_t, 3> counts = BatchEquipSale::counts();
        for (std::size_t i = 0; i < std::size(kQualities); ++i) {
            labels_[i].setText(getLocalString(kQualities[i].nameKey) + " x" + std::to_string(counts[i]));
            // Hiding the button at zero is what keeps an empty quality from being requested, since
            // doSale looks at no count.
            buttons_[i].setVisible(counts[i] > 0);
        }
    }

    // The work after a sale is split in two: redraw uses this screen, while applied captures
    // nothing and refreshes the main city without it.
    void doSale(int quality) {
        request(SellBatchEquip(quality), {.redraw = [this](const BatchSold& sold) {
                    UiMan::sendMessage(UiMan::MSG::UPDATE_EQUIP_BAG, Json::object());
                    GameController::showAwardsFlowText(sold.awards);
                    updatePanel();
                },
                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    std::array<host::ui::Label, 3> labels_;
    std::array<host::ui::Button, 3> buttons_;
};

}  // namespace

void BatchEquipSale::load() { ModuleState<BatchEquipSale>::create(); }
BatchEquipSale& BatchEquipSale::instance() { return ModuleState<BatchEquipSale>::instance(); }

std::array<std::int64_t, 3> BatchEquipSale::counts() {
    std::array<std::int64_t, 3> counts{};
    // Counts pieces, not kinds: two equal unworn swords are two entries in the list and add 2.
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = static_cast<std::int64_t>(unwornEquipOfQuality(kQualities[i].quality).size());
    return counts;
}

void openBatchEquipSale() {
    BatchEquipSale::instance();
    BatchEquipSaleScreen::open();
}

}  // namespace vestrano
