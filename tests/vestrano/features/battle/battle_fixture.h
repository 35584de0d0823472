#pragma once
// A clean system with the stores the battle player reads and the battle modules loaded over
// tables kept in memory.
#include <fstream>
#include <sstream>
#include <string>

#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/debuff_database.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/features/battle/battle_talk.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/loader.h"

namespace vestrano::testing {

class BattleTest : public StoreTest {
protected:
    void SetUp() override {
        files.withStartupTables();
        StoreTest::SetUp();
        useModuleTable(systemModules());
        BATTLE_MODE::load();
        GameController::load();
        BattleData::load();
        BattleTalk::load();
        OneRideData::load();
        BattleManager::load();
        BattleDatabase::load();
        BattleEffectDatabase::load();
        DebuffDatabase::load();
        CoreBattle::load();
        resultScreens();
    }

    // What the result screens open on, so that the end of a battle shows them: the bus, the
    // tutorial's machine, an empty strong.dat and the pack's layouts.
    void resultScreens() {
        UiMan::load();
        PlayerGuideData::load();
        table("strong.dat", "Id\tOpenLevel\tPic\tStrongName\tLinkType", "");
        for (const char* layout : {"panel/battle_victory_panel.json", "panel/battle_failed_panel.json"}) {
            std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/" + layout);
            std::stringstream text;
            text << in.rdbuf();
            host_.layouts().add(layout, host::parseJsonText(text.str()));
        }
    }

    // battletalk.dat with these rows, read again.
    void talk(const std::string& rows) {
        table("battletalk.dat", "Activity\tBid\tRoundId\tText", rows);
        BattleTalk::init();
    }
};

}  // namespace vestrano::testing
