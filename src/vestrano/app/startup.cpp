/*
 * Runs start-up as a fixed sequence: clear cached configuration, reload the dependency tree,
 * register the host's handlers, load the remaining modules, then prepare the stores. Login data
 * arrives later, through processors registered here under a key, each passing its text or decoded
 * JSON to one store function. Errors are treated by step: the first two drop them, the plain loads
 * let them reach the caller, and the preparation step reports them through TRACKBACK and carries
 * on.
 */
#include "vestrano/app/startup.h"

#include <exception>

#include "host/console.h"
#include "host/director.h"
#include "host/entries.h"
#include "host/host.h"
#include "host/trap.h"
#include "vestrano/features/battle/battle_talk.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/guild/guild.h"
#include "vestrano/features/login/loading_text.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/patrol_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

// The parentheses matter: with braces the string would be the two characters of code 40 and '-',
// not forty hyphens.
const std::string kHyphens(40, '-');

// "text" processors pass the key's JSON text on; "object" ones decode it first, and a decode
// error ends that processor and goes to the host that called it.
void passText(const char* key, void (*store)(const std::string&)) {
    // The function pointer is captured by value, because the processor runs long after this call
    // has returned.
    UserData::registerProcessor(key, [store](const std::string& text) { store(text); });
}
void passObject(const char* key, void (*store)(const Json&)) {
    // Decoding happens when the text arrives, not at registration; if it throws, the store
    // function is never called and the store keeps what it had.
    UserData::registerProcessor(key, [store](const std::string& text) { store(json::decode(text)); });
}

void defineGlobalHandlers() {
    // Arguments that are not an array, or an empty one, give an empty message, so the trace is
    // still logged.
    host::entries().add("__G__TRACKBACK__", [](const host::Json& args) {
        TRACKBACK(args.is_array() && !args.empty() ? textOf(args[0]) : std::string());
        return host::Json();
    });
    host::entries().add("ErrorMsgPromptAPI", [](const host::Json& args) {
        if (!args.is_array() || args.size() < 2) return host::Json();
        // A code that is not a number becomes nullopt and the call below is skipped; reading it as
        // a double lets 1 and 1.0 both match code 1.
        auto code = args[0].is_number() ? std::optional<double>(args[0].get<double>()) : std::nullopt;
        if (code && args[1].is_string()) ErrorMsgPromptAPI(*code, args[1].get<std::string>());
        return host::Json();
    });
}

}  // namespace

void TRACKBACK(const std::string& msg) {
    cclog(kHyphens);
    cclog("VST ERROR: " + msg + "\n");
    cclog(host::trap().trace());
    cclog(kHyphens);
}

void ErrorMsgPromptAPI(double code, const std::string& desc) {
    if (code == 1 && desc == "already signed")
        GameController::showMessageBox(getLocalString("E_ERROR_ALREADY_SIGNED"), MESSAGE_BOX_TYPE::OK);
}

void Startup::registerLoginProcessors() {
    // The helper must fit the store's parameter: a function taking a string goes with passText,
    // one taking Json with passObject, and a mismatch does not compile.
    passText("server_open_time", UserData::setOpenServerDays);
    passText("mark", UserData::setVstMarkData);
    passText("activity", UserData::setVstActivityData);
    passText("duplicate", DuplicateData::setDuplicateData);
    passText("mercenary", UserData::saveMercenaryData);
    passObject("dragon", DragonData::setData);
    passObject("room", UserData::setSecretData);
    passObject("protect", ProtectData::setData);
    passObject("rank", RankData::setMyData);
    passObject("shop_role", ShopRoleData::setData);
    passObject("role_story", RoleStoryData::parseData);
    passObject("mine", MineData::parseLoginData);
    passObject("status", UserData::setStatusData);
    passObject("info", UserData::setInfoData);
    passObject("inventory", UserData::setInventoryData);
}

// Processors are registered first, so they are in place even if a store fails to initialise. An
// exception from PatrolData::init, for example, skips everything after it, including the login
// date and both director settings.
void Startup::preprocess() {
    registerLoginProcessors();
    PlayerGuideData::init();
    PatrolData::init();
    BattleTalk::init();
    LegionConfig::load();
    LoadingText::init();
    RoleStoryData::init();
    PlayerCoreData_markLoginDateDigital();
    host::director().setDisplayStats(false);
    // 1.0 / 40 is 0.025 seconds a frame; the integer division 1 / 40 would give 0.
    host::director().setAnimationInterval(1.0 / 40);
}

void Startup::load() {
    // 1. Empty the configuration cache; on the first start-up its module is not loaded yet.
    try {
        if (isModuleLoaded(GameData::kModulePath) && GameData::exists()) GameData::instance().purge();
    } catch (...) {
    }
    // 2. The whole dependency tree afresh. An error here is dropped; step 4 meets it again.
    try {
        // Dropping the module first makes the require below run its load again instead of finding
        // it already loaded.
        dropModule("vestrano/dependencies");
        requireModule("vestrano/dependencies");
    } catch (...) {
    }
    // 3.
    defineGlobalHandlers();
    // 4. Plain loads: these stay loaded from the first run on.
    requireModule("vestrano/dependencies");
    // An exception from any of these plain loads leaves load() at once, so preprocess() does not
    // run.
    requireModule("vestrano/policy/all");
    requireModule("vestrano/panel/legion/legion_config");
    requireModule("vestrano/preload");
    // 5. The collector settings concern a runtime with a garbage collector: nothing to set.
    // 6.
    try {
        preprocess();
    } catch (const std::exception& e) {
        TRACKBACK(e.what());
    } catch (...) {
        // Catches whatever is not derived from std::exception and so has no what() to log.
        TRACKBACK("unknown error");
    }
    // 7.
    host::console().print("startup done.");
}

}  // namespace vestrano
