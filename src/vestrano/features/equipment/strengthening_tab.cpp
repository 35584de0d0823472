/*
 * Displays one equipment piece in a hub tab, with its frame, title and fight force, or a default
 * label when there is no piece to show. Construction and redraw() both end in update(), which
 * looks the piece up again from the id held by the base tab, so a change in the piece appears at
 * the next redraw.
 */
#include "vestrano/features/equipment/strengthening_tab.h"

#include <optional>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equip_item_view.h"

namespace vestrano {

namespace {

class EquipmentStrengtheningTab final : public HubTab {
public:
    EquipmentStrengtheningTab(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId)
        : HubTab(owner, EquipStrengthPanel::kLayout, "failed to create EquipStrengthPanel", roleId, equipId) {
        default_ = bind<host::ui::Label>("equip_strength_img/default_ta");
        bottom_ = bind<host::ui::Node>("equip_strength_img/bottom_pl");
        frame_ = bind<host::ui::ImageView>("bottom_pl/equip_frame_img");
        photo_ = bind<host::ui::ImageView>("bottom_pl/equip_frame_img/photo_ico");
        info_ = bind<host::ui::RichText>("bottom_pl/info_tx");
        force_ = bind<host::ui::Label>("bottom_pl/equip_fight_force_tx");
        onTap(bind<host::ui::Button>("equip_strength_img/return_btn"),
              [] { UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_GOBACK); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        update();
    }

    void redraw() override { update(); }

private:
    // Clearing the id makes any later update() fall back to the default label, without the log
    // line about a missing piece.
    void onRelease() override {
        equipID_ = 0;
        roleID_ = 0;
        cclog("[EquipStrengthPanel release]");
    }

    void update() {
        const std::optional<Equip> piece = equipID_ > 0 ? Equip::findById(equipID_) : std::nullopt;
        // An id of 0 or less is the ordinary empty tab and stays silent; only a set id that finds
        // no piece is logged. Both cases look the same on screen.
        if (equipID_ > 0 && !piece) cclog("EquipStrengthPanel: no find equipObj " + std::to_string(equipID_));
        bottom_.setVisible(piece.has_value());
        default_.setVisible(!piece);
        // Hiding the block is enough when there is no piece: its old content stays in the widgets
        // and is overwritten before it is of use again.
        if (!piece) return;
        drawItemFrame(frame_, photo_, *piece);
        info_.setText(itemTitle(*piece));
        force_.setText(itemFightForce(*piece));
    }

    host::ui::Label default_, force_;
    host::ui::Node bottom_;
    host::ui::ImageView frame_, photo_;
    host::ui::RichText info_;
};

}  // namespace

void EquipStrengthPanel::load() { ModuleState<EquipStrengthPanel>::create(); }

std::unique_ptr<HubTab> EquipStrengthPanel::create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId) {
    return std::make_unique<EquipmentStrengtheningTab>(owner, equipId, roleId);
}

}  // namespace vestrano
