#pragma once
// A clean system with the stores the battle player reads and the battle modules loaded over
// tables kept in memory.
#include <string>

#include "vestrano/battle/battle_manager.h"
#include "vestrano/battle/battledb/battle_database.h"
#include "vestrano/battle/battledb/debuff_database.h"
#include "vestrano/battle/battledb/effect_database.h"
#include "vestrano/battle/corebattle/corebattle.h"
#include "vestrano/data/battle_data.h"
#include "vestrano/data/battle_talk.h"
#include "vestrano/data/one_ride_data.h"
#include "vestrano/data/store_fixture.h"
#include "vestrano/helper/game_controller.h"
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
    }

    // battletalk.dat with these rows, read again.
    void talk(const std::string& rows) {
        table("battletalk.dat", "Activity\tBid\tRoundId\tText", rows);
        BattleTalk::init();
    }
};

}  // namespace vestrano::testing
