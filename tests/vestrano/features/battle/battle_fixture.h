#pragma once
// A clean system with the stores the battle player reads and the battle modules loaded over
// tables kept in memory.
#include <fstream>
#include <sstream>
#include <string>

#include "vestrano/battle/battle_manager.h"
#include "vestrano/battle/battledb/battle_database.h"
#include "vestrano/battle/battledb/debuff_database.h"
#include "vestrano/battle/battledb/effect_database.h"
#include "vestrano/battle/corebattle/corebattle.h"
#include "vestrano/data/battle_data.h"
#include "vestrano/data/battle_talk.h"
#include "vestrano/data/one_ride_data.h"
#include "vestrano/data/player_guide_data.h"
#include "vestrano/data/store_fixture.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/module_table.h"
#include "vestrano/object/enums.h"
#include "vestrano/requiring.h"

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
