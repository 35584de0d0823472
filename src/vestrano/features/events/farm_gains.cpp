/*
 * Reports a harvest's outcome to the player. It only draws: the food itself is added by
 * HarvestGrain::apply, so calling these functions never changes the store.
 */
#include "vestrano/features/events/farm_gains.h"

#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano::farm {

void showHarvest(const Harvested& harvested, const host::Widget& picture) {
    GameController::showPrompts(formatText(getLocalString("E_STR_GAIN_FOOD_DESC"), {harvested.food}), COLOR_TYPE::GREEN);
    playShower(picture, kFoodGrain);
}

void showHarvestFailed() { GameController::showPrompts(getLocalString("E_STR_GET_FOOD_TIME"), COLOR_TYPE::RED); }

}  // namespace vestrano::farm
