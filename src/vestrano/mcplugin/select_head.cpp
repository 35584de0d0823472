/*
 * Shows a scrolling grid of hero portraits and asks the server to make the tapped one the player's
 * head picture. Opening the panel builds the grid from offeredIds, one cell per id, and a tap on a
 * cell sends its id in a request. The reply handlers then update the player data and close the
 * screen. The shared SelectHeadPanel instance keeps the scene object that the static close method
 * needs, and the screen clears it again when it is destroyed.
 */
#include "vestrano/mcplugin/select_head.h"

#include <algorithm>
#include <set>
#include <string>

#include "host/host.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/mcplugin/playertips.h"
#include "vestrano/module.h"
#include "vestrano/object/role.h"
#include "vestrano/panel/screen.h"

namespace vestrano {

namespace {

class SelectHeadScreen : public Screen<SelectHeadScreen, SelectHeadPanel> {
public:
    static constexpr ScreenDecl kScreen{"select-head-vst", "panel/select_head_panel.json", "select_head_bg_img",
                                      "select_head_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

private:
    void onInit() override {
        SelectHeadPanel& self = SelectHeadPanel::instance();
        self.root = root().widget();
        auto background = bind<host::ui::ImageView>("select_head_bg_img");
        grid_ = bind<host::ui::ScrollView>("main_bg_img/role_sv");
        onTap(background, [this] { close(); });
        update();
    }

    void onDestroy() override {
        SelectHeadPanel& self = SelectHeadPanel::instance();
        // Only the screen that the shared instance still points to may clear it. If another one
        // has been opened meanwhile, the handles belong to that one, and clearing them would leave
        // close with nothing to hide.
        if (self.sceneObj == sceneObject()) {
            self.sceneObj = {};
            self.root = {};
        }
    }

    void update() {
        grid_.setClippingEnabled(true);
        // Empties the grid first, so cells from the layout or an earlier fill do not lie under the
        // new ones.
        grid_.removeAllChildren();
        grid_.setDirection(host::ScrollDirection::Vertical);
        grid_.setTouchEnabled(true);
        const std::string frame = leadHeroFrameUrl();
        const std::vector<std::int64_t> ids = SelectHeadPanel::offeredIds();
        // Rounds up, so a partly filled last row counts as a row: with four per row, 9 ids give (9
        // + 3) / 4 = 3 rows. No ids give 0 rows.
        const int rows = static_cast<int>((ids.size() + SelectHeadPanel::kPerRow - 1) / SelectHeadPanel::kPerRow);
        // Rows beyond the view grow the grid upwards, so every portrait can be scrolled to.
        const double extra = std::max(0, rows - SelectHeadPanel::kRowsInView) * SelectHeadPanel::kRowHeight;
        const host::Size view = grid_.getSize();
        // The inner height is never less than the view, because `extra` is 0 while the rows fit.
        // The same `extra` goes to addCell, so the container and the cell positions agree.
        grid_.setInnerContainerSize({view.width, view.height + extra});
        for (std::size_t n = 0; n < ids.size(); ++n) addCell(ids[n], n, frame, extra);
        // Runs after the cells are in place, so the list starts at its first row instead of
        // wherever the resized container would leave it.
        grid_.jumpToTop();
    }

    void addCell(std::int64_t rid, std::size_t n, const std::string& frame, double extra) {
        host::WidgetPtr cell = host::windows().createWidgetByName(SelectHeadPanel::kCellLayout);
        // If the layout cannot be created this portrait is left out. Its place in the grid stays
        // empty, since the other cells are positioned by their own index.
        if (!cell) return;
        host::Widget root(cell);
        host::ui::ImageView photo(root.getChildByName("photo_ico", host::WidgetKind::ImageView));
        host::ui::ImageView portrait(photo.widget().getChildByName("role_ico", host::WidgetKind::ImageView));
        photo.loadTexture(frame);
        portrait.loadTexture(Role::getResourceByIdAndResType(rid, RESOURCE_TYPE::ICON));
        // An image does not take touches by default, so without this the tap handler below would
        // not fire.
        photo.setTouchEnabled(true);
        // Captures the id by value, as the parameter is gone by the time the player taps.
        onTap(photo, [this, rid] { choose(rid); });
        // The remainder gives the column and the whole division the row, both from 0: with four
        // per row, index 5 lands in column 1 of row 1.
        const auto column = static_cast<double>(n % SelectHeadPanel::kPerRow);
        const auto row = static_cast<double>(n / SelectHeadPanel::kPerRow);
        // Heights count upwards, so later rows get a smaller y. Adding `extra` lifts the first row
        // to the top of the enlarged container and brings the overflowing rows back into its
        // range.
        root.setPosition(column * SelectHeadPanel::kCellWidth + SelectHeadPanel::kFirstX,
                         SelectHeadPanel::kFirstY + extra - SelectHeadPanel::kRowHeight * row);
        grid_.addChild(host::ui::Node(root));
    }

    // One request at a time: a second tap while the first is on its way sends nothing.
    void choose(std::int64_t rid) {
        ScreenRequest r;
        r.act = "set_headpic";
        r.mod = "user";
        r.args = Json{{"id", rid}};
        r.inFlightKey = "set_headpic";
        // Captures only the id and not the screen, so the data update does not depend on the
        // screen's lifetime; the handler that closes the screen is kept apart from it.
        r.apply = [rid](const Json&) { PlayerCoreData::setPlayerHead(rid); };
        r.redraw = [this](const Json&) { close(); };
        request(std::move(r));
    }

    host::ui::ScrollView grid_;
};

}  // namespace

void SelectHeadPanel::load() { ModuleState<SelectHeadPanel>::create(); }

SelectHeadPanel& SelectHeadPanel::instance() { return ModuleState<SelectHeadPanel>::instance(); }

void SelectHeadPanel::open() { show(); }

void SelectHeadPanel::show() {
    SelectHeadPanel& self = instance();
    auto screen = SelectHeadScreen::open();
    // The scene object is stored only when a screen was really opened; otherwise the previous
    // value stays.
    if (screen) self.sceneObj = screen->sceneObject();
}

void SelectHeadPanel::close() {
    const SelectHeadPanel& self = instance();
    // Does nothing when no panel is recorded, either before the first opening or after the
    // recorded screen was destroyed.
    if (self.sceneObj) UiMan::hide(self.sceneObj, ZUQ_HIDE::SMART_HIDE);
}

// Owned heroes come first, in the order of getRolesWithSort, followed by heroes the player only
// has cards of. The grid follows this order.
std::vector<std::int64_t> SelectHeadPanel::offeredIds() {
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> listed;
    for (const Role& hero : Role::getRolesWithSort()) {
        ids.push_back(hero.id);
        listed.insert(hero.id);
    }
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE_CARD)) {
        // Leaves out a card whose hero is already listed, so an owned hero with spare cards is
        // offered once, and card ids with a count of zero or less. If heroes 3 and 7 are owned and
        // cards exist for 7 and 9, the result is 3, 7, 9.
        if (listed.count(id) || PlayerCoreData::getRoleCardCountById(id) <= 0) continue;
        ids.push_back(id);
        // Recording the id also stops a repeat within the card list itself.
        listed.insert(id);
    }
    return ids;
}

}  // namespace vestrano
