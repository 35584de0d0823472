/*
 * Checks the result panel that shows awards and a battle-over title but no score or stars. The
 * panel takes no arguments when it opens, so the tests start a battle, save a record in BattleData
 * and only then open it. Its two buttons both close it, but only the replay button also asks the
 * host to play the battle again.
 */
#include "vestrano/features/battle/battle_over_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vestrano/state/battle_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace battle_end_panel_test {

constexpr const char* kName = BattleEndPanel::kScreenName;

class BattleEndPanelScreen : public testing::ScreenTest {
protected:
    BattleEndPanelScreen() : ScreenTest(BattleEndPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
    }
    std::vector<std::string> sprites() {
        std::vector<std::string> out;
        // The title is drawn as a sprite child of this image, so its texture is what tells a test
        // that it is there.
        for (const host::Widget& w : widget(kName, "end_bg_img").getChildren())
            if (w.isKind(host::WidgetKind::Sprite)) out.push_back(w.getTexture());
        return out;
    }
};

// The stars and the score give the panel something to leave out; without them, their absence would
// prove nothing.
const Json kRecord{{"star", 3},
                   {"awards", Json::array({Json::array({"user", "gold", 20}), Json::array({"material", 38, 2})})},
                   {"score", Json::array({Json::array({"user", "legion_duplicate_score", 30})})}};

TEST_F(BattleEndPanelScreen, ShowsTheAwardsUnderTheBattleOverTitleWithoutScoreOrStars) {
    GameController::playBattle(R"({"success": 1})", 0, BATTLE_TYPE::DUPLICATE);
    BattleData::saveBattleData(kRecord);
    BattleEndPanel::open();
    ASSERT_TRUE(present(kName));
    // Time passes before the checks, because a missing star sound says little right after the
    // opening.
    host_.advance(3);
    EXPECT_EQ(text(kName, "gold_tx"), "20");
    EXPECT_TRUE(visible(kName, "end_bg_img/item_1"));
    EXPECT_FALSE(visible(kName, "end_bg_img/item_2")) << "no score icon";
    const auto shown = sprites();
    EXPECT_NE(std::find(shown.begin(), shown.end(), battle_result::TitleEffect::kBattleOverTitle), shown.end());
    const auto sounds = host_.sound().played("sound");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "E_STAT_EFFECT"), 0);
}

TEST_F(BattleEndPanelScreen, TheReturnOnlyHidesAndTheReplayPlaysAgain) {
    GameController::playBattle(R"({"success": 1})", 0, BATTLE_TYPE::RANK);
    BattleData::saveBattleData(kRecord);
    BattleEndPanel::open();
    // Counted after the opening, so that only a call made by the return button could change it.
    const std::size_t calls = host_.battle().calls().size();
    ASSERT_EQ(tap(kName, "end_bg_img/return_btn"), "");
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.battle().calls().size(), calls) << "the field stays";
    EXPECT_EQ(BattleData::getBattleData(), kRecord);

    // The return button has hidden the panel, so it must be opened again before the replay button
    // can be tapped.
    BattleEndPanel::open();
    ASSERT_EQ(tap(kName, "end_bg_img/playback_btn"), "");
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.battle().calls().back().op, "PlayBack");
}

}  // namespace
}  // namespace vestrano
