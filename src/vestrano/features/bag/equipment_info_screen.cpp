/*
 * Shows one piece of equipment by its id and hosts one sub-panel at a time on top of itself. The
 * view keeps the id, not the piece: updatePanel(), makeTab() and the sale each look it up afresh,
 * so a bus message about a change is answered with a redraw. openTab() and closeTab() keep tab_
 * and open_ in step, and the bus handlers pass changes on to the open tab. A sale runs from
 * doSale(), through a confirmation for valuable pieces, to sendSaleMessage(), whose reply closes
 * the tab, then the screen, and then tells the bag.
 */
#include "vestrano/features/bag/equipment_info_screen.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/city.h"
#include "host/host.h"
#include "host/typed_widget.h"
#include "host/director.h"
#include "host/texts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equipment.h"
#include "vestrano/ui/god_flare.h"
#include "vestrano/ui/god_stat_text.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using M = UiMan::MSG;

constexpr const char* kDivider = "uires/ui_3rd/common/image/line_10.png";
constexpr double kFontSize = 20;
constexpr double kGap = 5;
// Above the screen and its backdrop.
constexpr int kTabZ = 10;

// The tabs in the order the messages look for the open one.
enum class Tab { None, Gems, Strength, Wash, Swallow, Inherit };

// Markup for a god piece: ten star images, then the stat text for its star count. With 3 stars,
// places 1 to 3 use star_1 and 4 to 10 use star_2; a count above 10 still draws ten images.
std::string godBlock(const Equip& piece) {
    const std::int64_t star = piece.getGodStar();
    std::string stars;
    for (std::int64_t place = 1; place <= 10; ++place)
        stars += std::string("<img src=\"uires/ui_3rd/common/image/") + (place <= star ? "star_1" : "star_2") + ".png\"/>";
    return inRed(stars + "<br/>" + godStatText(piece.getGodID(), double(star)));
}

// One "name +value" line for each extra stat above zero. A piece without any gives an empty
// string, which makes fillAttrs() leave out the divider along with the text.
std::string extraLines(const Equip& piece) {
    std::string lines;
    for (const char* kind : {"attack", "magic", "health"}) {
        const EquipStat stat = piece.getExtraStat(kind);
        if (stat.value > 0) lines += stat.name + " +" + std::to_string(stat.value) + "\n";
    }
    // Drops the newline after the last stat, which would otherwise end the text with an empty
    // line. The check is needed because pop_back() on an empty string is undefined.
    if (!lines.empty()) lines.pop_back();
    return lines;
}

class EquipmentInfoView : public Screen<EquipmentInfoView, EquipmentInfoScreen> {
public:
    static constexpr ScreenDecl kScreen{EquipmentInfoScreen::kScreenName, EquipmentInfoScreen::kLayout, "equip_info_bg_img",
                                      "equip_info_bg_img"};
    explicit EquipmentInfoView(std::int64_t itemId) : itemId_(itemId) {}

    // The open tab goes first, then the screen.
    void closeWithTab() {
        closeTab();
        close();
    }

private:
    void onInit() override {
        bg_ = bind<host::ui::ImageView>("equip_info_bg_img");
        grid_ = bind<host::ui::ImageView>("equip_grid_image");
        icon_ = bind<host::ui::ImageView>("equip_icon_image");
        name_ = bind<host::ui::RichText>("equip_name_label");
        force_ = bind<host::ui::Label>("equip_gs_label");
        damage_ = bind<host::ui::Label>("damage_label");
        attrs_ = bind<host::ui::ScrollView>("attr_srcollview");
        attrs_.setClippingEnabled(true);
        backdrop_ = bind<host::ui::ImageView>("func_bg_img");
        backdrop_.setScale9Enabled(true);
        // Stretched over the whole window and touchable, but hidden until openTab() shows it
        // behind a tab.
        backdrop_.setSize(host::director().getWinSize());
        backdrop_.setVisible(false);
        backdrop_.setTouchEnabled(true);
        // The array counts from 0 and the layout names from 1, so holes_[0] binds gem_bg1_image. A
        // tap on any hole opens the same gems tab.
        for (std::size_t i = 0; i < holes_.size(); ++i) {
            const std::string name = "gem_bg" + std::to_string(i + 1) + "_image";
            holes_[i] = {bind<host::ui::ImageView>(name), bind<host::ui::ImageView>(name + "/gem_icon_image"),
                         bind<host::ui::Label>(name + "/corner_label")};
            holes_[i].frame.setTouchEnabled(true);
            onTap(holes_[i].frame, [this] { openTab(Tab::Gems); });
        }
        closeButton(bind<host::ui::Button>("close_button"));
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(bind<host::ui::Button>("strengthen_btn"), [this] { openTab(Tab::Strength); }, click);
        onTap(bind<host::ui::Button>("wash_btn"), [this] { openTab(Tab::Wash); }, click);
        swallow_ = bind<host::ui::Button>("swallow_btn");
        inherit_ = bind<host::ui::Button>("inherit_btn");
        sell_ = bind<host::ui::Button>("sell_btn");
        onTap(swallow_, [this] { openTab(Tab::Swallow); }, click);
        onTap(inherit_, [this] { openTab(Tab::Inherit); }, click);
        onTap(sell_, [this] { doSale(); }, click);
        updatePanel();
        subscribe(M::UPDATE_ONE_EQUIP, [this](const Json& p) {
            // Changes to other pieces arrive through the same message, so a different id ends the
            // handler here.
            if (wholeNumber(field(p, "id")) != itemId_) return;
            updatePanel();
            if (tab_) tab_->updateByRoleId(-1, itemId_);
        });
        subscribe(M::UPDATE_EQUIP_BAG, [this](const Json&) {
            updatePanel();
            // open_ differs from None only while tab_ is set, so neither branch needs a null
            // check. Feeding is refreshed and inheritance is closed; the other tabs stay as they
            // are.
            if (open_ == Tab::Swallow) tab_->updateByRoleId(-1, itemId_);
            else if (open_ == Tab::Inherit) closeTab();
        });
        subscribe(M::ROLEBUILDING_GOBACK, [this](const Json&) { closeTab(); });
    }

    // Releases a tab still open when the screen is torn down by another way than closeWithTab();
    // after closeWithTab() it finds none and returns at once.
    void onDestroy() override { closeTab(); }

    void updatePanel() {
        // Both the piece and its table row must be found before a widget is touched, so a failed
        // lookup can't leave the panel half old and half new.
        const std::optional<Equip> piece = Equip::findById(itemId_);
        RowPtr row = piece ? piece->getData() : nullptr;
        if (!row) {
            cclog("EquipmentInfoScreen: no piece or row for " + std::to_string(itemId_) + "; kept as shown");
            return;
        }
        const bool god = piece->getGodID() > 0;
        grid_.loadTexture(piece->getFrameUrl());
        icon_.loadTexture(piece->getResource());
        showGodFlare(icon_.widget(), god);
        name_.setText(GameController::formatString("Lv." + row->get("ShowLv") + " " + row->get("Name"),
                                                   double(piece->getQuality())));
        const GemHoleView gems = gemHoleView(*piece);
        const std::map<int, std::int64_t> holeMap = piece->getGemsID();
        for (std::size_t i = 0; i < holes_.size(); ++i) {
            // gems.holes counts from 0 while holeMap is keyed from 1, so index 0 is looked up as
            // key 1. A hole that the map doesn't list gets no add hint, even when gems.addHint is
            // set.
            HoleState state = gems.holes[i];
            const bool listed = holeMap.count(int(i + 1)) != 0;
            drawGemHole(holes_[i].frame, holes_[i].icon, state, gems.addHint && listed);
            // An emptied hole keeps its last corner text but hides it; the text is rewritten
            // before it matters again.
            holes_[i].corner.setVisible(state.gid > 0);
            if (state.gid > 0) holes_[i].corner.setText("Lv" + std::to_string(gemLevel(state.gid)));
        }
        force_.setText(getLocalString("E_STR_EQUIP_FIGHT_FORCE") + " : " + std::to_string(piece->getEquipFightForce()));
        const EquipStat base = piece->getBaseStat();
        damage_.setText(base.line());
        fillAttrs(*piece);
        // Feeding and inheritance are offered for a god piece, the sale for any other. Setting all
        // three on each redraw lets the buttons follow a piece whose god id changes while the
        // screen is open.
        swallow_.setVisible(god);
        inherit_.setVisible(god);
        sell_.setVisible(!god);
    }

    // The extra stats in the quality's colour, the divider, then a god piece's stars and stats.
    void fillAttrs(const Equip& piece) {
        host::ui::Node inner = attrs_.getInnerContainer();
        inner.removeAllChildren();
        // Holds the pointers from create() until the function returns, by which time each widget
        // has been added to the container.
        std::vector<host::WidgetPtr> made;
        struct Part {
            host::Widget widget;
            double gap;  // above it
            bool line = false;
        };
        std::vector<Part> parts;
        const auto text = [&](const std::string& markup, double gap) {
            made.push_back(host::Widget::create(host::WidgetKind::RichText, "attr_tx"));
            host::Widget block(made.back());
            block.setFontSize(kFontSize);
            block.setAnchorPoint({0, 1});
            // The blocks are placed at x 10, so taking 20 off the width leaves a margin of 10 on
            // both sides. The height starts at 0 and is read again only after the text is set.
            block.setSize({attrs_.getSize().width - 20, 0});
            block.setText(markup);
            parts.push_back({block, gap});
        };
        const std::string extra = extraLines(piece);
        if (!extra.empty()) {
            text(GameController::formatString(extra, double(piece.getQuality())), 0);
            made.push_back(host::Widget::create(host::WidgetKind::ImageView, "line_img"));
            host::Widget line(made.back());
            line.loadTexture(kDivider);
            line.setScaleX(4.7);
            // Anchored at the middle of its top edge, hence placed at half the view's width, while
            // the text blocks hang from their top left corner.
            line.setAnchorPoint({0.5, 1});
            parts.push_back({line, kGap, true});
        }
        if (piece.getGodID() > 0) text(godBlock(piece), extra.empty() ? 0 : kGap);
        // Heights are summed first because the parts are placed downwards from the container's
        // top, whose height has to be known. Say the stats are 60 high, the divider 10 and the god
        // block 40, with gaps of 5: the total is 120. In a view of 100, the tops come to 120, 55
        // and 40. In a view of 200 the container is 200 high and the stats start at 200, so short
        // content stays at the top.
        double total = 0;
        for (const Part& p : parts) total += p.gap + p.widget.getSize().height;
        const host::Size view = attrs_.getSize();
        const double height = std::max(total, view.height);
        attrs_.setInnerContainerSize({view.width, height});
        double y = height;
        for (Part& p : parts) {
            y -= p.gap;
            p.widget.setPosition(p.line ? view.width / 2 : 10, y);
            inner.addChild(host::ui::Node(p.widget));
            y -= p.widget.getSize().height;
        }
        attrs_.jumpToTop();
    }

    // Loads the module of the chosen tab before creating its panel. `made` serves the factories
    // that share one signature; inheritance takes an extra argument and is written out. The owner
    // is 0 when the piece can't be found, and None gives null.
    std::unique_ptr<HubTab> makeTab(Tab which) {
        const std::optional<Equip> piece = Equip::findById(itemId_);
        const std::int64_t owner = piece ? piece->getOwnerId() : 0;
        using Factory = std::unique_ptr<HubTab> (*)(ScreenBase&, std::int64_t, std::int64_t);
        const auto made = [&](const char* module, Factory create) {
            requireModule(module);
            return create(*this, itemId_, owner);
        };
        switch (which) {
            case Tab::Gems: return made(EquipGemsPanel::kModulePath, EquipGemsPanel::create);
            case Tab::Strength: return made(EquipStrengthPanel::kModulePath, EquipStrengthPanel::create);
            case Tab::Wash: return made(EquipWashPanel::kModulePath, EquipWashPanel::create);
            case Tab::Swallow: return made(EquipGodSwallowPanel::kModulePath, EquipGodSwallowPanel::create);
            case Tab::Inherit:
                requireModule(EquipGodInheritPanel::kModulePath);
                return EquipGodInheritPanel::create(*this, itemId_, owner, EquipGodInheritPanel::kFromBag);
            case Tab::None: break;
        }
        return nullptr;
    }

    void openTab(Tab which) {
        // One tab at a time: a further tap changes nothing until closeTab() has run.
        if (tab_) return;
        tab_ = makeTab(which);
        // open_ and the backdrop change only after this check, so a missing panel leaves the
        // screen as it was.
        if (!tab_) return;
        open_ = which;
        backdrop_.setVisible(true);
        const host::Size size = tab_->panel().getSize();
        // Centres the tab on the background's position: with that at (480, 320) and a tab of 400
        // by 300, it's placed at (280, 170).
        const host::Point at = bg_.getPosition();
        tab_->placeIn(host::ui::Node(root()), {at.x - size.width / 2, at.y - size.height / 2}, kTabZ);
    }

    // Reached from the bus, from closeWithTab() and from onDestroy(), so a call without an open
    // tab must do nothing.
    void closeTab() {
        if (!tab_) return;
        backdrop_.setVisible(false);
        // Taken out of the member first: a release that sends a message finds no open tab.
        std::unique_ptr<HubTab> gone = std::move(tab_);
        open_ = Tab::None;
        gone->release();
    }

    void doSale() {
        const std::optional<Equip> piece = Equip::findById(itemId_);
        if (!piece) return;
        // God pieces and those of orange quality or above need a confirmation. The god check
        // stands although the button is hidden for them, since the piece is looked up anew on each
        // tap.
        if (piece->getGodID() > 0 || piece->getQuality() >= static_cast<int>(EQUIP_QUALITY::ORANGE)) {
            GameController::showMessageBox(host::texts().getLocalStringValue("E_STR_CONFIRM_SALE"),
                                           MESSAGE_BOX_TYPE::OK_CANCEL, guard<>([this] { sendSaleMessage(); }));
            return;
        }
        sendSaleMessage();
    }

    void sendSaleMessage() {
        // Looked up again because the confirmation may be answered long after doSale() found the
        // piece.
        if (!Equip::findById(itemId_)) return;
        request(SellEquip(itemId_), {.redraw = [this](const AwardList& awards) {
                    GameController::showAwardsFlowText(awards);
                    // The screen closes before the bag message goes out, and nothing after this
                    // call uses a member of the view, so it doesn't matter whether the view still
                    // exists.
                    closeWithTab();
                    UiMan::sendMessage(M::UPDATE_EQUIP_BAG, Json::object());
                },
                .applied = [](const auto&) { host::city().UpdateMainCity(); }});
    }

    std::int64_t itemId_;
    // None exactly when tab_ is empty, apart from the moments inside openTab() and closeTab() when
    // the two are being changed.
    Tab open_ = Tab::None;
    std::unique_ptr<HubTab> tab_;
    host::ui::ImageView bg_, grid_, icon_, backdrop_;
    host::ui::RichText name_;
    host::ui::Label force_, damage_;
    host::ui::ScrollView attrs_;
    host::ui::Button swallow_, inherit_, sell_;
    struct Hole {
        host::ui::ImageView frame, icon;
        host::ui::Label corner;
    };
    std::array<Hole, 4> holes_;
};

}  // namespace

void EquipmentInfoScreen::load() { ModuleState<EquipmentInfoScreen>::create(); }

void EquipmentInfoScreen::open(std::int64_t itemId) {
    ModuleState<EquipmentInfoScreen>::instance();  // raises when the module is not loaded
    EquipmentInfoView::open(itemId);
}

void EquipmentInfoScreen::close() {
    if (auto s = EquipmentInfoView::current()) s->closeWithTab();
}

}  // namespace vestrano
