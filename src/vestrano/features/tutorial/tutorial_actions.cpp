// The step machine's actions: immediate ones change the city's trays and the campaign map's
// bar at once; pending ones start what the player goes through first (a dialogue, the scripted
// battle, a new feature's presentation) and stay pending until it reports back.
#include "host/battle.h"
#include "host/files.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/tutorial/tutorial_state.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/city.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/effect_overlay.h"
#include "vestrano/features/tutorial/dialogue_screen.h"
#include "vestrano/features/tutorial/new_function_popup.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/tutorial/rob_material_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

using guide::State;
using MSG = UiMan::MSG;

constexpr const char* kCityPanel = "vestrano/panel/mainscene/city_panel";

bool isPending(const GuideEntry& action) { return action.key == "Script" || action.key == "UnrealBattle" || action.key == "OpenSystem"; }

// What Hide and Show do for each id: the city's call and the campaign map's button name.
struct ButtonRole {
    int id;
    void (*hide)();
    void (*show)();
    const char* mapButton;  // nullptr: the map has no button of that role
};
const ButtonRole* buttonRole(int id) {
    static const ButtonRole kRoles[] = {
        {7, hideBuildsName, showBuildsName, nullptr},
        {8, genLeftBottomFuncHideHeroBtn, genLeftBottomFuncShowHeroBtn, "hero_btn"},
        {9, genLeftBottomFuncHideChargeBtn, genLeftBottomFuncShowChargeBtn, nullptr},
        {10, genLeftBottomFuncHideNoticeBtn, genLeftBottomFuncShowNoticeBtn, nullptr},
        {11, genLeftBottomFuncHideGodRoleBtn, genLeftBottomFuncShowGodRoleBtn, "god_role_btn"},
        {12, genLeftBottomFuncHideBagBtn, genLeftBottomFuncShowBagBtn, "bag_btn"},
        {14, genLeftBottomFuncHideGiftBtn, genLeftBottomFuncShowGiftBtn, "gift_btn"},
        {15, genLeftBottomFuncHideYuanFenBtn, genLeftBottomFuncShowYuanFenBtn, "yuanfen_btn"},
        {16, genLeftBottomFuncHideHookBtn, genLeftBottomFuncShowHookBtn, "hook_btn"},
        {17, genLeftBottomFuncHideDragonBtn, genLeftBottomFuncShowDragonBtn, "dragon_btn"},
    };
    for (const ButtonRole& role : kRoles)
        if (role.id == id) return &role;
    return nullptr;
}

void hideOrShow(int id, bool show) {
    const ButtonRole* role = buttonRole(id);
    if (role == nullptr) return;  // 13 and 18 name nothing
    if (id == 7) requireModule(kCityPanel);
    (show ? role->show : role->hide)();
    if (role->mapButton != nullptr)
        UiMan::sendMessage(show ? MSG::DUPLICATE_SHOW_BTN : MSG::DUPLICATE_HIDE_BTN, Json{{"name", role->mapButton}});
}

void pushOrPull(int target, bool push) {
    if (target == static_cast<int>(GuideWidget::MAINSCENE_FUNC)) {
        if (push) genLeftBottomFuncBtnPush();
        else genLeftBottomFuncBtnPullBack();
    } else if (target == static_cast<int>(GuideWidget::DUPLICATE_FUNC)) {
        UiMan::sendMessage(push ? MSG::PLAYERGUIDE_PUSH_DUPLICATE_FUNC : MSG::PLAYERGUIDE_PULLBACK_DUPLICATE_FUNC, Json::object());
    }
}

void runImmediate(const GuideEntry& action) {
    const int id = clampedInt(toNumber(action.digits).value_or(0));
    if (action.key == "Push") pushOrPull(id, true);
    else if (action.key == "PullBack") pushOrPull(id, false);
    else if (action.key == "Hide") hideOrShow(id, false);
    else if (action.key == "Show") hideOrShow(id, true);
}

void startBattle() {
    State* s = guide::state();
    if (s->battleStarted) return;  // it plays: a screen under it ran the check sequence
    s->battleStarted = true;
    if (BATTLE_MODE::instance().FROM_VST) {
        const std::optional<std::string> report = host::files().getFileByName(PlayerGuideData::kBattleFile);
        if (!report) {
            s->battleStarted = false;
            cclog("tutorial: the scripted battle %s cannot be read", PlayerGuideData::kBattleFile);
            return;
        }
        GameController::playBattle(*report, 1, BATTLE_TYPE::PLAYERGUIDE);
    } else {
        host::battle().PlayBattleFromArchive(PlayerGuideData::kBattleFile, true);
    }
}

// The centre of the city's campaign button in window coordinates, none before it is built.
std::optional<Json> campaignButtonCentre() {
    const host::Widget button = getRightBottomDuplicateBtn();
    if (!button.alive()) return std::nullopt;
    const GuideBox box = windowBox(button);
    return Json{{"x", box.cx()}, {"y", box.cy()}};
}

// Starts a feature's presentation; false when there is nothing to start for that id.
bool startOpenSystem(const GuideEntry& action) {
    const std::optional<double> id = toNumber(action.digits);
    if (!id || *id < 1 || *id > 10) return false;
    const int funcID = clampedInt(*id);
    if (funcID == 2) {
        const std::optional<Json> pos = campaignButtonCentre();
        if (!pos) {
            cclog("tutorial: the dragon-ball unlock waits for the city's campaign button");
            return false;
        }
        requireModule(AnimationPanel::kModulePath);
        AnimationPanel::open("longzhu", Json{{"pos", *pos}});
    } else if (funcID == 10) {
        requireModule(RobMaterialPanel::kModulePath);
        ShowRobMaterialPanel();
    } else {
        requireModule(OpenNewFunctionPanel::kModulePath);
        OpenNewFunctionPanel::open(funcID);
    }
    return true;
}

// Starts the first pending action that can start; the run ends there.
void startPending(GuideStep& step) {
    for (GuideEntry& action : step.actions) {
        if (action.complete) continue;
        if (action.key == "Script") {
            requireModule(DialogueGuidePanel::kModulePath);
            DialogueGuidePanel::open(Json(action.digits));
            return;
        }
        if (action.key == "UnrealBattle") {
            startBattle();
            return;
        }
        if (action.key == "OpenSystem" && startOpenSystem(action)) return;
    }
}

// The first action of `key` not complete whose value is `value` as text completes.
void completeFirst(const char* key, const Json& value) {
    GuideStep* step = guide::currentStep();
    if (step == nullptr) return;
    const std::string text = textOf(value);
    for (GuideEntry& action : step->actions) {
        if (action.complete || action.key != key || action.digits != text) continue;
        action.complete = true;
        return;
    }
}

}  // namespace

void PlayerGuideData::doActions() {
    if (guide::currentStep() == nullptr) return;
    if (!checkCondition()) return;
    GuideStep& step = *guide::currentStep();
    for (GuideEntry& action : step.actions) {
        if (isPending(action)) continue;
        action.complete = true;
        runImmediate(action);
    }
    startPending(step);
}

bool PlayerGuideData::checkActions() {
    const GuideStep* step = guide::currentStep();
    if (step == nullptr) return false;
    for (const GuideEntry& action : step->actions)
        if (!action.complete) return false;
    return true;
}

void PlayerGuideData::updateScript(const Json& id) { completeFirst("Script", id); }
void PlayerGuideData::updateOpenSystem(const Json& funcID) { completeFirst("OpenSystem", funcID); }

void PlayerGuideData::setUnrealBattleEnd() {
    GuideStep* step = guide::currentStep();
    if (step == nullptr) return;
    guide::state()->battleStarted = false;
    for (GuideEntry& action : step->actions) {
        if (action.key != "UnrealBattle") continue;
        action.complete = true;
        return;
    }
}

}  // namespace vestrano
