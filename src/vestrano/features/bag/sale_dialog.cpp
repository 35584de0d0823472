/*
 * Looks the item up once to open the dialog and once more when the sale is confirmed. In between,
 * the text of the quantity box is the only record of the chosen number: taps, long presses and
 * typing all change that text, and the total is worked out from it again each time. Confirming
 * limits the number by what is held at that moment, sends the sale request, and on success tells
 * the other screens and closes.
 */
#include "vestrano/features/bag/sale_dialog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "host/city.h"
#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/bag/item_look.h"
#include "vestrano/features/bag/number_stepper.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class SaleScreen : public Screen<SaleScreen, SalePanel> {
public:
    static constexpr ScreenDecl kScreen{SalePanel::kScreenName, "panel/sale_panel.json", "sale_bg_img", "sale_bg_img"};
    // The upper bound is at least 1, so the range from 1 to `maxCount_` is never empty, even for a
    // look with a count of 0.
    SaleScreen(std::int64_t itemId, std::string itemType, ItemLook item)
        : itemId_(itemId), itemType_(std::move(itemType)), item_(std::move(item)), maxCount_(std::max<std::int64_t>(item_.count, 1)) {}

private:
    static constexpr const char* kPanel = "sale_img/";

    void onInit() override {
        const std::string p = kPanel;
        bind<host::ui::ImageView>(p + "item_icon_image").loadTexture(item_.icon);
        bind<host::ui::Label>(p + "item_name_label").setText(item_.name);
        bind<host::ui::Label>(p + "item_num_label")
            .setText(formatText(getLocalString("E_STR_BS_CONFIRM_HAS_NUM_STR"),
                                {FormatArg(toWordsNumber(static_cast<double>(item_.count)))}));
        bind<host::ui::Label>(p + "unit_price_label").setText(toWordsNumber(static_cast<double>(item_.price)));
        total_ = bind<host::ui::Label>(p + "gain_num_label");
        minus_ = bind<host::ui::Button>(p + "sub_button");
        plus_ = bind<host::ui::Button>(p + "add_button");
        (void)bind<host::ui::Button>(p + "max_textbutton");  // in the layout, given no action
        box_ = quantityBox(bind<host::ui::ImageView>(p + "eb_bg_image").widget(), "panel/sale_panel.json");
        // The text must be set before `redrawTotal` below, which reads the quantity back out of
        // the box.
        box_.setText("1");
        box_.registerScriptEditBoxHandler(
            guard<host::EditBoxEvent, host::EditBox>([this](host::EditBoxEvent, host::EditBox) { onTyped(); }));
        // The stepper gets its own handles of the buttons and the box, so all three must be bound
        // before this line. The bound is passed as a function and read at the time of a step.
        stepper_ = NumberStepper(minus_, box_, plus_, [this] { return maxCount_; }, guard([this] { redrawTotal(); }));
        bindStepper(minus_, -1);
        bindStepper(plus_, +1);
        onTap(bind<host::ui::Button>(p + "sale_textbutton"), [this] { doSale(); });
        onTap(bind<host::ui::Button>(p + "close_button"), [this] { close(); });
        setButtons(false, true);
        redrawTotal();
    }

    // The number editor belongs to the host and not to this screen, so a long press still
    // repeating has to be stopped when the screen goes.
    void onHide() override { host::uiSvr().numEditor().stop(); }

    // Ties both gestures of one button to the stepper: a tap makes a single step, a long press
    // reports its beginning and its end. `stepper_` is looked up when the gesture happens, not
    // when it is bound.
    void bindStepper(host::ui::Button button, int direction) {
        onTap(button, [this, direction] { stepper_.once(direction); });
        host::Widget pressed = button.widget();
        pressed.addLongPressListener(guard<host::Widget, host::LongPressEvent>(
            [this, direction](host::Widget, host::LongPressEvent event) { stepper_.held(direction, event); }));
    }

    [[nodiscard]] std::int64_t quantity() const { return typedQuantity(box_.getText(), maxCount_); }

    // Multiplied as doubles, so a large price times a large quantity cannot overflow a 64-bit
    // integer; whole results stay exact up to 2^53.
    void redrawTotal() { total_.setText(toWordsNumber(static_cast<double>(quantity()) * static_cast<double>(item_.price))); }

    void setButtons(bool minus, bool plus) {
        minus_.setEnabled(minus);
        minus_.setBright(minus);
        plus_.setEnabled(plus);
        plus_.setBright(plus);
    }

    void onTyped() {
        const std::int64_t n = quantity();
        // Writes the accepted number back, so that the box shows the quantity the total and the
        // sale are based on.
        box_.setText(std::to_string(n));
        if (n <= 1) setButtons(false, true);
        else if (n >= maxCount_) setButtons(true, false);
        else setButtons(true, true);
        redrawTotal();
    }

    // The box once more, within what is held now.
    void doSale() {
        // The holding may have changed since the dialog opened. With 10 held then and 4 now, the
        // limit passed below is min(10, 4) = 4; with none left the dialog closes and nothing is
        // requested.
        const std::optional<ItemLook> held = itemLook(itemId_, itemType_);
        if (!held || held->count <= 0) return close();
        const std::int64_t n = typedQuantity(box_.getText(), std::min(maxCount_, held->count));
        request(SellItem(itemType_, itemId_, n), {.redraw = [this](const ItemSold&) {
                    // The message is built from the screen's own members, so it goes out before
                    // `close`. The `applied` handler captures nothing and therefore does not
                    // depend on this screen.
                    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM, Json{{"id", itemId_}, {"type", itemType_}});
                    close();
                },
                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    std::int64_t itemId_;
    std::string itemType_;
    ItemLook item_;
    // Must stay declared after `item_`: members are initialised in declaration order, and this one
    // is computed from `item_.count`.
    std::int64_t maxCount_;
    host::ui::Label total_;
    host::ui::Button minus_, plus_;
    host::EditBox box_;
    NumberStepper stepper_;
};

}  // namespace

void SalePanel::load() { ModuleState<SalePanel>::create(); }
SalePanel& SalePanel::instance() { return ModuleState<SalePanel>::instance(); }

void openSalePanel(std::int64_t itemId, const std::string& itemType) {
    SalePanel::instance();
    std::optional<ItemLook> item = itemLook(itemId, itemType);
    if (!item) {
        cclog("salePanel: no " + itemType + " row for " + std::to_string(itemId) + "; nothing opened");
        return;
    }
    SaleScreen::open(itemId, itemType, std::move(*item));
}

}  // namespace vestrano
