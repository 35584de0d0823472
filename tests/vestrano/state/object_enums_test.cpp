/*
 * Checks that load() drops what was written to an enum field: FROM_VST starts empty, holds 1 once
 * assigned, and is empty again after the next load().
 */
#include "vestrano/state/object_enums.h"

#include <gtest/gtest.h>

#include "vestrano/system_fixture.h"

namespace vestrano {
namespace enums_test {

using BattleMode = testing::SystemTest;

TEST_F(BattleMode, ShippedEmptyWritableAndEmptyAgainAfterAReload) {
    BATTLE_MODE::load();
    EXPECT_FALSE(BATTLE_MODE::instance().FROM_VST.has_value());
    BATTLE_MODE::instance().FROM_VST = 1;
    EXPECT_EQ(BATTLE_MODE::instance().FROM_VST, 1);
    BATTLE_MODE::load();
    EXPECT_FALSE(BATTLE_MODE::instance().FROM_VST.has_value());
}

}  // namespace
}  // namespace vestrano
