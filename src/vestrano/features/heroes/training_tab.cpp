/*
 * Runs the pill popup: a list of pills to pick from, a box with the number of batches, and buttons
 * to combine or buy. What it shows follows from the pills read once at opening, the stock held,
 * the selected id and the text in the box. Edits, arrows and changes of selection end in
 * applyBounds(), which passes the text through bounds(), writes the corrected count back and
 * redraws the arrows and the right pane. A successful combine or purchase refreshes the popup the
 * same way and then tells the hub that opened it.
 */
#include "vestrano/features/heroes/training_tab.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "host/host.h"
#include "host/ui_services.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_commands.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/heroes/growth_material.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

constexpr const char* kSelectedFrame = "uires/ui_3rd/common/bg/frame_43.png";
constexpr const char* kPlainFrame = "uires/ui_3rd/common/bg/frame_36.png";
const std::string kAt = "combine_bg_img/";

// One pill of material.dat, in the table's order.
struct Pill {
    std::int64_t id = 0;
    std::int64_t mergeNum = 0;  // 0: it combines into nothing
    std::int64_t product = 0;   // the pill a batch makes
};

std::vector<Pill> readPills() {
    std::vector<Pill> pills;
    // Columns that are absent read as 0, so a pill without MergeNum is listed but cannot be
    // combined. Table order is kept, and the first entry becomes the default selection.
    for (const RowPtr& row : GameData::instance().getArrayData("material.dat"))
        if (row && row->get("UseType") == "pill")
            pills.push_back({row->whole("Id").value_or(0),
                             row->whole("MergeNum").value_or(0),
                             row->whole("UseEffect").value_or(0)});
    return pills;
}

struct Side {
    host::ui::ImageView photo;
    host::ui::Label name, num, attr;
};

class TrainMakeScreen : public Screen<TrainMakeScreen, RoleTrainMakePanel> {
public:
    static constexpr ScreenDecl kScreen{RoleTrainMakePanel::kScreenName, RoleTrainMakePanel::kLayout, "combine_bg_img",
                                        "combine_bg_img"};
    explicit TrainMakeScreen(FROM_TYPE from) : from_(from) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>(kAt + "close_btn"));
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(bind<host::ui::Button>(kAt + "combine_btn"), [this] { combine(); }, click);
        buy_ = bind<host::ui::Button>(kAt + "buy_btn");
        onTap(buy_, [this] { buy(); }, click);
        left_ = bind<host::ui::Button>(kAt + "left_page_btn");
        right_ = bind<host::ui::Button>(kAt + "right_page_btn");
        onTap(left_, [this] { step(-1); });
        onTap(right_, [this] { step(+1); });
        for (auto [side, path] : {std::pair{&cur_, "item_1_ico/"}, std::pair{&next_, "item_2_ico/"}}) {
            const std::string at = kAt + "combine_right_img/" + path;
            side->photo = bind<host::ui::ImageView>(at + "photo_ico");
            side->name = bind<host::ui::Label>(at + "name_tx");
            side->num = bind<host::ui::Label>(at + "num_tx");
            side->attr = bind<host::ui::Label>(at + "attr_num_tx");
        }
        // The edit box takes the place of an image from the layout and is kept in box_, because
        // onDestroy() takes it out itself.
        box_ = host::uiSvr().replaceUIImageViewByCCEditBox(bind<host::ui::ImageView>(kAt + "input_num_img").widget());
        box_.setHorizontalAlignment(host::HAlign::Center);
        box_.setInputMode(host::EditInputMode::Decimal);
        box_.setFontSize(24);
        box_.setText("1");
        box_.registerScriptEditBoxHandler(guard<host::EditBoxEvent, host::EditBox>(
            [this](host::EditBoxEvent, host::EditBox) { applyBounds(); }));
        auto list = bind<host::ui::ScrollView>(kAt + "item_sv");
        list.setClippingEnabled(true);
        cells_ = CellList<Pill>(*this, list, {CellSource::clone(bind<host::ui::Node>(kAt + "pill_cell"))},
                                [this](Cell& cell, const Pill& pill, std::size_t) { fillCell(cell, pill); });
        pills_ = readPills();
        // refresh() fills the list and reads the box, so it comes after both have been set up and
        // the pills read.
        refresh();
        cells_.jumpToStart();
    }

    void onDestroy() override {
        if (box_) box_.widget().removeFromParent();
        box_ = {};
    }

    // The pointer leads into pills_, which is filled once in onInit(), so it stays good while the
    // popup is open. It is null when no pill has the selected id, as with an empty table.
    [[nodiscard]] const Pill* selected() const {
        for (const Pill& p : pills_)
            if (p.id == selectId_) return &p;
        return nullptr;
    }

    void refresh() {
        // The default selection skips the check in choose(), so the first pill may be one that
        // combines into nothing; combine() therefore tests MergeNum again.
        if (selectId_ == 0 && !pills_.empty()) selectId_ = pills_.front().id;
        cells_.setRows(pills_, true);
        applyBounds();
    }

    void fillCell(Cell& cell, const Pill& pill) {
        const MaterialView m = materialView(pill.id);
        cell.bind<host::ui::ImageView>("pill_photo_ico").loadTexture(m.icon);
        cell.bind<host::ui::Label>("pill_num_tx").setText(std::to_string(m.count));
        cell.bind<host::ui::Label>("pill_name_tx").setText(m.name);
        auto frame = cell.bind<host::ui::ImageView>("pill_frame_img");
        const bool isSelected = pill.id == selectId_;
        frame.loadTexture(isSelected ? kSelectedFrame : kPlainFrame);
        frame.setTouchEnabled(!isSelected);
        cell.onTap(frame, [this, pill] { choose(pill); });
    }

    void choose(const Pill& pill) {
        if (pill.id == selectId_) return;
        if (pill.mergeNum <= 0) {
            GameController::showPrompts(getLocalString("E_STR_MATERIAL_MAX"), COLOR_TYPE::RED);
            return;
        }
        selectId_ = pill.id;
        // The typed count survives a change of pill and is cut to the new limit: 8 batches become
        // 3 if the new pill has enough for 3.
        refresh();
    }

    void step(int by) {
        // Reading through currentBounds() first means an arrow works even on unreadable text,
        // which counts as 1. The new number may be out of range for a moment: at a limit of 4, +1
        // writes 5 and applyBounds() puts 4 back.
        const RoleTrainMakePanel::Bounds now = currentBounds();
        box_.setText(std::to_string(now.count + by));
        applyBounds();
    }

    [[nodiscard]] RoleTrainMakePanel::Bounds currentBounds() const {
        const Pill* p = selected();
        // Without a selected pill both numbers are 0, which gives a count of 1 with both arrows
        // off.
        return RoleTrainMakePanel::bounds(box_.getText(), p ? materialView(p->id).count : 0, p ? p->mergeNum : 0);
    }

    void applyBounds() {
        const RoleTrainMakePanel::Bounds b = currentBounds();
        box_.setText(std::to_string(b.count));
        right_.setEnabled(b.right);
        right_.setBright(b.right);
        left_.setEnabled(b.left);
        left_.setBright(b.left);
        drawRight(b.count);
    }

    void drawRight(std::int64_t count) {
        const Pill* p = selected();
        const bool shown = p != nullptr;
        for (Side* side : {&cur_, &next_}) {
            side->attr.setText("");
            for (host::ui::Node n : {host::ui::Node(side->photo), host::ui::Node(side->name), host::ui::Node(side->num)})
                n.setVisible(shown);
        }
        if (!p) return;
        const auto draw = [](Side& side, const MaterialView& m, std::int64_t n) {
            side.photo.loadTexture(m.icon);
            side.name.setText(m.name);
            side.name.setColor(m.color);
            side.num.setText(std::to_string(n));
        };
        // MergeNum 5 and a count of 3 show 15 pills on this side and 3 products on the other.
        draw(cur_, materialView(p->id), p->mergeNum * count);
        // A pill that combines into nothing has no product to show.
        const bool product = p->mergeNum > 0 && p->product > 0;
        for (host::ui::Node n : {host::ui::Node(next_.photo), host::ui::Node(next_.name), host::ui::Node(next_.num)})
            n.setVisible(product);
        if (product) draw(next_, materialView(p->product), count);
    }

    void combine() {
        const Pill* p = selected();
        if (!p) return;
        if (p->mergeNum <= 0) {
            GameController::showPrompts(getLocalString("E_STR_MATERIAL_MAX"), COLOR_TYPE::RED);
            return;
        }
        const RoleTrainMakePanel::Bounds b = currentBounds();
        // The count is at least 1 even when no batch can be made, so the stock is compared again
        // here: with 3 held and MergeNum 5 the count is 1, and 5 > 3 stops the request.
        if (b.count * p->mergeNum > materialView(p->id).count) {
            GameController::showPrompts(getLocalString("E_STR_MATERIAL_NOT_ENOUGH"), COLOR_TYPE::RED);
            return;
        }
        request(CombinePieces(p->id, b.count), {.redraw = [this](const std::optional<AwardList>&) {
                    GameController::showPrompts(getLocalString("E_STR_ACIVE_SKILL_SUCCEED"), COLOR_TYPE::GREEN);
                    succeeded();
                }});
    }

    void buy() {
        const Pill* p = selected();
        if (!p) return;
        const RowPtr shop = UserData::getShopData("inventory", "material", Json(std::to_string(p->id)));
        if (!shop) {
            cclog("RoleTrainMakePanel: pill " + std::to_string(p->id) + " has no shop row; nothing to buy");
            return;
        }
        const MaterialView m = materialView(p->id);
        // The id is the shop row's, not the pill's, and count is the number held, not the number
        // to buy; the latter comes back through the confirm.
        const Json record = {{"id", shop->number("Id").value_or(0)}, {"name", m.name},
                             {"color", {m.color.r, m.color.g, m.color.b}}, {"count", m.count},
                             {"icon", m.icon}, {"desc", m.desc}, {"price", shop->number("Price").value_or(0)}};
        openShopBuyPanel(record, guardBuy());
    }

    // The dialog's confirm, tied to this opening: a confirm after the popup closed buys nothing.
    QuantityConfirm guardBuy() {
        return guard<std::int64_t, std::int64_t>([this](std::int64_t id, std::int64_t count) {
            request(BuyItem(id, count), {.redraw = [this](const Purchase&) {
                        GameController::showPrompts(getLocalString("E_STR_BUY_SUCCEED"), COLOR_TYPE::GREEN);
                        succeeded();
                    }});
        });
    }

    void succeeded() {
        // The stock has changed, so the limit is worked out again: 20 held at MergeNum 5, less a
        // combine of 3 batches, leaves 5 and cuts the box from 3 to 1.
        refresh();
        if (from_ == FROM_TYPE::ROLETRAIN) UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_UPDATEALL, {{"isDirty", true}});
    }

    FROM_TYPE from_;
    std::vector<Pill> pills_;
    std::int64_t selectId_ = 0;
    CellList<Pill> cells_;
    host::EditBox box_;
    host::ui::Button buy_, left_, right_;
    Side cur_, next_;
};

}  // namespace

void RoleTrainMakePanel::load() { ModuleState<RoleTrainMakePanel>::create(); }

void RoleTrainMakePanel::show(FROM_TYPE from) { TrainMakeScreen::open(from); }

RoleTrainMakePanel::Bounds RoleTrainMakePanel::bounds(const std::string& typed, std::int64_t held,
                                                      std::int64_t mergeNum) {
    Bounds b;
    b.max = mergeNum > 0 ? std::max<std::int64_t>(0, held) / mergeNum : 0;
    std::size_t i = 0;
    while (i < typed.size() && std::isspace(static_cast<unsigned char>(typed[i]))) ++i;
    // At most 18 digits are read, which surely fit in 64 bits, so std::stoll cannot throw on a
    // long entry; digits after that are dropped. A sign is no digit, so "-3" falls to 1, while "
    // 7abc" reads as 7.
    std::size_t end = i;
    while (end < typed.size() && end - i < 18 && std::isdigit(static_cast<unsigned char>(typed[end]))) ++end;
    std::int64_t count = end > i ? std::stoll(typed.substr(i, end - i)) : 1;
    // The upper limit goes first and the minimum last, so a pill with no full batch still shows 1
    // with both arrows off. With 23 held and MergeNum 5 the limit is 4: a typed 7 becomes 4, with
    // just the left arrow on.
    if (count > b.max) count = b.max;
    if (count < 1) count = 1;
    b.count = count;
    b.right = count < b.max;
    b.left = count > 1;
    return b;
}

}  // namespace vestrano
