/*
 * Builds the recruitable-hero gallery from two lookups: recruitableHeroes picks and orders the
 * role.dat rows, and ownedHeroIds collects the ids the player holds. When the screen is set up,
 * update joins the two into a list of rows with marks and hands it to the cell list, whose fill
 * callback draws a hero into a cell. Nothing here calls update again afterwards, so the marks stay
 * as they were when the list was built.
 */
#include "vestrano/features/tavern/hero_reveal_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/role_card.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Five to a row, 110 apart; rows 120 apart downwards from y 400.
constexpr CellGrid kGrid{5, 110, 120, 7, 400, 4};

std::int64_t idOf(const Row& row) { return row.whole("Id").value_or(0); }

struct Hero {
    RowPtr row;
    bool marked = false;  // shown with the not-owned mark
};

class RoleIdentifyScreen : public Screen<RoleIdentifyScreen, RoleIdentifyPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleIdentifyPanel::kScreenName, "panel/role_identify_panel.json",
                                      "role_identify_bg_img", "role_identify_img", ZUQ_SHOW::NORMAL};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto view = bind<host::ui::ScrollView>("main_bg_img/role_sv");
        view.setClippingEnabled(true);
        view.setDirection(host::ScrollDirection::Vertical);
        view.setTouchEnabled(true);
        CellList<Hero>::Options placed;
        placed.grid = kGrid;
        cells_ = CellList<Hero>(*this, view, {CellSource::layout(RoleIdentifyPanel::kCellLayout)},
                                [](Cell& cell, const Hero& hero, std::size_t) { fill(cell, hero); }, placed);
        update();
    }

    void update() {
        const std::unordered_set<std::int64_t> owned = ownedHeroIds();
        std::vector<Hero> heroes;
        for (RowPtr& row : recruitableHeroes()) {
            // ShowShop 2 and not owned gives the mark; ShowShop 1 gives none, even for a hero not
            // owned. The mark is worked out before the push below, which moves the row pointer
            // away.
            const bool marked = row->number("ShowShop").value_or(0) == 2 && !owned.contains(idOf(*row));
            heroes.push_back({std::move(row), marked});
        }
        cells_.setRows(heroes);
    }

    static void fill(Cell& cell, const Hero& hero) {
        const Row& row = *hero.row;
        const std::int64_t id = idOf(row);
        // The same text picks the frame file and goes into the name's formatting: a Quantity of 4
        // loads frame_4.png.
        const std::string quality = row.get("Quantity");
        // A found card is no proof of ownership, as ownedHeroIds also tests its count. Here it is
        // just the first source for icon and name, with the role data behind it.
        const std::optional<RoleCard> card = RoleCard::findById(id);
        cell.bind<host::ui::ImageView>("photo_ico").loadTexture("uires/ui_3rd/common/bg/frame_" + quality + ".png");
        cell.bind<host::ui::ImageView>("photo_ico/role_ico")
            .loadTexture(card ? card->getResource(RESOURCE_TYPE::ICON) : Role::getResourceByIdAndResType(id, RESOURCE_TYPE::ICON));
        cell.bind<host::ui::RichText>("name_tx").setText(
            GameController::formatString(card ? card->getName() : row.get("Name"), quality));
        cell.bind<host::ui::ImageView>("no_ico").setVisible(hero.marked);
    }

    CellList<Hero> cells_;
};

}  // namespace

std::vector<RowPtr> recruitableHeroes() {
    std::vector<std::pair<std::int64_t, RowPtr>> shown;
    for (const RowPtr& row : GameData::instance().getArrayData("role.dat"))
        if (row->number("ShowShop").value_or(0) > 0) shown.emplace_back(idOf(*row), row);
    // Ids 9, 10, 2 come out as 10, 9, 2; equal ids keep their table order because the sort is
    // stable.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RowPtr> rows;
    rows.reserve(shown.size());
    for (auto& [id, row] : shown) rows.push_back(std::move(row));
    return rows;
}

std::unordered_set<std::int64_t> ownedHeroIds() {
    const std::vector<std::int64_t> heroes = PlayerCoreData::getAllRoleIdList();
    std::unordered_set<std::int64_t> owned(heroes.begin(), heroes.end());
    // A hero held both ways is in the set once. A card whose count is 0 adds nothing.
    for (const std::int64_t id : PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_ROLE_CARD)) {
        const std::optional<RoleCard> card = RoleCard::findById(id);
        if (card && card->getCount() > 0) owned.insert(id);
    }
    return owned;
}

void RoleIdentifyPanel::load() { ModuleState<RoleIdentifyPanel>::create(); }

void RoleIdentifyPanel::open() { show(); }

void RoleIdentifyPanel::show() {
    ModuleState<RoleIdentifyPanel>::instance();  // raises when the module is not loaded
    RoleIdentifyScreen::open();
}

void openRoleIdentify() {
    requireModule(RoleIdentifyPanel::kModulePath);
    RoleIdentifyPanel::open();
}

}  // namespace vestrano
