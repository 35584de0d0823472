// The skip button's rule by the battle's jump type, behind the skip level gate.
#include <gtest/gtest.h>

#include "vestrano/features/battle/battlefield_fixture.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/battle/victory_screen.h"

namespace vestrano {
namespace slay_field_controls_test {

// Presses the skip button for a list of jump types, player levels and VIP levels, and expects a
// result screen, a prompt or neither. Texts, tables and the report are prepared once; one open
// field then serves all cases, so every pass sets the player's values anew and clears the prompts
// before the press.
class SlayFieldControlsTest : public testing::SlayFieldTest {
protected:
    // The last prompt's lines, or none.
    std::vector<std::string> lastPrompt() {
        const auto& batches = host_.prompts().batches();
        if (batches.empty()) return {};
        std::vector<std::string> out;
        for (const auto& l : batches.back().lines) out.push_back(l.text);
        return out;
    }
    // A skip opens the report's result screen (a victory here), closed again for the next case.
    bool skipped() {
        const bool shown = host_.windows().IsPanelPresent(BattleVictoryPanel::kScreenName);
        // A screen left open would count as a skip in the next case. Because of this closing, the
        // check can be asked just once per press.
        if (shown) host_.windows().HideObject(host_.windows().findShown(BattleVictoryPanel::kScreenName), 0);
        return shown;
    }
};

TEST_F(SlayFieldControlsTest, TheSkipRuleByJumpTypeBehindTheLevelGate) {
    struct Case {
        const char* what;
        int jumpType;
        std::int64_t level, vip;
        bool skips;
        std::string prompt;
    };
    const std::vector<Case> cases = {
        {"0 skips", 0, 10, 0, true, ""},
        {"2 skips", 2, 10, 0, true, ""},
        {"1 refuses a first fight", 1, 10, 0, false, "Win this battle once to skip it next time."},
        {"4 refuses a fight against players", 4, 10, 0, false, "Battles against other players cannot be skipped."},
        {"3 with a VIP level that allows it", 3, 10, 4, true, ""},
        {"5 names the lowest VIP level that allows it", 5, 10, 1, false, "Skipping this battle needs VIP level 3."},
        {"an unknown jump type does nothing", 9, 10, 0, false, ""},
        {"below the skip level nothing skips", 0, 4, 0, false, "Skipping battles opens at level 5."},
    };
    host_.texts().setText("E_STR_OPEN_SKIP", "Skipping battles opens at level %d.");
    host_.texts().setText("E_STR_FIRST_OPEN_SKIP", "Win this battle once to skip it next time.");
    host_.texts().setText("E_STR_PVP_SKIP_INFO", "Battles against other players cannot be skipped.");
    host_.texts().setText("E_STR_PVE_SKIP_INFO1", "Skipping this battle needs VIP level %d.");
    // VIP level 3 is the first row with a 1, hence the 3 in the prompt for a player at level 1; a
    // player at level 4 may skip.
    table("vip.dat", "Level\tJumpBattlePVE", "0\t0\n1\t0\n2\t0\n3\t1\n4\t1\n");
    // Cases at level 10 pass this gate. The one at level 4 is stopped although its jump type 0
    // would skip, which shows that the gate comes first.
    globals("1\tSkipFightLevel\t5\n");
    GameData::instance().purge();  // the field read global.dat as it opened
    auto report = std::make_shared<BattleReport>();
    // The skip check looks for the victory screen alone, so a lost battle's report would read as
    // no skip.
    report->isAtkSuccess = true;
    panel->report = report;
    for (const auto& c : cases) {
        panel->setSkippable(c.jumpType);
        host_.player().mutableValues().level = c.level;
        host_.player().mutableValues().vip = c.vip;
        host_.prompts().clear();
        seams::reset();
        panel->onClickIgnore();
        EXPECT_EQ(skipped(), c.skips) << c.what;
        // An empty prompt in a case stands for no prompt at all, not for one with an empty line.
        EXPECT_EQ(lastPrompt(), c.prompt.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.prompt})
            << c.what;
    }
}

}  // namespace
}  // namespace vestrano
