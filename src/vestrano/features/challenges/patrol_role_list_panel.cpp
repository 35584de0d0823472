/*
 * Shows the player's heroes in a two-column scrolling grid, filled once when the screen opens, in
 * the order Role::getRolesWithSort gives. Each cell is a clone of a widget already in the layout,
 * and a static function fills it from its hero alone. The panel's static functions are the way in
 * from outside: load creates the module state, while open and close pass on to the screen class.
 */
#include "vestrano/features/challenges/patrol_prototypes.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_role_list {

// Two columns: the n-th hero at x 190 + 368 (n mod 2), y 372 - 140 floor(n / 2).
constexpr CellGrid kGrid{2, 368, 140, 190, 372, 3};

class RoleListScreen : public Screen<RoleListScreen, PatrolRoleListPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolRoleListPanel::kScreenName, "panel/patrol_role_list_panel.json", "grey_bg_img",
                                      "grey_bg_img"};

private:
    void onInit() override {
        auto list = bind<host::ui::ScrollView>("role_sv");
        list.setClippingEnabled(true);
        CellList<Role>::Options placed;
        // Heroes count from 0 in the grid: hero 3 is in column 1 of row 1, at x 190 + 368 = 558
        // and y 372 - 140 = 232.
        placed.grid = kGrid;
        heroes_ = CellList<Role>(*this, list, {CellSource::clone(bind<host::ui::ImageView>("role_bg_img"))},
                                 [](Cell& cell, const Role& hero, std::size_t) { fill(cell, hero); }, placed);
        heroes_.setRows(Role::getRolesWithSort());
        heroes_.jumpToStart();
        // The cells are cleared while the screen is still there, before close() takes it down.
        onTap(bind<host::ui::Button>("close_btn"), [this] {
            heroes_.clear();
            close();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
    }

    static void fill(Cell& cell, const Role& hero) {
        cell.bind<host::ui::ImageView>("grid_img").loadTexture(hero.getFrameUrl());
        cell.bind<host::ui::ImageView>("grid_img/icon_img").loadTexture(hero.getResource(RESOURCE_TYPE::ICON));
        const RowPtr row = hero.getData();
        // A hero may have no table row; a null value then stands in for the quality, so the row is
        // never dereferenced unchecked.
        cell.bind<host::ui::RichText>("name_bg_img/name_label")
            .setText(GameController::formatString(hero.getName(), row ? Json(row->get("Quantity")) : Json()));
        cell.bind<host::ui::ImageView>("name_bg_img/stype_img").loadTexture(hero.getSoldierTypeIco());
        // Both images are set explicitly, so a cell's look does not depend on how the template was
        // left in the layout: icon_img shows and takes the tap, use_img stays hidden.
        auto use = cell.bind<host::ui::ImageView>("icon_img");
        use.setVisible(true);
        cell.bind<host::ui::ImageView>("use_img").setVisible(false);
        cell.onTap(use, [] {}, BUTTON_SOUND_TYPE::CLICK_EFFECT);  // choosing does nothing here
    }

    CellList<Role> heroes_;
};

}  // namespace patrol_role_list

void PatrolRoleListPanel::load() { ModuleState<PatrolRoleListPanel>::create(); }
void PatrolRoleListPanel::open() { patrol_role_list::RoleListScreen::open(); }
void PatrolRoleListPanel::close() { patrol_role_list::RoleListScreen::closeAll(); }

}  // namespace vestrano
