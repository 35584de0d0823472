/*
 * Shows a short list of smeltable pieces in which the player ticks the ones to smelt. show opens
 * the screen with the current choice, listed decides the rows and makeEquipItem fills them,
 * ticking those found in selected_. Taps change selected_ through selectEquip, and doClose sends
 * it back as a message, so the caller learns the result from the message and not from a return
 * value.
 */
#include "vestrano/features/smelting/smelting_selection.h"

#include <algorithm>
#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// What hangs from a row's top and keeps its distance from it when the row grows.
constexpr const char* kTopFixed[] = {"frame_img", "level_label", "fight_label", "base_label", "extra_tx", "tick_btn"};

bool among(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void resize(const host::ui::Node& row, double height) {
    // The row's height changes from its top, and the widgets named in kTopFixed are passed along
    // to keep their distance from it.
    growRowFromTop(row.widget(), RongLianSelectPanel::kRowWidth, height, kTopFixed, "item_bg_img");
}

class RongLianSelectScreen : public Screen<RongLianSelectScreen, RongLianSelectPanel> {
public:
    static constexpr ScreenDecl kScreen{RongLianSelectPanel::kScreenName, "panel/ronglian_select_panel.json",
                                      "select_bg_img", "select_bg_img"};
    explicit RongLianSelectScreen(std::vector<std::int64_t> chosen) : selected_(std::move(chosen)) {}

private:
    void onInit() override {
        auto background = bind<host::ui::ImageView>("select_bg_img");
        // The close button and the background both go through doClose, so either way of leaving
        // hands back the choice.
        onTap(bind<host::ui::Button>("select_bg_img/close_btn"), [this] { doClose(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(background, [this] { doClose(); });
        auto view = bind<host::ui::ListView>("select_bg_img/equip_sv");
        view.setClippingEnabled(true);
        CellList<SmeltCandidate>::Options options;
        options.everyRow = true;  // a row is as tall as its extra lines
        rows_ = CellList<SmeltCandidate>(*this, view, {CellSource::layout(RongLianSelectPanel::kRowLayout)},
                                         [this](Cell& cell, const SmeltCandidate& c, std::size_t) { makeEquipItem(cell, c.id); },
                                         options);
        // The rows are ordered once, from the choice at opening; ticking a piece later does not
        // move its row.
        rows_.setRows(RongLianSelectPanel::listed(selected_));
    }

    void makeEquipItem(Cell& cell, std::int64_t id) {
        const std::optional<Equip> piece = Equip::findById(id);
        // A piece that has left the store since the rows were listed leaves its cell unfilled and
        // without a tap handler.
        if (!piece) return;
        cell.bind<host::ui::ImageView>("frame_img").loadTexture(piece->getFrameUrl());
        cell.bind<host::ui::ImageView>("frame_img/icon_img").loadTexture(piece->getResource());
        cell.bind<host::ui::Label>("level_label").setText("Lv" + std::to_string(piece->getLevel()) + " " + piece->getName());
        cell.bind<host::ui::Label>("fight_label")
            .setText(getLocalString("E_STR_EQUIP_FIGHT_FORCE") + ": " + std::to_string(piece->getEquipFightForce()));
        const EquipStat base = piece->getBaseStat();
        cell.bind<host::ui::Label>("base_label").setText(base.line());
        int lines = 0;
        // extraText also sets lines, so it has to run before the height is worked out from it.
        cell.bind<host::ui::RichText>("extra_tx").setText(SelectItemPool::extraText(*piece, lines));
        resize(cell.node(), RongLianSelectPanel::rowHeight(lines));
        auto tick = cell.bind<host::ui::ImageView>("tick_btn/tick_img");
        tick.setVisible(among(selected_, id));
        // The handler keeps its own handle to the tick image; it is mutable because selectEquip
        // takes that handle by non-const reference.
        cell.onTap(cell.bind<host::ui::Button>("tick_btn"), [this, id, tick]() mutable { selectEquip(id, tick); });
    }

    void selectEquip(std::int64_t id, host::ui::ImageView& tick) {
        // Unticking is tried before the limit is checked, so with six pieces ticked one of them
        // can still be taken out.
        if (const auto at = std::find(selected_.begin(), selected_.end(), id); at != selected_.end()) {
            selected_.erase(at);
            tick.setVisible(false);
            return;
        }
        // At the limit the tap changes neither the tick nor selected_; the player has to untick a
        // piece first.
        if (selected_.size() >= RongLianSelectPanel::kMaxSelected) {
            GameController::showPrompts(getLocalString("E_STR_MAX_SELECT_EQUIP_DESC"), COLOR_TYPE::RED);
            return;
        }
        tick.setVisible(true);
        selected_.push_back(id);
    }

    void doClose() {
        close();
        // Sent on each close, also when nothing was changed or nothing is ticked; an empty array
        // clears the smelting screen's slots.
        Json ids = Json::array();
        for (const std::int64_t id : selected_) ids.push_back(id);
        UiMan::sendMessage(UiMan::MSG::UPDTAE_RONGLIANITEM, Json{{"ids", ids}});
    }

    std::vector<std::int64_t> selected_;
    CellList<SmeltCandidate> rows_;
};

}  // namespace

void RongLianSelectPanel::load() { ModuleState<RongLianSelectPanel>::create(); }
RongLianSelectPanel& RongLianSelectPanel::instance() { return ModuleState<RongLianSelectPanel>::instance(); }

void RongLianSelectPanel::show(std::vector<std::int64_t> equips) {
    instance();
    RongLianSelectScreen::open(std::move(equips));
}

std::vector<SmeltCandidate> RongLianSelectPanel::listed(const std::vector<std::int64_t>& chosen) {
    std::vector<SmeltCandidate> all = smeltCandidates();
    // The partition must be stable to keep weakest first inside both groups: candidates 5, 7, 9
    // with 9 chosen become 9, 5, 7.
    std::stable_partition(all.begin(), all.end(), [&](const SmeltCandidate& c) { return among(chosen, c.id); });
    // Cut after the chosen ones have moved to the front, so a strong chosen piece is not lost.
    // With twelve candidates and six of them chosen, the six are followed by the four weakest
    // others.
    if (all.size() > kRows) all.resize(kRows);
    return all;
}

// No extra line gives 120, one gives 120 + 20 + 15 = 155 and three give 195.
double RongLianSelectPanel::rowHeight(int extraLines) { return 120 + 20.0 * extraLines + (extraLines > 0 ? 15 : 0); }

}  // namespace vestrano
