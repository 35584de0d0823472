/*
 * Shows one item with its four gem holes and turns taps into gem actions. The constructor binds
 * the widgets and draws once; later changes arrive through redraw, which reads the item from the
 * store again. A tap on a hole leads to the upgrade screen or the picker, depending on what the
 * hole holds at that moment, while the take-off button sends one request for all holes. Without a
 * valid item the tab shows its default text.
 */
#include "vestrano/features/equipment/gems_tab.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/equipment/equip_item_view.h"
#include "vestrano/features/equipment/gem_holes.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

// The tab itself, visible only in this file; other code gets it as a HubTab from
// EquipGemsPanel::create.
class GemsTab final : public HubTab {
public:
    GemsTab(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId)
        : HubTab(owner, EquipGemsPanel::kLayout, "failed to create EquipGemsPanel", roleId, equipId) {
        returnBtn_ = bind<host::ui::Button>("equip_gems_img/return_btn");
        info_ = bind<host::ui::Node>("equip_gems_img/gems_bg_img");
        default_ = bind<host::ui::Label>("equip_gems_img/default_ta");
        takeOff_ = bind<host::ui::Button>("gems_bg_img/all_take_off_btn");
        frame_ = bind<host::ui::ImageView>("gems_bg_img/equip_frame_img");
        photo_ = bind<host::ui::ImageView>("gems_bg_img/equip_frame_img/photo_ico");
        name_ = bind<host::ui::RichText>("gems_bg_img/info_tx");
        for (int i = 1; i <= 4; ++i) {
            // Widget names and hole positions count from 1 but `holes_` from 0, so hole 1 is
            // gem_frame_1 and `holes_[0]`.
            const std::string path = std::string("gems_bg_img/gem_frame_").append(std::to_string(i));
            Hole& hole = holes_[i - 1];
            hole.frame = bind<host::ui::ImageView>(path);
            hole.icon = bind<host::ui::ImageView>(path + "/photo_ico");
            hole.name = bind<host::ui::Label>(path + "/name_tx");
            hole.attr = bind<host::ui::Label>(path + "/attr_tx");
            hole.frame.setTouchEnabled(true);
            // `i` is copied because the loop is over by the time of a tap, while `equipID_` is
            // read at the tap itself.
            onTap(hole.frame, [this, i] { onClickGemFrame(equipID_, i); });
        }
        onTap(returnBtn_, [] { doReturnBack(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(takeOff_, [this] { doTakeOffAllGems(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        // Has to follow the binding above, since it writes to those widgets.
        update();
        pointer(M::PLAYERGUIDE_GEM_FIRSTHOLEBTN, holes_[0].frame);
        pointer(M::PLAYERGUIDE_GEM_CLOSEBTN, returnBtn_);
        // Through the hole's own tap: a filled first hole opens its upgrade and is never
        // covered by a second gem.
        subscribe(M::PLAYERGUIDE_GEM_FIRSTHOLE, [this](const Json&) { onClickGemFrame(equipID_, 1); });
        subscribe(M::PLAYERGUIDE_GEM_CLOSE, [](const Json&) { doReturnBack(); });
    }

    void redraw() override { update(); }

private:
    // The widgets of one hole. The gem they show is not remembered here; update reads it from the
    // item each time.
    struct Hole {
        host::ui::ImageView frame, icon;
        host::ui::Label name, attr;
    };

    // With the ids at 0, a later update falls back to the default text and doTakeOffAllGems
    // returns without a request.
    void onRelease() override {
        equipID_ = 0;
        roleID_ = 0;
        cclog("[EquipGemsPanel release]");
    }

    // The tab does not close itself; it asks by message to go back, which is why no instance is
    // needed.
    static void doReturnBack() { UiMan::sendMessage(M::ROLEBUILDING_GOBACK); }

    // The default text and the item's panel exclude each other; update switches both the other way
    // once it has found an item.
    void showEmpty() {
        default_.setVisible(true);
        info_.setVisible(false);
    }

    // Draws everything from the store and keeps no copy of the item, so it can run again after any
    // change. An item that is no longer found is logged and treated like no item.
    void update() {
        if (equipID_ <= 0) return showEmpty();
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!piece) {
            cclog("EquipGemsPanel: no find equipObj " + std::to_string(equipID_));
            return showEmpty();
        }
        default_.setVisible(false);
        info_.setVisible(true);
        drawItemFrame(frame_, photo_, *piece);
        name_.setText(itemTitle(*piece));
        const GemHoleView view = gemHoleView(*piece);
        for (std::size_t i = 0; i < holes_.size(); ++i) {
            const HoleState& state = view.holes[i];
            Hole& hole = holes_[i];
            drawGemHole(hole.frame, hole.icon, state, view.addHint);
            // A `gid` above 0 comes with a row, so the dereference holds. The empty strings matter
            // on a redraw: they wipe the name and property of a gem that has left the hole.
            hole.name.setText(state.gid > 0 ? state.row->get("Name") : "");
            hole.attr.setText(state.gid > 0 ? Gem::getPropertyDesc(state.gid) : "");
        }
        // Follows the same view as the holes, so the button works only while at least one hole is
        // drawn with a gem.
        takeOff_.setEnabled(view.anySet());
        takeOff_.setBright(view.anySet());
    }

    // Asks the store and not the drawn view, so the choice follows the hole's present content. An
    // item that has gone makes the tap do nothing.
    void onClickGemFrame(std::int64_t eid, int pos) {
        const std::optional<Equip> piece = Equip::findById(eid);
        if (!piece) return;
        const std::int64_t gid = piece->getGemIdByPos(pos);
        if (gid > 0) {
            requireModule(GemUpgradeScreen::kModulePath);
            // The hero goes along because upgrading a set gem also changes its wearer's values.
            GemUpgradeScreen::open(gid, eid, pos, roleID_);
            return;
        }
        // Must come before show, which raises when the picker's module is not loaded.
        requireModule(GemSelectPanel::kModulePath);
        GemSelectPanel::show(eid, pos);
    }

    void doTakeOffAllGems() {
        // The callback captures this copy and not the tab, so handling the reply needs no member
        // of it.
        const std::int64_t eid = equipID_;
        if (eid <= 0) return;
        request(GemOutAll(eid, roleID_), {.redraw = [eid](const std::vector<GemTakenOut>& out) {
                    std::vector<std::string> texts;
                    // Each gem gets its own item message, but the texts are gathered for one
                    // prompt: three gems out give three messages and a single prompt. An empty
                    // list shows no prompt.
                    for (const GemTakenOut& gem : out) {
                        UiMan::sendMessage(M::UPDATE_ONE_ITEM, Json{{"id", gem.gid}, {"type", "gem"}});
                        texts.push_back(gem.text);
                    }
                    if (!texts.empty()) GameController::showPromptsEx(PromptArg(texts), COLOR_TYPE::RED);
                    // The hub redraws every tab on the forced update; the bag's equipment
                    // information redraws this one on the item's message.
                    UiMan::sendMessage(M::UPDATE_ONE_EQUIP, Json{{"id", eid}});
                    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}, {"forceUpdate", true}});
                }});
    }

    host::ui::Button returnBtn_, takeOff_;
    host::ui::Node info_;
    host::ui::Label default_;
    host::ui::ImageView frame_, photo_;
    host::ui::RichText name_;
    std::array<Hole, 4> holes_;
};

}  // namespace

void EquipGemsPanel::load() { ModuleState<EquipGemsPanel>::create(); }

// The caller owns the returned tab, which is already bound and drawn once.
std::unique_ptr<HubTab> EquipGemsPanel::create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId) {
    return std::make_unique<GemsTab>(owner, equipId, roleId);
}

}  // namespace vestrano
