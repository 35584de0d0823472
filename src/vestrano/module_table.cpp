/*
 * Pairs module paths with the functions that load them and, for some modules, a function that
 * destroys their state, then starts and tears down the program through that list. bootSystem hands
 * the list to the loader and asks for the start-up module alone; the rest loads when start-up, a
 * running module or the host asks for it. tearDownSystem resets the loader, builds the same list a
 * second time and walks its destroy functions. Nothing is kept here between the two calls, since
 * the states live with the modules.
 */
#include "vestrano/module_table.h"

#include "vestrano/battle/all.h"
#include "vestrano/battle/battle_config.h"
#include "vestrano/battle/battle_manager.h"
#include "vestrano/battle/battledb/battle_database.h"
#include "vestrano/battle/battledb/battle_element.h"
#include "vestrano/battle/battledb/debuff_database.h"
#include "vestrano/battle/battledb/effect_database.h"
#include "vestrano/battle/battlereport/battle_report.h"
#include "vestrano/battle/corebattle/corebattle.h"
#include "vestrano/battle/enums.h"
#include "vestrano/data/all.h"
#include "vestrano/data/benefits.h"
#include "vestrano/data/battle_data.h"
#include "vestrano/data/battle_talk.h"
#include "vestrano/data/duplicate_data.h"
#include "vestrano/data/game_data.h"
#include "vestrano/data/loading_text.h"
#include "vestrano/data/mine_data.h"
#include "vestrano/data/monster.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/data/recharge.h"
#include "vestrano/data/rank_data.h"
#include "vestrano/data/user_data.h"
#include "vestrano/data/vip_profile.h"
#include "vestrano/dependencies.h"
#include "vestrano/helper/all.h"
#include "vestrano/helper/array.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"
#include "vestrano/helper/message.h"
#include "vestrano/helper/notifications.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/helper/utils.h"
#include "vestrano/launchers/runnotification.h"
#include "vestrano/launchers/startup.h"
#include "vestrano/mcplugin/setup.h"
#include "vestrano/module.h"
#include "vestrano/object/all.h"
#include "vestrano/object/enums.h"
#include "vestrano/panel/all.h"
#include "vestrano/panel/enums.h"
#include "vestrano/policy/all.h"
#include "vestrano/preload.h"
#include "vestrano/seams.h"

namespace vestrano {

namespace {
// An entry for a module that is not written yet (docs/seams.md says whose work replaces it).
ModuleEntry pending(const char* path) { return {path, seams::pendingModule()}; }
}  // namespace

// Builds a new table on each call and runs no load function while doing so. Written modules take
// their path from the constant that requireModule is also given, as with Startup::kModulePath
// below, so key and request cannot drift apart. A pending path is a literal and has to match the
// requested path letter by letter. When such a module gets written, its pending line is swapped
// for a full entry; a second entry beside it would give one path two loaders.
ModuleTable systemModules() {
    // A module whose state should go at tear-down needs its destroy function as the third part;
    // with two parts tearDownSystem passes it by. GameData names ModuleState<GameData>::destroy
    // directly, which frees the object and makes instance() raise until it is created again. The
    // order of the lines is also the order in which the destroy functions run: UiMan goes before
    // GameData, and GameData before PlayerCoreData.
    return {
        {Startup::kModulePath, Startup::load},
        {Requiring::kModulePath, Requiring::load},
        {Dependencies::kModulePath, Dependencies::load},

        {HelperAll::kModulePath, HelperAll::load},
        {ArrayModule::kModulePath, ArrayModule::load},
        {BasicModule::kModulePath, BasicModule::load},
        {JsonModule::kModulePath, JsonModule::load},
        {Message::kModulePath, Message::load},
        {GameController::kModulePath, GameController::load, GameController::destroy},
        pending("vestrano/helper/chat_controller"),
        pending("vestrano/helper/news_mgr"),
        pending("vestrano/helper/bit"),
        {UiMan::kModulePath, UiMan::load, UiMan::destroy},
        {UtilsModule::kModulePath, UtilsModule::load},
        pending("vestrano/panel/prompt/textprompt"),

        {DataAll::kModulePath, DataAll::load},
        {GameData::kModulePath, GameData::load, ModuleState<GameData>::destroy},
        {PlayerCoreData::kModulePath, PlayerCoreData::load, PlayerCoreData::destroy},
        {UserData::kModulePath, UserData::load, UserData::destroy},
        {VipProfile::kModulePath, VipProfile::load, VipProfile::destroy},
        {Recharge::kModulePath, Recharge::load, Recharge::destroy},
        {Benefits::kModulePath, Benefits::load, Benefits::destroy},
        {MonsterModule::kModulePath, MonsterModule::load, MonsterModule::destroy},
        {BattleData::kModulePath, BattleData::load, BattleData::destroy},
        {DuplicateData::kModulePath, DuplicateData::load, DuplicateData::destroy},
        {RankData::kModulePath, RankData::load, RankData::destroy},
        pending("vestrano/data/player_guide_data"),
        pending("vestrano/data/legion_data"),
        pending("vestrano/data/dragon_data"),
        pending("vestrano/data/patrol_data"),
        {BattleTalk::kModulePath, BattleTalk::load, BattleTalk::destroy},
        pending("vestrano/data/one_ride_data"),
        pending("vestrano/data/shop_role"),
        pending("vestrano/data/protect_data"),
        {LoadingText::kModulePath, LoadingText::load, LoadingText::destroy},
        pending("vestrano/data/role_story_data"),
        {MineData::kModulePath, MineData::load, MineData::destroy},
        pending("vestrano/data/legion_duplicate_data"),
        pending("vestrano/data/legion_duplicate_shop_data"),
        pending("vestrano/data/get_gold_data"),

        {ObjectAll::kModulePath, ObjectAll::load},
        {BATTLE_MODE::kModulePath, BATTLE_MODE::load, BATTLE_MODE::destroy},
        pending("vestrano/object/equip"),
        pending("vestrano/object/soldier"),
        pending("vestrano/object/role"),
        pending("vestrano/object/role_card"),
        pending("vestrano/object/gem"),
        pending("vestrano/object/material"),
        pending("vestrano/object/pawn"),

        {PanelAll::kModulePath, PanelAll::load},
        {PanelEnums::kModulePath, PanelEnums::load},
        pending("vestrano/panel/chat_main_panel"),
        pending("vestrano/panel/new_sign_in"),
        pending("vestrano/panel/buy_panel"),
        pending("vestrano/panel/award_panel"),
        pending("vestrano/panel/recharge_panel"),
        pending("vestrano/panel/vipboard"),
        pending("vestrano/panel/activity/protect_king/protect_prince_panel"),
        pending("vestrano/panel/activity/one_ride/one_ride_panel"),
        pending("vestrano/panel/farm/farm_panel"),
        pending("vestrano/panel/activity/get_gold/get_gold_panel"),
        pending("vestrano/panel/activity/secret_room/secret_room_mgr"),
        pending("vestrano/panel/activity/patrol/patrol_main_panel"),
        pending("vestrano/panel/mainscene/city"),
        pending("vestrano/panel/login/login_mgr"),
        pending("vestrano/panel/legion/red_bag_panel"),
        pending("vestrano/panel/activity/role_story/role_story_main_panel"),

        {McpluginSetup::kModulePath, McpluginSetup::load},
        pending("vestrano/mcplugin/currencyframe"),
        pending("vestrano/mcplugin/leftbottomframe"),
        pending("vestrano/mcplugin/rightbottomframe"),
        pending("vestrano/mcplugin/playerinfoframe"),
        pending("vestrano/mcplugin/fightforce"),
        pending("vestrano/mcplugin/playertips"),
        pending("vestrano/mcplugin/loudspeakpanel"),
        pending("vestrano/panel/bulletin_board"),
        pending("vestrano/panel/buyfood_panel"),
        pending("vestrano/panel/buygold_panel"),
        pending("vestrano/panel/activityhallpanel"),
        pending("vestrano/panel/setting"),
        pending("vestrano/panel/news"),

        pending("vestrano/checkStatus"),

        {BattleAll::kModulePath, BattleAll::load},
        {BattleManager::kModulePath, BattleManager::load, BattleManager::destroy},
        {BattleConfig::kModulePath, BattleConfig::load},
        {BattleEnums::kModulePath, BattleEnums::load},
        pending("vestrano/battle/legion/legion_cmd"),
        {BattleElement::kModulePath, BattleElement::load},
        {BattleDatabase::kModulePath, BattleDatabase::load, BattleDatabase::destroy},
        {BattleEffectDatabase::kModulePath, BattleEffectDatabase::load, BattleEffectDatabase::destroy},
        {DebuffDatabase::kModulePath, DebuffDatabase::load, DebuffDatabase::destroy},
        {CoreBattle::kModulePath, CoreBattle::load, CoreBattle::destroy},
        // Loaded by the battle manager on first use.
        {BattleReport::kModulePath, BattleReport::load},
        pending("vestrano/battle/panel/slay_field_panel"),
        pending("vestrano/panel/battle_result/battle_victory_panel"),
        pending("vestrano/panel/battle_result/battle_failed_panel"),

        // Loaded once per run by start-up's plain loads, outside the dependency tree.
        {PolicyAll::kModulePath, PolicyAll::load},
        pending("vestrano/policy/stringtrial"),
        pending("vestrano/policy/godoffset"),
        pending("vestrano/panel/legion/legion_config"),
        {PreLoadData::kModulePath, PreLoadData::load},

        // Run by the host whenever it wants the device reminders renewed.
        {RunNotification::kModulePath, RunNotification::load},
        {NotificationsModule::kModulePath, NotificationsModule::load},
    };
}

// Nothing is caught here, so an exception raised during start-up reaches the caller with the table
// already installed.
void bootSystem() {
    // The table has to be in place before the next line, because a path leads to its load function
    // only through it.
    useModuleTable(systemModules());
    requireModule(Startup::kModulePath);
}

// Works on a table of its own, which is enough because the destroy functions are static and hold
// nothing of the entry. Some modules may not have been loaded in this run, so a destroy function
// has to accept an absent state, as ModuleState::destroy does: resetting an empty slot does
// nothing.
void tearDownSystem() {
    // The loader is reset ahead of the states, so that it does not go on counting a module as
    // loaded once its state is gone.
    resetLoader();
    // Runs from top to bottom. A destroy function must therefore not reach for the state of a line
    // above it through instance(), which raises on an emptied slot. The test skips two-part
    // entries, the pending ones among them.
    for (const auto& entry : systemModules())
        if (entry.destroy) entry.destroy();
    // The seams go last, so a destroy function that still calls through one finds it as it was
    // during the run.
    seams::reset();
}

}  // namespace vestrano
