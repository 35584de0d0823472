/*
 * Turns the outcome of a wear into flow texts, a sound and bus messages; the functions change no
 * state of their own and leave their order to the caller.
 */
#include "vestrano/features/equipment/wear_feedback.h"

#include "host/audio.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"

namespace vestrano {

namespace {
using M = UiMan::MSG;
const Json kRedrawNow = Json{{"isDirty", true}, {"forceUpdate", true}};
}  // namespace

void showWearAwards(const Worn& worn) {
    if (worn.awards) GameController::showAwardsFlowText(*worn.awards, COLOR_TYPE::GREEN);
}

void wearLost() { UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, kRedrawNow); }

void showWearChange(const WearPlan& plan, const Worn& worn) {
    const std::optional<Role> hero = Role::findById(plan.rid);
    // A hero missing from the store counts as not magic; otherwise stype 3 gives false and 4 gives
    // true.
    const bool magic = hero && hero->getSoldier().stype > 3;
    // The current attributes are read here, so the wear must already be in the store for the two
    // records to differ.
    GameController::showAttrFlowText(worn.attrsBefore, attrFlowRecord(plan.rid), magic);
    host::sound().PlayGameSound(host::GameSound::E_EQUIP_EFFECT);
}

void announceWear(const WearPlan& plan, WearRoad road) {
    const Json hero = Json{{"rid", plan.rid}};
    const Json slot = Json{{"rid", plan.rid}, {"eType", plan.slot}};
    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL, kRedrawNow);
    // With inheritance the slot message goes before the one for the hero list; the other two roads
    // send them the other way round.
    if (road == WearRoad::PromptInherit) {
        UiMan::sendMessage(M::WEAR_EQUIP, slot);
        UiMan::sendMessage(M::UPDTAE_ROLELISTITEM, hero);
    } else {
        UiMan::sendMessage(M::UPDTAE_ROLELISTITEM, hero);
        UiMan::sendMessage(M::WEAR_EQUIP, slot);
    }
    if (road != WearRoad::Picker) UiMan::sendMessage(M::EQUIP_SELECT_CLOSE);
    PlayerGuideData::updateGoal(GuideGoal::WearEquip, Json(1));
}

}  // namespace vestrano
