// The hero picker of an idle city: the heroes with a fragment material, two to a row, the best
// first; a hero on patrol in any own city is marked and cannot be chosen.
#include <string>

#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_screens.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/role.h"
#include "vestrano/state/role_card.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace patrol_picker {

constexpr CellGrid kGrid{2, 300, 125, 5, 255, 3};

// Takes its rows from the store once, on opening, and leaves its result there too: a tap stores
// the hero for the selected city, has the city screen redrawn and closes the picker.
class PickerScreen : public Screen<PickerScreen, PatrolMainPanel> {
public:
    static constexpr ScreenDecl kScreen{PatrolMainPanel::kPickerScreenName, "panel/select_patrol_list_panel.json",
                                      "select_patrol_bg_img", "select_patrol_img"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("select_patrol_img/close_btn"));
        auto list = bind<host::ui::ScrollView>("select_patrol_img/list_item_bg/list_sv");
        list.setClippingEnabled(true);
        list.setDirection(host::ScrollDirection::Vertical);
        CellList<patrol::Candidate>::Options placed;
        placed.grid = kGrid;
        cells_ = CellList<patrol::Candidate>(*this, list, {CellSource::layout("panel/select_patrol_list_cell.json")},
                                             [this](Cell& cell, const patrol::Candidate& hero, std::size_t) { fill(cell, hero); },
                                             placed);
        const patrol::Store& s = PatrolMainPanel::instance();
        // The own record is what marks a hero as busy. Nothing here sets the rows again, so the
        // marks are those of the moment of opening.
        cells_.setRows(patrol::pickerOrder(patrol::candidateIds(), s.own));
    }

    void fill(Cell& cell, const patrol::Candidate& hero) {
        // A hero id without a table row still gets a cell: quality stays empty and the soldier
        // type is 0, where reading the null row would fail.
        const RowPtr row = Role::getDataById(static_cast<double>(hero.id));
        const std::string quality = row ? row->get("Quantity") : std::string();
        const std::string name = patrol::heroName(hero.id);
        cell.bind<host::ui::ImageView>("card_img/photo_ico").loadTexture("uires/ui_3rd/common/bg/frame_" + quality + ".png");
        cell.bind<host::ui::ImageView>("card_img/photo_ico/role_ico")
            .loadTexture(Role::getResourceByIdAndResType(hero.id, RESOURCE_TYPE::ICON));
        cell.bind<host::ui::RichText>("card_img/name_bg_img/name_tx").setText(GameController::formatString(name, quality));
        const std::int64_t soldier = row ? wholeNumberOfText(row->get("Soldier")).value_or(0) : 0;
        cell.bind<host::ui::ImageView>("card_img/name_bg_img/type_bg_img/type_img").loadTexture(Role::getSoldierTypeIcoUrl(soldier));
        cell.bind<host::ui::Label>("card_img/number_tx").setText(formatText(getLocalString("E_STR_PATROL_CHIP"), {FormatArg(hero.pieces)}));
        auto push = cell.bind<host::ui::Button>("card_img/push_btn");
        // Either the button or the mark shows. choose() takes whatever id it is given, so hiding
        // the button is what keeps a hero on patrol from being chosen.
        push.setVisible(!hero.busy);
        cell.bind<host::ui::ImageView>("card_img/pushed_ico").setVisible(hero.busy);
        // The id is copied into the handler, so a later tap doesn't depend on the row reference
        // passed to fill().
        cell.onTap(push, [this, id = hero.id] { choose(id); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // Stores the hero under the city last tapped on the map, before the redraw in mode 2 that
    // shows a chosen hero. With city 3 selected and hero 12 tapped, selectRoleId[3] becomes 12 and
    // the other cities keep their choices. No request is sent from here.
    void choose(std::int64_t rid) {
        patrol::Store& s = PatrolMainPanel::instance();
        s.selectRoleId[s.selectCityId] = rid;
        UpdatePatrolCity(2);
        close();
    }

    CellList<patrol::Candidate> cells_;
};

}  // namespace patrol_picker

namespace patrol {
void openPickerScreen() { patrol_picker::PickerScreen::open(); }
}  // namespace patrol

}  // namespace vestrano
