/*
 * Appends the city's screens to the caller's table; each row pairs a screen name and module path
 * with a lambda that opens the screen, so adding the rows builds nothing yet.
 */
#include "vestrano/features/city/city_screens.h"

#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/city/fight_force.h"
#include "vestrano/features/city/notice_board.h"

namespace vestrano {

void addCityScreens(std::vector<ScreenEntry>& table) {
    // Inserting at the end leaves the rows already in the table in their order.
    table.insert(table.end(), {
        {"bulletin-board-vst", BulletinBoard::kModulePath,
         [](const Json& args) { BulletinBoard::showBoard(ScreenArgs(args).small(0)); }, 0,
         "BulletinBoardScreen"},
        {"fight-force-vst", FightForce::kModulePath, [](const Json&) { FightForce::createPanel(); }, nullptr,
         "FightForceScreen"},
        // The main city, as the host builds it.
        {CityScene::kScreenName, CityScene::kModulePath, [](const Json&) { cityPanel().showCityScene(); }, nullptr,
         "CitySceneScreen"},
    });
}

}  // namespace vestrano
