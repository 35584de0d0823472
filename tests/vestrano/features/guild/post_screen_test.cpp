/*
 * Checks how a guild member is given a post: which buttons the acting player may use, what is
 * refused before sending, and what a granted or refused request does to the member list. The path
 * runs from a member's card to the posts window, through a question box when the lead changes
 * hands, and then to one position request. Local posts change only after the server agrees, and
 * the change is announced so that other guild screens follow.
 */
#include "vestrano/features/guild/post_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace post_screen_test {

using host::headless::BoxButton;
using testing::kCard;
using testing::kMyGuild;
using testing::kPosts;

class LegionPostPanelScreen : public testing::GuildMemberScreens {
protected:
    Json place(const char* uid) { return LegionData::getData()["list"][uid]["place"]; }
};

TEST_F(LegionPostPanelScreen, ThePostButtonsFollowTheActingPlayersPost) {
    using Posts = std::vector<bool>;
    // One flag for each post from 1 to 7, in order, so low leaves posts 4 to 7 usable.
    const Posts all(7, true), none(7, false), low{false, false, false, true, true, true, true};
    struct Case {
        std::int64_t myPost, target;
        Posts usable;
    };
    // Post 1 may use every button on both targets. Posts 2 and 3 get either the low set or
    // nothing, depending on whom they act on.
    const Case cases[] = {{1, 20008, all}, {1, 20001, all}, {2, 20008, low}, {3, 20004, low}, {2, 20002, none}, {3, 20001, none}};
    for (const Case& c : cases) {
        // The guild is set up afresh for each case, so no post carries over; both windows are
        // closed below for the same reason.
        joinSampleGuild();
        setMyPost(c.myPost);
        openPosts(c.target);
        EXPECT_EQ(usable(), c.usable) << c.myPost << " on " << c.target;
        LegionPostPanel::close();
        MemberInfoPanel::close();
        host_.advance(0.5);
    }
}

TEST_F(LegionPostPanelScreen, ThePostHeldAlreadyOnlyClosesAndAFullPostIsRefusedBeforeSending) {
    openPosts(20008);
    // Member 20008 already holds post 7, so the tap needs no request and only returns to the card.
    ASSERT_EQ(tap(kPosts, post(7)), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPosts));
    EXPECT_TRUE(present(kCard));
    // At level 3 post 3 holds one (Fern) and post 5 two.
    LegionData::getData()["lv"] = 3;
    ASSERT_EQ(tap(kCard, "put_right_btn"), "");
    ASSERT_EQ(tap(kPosts, post(3)), "");
    EXPECT_EQ(lastPrompt(), "This post is full.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_TRUE(present(kPosts));
    EXPECT_EQ(sent("legion", "position"), 0u);

    host_.server().reply("legion", "position", {{"code", 0}, {"data", Json::object()}});
    // The refusal left the window open, so another post can be tapped at once. The request goes
    // out here, but the stored post becomes 5 only after the wait.
    ASSERT_EQ(tap(kPosts, post(5)), "");
    EXPECT_EQ(lastArgs("legion", "position"), (Json{{"uid", 20008}, {"position", 5}}));
    host_.advance(0.5);
    EXPECT_EQ(place("20008"), 5);
    EXPECT_EQ(lastPrompt(), "The post is given.");
    EXPECT_FALSE(lastPromptRed());
    EXPECT_FALSE(present(kPosts));
    EXPECT_FALSE(present(kCard)) << "the change of the members closed the card";
    EXPECT_EQ(heard("legion_update_members"), 1);
}

TEST_F(LegionPostPanelScreen, TheLeadIsHandedOverAfterAQuestionAndTheFormerLeaderBecomesAMember) {
    openMyGuild();
    openPosts(20001);
    ASSERT_EQ(tap(kPosts, post(1)), "");
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "Hand the lead over to Moss? You become a member.");
    EXPECT_TRUE(box()->hasCancel());
    ASSERT_EQ(host_.messageBoxes().press(BoxButton::Cancel), "");
    EXPECT_EQ(sent("legion", "position"), 0u);

    host_.server().reply("legion", "position", {{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kPosts, post(1)), "");
    ASSERT_EQ(host_.messageBoxes().press(BoxButton::Confirm), "");
    EXPECT_EQ(lastArgs("legion", "position"), (Json{{"uid", 20001}, {"position", 1}}));
    host_.advance(0.5);
    // One request changes two records: 20001 goes to post 1 and the acting player, 10086, to post
    // 7. The guild screen behind must then lose its manage button and list Moss first.
    EXPECT_EQ(place("20001"), 1);
    EXPECT_EQ(place("10086"), 7);
    EXPECT_FALSE(visible(kMyGuild, "top_bg_img/manage_btn")) << "the former leader loses the manage button";
    EXPECT_EQ(text(kMyGuild, "member_bg_img/member_sv/#1/name_tx"), "Moss");

    // A name that looks like markup stands in the box as it is.
    joinGuild({{"10086", member("Wanderer", 1)}, {"20001", member("<b>Moss</b> & co", 1)}}, {{"10086", 1}});
    // The box must show the name's characters as typed, neither read as markup nor escaped.
    openPosts(20001);
    ASSERT_EQ(tap(kPosts, post(1)), "");
    EXPECT_EQ(box()->text, "Hand the lead over to <b>Moss</b> & co? You become a member.");
}

TEST_F(LegionPostPanelScreen, ARefusedPostChangesNothingAndOneIsOutAtATime) {
    openPosts(20008);
    // The two taps fall before the answer, so the second is dropped. The server's text is not
    // shown, the post stays 7 and no change is announced.
    host_.server().fail("legion", "position", 8, "post 4 is full");
    ASSERT_EQ(tap(kPosts, post(4)), "");
    ASSERT_EQ(tap(kPosts, post(5)), "");
    EXPECT_EQ(sent("legion", "position"), 1u);
    host_.advance(0.5);
    EXPECT_EQ(place("20008"), 7);
    EXPECT_TRUE(present(kPosts));
    EXPECT_TRUE(host_.prompts().shownTexts().empty());
    EXPECT_EQ(heard("legion_update_members"), 0);
}

}  // namespace post_screen_test
}  // namespace vestrano
