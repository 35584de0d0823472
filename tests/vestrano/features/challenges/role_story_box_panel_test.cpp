/*
 * Opens the story chest screen by chapter, directly or from the picker, and checks how the chest's
 * state and the chapter's entries are drawn and what a claim does. The state is 0 before the
 * chapter is cleared, 1 when the chest may be claimed and 2 once it has been. It lives in
 * RoleStoryData, which the picker beneath also draws from, so a claim shows on both screens.
 * setBoxStatus() takes the chapter's number from 1, while getData() is indexed from 0. Room for
 * equipment is checked before a claim is sent.
 */
#include "vestrano/features/challenges/role_story_box_panel.h"

#include <gtest/gtest.h>

#include "role_story_fixture.h"
#include "vestrano/state/equip.h"

namespace vestrano {
namespace role_story_chest_test {

using testing::kChest;
using testing::kPicker;

class RoleStoryChestScreen : public testing::RoleStoryTest {
protected:
    void openChest(std::int64_t cid) {
        RoleStoryBoxPanel::show(cid);
        host_.advance(0.5);
        ASSERT_TRUE(present(kChest));
    }
    // grid(2, "corner_label") gives "paper_img/bg_img/grid_2_img/corner_label"; without a part the
    // path is the grid's own.
    static std::string grid(int n, const std::string& part = "") {
        return "paper_img/bg_img/grid_" + std::to_string(n) + "_img" + (part.empty() ? "" : "/" + part);
    }
    static constexpr const char* kClaim = "paper_img/get_reward_btn";
};

TEST_F(RoleStoryChestScreen, TheChestsStateSetsTheButtonTheMarkAndTheText) {
    struct Case {
        std::int64_t state;
        bool shown, enabled, claimed;
        const char* text;
    };
    // An unearned chest keeps its button in view but disabled; a claimed one hides the button and
    // shows the mark.
    const Case cases[] = {
        {0, true, false, false, "Clear every stage of The Archer's Road to open this chest."},
        {1, true, true, false, "Every stage is cleared: the chest is yours."},
        {2, false, false, true, "This chest has been claimed."},
    };
    story(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Set before the screen opens, because the state is drawn on opening. The tap on the grey
        // background then closes it for the next state.
        RoleStoryData::setBoxStatus(2, c.state);
        openChest(2);
        EXPECT_EQ(visible(kChest, kClaim), c.shown);
        if (c.shown) {
            EXPECT_EQ(widget(kChest, kClaim).isEnabled(), c.enabled);
        }
        EXPECT_EQ(visible(kChest, "paper_img/already_get_img"), c.claimed);
        EXPECT_EQ(text(kChest, "paper_img/txt_label"), c.text);
        ASSERT_EQ(tap(kChest, "grey_bg_img"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kChest));
    }
}

TEST_F(RoleStoryChestScreen, TheGridsShowTheChaptersDisplayEntries) {
    openChest(1);  // two entries
    EXPECT_TRUE(visible(kChest, grid(1)));
    EXPECT_TRUE(visible(kChest, grid(2)));
    EXPECT_FALSE(visible(kChest, grid(3)));
    EXPECT_FALSE(visible(kChest, grid(4)));
    EXPECT_EQ(widget(kChest, grid(2)).getTexture(), "uires/ui_3rd/common/bg/frame_blue.png");
    EXPECT_EQ(widget(kChest, grid(2, "icon_img")).getTexture(), "uires/ui_3rd/icon/material/debris_2.png");
    EXPECT_EQ(text(kChest, grid(2, "corner_label")), "5");
    EXPECT_EQ(text(kChest, grid(2, "name_label")), "Crimson Archer Piece");
    // Reopened for chapter 2, whose fourth grid must come back into view after chapter 1 hid it.
    closeScreen(kChest);
    openChest(2);  // four entries
    EXPECT_TRUE(visible(kChest, grid(4)));
    EXPECT_EQ(text(kChest, grid(4, "name_label")), "Experience scroll");
}

TEST_F(RoleStoryChestScreen, AClaimMarksTheChestAppliesTheAwardsAndTellsThePicker) {
    // The last argument maps chapters to chest states: chapter 1 is already claimed, while
    // progress 10 completes chapter 2.
    story(10, Json::object(), {{"1", 2}});  // chapter 2 earned
    // Leaves room for the equipment in this chest, or the claim would be refused before it is
    // sent.
    values().equipMaxSize = 1000;
    enter();
    // Turns the picker to chapter 2; the id 2 in the request confirms which chest was opened.
    ASSERT_EQ(tap(kPicker, "paper_img/left_arrow_btn"), "");
    ASSERT_EQ(tap(kPicker, "paper_img/get_reward_btn"), "");
    host_.advance(0.5);
    const std::int64_t gold = values().gold;
    // Equipment comes under its own key, by id, beside the awards list, and both must reach the
    // player.
    reply("open_rolestory_box", {{"awards", Json::array({Json::array({"user", "gold", 800})})},
                                  {"equip", {{"9301", {{"id", 2}, {"rid", 0}}}}}});
    ASSERT_EQ(tap(kChest, kClaim), "");
    ASSERT_EQ(tap(kChest, kClaim), "") << "a second tap while the claim is out sends nothing";
    host_.advance(0.5);
    EXPECT_EQ(asked("open_rolestory_box"), 1u);
    EXPECT_EQ(host_.messages().last("battle", "open_rolestory_box")->args, (Json{{"id", 2}}));
    EXPECT_EQ(RoleStoryData::getData()[1].openBox, 2);
    EXPECT_EQ(values().gold, gold + 800);
    EXPECT_FALSE(visible(kChest, kClaim));
    EXPECT_TRUE(visible(kChest, "paper_img/already_get_img"));
    ASSERT_TRUE(Equip::findById(9301));
    const auto texts = prompts();
    // Prompts are read from the end, gold before equipment. The size check keeps size() - 2 from
    // wrapping round on a short list.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "You gained 800 Gold");
    EXPECT_NE(texts.back().find(Equip::findById(9301)->getName()), std::string::npos);
    EXPECT_NE(texts.back().find("<font color="), std::string::npos) << "the name in its quality's colour";
    EXPECT_TRUE(present(kChest)) << "the chest screen stays";
    // The picker was not reopened, so the claim itself made it redraw its box.
    EXPECT_EQ(widget(kPicker, "paper_img/get_reward_btn/box_img").getTexture(), "uires/ui_3rd/common/image/box_open_2.png");
}

TEST_F(RoleStoryChestScreen, AFullBagOrAFailedClaimChangesNothing) {
    story(13, Json::object(), {{"1", 2}, {"2", 2}});
    values().equipMaxSize = 0;  // full: chapter 3's chest holds equipment
    openChest(3);
    ASSERT_EQ(tap(kChest, kClaim), "");
    host_.advance(0.5);
    // The full bag is noticed on the client: a prompt appears and no request leaves.
    EXPECT_EQ(asked("open_rolestory_box"), 0u);
    EXPECT_EQ(lastPrompt(), "The equipment bag is full. Make room before opening the chest.");
    values().equipMaxSize = 1000;
    host_.server().fail("battle", "open_rolestory_box", 5, "not yet");
    ASSERT_EQ(tap(kChest, kClaim), "");
    host_.advance(0.5);
    EXPECT_EQ(linesHolding("request error : not yet"), 1);
    EXPECT_EQ(RoleStoryData::getData()[2].openBox, 1);
    EXPECT_TRUE(widget(kChest, kClaim).isEnabled()) << "it may be tried again";
    // A chest without equipment opens with a full bag.
    values().equipMaxSize = 0;
    closeScreen(kChest);
    // Puts the chest of chapter 1 back from claimed to claimable, so that the full bag is the one
    // thing that could stop it.
    RoleStoryData::setBoxStatus(1, 1);
    openChest(1);
    reply("open_rolestory_box", {{"awards", Json::array({Json::array({"user", "gold", 500})})}});
    ASSERT_EQ(tap(kChest, kClaim), "");
    host_.advance(0.5);
    EXPECT_EQ(RoleStoryData::getData()[0].openBox, 2);
}

}  // namespace role_story_chest_test
}  // namespace vestrano
