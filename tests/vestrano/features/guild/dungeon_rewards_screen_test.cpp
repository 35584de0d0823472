/*
 * Checks the two reward screens opened over a chapter: the chest for clearing it and the list of
 * damage milestones. Both draw from the shared dungeon record, send a claim to the server, and
 * change the record and the player's score only when the reply is good. The chapter screen stays
 * open beneath them, because its lights have to follow what was claimed. Replies are queued before
 * the tap that needs them.
 */
#include "vestrano/features/guild/dungeon_chest_screen.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/dungeon_fixture.h"

namespace vestrano {
namespace dungeon_rewards_screen_test {

using testing::kChapter;
using testing::kChest;
using testing::kHurt;

// Without a rest this is the cell itself; cell(3, "num_tx") is the count inside the third one.
std::string cell(int n, const std::string& rest = "") {
    return "paper_img/award_bg_img/photo_" + std::to_string(n) + "_ico" + (rest.empty() ? "" : "/" + rest);
}

class LegionDuplicateBoxPanelScreen : public testing::DungeonTest {
protected:
    // The chapter screen is opened first, with the record, since a claim has to redraw the light
    // on it. The chest then gets the same progress the record holds.
    void openChest(std::int64_t chapter, std::int64_t progress, const Json& fields = Json::object()) {
        openChapter(chapter, progress, fields);
        requireModule(LegionDuplicateBoxPanel::kModulePath);
        LegionDuplicateBoxPanel::open(chapter, progress);
        host_.advance(0.1);
        ASSERT_TRUE(present(kChest));
    }
    void claimReply(const Json& reply) { host_.server().reply("legionduplicate", "legion_duplicate_pass_reward", reply); }
};

TEST_F(LegionDuplicateBoxPanelScreen, TheCellsSpreadOverTheChestAndTheClaimFollowsTheChapter) {
    // A claimed chest hides the button and shows the mark in its place, while a chapter not
    // cleared keeps the button visible but disabled.
    struct Case {
        std::int64_t chapter, progress;
        Json passGot;
        int cells;
        bool button, enabled, claimed;
    };
    const Case cases[] = {
        {1, 6, Json::object(), 3, true, true, false},
        {1, 6, {{"1", 0}}, 3, false, false, true},
        {2, 6, Json::object(), 4, true, false, false},  // not cleared: shown, not claimable
        {3, 12, Json::object(), 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        openChest(c.chapter, c.progress, {{"pass_got", c.passGot}});
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(visible(kChest, cell(n)), n <= c.cells) << n;
        EXPECT_EQ(visible(kChest, "get_reward_btn"), c.button);
        EXPECT_EQ(widget(kChest, "get_reward_btn").isEnabled(), c.enabled);
        EXPECT_EQ(visible(kChest, "already_get_ico"), c.claimed);
        // Both screens are closed between cases, so that each case draws from its own record and
        // not from widgets left by the one before.
        LegionDuplicateBoxPanel::close();
        LegionDuplicateChapterPanel::close();
        host_.advance(0.5);
    }
    openChest(1, 6);
    // The cells are placed around x = 230. Three of them lie at offsets -139.75, 0 and 139.75, the
    // same offsets chestCells gives for chapter 1.
    EXPECT_DOUBLE_EQ(widget(kChest, cell(1)).getPosition().x, 230 - 139.75);
    EXPECT_DOUBLE_EQ(widget(kChest, cell(2)).getPosition().x, 230);
    EXPECT_EQ(text(kChest, cell(3, "name_tx")), "Attempts");
    EXPECT_EQ(text(kChest, cell(3, "num_tx")), "2");
    EXPECT_EQ(widget(kChest, cell(3, "award_ico")).getTexture(), "uires/ui_3rd/icon/item/tiaozhancishu.png");
    EXPECT_EQ(text(kChest, cell(1, "num_tx")), "5000");
    EXPECT_EQ(text(kChest, "txt_bg_img/txt_tx"), "Clear chapter 1 to open its chest.");
}

TEST_F(LegionDuplicateBoxPanelScreen, AClaimGrantsTheChestOnceAndRedrawsTheChapterLight) {
    openChest(1, 6, {{"pass_count", 1}});
    ASSERT_TRUE(visible(kChapter, "box_light_ico"));
    // The fixture starts the score at 100; from zero, the 40 checked below is exactly the award.
    PlayerCoreData::setLegionDuplicateScore(0);
    claimReply(ok({{"awards", Json::array({Json::array({"user", "gold", 5000}), Json::array({"user", "legion_duplicate_score", 40})})},
                   {"pass_count", 3}}));
    ASSERT_EQ(tap(kChest, "get_reward_btn"), "");
    // The second tap comes before time advances, while the first claim is still waiting for its
    // reply. Its result is not checked; what matters is that only one request goes out.
    tap(kChest, "get_reward_btn");
    host_.advance(0.5);
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_pass_reward"), 1u);
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_pass_reward"), (Json{{"id", 1}}));
    EXPECT_FALSE(present(kChest));
    // The reply's pass_count is the new total and replaces the old one: 1 becomes 3, not 4. The
    // prompt names the gain, 2.
    EXPECT_EQ(record().pass_count, 3);
    EXPECT_TRUE(dungeon::chestClaimed(record().pass_got, 1));
    EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 40);
    const auto lines = host_.prompts().shownTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Guild dungeon steps +2"), lines.end());
    EXPECT_FALSE(visible(kChapter, "box_light_ico"));
}

TEST_F(LegionDuplicateBoxPanelScreen, AFailedClaimIsLoggedAndLeavesTheChestClaimable) {
    openChest(1, 6);
    claimReply(refused());
    ASSERT_EQ(tap(kChest, "get_reward_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kChest));
    EXPECT_FALSE(dungeon::chestClaimed(record().pass_got, 1));
    EXPECT_EQ(linesHolding("the chest of chapter 1 was not claimed"), 1);
    // The button has to be usable again after a refusal, or the chest could not be claimed without
    // reopening the screen.
    EXPECT_TRUE(widget(kChest, "get_reward_btn").isEnabled());
    ASSERT_EQ(tap(kChest, "grey_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kChest)) << "the dimmed background closes it";
    // Still one request: closing by the background sends no claim.
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_pass_reward"), 1u);
}

// ---- the damage milestones ----
class LegionDuplicateHurtPanelScreen : public testing::DungeonTest {
protected:
    void openHurt(const Json& fields) {
        openChapter(2, 6, fields);
        requireModule(LegionDuplicateHurtPanel::kModulePath);
        LegionDuplicateHurtPanel::open(2);
        host_.advance(0.1);
        ASSERT_TRUE(present(kHurt));
    }
    // k is the position in the list, not the milestone's id, so the same row can stand for another
    // milestone after a claim.
    std::string row(int k, const std::string& rest) {
        return "card_sv/#" + std::to_string(k) + "/card_btn" + (rest.empty() ? "" : "/" + rest);
    }
};

TEST_F(LegionDuplicateHurtPanelScreen, UnclaimedMilestonesAreListedAndAReachedOneIsClaimed) {
    // Milestone 1 is already claimed, so row 1 is milestone 2, reached at exactly 50000, and row 2
    // is milestone 3, which needs 200000.
    openHurt({{"hurt", 50000}, {"hurt_got", {{"1", 1}, {"2", 0}, {"3", 0}}}});
    EXPECT_EQ(widget(kHurt, "card_sv").getChildrenCount(), 2);
    EXPECT_EQ(text(kHurt, row(1, "info_1_tx")), "Deal 50000 damage");
    EXPECT_EQ(text(kHurt, row(1, "info_2_tx")), "Your damage: 50000 / 50000");
    EXPECT_TRUE(visible(kHurt, row(1, "get_ico")));
    EXPECT_FALSE(visible(kHurt, row(2, "get_ico")));
    // Not reached: the green prompt, nothing sent.
    ASSERT_EQ(tap(kHurt, row(2, "")), "");
    EXPECT_EQ(lastPrompt(), "Not reached");
    EXPECT_FALSE(lastPromptRed());
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_hurt_reward"), 0u);
    PlayerCoreData::setLegionDuplicateScore(0);
    host_.server().reply("legionduplicate", "legion_duplicate_hurt_reward",
                         ok({{"awards", Json::array({Json::array({"user", "legion_duplicate_score", 30})})}}));
    ASSERT_EQ(tap(kHurt, row(1, "")), "");
    host_.advance(0.5);
    // The id sent is that of the milestone, 2, although it was tapped in row 1.
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_hurt_reward"), (Json{{"id", 2}}));
    EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 30);
    EXPECT_EQ(text(kHurt, row(1, "info_1_tx")), "Deal 200000 damage") << "the claimed one left, the next moved up";
}

TEST_F(LegionDuplicateHurtPanelScreen, AFailedClaimChangesNothingAndClosingRedrawsTheChapterLight) {
    openHurt({{"hurt", 10000}, {"hurt_got", {{"1", 0}}}});
    ASSERT_TRUE(visible(kChapter, "hurt_light_ico"));
    host_.server().reply("legionduplicate", "legion_duplicate_hurt_reward", refused());
    ASSERT_EQ(tap(kHurt, row(1, "")), "");
    host_.advance(0.5);
    // hurt_got is read here as a list of entries, each with its mark in got; the only entry is
    // milestone 1.
    EXPECT_TRUE(dungeon::unclaimed(record().hurt_got[0].got));
    EXPECT_EQ(text(kHurt, row(1, "info_1_tx")), "Deal 10000 damage");
    // Marking it claimed by hand leaves the redraw on closing as the only way the chapter's light
    // can go out.
    record().hurt_got[0].got = 1;
    ASSERT_EQ(tap(kHurt, "ok_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kHurt));
    EXPECT_FALSE(visible(kChapter, "hurt_light_ico"));
}

}  // namespace dungeon_rewards_screen_test
}  // namespace vestrano
