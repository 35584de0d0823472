/*
 * Shows the portraits a player may choose from and sends the chosen hero's id to the server as the
 * new head picture. The list of ids is worked out once, when the screen is built, and each cell
 * carries its own id into the tap handler. The panel class is the entrance for other code and
 * holds the rules of the list, while the screen class does the drawing and the request.
 */
#include "vestrano/features/profile/head_picker.h"

#include <algorithm>
#include <set>
#include <string>

#include "host/host.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/player_core_commands.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/profile/profile_screen.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class SelectHeadScreen : public Screen<SelectHeadScreen, SelectHeadPanel> {
public:
    static constexpr ScreenDecl kScreen{"select-head-vst", "panel/select_head_panel.json", "select_head_bg_img",
                                      "select_head_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::SMART_HIDE};

private:
    void onInit() override {
        onTap(bind<host::ui::ImageView>("select_head_bg_img"), [this] { close(); });
        auto grid = bind<host::ui::ScrollView>("main_bg_img/role_sv");
        grid.setClippingEnabled(true);
        grid.setDirection(host::ScrollDirection::Vertical);
        grid.setTouchEnabled(true);
        grid.getInnerContainer().removeAllChildren();
        // Rows beyond the view grow the grid upwards, so every portrait can be scrolled to.
        CellList<std::int64_t>::Options placed;
        // Five portraits to a row and four rows in view let twenty heroes fit before the grid has
        // to scroll.
        placed.grid = CellGrid{SelectHeadPanel::kPerRow, SelectHeadPanel::kCellWidth, SelectHeadPanel::kRowHeight,
                               SelectHeadPanel::kFirstX, SelectHeadPanel::kFirstY, SelectHeadPanel::kRowsInView};
        portraits_ = CellList<std::int64_t>(
            *this, grid, {CellSource::layout(SelectHeadPanel::kCellLayout)},
            [this, frame = leadHeroFrameUrl()](Cell& cell, std::int64_t rid, std::size_t) {
                auto photo = cell.bind<host::ui::ImageView>("photo_ico");
                photo.loadTexture(frame);
                cell.bind<host::ui::ImageView>("photo_ico/role_ico")
                    .loadTexture(Role::getResourceByIdAndResType(rid, RESOURCE_TYPE::ICON));
                photo.setTouchEnabled(true);
                cell.onTap(photo, [this, rid] { choose(rid); });
            },
            placed);
        portraits_.setRows(SelectHeadPanel::offeredIds());
    }

    // One request at a time: a second tap while the first is on its way sends nothing.
    void choose(std::int64_t rid) {
        // Closing waits for the answer; a tap by itself leaves the grid open.
        request(SetHeadPic(rid), {.redraw = [this](const NoResult&) { close(); }});
    }

    CellList<std::int64_t> portraits_;
};

}  // namespace

void SelectHeadPanel::load() { ModuleState<SelectHeadPanel>::create(); }

SelectHeadPanel& SelectHeadPanel::instance() { return ModuleState<SelectHeadPanel>::instance(); }

void SelectHeadPanel::open() { show(); }

void SelectHeadPanel::show() {
    instance();  // raises when the module is not loaded, before anything is built
    SelectHeadScreen::open();
}

void SelectHeadPanel::close() { SelectHeadScreen::closeAll(); }

// Owned heroes come first and an id held both as hero and as card is listed once. Owned 12 and 7
// with cards of 7 and 9 give 12, 7, 9. With neither heroes nor cards the list is empty.
std::vector<std::int64_t> SelectHeadPanel::offeredIds() {
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> listed;
    for (const Role& hero : Role::getRolesWithSort()) {
        ids.push_back(hero.id);
        listed.insert(hero.id);
    }
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE_CARD)) {
        // The card list can name ids of which no card is left, so the count is asked as well.
        if (listed.count(id) || PlayerCoreData::getRoleCardCountById(id) <= 0) continue;
        ids.push_back(id);
        // Recorded here too, so an id that the card list repeats does not get a second portrait.
        listed.insert(id);
    }
    return ids;
}

}  // namespace vestrano
