/*
 * Starts battles and carries control between the battlefield screen, the result screens and the
 * host. `loadBattleFromJson` reads a report, replaces any earlier battlefield and starts playing;
 * the methods after it forward to the current screen or give a fixed answer when there is none.
 * The shared state is a weak reference to that screen and the origin of the battle, which decides
 * how the battle ends. `load` must run first, as it creates this state.
 */
#include "vestrano/features/battle/battle_manager.h"

#include <utility>

#include "host/audio.h"
#include "host/entries.h"
#include "host/host.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/debuff_database.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/battle/battle_over_screen.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/runtime/value.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {
constexpr const char* kSlayFieldModule = "vestrano/battle/panel/slay_field_panel";

BattleManager::State& state() { return ModuleState<BattleManager::State>::instance(); }

// Gives a JSON null for a missing argument or for arguments that are no array. The null is static
// because a reference to it is returned and must outlive the call.
const Json& arg(const Json& args, std::size_t i) {
    static const Json none;
    return args.is_array() && args.size() > i ? args[i] : none;
}
int intArg(const Json& args, std::size_t i, int fallback) {
    // A missing or non-numeric argument gives the fallback.
    return clampedInt(jsonNumber(arg(args, i)).value_or(fallback));
}

void showVictory(int from) {
    requireModule(BattleVictoryPanel::kModulePath);
    BattleVictoryPanel::show(from);
}
void showDefeat() {
    requireModule(BattleFailedPanel::kModulePath);
    BattleFailedPanel::show();
}

void registerEntries() {
    host::entries().add("loadBattleFromJson", [](const Json& args) {
        const Json& report = arg(args, 0);
        // The report may come as text or as a JSON value already parsed; the latter is written
        // back to text, so both take the same way through the reader.
        loadBattleFromJson(report.is_string() ? report.get<std::string>() : report.dump(), intArg(args, 1, 0),
                           intArg(args, 2, static_cast<int>(BATTLE_TYPE::OTHER)));
        return Json();
    });
    host::entries().add("isBattleSuccess", [](const Json&) {
        // The script side gets 1 or 0, or null when no report is there to judge by.
        std::optional<int> won = isBattleSuccess();
        return won ? Json(*won) : Json();
    });
    // The host's battle player ends its battles on these; their modules load on first use.
    host::entries().add("showBattleVictoryAPI", [](const Json& args) {
        showVictory(intArg(args, 0, static_cast<int>(BATTLE_TYPE::OTHER)));
        return Json();
    });
    host::entries().add("BattleFailedPanel.show", [](const Json&) {
        showDefeat();
        return Json();
    });
    host::entries().add("BattleEndPanel.open", [](const Json&) {
        requireModule(BattleEndPanel::kModulePath);
        BattleEndPanel::open();
        return Json();
    });
}
}  // namespace

void BattleManager::load() {
    ModuleState<State>::create();
    registerEntries();
    GameController::systemBattlePlayer().install(
        [](const std::string& report, int jumpType, int kind) { loadBattleFromJson(report, jumpType, kind); });
}
void BattleManager::destroy() {
    // The player is taken out before the state goes, since a battle started through it would need
    // that state.
    GameController::systemBattlePlayer().clear();
    ModuleState<State>::destroy();
}

// The temporary lock ends with this call, so the pointer does not keep the screen alive. Use it at
// once and do not store it; it is null once the screen is gone or forgotten.
SlayFieldScreen* BattleManager::slayField() { return state().slayField.lock().get(); }
int BattleManager::from() { return state().from; }

void loadBattleFromJson(std::string_view json, int jumpType, int from) {
    requireModule(BattleReport::kModulePath);
    // Read first: a report that cannot be read changes nothing.
    auto report = std::make_shared<BattleReport>(BattleReport::fillData(json, from));
    BattleManager::State& s = state();
    // The earlier battlefield would otherwise stay shown and playing behind the new one, and its
    // end would open a result screen with the new battle's origin.
    if (auto earlier = s.slayField.lock()) {
        earlier->endPlay();
        earlier->hidePanel();
    }
    s.slayField.reset();
    s.from = from;
    requireModule(kSlayFieldModule);
    std::shared_ptr<SlayFieldPanel> screen = SlayFieldPanel::open(jumpType, from);
    // The assignment inside the condition is intended: when `open` gives nothing, the battlefield
    // currently shown is taken instead, if there is one.
    if (!screen && (screen = SlayFieldPanel::current())) {
        // A battlefield the manager forgot (a purge) is still shown: it stays up, and the new
        // battle is the one played on it.
        screen->endPlay();
    }
    if (!screen) {
        // At this point the earlier battlefield is already closed and `from` already changed, so
        // the manager then answers as it does without a battle.
        cclog("battle: the battlefield could not be opened");
        return;
    }
    // Set before playing starts, so that a call to the manager made during `playBattle` already
    // finds this screen.
    s.slayField = screen;
    screen->playBattle(std::move(report));
}

std::optional<int> isBattleSuccess() {
    // No result is available without a battlefield or before it has a report, which callers must
    // keep apart from a defeat (0).
    const SlayFieldScreen* screen = BattleManager::slayField();
    const BattleReport* report = screen ? screen->battleReport() : nullptr;
    if (!report) return std::nullopt;
    return report->isAtkSuccess ? 1 : 0;
}

// The origin in the state picks the ending: a PLAYERGUIDE battle opens no result screen whether
// won or lost, while other origins open victory or defeat. Only the victory screen is told the
// origin.
void BattleManager::showResult(bool isVictory, bool /*overRounds: the same screens either way*/) {
    // The tutorial's scripted battle ends without a result screen: the tutorial hears of its
    // end, the city music comes back and the field closes.
    if (state().from == static_cast<int>(BATTLE_TYPE::PLAYERGUIDE)) {
        PlayerGuideData::setUnrealBattleEnd();
        host::sound().PlayGameBGM(host::Bgm::E_CITY_BGM);
        hideSlayField();
        return;
    }
    if (isVictory) showVictory(state().from);
    else showDefeat();
}

void BattleManager::skipPlay() {
    SlayFieldScreen* screen = slayField();
    if (!screen) return;
    screen->endPlay();
    // Both flags are copied out of the report before `showResult` runs, which may hide the field
    // that holds it. Without a report playback just ends and no result is shown.
    if (const BattleReport* report = screen->battleReport()) showResult(report->isAtkSuccess, report->overRounds);
}

void BattleManager::replayBattle() {
    if (SlayFieldScreen* screen = slayField()) screen->playAgain();
}

void BattleManager::hideSlayField() {
    // The lock keeps the screen alive until `hidePanel` has returned; the reference is then
    // dropped, so later calls find no battlefield.
    if (auto screen = state().slayField.lock()) screen->hidePanel();
    state().slayField.reset();
}

void BattleManager::continueNextTurn() {
    if (SlayFieldScreen* screen = slayField()) screen->continueNextTurn();
}

// No value means there is no battlefield, which differs from an empty map given by one.
std::optional<std::map<std::string, bool>> BattleManager::getCurTurnDefPos() {
    SlayFieldScreen* screen = slayField();
    if (!screen) return std::nullopt;
    return screen->getCurTurnDefPos();
}

host::Point BattleManager::getPositionByPos(bool left, int cell) {
    SlayFieldScreen* screen = slayField();
    // Without a battlefield the answer is the origin, which a caller cannot tell from a real
    // position at 0, 0.
    return screen ? screen->getPositionByPos(left, cell) : host::Point{0, 0};
}

BattleLegion* BattleManager::getLegionByPos(bool left, int cell) {
    SlayFieldScreen* screen = slayField();
    return screen ? screen->getLegionByPos(left, cell) : nullptr;
}

BattleLegion* BattleManager::getLegionByRid(bool left, double heroId) {
    SlayFieldScreen* screen = slayField();
    return screen ? screen->getLegionByRid(left, heroId) : nullptr;
}

bool BattleManager::isRoleDeadByRid(bool left, double heroId) {
    SlayFieldScreen* screen = slayField();
    // Without a battlefield a hero counts as dead, so code waiting for a death is not held up.
    return screen ? screen->isRoleDeadByRid(left, heroId) : true;
}

void BattleManager::purge() {
    // Only the manager forgets the screen; a shown battlefield stays with its window.
    state().slayField.reset();
    // The origin goes back to 0 and the three tables are dropped. A battlefield still shown is
    // picked up again by the next `loadBattleFromJson` through `SlayFieldPanel::current`; until
    // then the manager acts as if there were none.
    state().from = 0;
    BattleDatabase::purge();
    DebuffDatabase::purge();
    BattleEffectDatabase::purge();
}

}  // namespace vestrano
