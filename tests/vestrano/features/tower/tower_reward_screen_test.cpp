/*
 * Opens the milestone panel from the tower and follows a claim from the tap to the redrawn tower.
 * The record's award map decides which milestones are listed and whether each can be claimed. A
 * successful claim stores the equipment and announces a record without that milestone; a full bag
 * or a failed request leaves the record alone.
 */
#include "vestrano/features/tower/tower_reward_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tower/tower_fixture.h"

namespace vestrano {
namespace tower_building_reward_panel_test {

using testing::kTowerScreen;
constexpr const char* kReward = "tower-reward-panel";

// The sample milestones: 1 at 30 stars (Iron Helm), 2 at 60, 3 at 90, 4 at 120, 5 at 150.
class TowerBuildingRewardPanelScreen : public testing::TowerTest {
protected:
    // Leaves room in the equipment bag, since a full one stops a claim before it is sent.
    void SetUp() override {
        TowerTest::SetUp();
        host_.player().mutableValues().equipMaxSize = 100;
    }
    void openGoals(const Json& award) {
        openTower(record({{"history", 70}, {"total", 12}, {"award", award}}));
        ASSERT_EQ(tap(kTowerScreen, "reward_btn"), "");
        host_.advance(0.1);
    }
};

TEST_F(TowerBuildingRewardPanelScreen, ShowsTheFourNearestMilestonesOfTheRecordInStarOrder) {
    // A value of 1 makes a milestone ready to claim, 0 leaves it unfinished. The keys are out of
    // order, 99 is not among the sample milestones, and the fifth known one finds no slot.
    openGoals({{"3", 0}, {"1", 1}, {"2", 1}, {"4", 0}, {"5", 0}, {"99", 1}});
    EXPECT_EQ(text(kReward, "top_num_tx"), "Best total: 70");
    EXPECT_EQ(text(kReward, "cur_num_tx"), "This run: 12");
    const char* needs[] = {"Reach\xEF\xBC\x9A" "30", "Reach\xEF\xBC\x9A" "60", "Reach\xEF\xBC\x9A" "90", "Reach\xEF\xBC\x9A" "120"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(text(kReward, "item_" + std::to_string(i) + "_img/get_num_tx"), needs[i - 1]);
    EXPECT_EQ(text(kReward, "item_1_img/name_tx"), "Iron Helm Lv1");
    EXPECT_TRUE(visible(kReward, "item_2_img/get_btn"));
    EXPECT_FALSE(visible(kReward, "item_2_img/un_finish_tx"));
    EXPECT_FALSE(visible(kReward, "item_3_img/get_btn"));
    EXPECT_TRUE(visible(kReward, "item_3_img/un_finish_tx"));
    closeScreen(kReward);
    closeScreen(kTowerScreen);
    // Slots fill from the first whatever the id, so milestone 2 alone takes slot 1 and slot 2 is
    // hidden.
    openGoals({{"2", 0}});
    EXPECT_TRUE(visible(kReward, "item_1_img"));
    EXPECT_FALSE(visible(kReward, "item_2_img"));
}

TEST_F(TowerBuildingRewardPanelScreen, AClaimAddsTheEquipmentAndTheMilestoneLeavesTheRecord) {
    openGoals({{"1", 1}, {"2", 0}});
    EXPECT_TRUE(visible(kTowerScreen, "reward_btn/light_ico"));
    // Only 9001 is a usable entry: "x" is not a numeric id and the value of 9002 is not an object.
    // The bad ones are logged and do not stop the good one.
    host_.server().reply("tower", "recive_reward",
                         {{"code", 0}, {"data", {{"equip", {{"9001", {{"id", 1}, {"rid", 0}}}, {"x", {{"id", 2}}}, {"9002", 5}}}}}});
    ASSERT_EQ(tap(kReward, "item_1_img/get_btn"), "");
    // A second tap before the reply has been given time to arrive must not claim twice.
    tap(kReward, "item_1_img/get_btn");
    EXPECT_EQ(sent("tower", "recive_reward"), 1u);
    EXPECT_EQ(host_.messages().last("tower", "recive_reward")->args, (Json{{"id", 1}}));
    host_.advance(0.5);
    EXPECT_NE(PlayerCoreData::getEquipById(9001), nullptr);
    EXPECT_EQ(linesHolding("claimed equipment 'x' is not an equipment record; left out"), 1);
    EXPECT_EQ(linesHolding("claimed equipment '9002' is not an equipment record; left out"), 1);
    EXPECT_EQ(lastPrompt(), "You gained <font color=\"#24ff00\">Iron Helm</font>");
    // The claimed milestone keeps its slot with a finished mark while the panel stays open; the
    // next one moves up only when it is opened again.
    EXPECT_FALSE(visible(kReward, "item_1_img/get_btn"));
    EXPECT_TRUE(visible(kReward, "item_1_img/finish_img"));
    // The claim is announced once, with milestone 1 gone from the award map and milestone 2
    // untouched.
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(records_[0]["tower"]["award"], (Json{{"2", 0}}));
    EXPECT_FALSE(visible(kTowerScreen, "reward_btn/light_ico")) << "no ready milestone left";
    closeScreen(kReward);
    ASSERT_EQ(tap(kTowerScreen, "reward_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(text(kReward, "item_1_img/get_num_tx"), "Reach\xEF\xBC\x9A" "60");
}

TEST_F(TowerBuildingRewardPanelScreen, AFullBagOrAFailedClaimChangesNothing) {
    // A size of zero makes the bag full, and the claim is refused before any request.
    host_.player().mutableValues().equipMaxSize = 0;
    openGoals({{"1", 1}});
    ASSERT_EQ(tap(kReward, "item_1_img/get_btn"), "");
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("tower", "recive_reward"), 0u);
    // The panel is not reopened, so the room in the bag has to be read at the tap and not when the
    // panel was drawn.
    host_.player().mutableValues().equipMaxSize = 100;
    host_.server().fail("tower", "recive_reward", 3, "claimed already");
    ASSERT_EQ(tap(kReward, "item_1_img/get_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(visible(kReward, "item_1_img/get_btn"));
    EXPECT_TRUE(records_.empty());
}

}  // namespace
}  // namespace vestrano
