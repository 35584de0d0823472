/*
 * Opens two arena level-up pop-ups at once and closes them one after the other, newest first. Each
 * tap on the button must take away one pop-up and add one green prompt with that pop-up's honour.
 * The player's honour must stay the same throughout, because the pop-up reports a gain and does
 * not apply it.
 */
#include "vestrano/features/arena/arena_level_up_popup.h"

#include <gtest/gtest.h>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace rank_lvup_panel_test {

using testing::kArenaLevelUp;

class RankLvupPanelScreen : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        requireModule(RankLvupPanel::kModulePath);
    }
};

TEST_F(RankLvupPanelScreen, EachPopUpClosesOnItsButtonWithOneGreenPromptOfItsHonour) {
    RankLvupPanel::show(UserData::getAward("user.honor:200"));
    RankLvupPanel::show(UserData::getAward("user.honor:30"));
    host_.advance(0.1);
    int open = 0;
    // Both pop-ups share one screen name, so they are counted; a check for presence could not tell
    // two from one.
    for (const host::SceneObject& s : host_.windows().shown()) open += s.name() == kArenaLevelUp ? 1 : 0;
    ASSERT_EQ(open, 2);
    const std::int64_t honour = PlayerCoreData::getHonorValue();
    for (const char* count : {"30", "200"}) {
        EXPECT_EQ(text(kArenaLevelUp, "res_num_tx"), count) << "the newest is on top";
        EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kArenaLevelUp, "res_ico")).getTexture(),
                  "uires/ui_3rd/icon/item/honor_icon.png");
        // Taken anew in each round, so the check below proves that this tap added exactly one
        // batch.
        const std::size_t batches = host_.prompts().batches().size();
        ASSERT_EQ(tap(kArenaLevelUp, "know_btn"), "");
        host_.advance(0.1);
        ASSERT_EQ(host_.prompts().batches().size(), batches + 1);
        EXPECT_EQ(lastPrompt(), std::string("Honour +") + count);
        EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::GREEN);
    }
    EXPECT_FALSE(present(kArenaLevelUp));
    EXPECT_EQ(PlayerCoreData::getHonorValue(), honour) << "the honour came with the fight's reply";
}

}  // namespace rank_lvup_panel_test
}  // namespace vestrano
