/*
 * Lets the player choose how many of one material to use and sends that number in a single
 * request. The edit box holds the chosen quantity; typing and the two step buttons both write to
 * it, and the buttons are then enabled to match. The held count is never stored but read from the
 * player's materials whenever it is needed, so limits follow the current state. After a use the
 * dialog reports the gains, then either starts over with what is left or closes.
 */
#include "vestrano/features/bag/batch_use_dialog.h"

#include <algorithm>
#include <optional>
#include <string>

#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/material.h"
#include "vestrano/features/bag/gain_report.h"
#include "vestrano/features/bag/item_look.h"
#include "vestrano/features/bag/number_stepper.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// A material the player has no record of counts as zero, and so does a negative count, so callers
// can compare with zero alone.
std::int64_t heldCount(std::int64_t mid) {
    const std::optional<Material> material = Material::findById(mid);
    return material ? std::max<std::int64_t>(material->getCount(), 0) : 0;
}

class BatchUseScreen : public Screen<BatchUseScreen, BatchUsePanel> {
public:
    static constexpr ScreenDecl kScreen{BatchUsePanel::kScreenName, "panel/batch_use_panel.json", "grey_bg_img",
                                      "grey_bg_img"};
    explicit BatchUseScreen(std::int64_t mid) : mid_(mid) {}

private:
    static constexpr const char* kPanel = "batch_use_img/";

    void onInit() override {
        const std::string p = kPanel;
        // Looked up again here although openBatchUsePanel has already checked it; without a look
        // the picture and name stay as the layout has them.
        const std::optional<ItemLook> look = itemLook(mid_, "material");
        auto frame = bind<host::ui::ImageView>(p + "photo_ico");
        auto icon = bind<host::ui::ImageView>(p + "photo_ico/material_ico");
        auto name = bind<host::ui::Label>(p + "name_bg_img/name_tx");
        own_ = bind<host::ui::Label>(p + "own_tx");
        minus_ = bind<host::ui::Button>(p + "left_page_btn");
        plus_ = bind<host::ui::Button>(p + "right_page_btn");
        box_ = quantityBox(bind<host::ui::ImageView>(p + "number_bg_ico/edit_bg_ico").widget(), "panel/batch_use_panel.json");
        box_.registerScriptEditBoxHandler(
            guard<host::EditBoxEvent, host::EditBox>([this](host::EditBoxEvent, host::EditBox) { onTyped(); }));
        onTap(minus_, [this] { step(-1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(plus_, [this] { step(+1); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>(p + "use_btn"), [this] { doUse(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        closeButton(bind<host::ui::Button>(p + "close_btn"));
        if (look) {
            frame.loadTexture(look->frame);
            icon.loadTexture(look->icon);
            name.setText(look->name);
            name.setColor(look->nameColor);
        }
        // Comes last because it writes to the label, the box and both step buttons, which must be
        // bound by then.
        showHeld();
    }

    void showHeld() {
        const std::int64_t held = heldCount(mid_);
        own_.setText(formatText(getLocalString("E_STR_BS_CONFIRM_HAS_NUM_STR"), {FormatArg(toWordsNumber(static_cast<double>(held)))}));
        // Starts at the whole holding, so using everything takes one tap. With none held the box
        // reads 0 and both step buttons are off.
        box_.setText(std::to_string(held));
        setButtons(held);
    }

    [[nodiscard]] std::int64_t quantity() const { return typedQuantity(box_.getText(), heldCount(mid_)); }

    // Keeps the steps within 1 and the held count. With 5 held, a quantity of 1 turns minus off, 5
    // turns plus off and 3 leaves both on.
    void setButtons(std::int64_t n) {
        const std::int64_t held = heldCount(mid_);
        minus_.setEnabled(n > 1);
        minus_.setBright(n > 1);
        plus_.setEnabled(n < held);
        plus_.setBright(n < held);
    }

    void onTyped() {
        const std::int64_t n = quantity();
        // Writes the interpreted number back, so the box shows the quantity that doUse would send.
        box_.setText(std::to_string(n));
        setButtons(n);
    }

    void step(int direction) {
        // Text that is not a whole number counts as 1, so plus then gives 2 if at least 2 are
        // held, and minus does nothing.
        const std::int64_t n = typedWhole(box_.getText()).value_or(1);
        // The limit is tested here as well as on the buttons, because the held count may have
        // changed since they were last set.
        if (direction < 0 ? n <= 1 : n >= heldCount(mid_)) return;
        box_.setText(std::to_string(n + direction));
        setButtons(n + direction);
    }

    void doUse() {
        // Nothing may be left by the time of the tap; the dialog then closes without a request.
        if (heldCount(mid_) <= 0) return close();
        request(UseItem(mid_, quantity()), {.redraw = [this](const ItemUsed& used) {
                    reportSummedGains(used.awards);
                    if (heldCount(mid_) <= 0) close();
                    else showHeld();
                    UiMan::sendMessage(UiMan::MSG::UPDATE_ONE_ITEM, Json{{"type", "material"}, {"id", mid_}});
                }});
    }

    std::int64_t mid_;
    host::ui::Label own_;
    host::ui::Button minus_, plus_;
    host::EditBox box_;
};

}  // namespace

void BatchUsePanel::load() { ModuleState<BatchUsePanel>::create(); }
BatchUsePanel& BatchUsePanel::instance() { return ModuleState<BatchUsePanel>::instance(); }

void openBatchUsePanel(std::int64_t mid) {
    BatchUsePanel::instance();
    // Asks whether the material can be shown, not how many are held; doUse deals with an empty
    // holding.
    if (!itemLook(mid, "material")) {
        cclog("batchUsePanel: no material row for " + std::to_string(mid) + "; nothing opened");
        return;
    }
    BatchUseScreen::open(mid);
}

}  // namespace vestrano
