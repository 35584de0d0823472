/*
 * Decides whether a fight or sweep may go out, from the player's food, level and bag and the boss
 * uses so far. The food check only answers; the caller then shows the message and stops, while the
 * bag check takes the action itself and runs or holds it.
 */
#include "vestrano/features/campaign/stage_checks.h"

#include <utility>

#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/purchases/purchases.h"

namespace vestrano::duplicate {

std::optional<std::int64_t> bossFoodPrice() {
    return PlayerCoreData::getBuyCostByKeyAndTimes("FoodDuplicateBoss", DuplicateData::getBossUseTimes());
}

bool bossFoodShort(std::int64_t bid) {
    if (DuplicateData::getBattleDataById(bid, "Type").value_or("") != "boss") return false;
    if (DuplicateData::getBattlePointStatus(bid) != POINT_PROGRESS::PASS) return false;
    const std::optional<std::int64_t> price = bossFoodPrice();
    // No price means not short. Holding exactly the price is enough: 20 food against a price of 20
    // gives false.
    return price && *price > PlayerCoreData::getFoodValue();
}

void showFoodShort() {
    if (getGlobalIntegerValue("BuyFoodLevel", 0) > PlayerCoreData::getPlayerLevel())
        return GameController::showPrompts(getLocalString("E_STR_FOOD_NOT_ENOUGH"));
    GameController::showMessageBox(getLocalString("E_STR_FOOD_NOT_ENOUGH_TO_BUY"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                   [] { BuyFoodPanel::show(); });
}

void withBagChecked(std::function<void()> go) {
    if (!PlayerCoreData::isEquipFull()) return go();
    // The action is handed to the dialog, so the caller returns before it has run.
    GameController::showMessageBox(getLocalString("E_STR_BAG_FULL_TO_BATTLE"), MESSAGE_BOX_TYPE::OK_CANCEL, std::move(go));
}

}  // namespace vestrano::duplicate
