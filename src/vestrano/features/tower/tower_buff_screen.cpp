/*
 * Shows up to three buff offers from the tower record it is given and sends the purchase of the
 * chosen one. onInit binds the widgets and fills them through updateBuffPanel; a tap on an offer
 * moves chooseIdx_, and the confirm button turns that number back into an offer for TowerUseBuff.
 * The redraw after a purchase closes the screen, while the close button runs onLeft_ first.
 * Choices count from 1, the widget arrays from 0.
 */
#include "vestrano/features/tower/tower_buff_screen.h"

#include <array>
#include <string>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr const char* kAttrIcons = "uires/ui_3rd/common/function/challenge_tower/attr_";

struct OfferItem {
    host::ui::ImageView root, icon, selected;
    host::ui::Label price, name, add;
};

class BuffScreen : public Screen<BuffScreen, TowerBuildingBuffPanel> {
public:
    static constexpr ScreenDecl kScreen{TowerBuildingBuffPanel::kScreenName, "panel/tower_choose_buff_panel.json",
                                      "choose_buff_bg_img", "choose_buff_bg_img", ZUQ_SHOW::SMART, 0,
                                      ZUQ_HIDE::ZOOM_OUT_FADE_OUT};

    BuffScreen(tower::TowerRecord record, std::function<void()> onLeft)
        : record_(std::move(record)), onLeft_(std::move(onLeft)) {}

private:
    void onInit() override {
        stars_ = bind<host::ui::Label>("cur_star_num_tx");
        noBuff_ = bind<host::ui::Label>("choose_buff_bg/no_buff_tx");
        // Binds buff_1_tx to lines_[0] and so on up to buff_6_tx to lines_[5].
        for (int k = 1; k <= 6; ++k) lines_[k - 1] = bind<host::ui::RichText>("choose_buff_bg/buff_" + std::to_string(k) + "_tx");
        for (int i = 1; i <= 3; ++i) items_[i - 1] = bindItem(i);
        onTap(bind<host::ui::Button>("ok_btn"), [this] { doContinue(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("close_btn"), [this] { doClose(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        updateBuffPanel();
    }

    OfferItem bindItem(int i) {
        const std::string p = "choose_buff_bg/buff_" + std::to_string(i) + "_item";
        OfferItem item{bind<host::ui::ImageView>(p), bind<host::ui::ImageView>(p + "/buff_font_ico"),
                       bind<host::ui::ImageView>(p + "/select_ico"), bind<host::ui::Label>(p + "/need_star_num_tx"),
                       bind<host::ui::Label>(p + "/buff_name_tx"), bind<host::ui::Label>(p + "/buff_add_tx")};
        item.root.setTouchEnabled(true);
        // i is captured by value, so each tap handler keeps its own offer number after the loop in
        // onInit has moved on.
        onTap(item.root, [this, i] { chooseBuff(i); });
        return item;
    }

    void updateBuffPanel() {
        stars_.setText(getLocalString("E_STR_CUR_CAN_USE") + "\xEF\xBC\x9A" + std::to_string(record_.remain));
        const auto lines = tower::buffLines(record_.buff, lines_.size());
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            // Widgets beyond the returned lines are hidden: with two totals, lines_[0] and
            // lines_[1] show and the other four disappear. With none, the no-buff text shows
            // instead.
            lines_[k].setVisible(k < lines.size());
            if (k < lines.size())
                lines_[k].setText(tower::buffLineText(lines[k]));
        }
        noBuff_.setVisible(lines.empty());
        if (chooseIdx_ <= 0) chooseIdx_ = 1;
        for (int i = 0; i < 3; ++i) fillItem(i);
    }

    void fillItem(int i) {
        OfferItem& item = items_[i];
        // i is the widget index, while offerAt wants the number from 1. A slot without an offer is
        // hidden and its other widgets are left alone.
        const std::optional<tower::BuffOffer> offer = offerAt(i + 1);
        item.root.setVisible(offer.has_value());
        if (!offer) return;
        item.price.setText(getLocalString("E_STR_XIAOHAO_DESC") + ": " + std::to_string(offer->price));
        item.name.setText(tower::attributeLabel(offer->attribute));
        item.add.setText(tower::percentText(offer->fraction));
        item.add.setColor(COLOR_TYPE::GREEN);
        item.icon.loadTexture(kAttrIcons + offer->attribute + ".png");
        item.selected.setVisible(chooseIdx_ == i + 1);
    }

    [[nodiscard]] std::optional<tower::BuffOffer> offerAt(int i) const {
        // Guards the dereference below. Callers keep i within 1 to 3: 2 reads the record's second
        // offer, at index 1.
        if (!record_.offer) return std::nullopt;
        return tower::buffOffer((*record_.offer)[i - 1]);
    }

    void chooseBuff(int i) {
        if (i == chooseIdx_) return;
        chooseIdx_ = i;
        // Only the marks change, so the texts and icons need no refill. Moving from 1 to 3 clears
        // the first mark and sets the third.
        for (int k = 0; k < 3; ++k) items_[k].selected.setVisible(chooseIdx_ == k + 1);
    }

    // The stars are checked before anything is sent; the command sends the changed record on.
    void doContinue() {
        const std::optional<tower::BuffOffer> offer = offerAt(chooseIdx_);
        // An empty slot sends nothing and leaves the screen open.
        if (!offer) return;
        request(tower::TowerUseBuff(record_, *offer), {.redraw = [this](const tower::BuffTotals&) { close(); }});
    }

    // The way out: the offer stays in the record.
    void doClose() {
        // The callback is optional, its default being empty, and calling an empty std::function
        // would throw.
        if (onLeft_) onLeft_();
        close();
    }

    tower::TowerRecord record_;
    std::function<void()> onLeft_;
    int chooseIdx_ = 1;
    host::ui::Label stars_, noBuff_;
    std::array<host::ui::RichText, 6> lines_;
    std::array<OfferItem, 3> items_;
};

}  // namespace

void TowerBuildingBuffPanel::load() { ModuleState<TowerBuildingBuffPanel>::create(); }

TowerBuildingBuffPanel& TowerBuildingBuffPanel::instance() { return ModuleState<TowerBuildingBuffPanel>::instance(); }

void TowerBuildingBuffPanel::show(const tower::TowerRecord& record, std::function<void()> onLeft) {
    instance();
    // Checked after the module, so an unloaded module raises even when there is nothing to offer.
    if (!record.offer) return;
    BuffScreen::open(record, std::move(onLeft));
}

}  // namespace vestrano
