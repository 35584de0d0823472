/*
 * Draws one piece of a hero's equipment as a hub tab and routes its buttons. The constructor binds
 * the widgets and wires the taps, then runs update, which redraw also calls to look the piece up
 * by equipID_ and refill the tab. Button taps, gem hole taps and tutorial messages meet in
 * onTriggerBtnEvent, which switches the hub to another tab, opens the picker or asks for the piece
 * to be taken off. The result of taking off is spread by messages to the hub and the role list,
 * not drawn directly. equipGodBlock builds the god text and needs no tab.
 */
#include "vestrano/features/equipment/equipment_tab.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/actions.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/god_stat_text.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/equipment/equip_item_view.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/gem_holes.h"
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;
using F = ROLE_SUB_FUNC_NAME;

constexpr const char* kDivider = "uires/ui_3rd/common/image/line_10.png";
constexpr double kBlockWidth = 310;
constexpr double kBlockGap = 5;
constexpr double kFontSize = 20;
// The red point's reminder stops from this player level on.
constexpr std::int64_t kRedPointLevel = 40;

// Inserts `text` as markup without escaping it, because callers pass image and line-break tags
// through here. Plain text has to be escaped first, as localised does.
std::string wrapped(const std::string& colour, const std::string& text) {
    return "<font color=" + GameController::getQualityColorCode(colour) + ">" + text + "</font>";
}

std::string localised(const char* key, std::int64_t n) {
    return escapeRichText(formatText(getLocalString(key), {n}));
}

// The extra stats above 0 of attack, magic and health, in the item's quality colour.
std::string extraBlock(const Equip& piece) {
    // No lines give an empty string rather than an empty font tag; fillDescription tests for that
    // to leave out the divider.
    const std::string lines = extraStatLines(piece);
    return lines.empty() ? lines : "<font color=" + GameController::getQualityColorCode(piece.getQuality()) + ">" + lines + "</font>";
}

// Holds the ids of the piece and the hero, not the objects. Methods that need either look it up
// again, since a piece can disappear between two redraws or before a tap.
class DetailsTab final : public HubTab {
public:
    DetailsTab(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId)
        : HubTab(owner, EquipDetailsPanel::kLayout, "failed to create EquipDetailsPanel", roleId, equipId) {
        notice_ = bind<host::ui::Label>("equip_details_img/default_notice_ta");
        bottom_ = bind<host::ui::Node>("equip_details_img/bottom_pl");
        frame_ = bind<host::ui::ImageView>("bottom_pl/equip_frame_img");
        photo_ = bind<host::ui::ImageView>("bottom_pl/equip_frame_img/photo_ico");
        info_ = bind<host::ui::RichText>("bottom_pl/euqip_info_tx");
        force_ = bind<host::ui::Label>("bottom_pl/equip_fight_force_tx");
        base_ = bind<host::ui::Label>("bottom_pl/base_stat_tx");
        description_ = bind<host::ui::ScrollView>("bottom_pl/attribute_sv");
        description_.setClippingEnabled(true);
        // The handler gets the widget's own name, so a new button needs an entry here and a branch
        // in onTriggerBtnEvent. Three of the buttons are kept as fields because update shows or
        // hides them by piece.
        for (const char* name : {"swallow_btn", "inherit_btn", "strengthen_btn", "wash_btn", "take_off_btn", "exchange_btn"}) {
            auto button = bind<host::ui::Button>(std::string("bottom_pl/") + name);
            onTap(button, [this, name = std::string(name)] { onTriggerBtnEvent(name); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
            if (std::string_view(name) == "wash_btn") wash_ = button;
            if (std::string_view(name) == "swallow_btn") swallow_ = button;
            if (std::string_view(name) == "inherit_btn") inherit_ = button;
        }
        redPoint_ = bind<host::ui::ImageView>("exchange_btn/new_ico");
        glow_ = bind<host::ui::ImageView>("exchange_btn/light_ico");
        for (std::size_t i = 0; i < holes_.size(); ++i) {
            const std::string name = std::string("bottom_pl/gem_frame_").append(std::to_string(i + 1));
            Hole& hole = holes_[i];
            hole.frame = bind<host::ui::ImageView>(name);
            hole.icon = bind<host::ui::ImageView>(name + "/photo_ico");
            hole.corner = bind<host::ui::Label>(name + "/corner_label");
            hole.frame.setTouchEnabled(true);
            // All the holes lead to the same gem tab; which hole was tapped is not passed on.
            onTap(hole.frame, [this] { onTriggerBtnEvent("gem_set_btn"); });
        }
        // Must come after the button loop, which is where wash_ gets its widget.
        pointer(M::PLAYERGUIDE_ROLEEQUIP_XILIANBTN, wash_);
        subscribe(M::PLAYERGUIDE_ROLEEQUIP_XILIAN, [this](const Json&) { onTriggerBtnEvent("wash_btn"); });
        subscribe(M::PLAYERGUIDE_ROLEEQUIP_GEM, [this](const Json&) { onTriggerBtnEvent("gem_set_btn"); });
        update();
    }

    void redraw() override { update(); }

private:
    // With the ids at 0, an update would take the empty-slot path instead of looking up the old
    // piece.
    void onRelease() override {
        equipID_ = 0;
        roleID_ = 0;
        cclog("[EquipDetailsPanel release]");
    }

    // The gem name belongs to no button: the hole taps and the tutorial message pass it. A name
    // that matches no branch does nothing.
    void onTriggerBtnEvent(const std::string& name) {
        if (name == "swallow_btn") RoleBuilding::switchFunc(F::EQUIPSWALLOW);
        else if (name == "inherit_btn") RoleBuilding::switchFunc(F::EQUIPINHERIT);
        else if (name == "strengthen_btn") RoleBuilding::switchFunc(F::EQUIPSTRENG);
        else if (name == "wash_btn") RoleBuilding::switchFunc(F::EQUIPWASH);
        else if (name == "gem_set_btn") RoleBuilding::switchFunc(F::EQUIPGEMS);
        else if (name == "take_off_btn") doTakeOff();
        else if (name == "exchange_btn") doExchangeEquip();
    }

    // The piece's own type serves as the slot, so an empty slot or a vanished piece opens nothing.
    // The mode is left at its default, wearing, and no callback is needed because this tab keeps
    // no selection.
    void doExchangeEquip() {
        const std::optional<Role> hero = Role::findById(roleID_);
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!hero || !piece) return;
        requireModule(EquipSelectPanel::kModulePath);
        EquipSelectPanel::show(roleID_, piece->getType(), equipID_);
    }

    void doTakeOff() {
        // A plain white notice: nothing was spent, so it is no red refusal of a cost.
        if (PlayerCoreData::isEquipFull()) return GameController::showPrompts(getLocalString("E_STR_EQUIP_BAG_FULL"));
        if (!Role::findById(roleID_) || !Equip::findById(equipID_)) return;
        TakeOffEquip cmd(equipID_, roleID_);
        // The callback captures this copy and not the tab, so it stays valid if the tab is gone or
        // shows another hero when the answer arrives.
        const std::int64_t rid = roleID_;
        // Nothing is drawn here: the hub's forced redraw refreshes every tab, this one included.
        request(std::move(cmd), {.redraw = [rid](const TakenOff& taken) {
                    const std::optional<Role> hero = Role::findById(rid);
                    GameController::showAttrFlowText(taken.attrsBefore, attrFlowRecord(rid), hero && hero->getSoldier().stype > 3);
                    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, Json{{"isDirty", true}, {"forceUpdate", true}});
                    UiMan::sendMessage(M::UPDTAE_ROLELISTITEM, Json{{"rid", rid}});
                }});
    }

    // First puts the tab into its empty or filled state, then fills it. The reminder starts hidden
    // in either case, so only updateRedPoint at the end can turn it on.
    void update() {
        bottom_.setVisible(equipID_ > 0);
        notice_.setVisible(equipID_ <= 0);
        redPoint_.setVisible(false);
        glow_.setVisible(false);
        // updateRedPoint starts an endless rotation. Without this stop, each redraw would add
        // another one to the same widget.
        glow_.stopAllActions();
        if (equipID_ <= 0) return;
        const std::optional<Equip> piece = Equip::findById(equipID_);
        if (!piece) {
            // Sold, smelted or eaten since the hub chose it: the tab shows the empty slot.
            cclog("EquipDetailsPanel: no find equipObj " + std::to_string(equipID_));
            bottom_.setVisible(false);
            notice_.setVisible(true);
            return;
        }
        drawItemFrame(frame_, photo_, *piece);
        info_.setText(itemTitle(*piece));
        force_.setText(itemFightForce(*piece));
        base_.setText(itemBaseStat(*piece));
        // Washing needs a quality above 1; feeding and inheriting need a god id. A piece of
        // quality 1 without a god id therefore shows none of the three.
        wash_.setVisible(piece->getQuality() > 1);
        swallow_.setVisible(piece->getGodID() > 0);
        inherit_.setVisible(piece->getGodID() > 0);
        const GemHoleView gems = gemHoleView(*piece);
        for (std::size_t i = 0; i < holes_.size(); ++i) {
            const HoleState& state = gems.holes[i];
            drawGemHole(holes_[i].frame, holes_[i].icon, state, gems.addHint);
            // An empty hole hides its label and leaves the old text in it, so the text is set
            // again whenever a gem is present.
            holes_[i].corner.setVisible(state.gid > 0);
            if (state.gid > 0) holes_[i].corner.setText("Lv" + std::to_string(gemLevel(state.gid)));
        }
        fillDescription(*piece, gems.lines);
        // Level 39 still asks for the reminder; from level 40 on it stays hidden as set above.
        if (PlayerCoreData::getPlayerLevel() < kRedPointLevel) updateRedPoint();
    }

    // Works in two passes, because positions count down from the top of the container and its
    // height depends on all the blocks. The first pass creates and measures the blocks, the second
    // places them. Blocks are the extra stats (added even when empty), the god text and the gem
    // lines.
    void fillDescription(const Equip& piece, const std::string& gemLines) {
        host::ui::Node inner = description_.getInnerContainer();
        // Each update builds new blocks, so the previous ones have to go or they would pile up.
        inner.removeAllChildren();
        // The made widgets are held here until they are added to the view.
        std::vector<host::WidgetPtr> made;
        std::vector<host::Widget> blocks;
        std::vector<double> gaps;
        const auto add = [&](const std::string& text, double gap) {
            made.push_back(host::Widget::create(host::WidgetKind::RichText, "desc_tx"));
            host::Widget block(made.back());
            block.setFontSize(kFontSize);
            // Anchored at the top left corner, so the y given later is the block's upper edge and
            // the text runs down from it.
            block.setAnchorPoint({0, 1});
            // Only the width is fixed. The height is read back with getSize once the text is set.
            block.setSize({kBlockWidth, 0});
            block.setText(text);
            blocks.push_back(block);
            gaps.push_back(gap);
        };
        const std::string extra = extraBlock(piece);
        add(extra, 0);
        std::optional<Role> hero = Role::findById(roleID_);
        if (piece.getGodID() > 0) add(equipGodBlock(piece, hero ? &*hero : nullptr), kBlockGap);
        if (!gemLines.empty()) add(wrapped("purple", gemLines), kBlockGap);
        // The divider sits 5 under the extra stats when there are any.
        const double dividerGap = extra.empty() ? 0 : kBlockGap;
        double total = dividerGap;
        for (std::size_t i = 0; i < blocks.size(); ++i) total += gaps[i] + blocks[i].getSize().height;
        const host::Size view = description_.getSize();
        // Content shorter than the view takes the view's height, which keeps it at the top instead
        // of the bottom. In the example a view of 120 gives 145: the blocks start at 145, 95 and
        // 30, the divider lies at 100, and the last block ends at 0.
        const double height = std::max(total, view.height);
        description_.setInnerContainerSize({view.width, height});
        double running = 0;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            running += gaps[i];
            blocks[i].setPosition(10, height - running);
            inner.addChild(host::ui::Node(blocks[i]));
            running += blocks[i].getSize().height;
            // The divider belongs to the first block alone. The next block's own gap then leaves
            // another 5 below it.
            if (i == 0 && !extra.empty()) {
                running += dividerGap;
                made.push_back(host::Widget::create(host::WidgetKind::ImageView, "line_img"));
                host::Widget line(made.back());
                line.loadTexture(kDivider);
                line.setScaleX(4.7);
                line.setPosition(view.width / 2, height - running);
                inner.addChild(host::ui::Node(line));
            }
        }
        description_.jumpToTop();
    }

    void updateRedPoint() {
        const bool on = RoleBuilding::getRedPointVisible();
        redPoint_.setVisible(on);
        glow_.setVisible(on);
        if (on) glow_.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
    }

    host::ui::Label notice_, force_, base_;
    host::ui::Node bottom_;
    host::ui::ImageView frame_, photo_, redPoint_, glow_;
    host::ui::RichText info_;
    host::ui::ScrollView description_;
    host::ui::Button wash_, swallow_, inherit_;
    struct Hole {
        host::ui::ImageView frame, icon;
        host::ui::Label corner;
    };
    // Index i holds the widgets of gem_frame_(i + 1) and shows entry i of the gem view's holes.
    std::array<Hole, 4> holes_;
};

}  // namespace

// Example: a piece with 5 god stars on a hero of strengthening level 3 gives five lit stars out of
// ten with the bonus at 5 in red, the bonus at 3 in green and the one at 4 in grey.
std::string equipGodBlock(const Equip& piece, const Role* hero) {
    const std::int64_t s = piece.getGodStar();
    const std::int64_t godId = piece.getGodID();
    std::string stars;
    for (int place = 1; place <= 10; ++place)
        stars.append("<img src=\"uires/ui_3rd/common/image/").append(place <= s ? "star_1" : "star_2").append(".png\"/>");
    std::string text = wrapped("red", stars + "<br/>" + godStatText(godId, double(s)));
    // The hero's share cannot pass the piece's own stars: level 7 on a 5-star piece counts as 5,
    // and the grey part becomes the top-reached line. Without a hero the share is 0 and the green
    // part is left out.
    const std::int64_t a = std::min(hero ? hero->getStrengthLevel() : 0, s);
    if (a > 0)
        text += wrapped("green", godStatText(godId, double(a)) + localised("E_STR_EQUIP_ALL_BODY_STRENGTH_ACTIVE", a) + "<br/>");
    if (a < s)
        text += wrapped("grey", godStatText(godId, double(a + 1)) +
                                    localised("E_STR_EQUIP_ALL_BODY_STRENGTH_DISABLE", a + 1) + "<br/>") +
                "<br/>";
    else
        text += wrapped("grey", escapeRichText(getLocalString("E_STR_EQUIP_MAX_STAR"))) + "<br/>";
    return text;
}

void EquipDetailsPanel::load() { ModuleState<EquipDetailsPanel>::create(); }

// The caller owns the tab. DetailsTab is local to this file, so it is handled from outside only as
// a HubTab.
std::unique_ptr<HubTab> EquipDetailsPanel::create(ScreenBase& owner, std::int64_t equipId, std::int64_t roleId) {
    return std::make_unique<DetailsTab>(owner, equipId, roleId);
}

}  // namespace vestrano
