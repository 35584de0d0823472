// The check sequence, the guided-screen contract and the entry points through which the host
// and the screens drive the step machine.
#include "host/entries.h"
#include "host/host.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/features/tutorial/tutorial_state.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/pointer_screen.h"

namespace vestrano {

namespace {

using guide::State;
using W = GuideWidget;

// Targets offered after any known city button is clicked. CITY_EMBATTLE is absent: clicking that
// button can meet a Point goal, but this list offers no pointer to it.
constexpr W kCityClickTargets[] = {W::CITY_SHOP,  W::CITY_DUPLICATE, W::CITY_RONGLIAN, W::CITY_TAVERN,
                                   W::CITY_TRAIN, W::CITY_HERO,      W::CITY_RANK,     W::MAINSCENE_FUNC};
constexpr W kTavernTargets[] = {W::TAVERN_GOLD, W::TAVERN_CASH, W::TAVERN_CLOSE};
constexpr W kGainRoleTargets[] = {W::GAIN_ROLE_CLOSE};

// The city's button keys and the targets they name.
std::optional<W> cityTarget(const std::string& key) {
    static const std::pair<const char*, W> kKeys[] = {
        {"shop", W::CITY_SHOP},   {"duplicate", W::CITY_DUPLICATE}, {"smelt", W::CITY_RONGLIAN}, {"tavern", W::CITY_TAVERN},
        {"train", W::CITY_TRAIN}, {"rank", W::CITY_RANK},           {"hero", W::CITY_HERO},      {"embattle", W::CITY_EMBATTLE},
    };
    for (const auto& [name, target] : kKeys)
        if (key == name) return target;
    return std::nullopt;
}

Json number(int n) { return Json(n); }
// OpenInterface and CloseInterface goals are of the Equality kind, so the enum goes out as its
// number to be matched with the entry's value.
Json uiValue(GuideUI ui) { return Json(static_cast<int>(ui)); }

// The fallback is static because a reference is returned; a temporary would be gone by the time
// the caller read it. Arguments that are no array, or an empty one, read as null.
const Json& arg0(const Json& args) {
    static const Json none;
    return args.is_array() && !args.empty() ? args[0] : none;
}

// A missing or non-numeric count becomes 0, which takes nothing off a recruit countdown.
int timesOf(const Json& args) { return clampedInt(jsonNumber(arg0(args)).value_or(0)); }

void registerEntries() {
    using P = PlayerGuideData;
    // Wraps a handler so that the host gets a null Json as its result, whatever the handler did.
    auto add = [](const char* name, std::function<void(const Json&)> fn) {
        host::entries().add(name, [fn = std::move(fn)](const Json& args) {
            fn(args);
            return Json();
        });
    };
    add("setPlayerGuideStepIDAPI", [](const Json& args) { P::setStepId(arg0(args)); });
    add("closePlayerGuidePanelAPI", [](const Json&) { P::closePanel(); });
    add("setUnrealBattleEndAPI", [](const Json&) { P::setUnrealBattleEnd(); });
    add("mainsceneOnShowAPI", [](const Json&) { P::mainsceneOnShowAPI(); });
    add("mainsceneOnHideAPI", [](const Json&) { P::mainsceneOnHideAPI(); });
    add("mainsceneOnClickAPI", [](const Json& args) { P::mainsceneOnClickAPI(textOf(arg0(args))); });
    add("gainroleOnShowAPI", [](const Json&) { P::gainroleOnShowAPI(); });
    add("gainroleOnHideAPI", [](const Json&) { P::gainroleOnHideAPI(); });
    add("teammemberChangedAPI", [](const Json&) { P::teammemberChangedAPI(); });
    add("tavernDoGoldSolicit", [](const Json& args) { P::tavernDoGoldSolicit(timesOf(args)); });
    add("tavernDoCashSolicit", [](const Json& args) { P::tavernDoCashSolicit(timesOf(args)); });
}

}  // namespace

// The state object is created first, because the entries and reports registered after it work on
// that state.
void PlayerGuideData::load() {
    ModuleState<State>::create();
    registerEntries();
    GuideReports::install({&reportShow, &reportHide, &updateGoal, &updateOpenSystem, &mainsceneOnShowAPI, &runCheckSequence});
}

// Runs condition, actions and pointers strictly in this order. A pending action, such as a
// dialogue, keeps checkActions false, so no pointer appears until it has completed and the
// sequence runs again. Callers may pass a whole list: showPanel ignores targets the current step
// has no show place for.
void PlayerGuideData::runCheckSequence(GuideTargets targets) {
    if (!checkCondition()) return;
    doActions();
    if (!checkActions()) return;
    for (GuideWidget target : targets) showPanel(Json(static_cast<int>(target)));
}

// The goal is reported first because it may advance the step; the sequence then runs the actions
// and pointers of the new step, not of the one just finished.
void PlayerGuideData::reportShow(GuideUI ui, GuideTargets targets) {
    updateGoal(GuideGoal::OpenInterface, uiValue(ui));
    runCheckSequence(targets);
}

// No check sequence follows, so if closing the screen advances the step, the new step's actions
// and pointers wait for a later report.
void PlayerGuideData::reportHide(GuideUI ui) {
    closePanel();
    updateGoal(GuideGoal::CloseInterface, uiValue(ui));
}

void PlayerGuideData::closePanel() { UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL); }

void PlayerGuideData::mainsceneOnShowAPI() {}

void PlayerGuideData::mainsceneOnHideAPI() { reportHide(GuideUI::CITY); }

// An unknown key is dropped before any goal is touched. For \"shop\", the report is Point with the
// number of CITY_SHOP, followed by the city's pointers.
void PlayerGuideData::mainsceneOnClickAPI(const std::string& key) {
    const std::optional<W> target = cityTarget(key);
    if (!target) return;
    updateGoal(GuideGoal::Point, number(static_cast<int>(*target)));
    runCheckSequence(kCityClickTargets);
}

void PlayerGuideData::gainroleOnShowAPI() { reportShow(GuideUI::GETROLE, kGainRoleTargets); }

// Unlike reportHide, this does not close the pointer first; here it is closed only if the report
// advances the step.
void PlayerGuideData::gainroleOnHideAPI() { updateGoal(GuideGoal::CloseInterface, uiValue(GuideUI::GETROLE)); }

// Slots whose hero is one the player owns.
void PlayerGuideData::teammemberChangedAPI() {
    // An entry this count does not complete can still pass in goalsMet, which counts the filled
    // slots itself.
    updateGoal(GuideGoal::HeroInTroop, Json(PlayerCoreData::getTeamData().ownHeroes()));
}

// The count is taken off the goal's number: with 10 wanted, a report of 1 leaves 9.
void PlayerGuideData::tavernDoGoldSolicit(int times) {
    updateGoal(GuideGoal::GoldRecruit, number(times));
    runCheckSequence(kTavernTargets);
}

void PlayerGuideData::tavernDoCashSolicit(int times) {
    updateGoal(GuideGoal::CashRecruit, number(times));
    runCheckSequence(kTavernTargets);
}

}  // namespace vestrano
