/*
 * Registers three screens by appending their rows to the table it is given. A row pairs a panel's
 * name and module path with a callable that runs loaded<> for the panel before its static open(),
 * since open() relies on the module being there.
 */
#include "vestrano/features/dragon_balls/dragon_balls_screens.h"

#include "vestrano/features/dragon_balls/attribute_gain_overlay.h"
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"
#include "vestrano/features/dragon_balls/wish_screen.h"

namespace vestrano {

void addDragonBallsScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        // ---- the dragon balls, their wishes and the overlay of the attributes they gave ----
        {DragonMainPanel::kScreenName, DragonMainPanel::kModulePath,
         [](const Json& args) {
             loaded<DragonMainPanel>();
             // Just a whole 1 selects DUPLICATE; the row's default argument of 0, like other
             // values, opens the CITY variant.
             DragonMainPanel::open(ScreenArgs(args)["enter"].whole() == 1 ? DRAGON_ENTER_TYPE::DUPLICATE : DRAGON_ENTER_TYPE::CITY);
         },
         Json{{"enter", 0}}, "DragonMainPanelScreen"},
        {PropertyAddPanel::kScreenName, PropertyAddPanel::kModulePath,
         [](const Json&) {
             loaded<PropertyAddPanel>();
             PropertyAddPanel::open();
         },
         nullptr, "PropertyAddPanelScreen"},
        {DragonWishPanel::kScreenName, DragonWishPanel::kModulePath,
         [](const Json&) {
             loaded<DragonWishPanel>();
             DragonWishPanel::open();
         },
         nullptr, "DragonWishPanelScreen"},
    });
}

}  // namespace vestrano
