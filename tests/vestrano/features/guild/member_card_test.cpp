/*
 * Checks the card of a single guild member, opened by uid over the guild record. It covers what
 * the card shows, who sees the kick and post buttons, and how a kick runs from the tap through the
 * server's answer to the record and the guild screen beneath. The card keeps its uid apart from
 * the record, so it still works for a member whom the list does not hold.
 */
#include "vestrano/features/guild/member_card.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/state/role.h"

namespace vestrano {
namespace member_card_test {

using testing::kMyGuild;

using testing::kCard;
using testing::kPosts;

class MemberInfoPanelScreen : public testing::GuildMemberScreens {};

TEST_F(MemberInfoPanelScreen, TheCardShowsTheMembersHeadLevelNamePostAndLastDay) {
    // The day is a number written as year, month, day. It is changed in the record before the card
    // opens and reads it.
    LegionData::getData()["list"]["20002"]["last"] = 20251231;
    openCard(20002);
    EXPECT_EQ(text(kCard, "player_name_tx"), "Fern");
    EXPECT_EQ(text(kCard, "lv_num_tx"), "30");
    EXPECT_EQ(text(kCard, "player_post_tx"), "Marshal");
    EXPECT_EQ(text(kCard, "gong_tx"), "Long ago") << "the last day of the month before, seen on the 1st";
    const std::string head = widget(kCard, "member_bg_img/info_ico/head_ico/player_ico").getTexture();
    EXPECT_EQ(head, Role::getResourceByIdAndResType(1, RESOURCE_TYPE::ICON));
    // Two empty paths would also be equal, so the comparison above proves something only with this
    // check.
    EXPECT_FALSE(head.empty());
    for (const char* button : {"chat_btn", "leave_btn", "put_right_btn"}) EXPECT_TRUE(visible(kCard, button)) << button;
    ASSERT_EQ(tap(kCard, "chat_btn"), "");
    EXPECT_TRUE(present(kCard)) << "chat does nothing";
    ASSERT_EQ(tap(kCard, "member_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kCard));
}

TEST_F(MemberInfoPanelScreen, OnlyThePostsWithRightsSeeKickAndPostAndThePlayerWithoutAnEntryKeepsThem) {
    struct Case {
        std::optional<std::int64_t> myPost;  // none: no member record
        std::int64_t target;
        bool shown;
    };
    // Only the viewer's own post decides: 1 to 3 see the buttons, 4 and 7 do not, whatever post
    // the target holds. A viewer missing from the list keeps them visible.
    const Case cases[] = {{1, 20008, true},  {2, 20008, true}, {3, 10086, true},  // an officer viewing the leader
                          {4, 20008, false}, {7, 20001, false}, {std::nullopt, 20008, true}};
    for (const Case& c : cases) {
        // Joining again restores the player's entry and post, which the previous case may have
        // changed or erased.
        joinSampleGuild();
        if (c.myPost) setMyPost(*c.myPost);
        else LegionData::getData()["list"].erase(std::to_string(testing::kMe));
        openCard(c.target);
        EXPECT_EQ(visible(kCard, "leave_btn"), c.shown) << c.target;
        EXPECT_EQ(visible(kCard, "put_right_btn"), c.shown) << c.target;
        EXPECT_TRUE(visible(kCard, "chat_btn"));
        MemberInfoPanel::close();
        host_.advance(0.5);
    }
}

TEST_F(MemberInfoPanelScreen, AKickGoesAtOnceAndTheListLosesTheMember) {
    openMyGuild();
    openCard(20008);
    host_.server().reply("legion", "kick", {{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kCard, "leave_btn"), "");
    EXPECT_TRUE(host_.messageBoxes().boxes().empty()) << "no question first";
    // Checked before time advances: the tap itself sends the request, without waiting for a
    // confirmation.
    EXPECT_EQ(lastArgs("legion", "kick"), (Json{{"uid", 20008}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kCard));
    EXPECT_FALSE(LegionData::getData()["list"].contains("20008"));
    // The reply carried no data, so the count goes from 5 to 4 by the client's own work, and the
    // guild screen beneath redraws from it.
    EXPECT_EQ(LegionData::getData()["num"], 4);
    EXPECT_EQ(LegionData::getData()["honor"], 500) << "the guild's honour stays";
    EXPECT_EQ(heard("legion_update_members"), 1);
    EXPECT_EQ(text(kMyGuild, "top_bg_img/member_num_tx"), "4/25");

    openCard(20004);
    host_.server().fail("legion", "kick", 6, "higher post");
    ASSERT_EQ(tap(kCard, "leave_btn"), "");
    ASSERT_EQ(tap(kCard, "leave_btn"), "");
    // One request from the accepted kick and one from the two taps here: the second tap falls
    // while the first is unanswered.
    EXPECT_EQ(sent("legion", "kick"), 2u) << "one kick at a time";
    host_.advance(0.5);
    // A refused kick changes nothing: the card and the member stay, and no further update message
    // or prompt appears.
    EXPECT_TRUE(present(kCard));
    EXPECT_TRUE(LegionData::getData()["list"].contains("20004"));
    EXPECT_EQ(heard("legion_update_members"), 1);
    EXPECT_TRUE(host_.prompts().shownTexts().empty());
}

TEST_F(MemberInfoPanelScreen, ACardOfAMemberGoneMeanwhileKeepsTheLayoutsTextsAndItsButtons) {
    // No entry has this uid, so the name stays empty and the head keeps its default picture.
    openCard(99999);
    EXPECT_EQ(text(kCard, "player_name_tx"), "");
    EXPECT_EQ(widget(kCard, "member_bg_img/info_ico/head_ico/player_ico").getTexture(), "uires/ui_3rd/icon/head/head_default.png");
    ASSERT_EQ(tap(kCard, "put_right_btn"), "");
    ASSERT_TRUE(present(kPosts));
    ASSERT_EQ(tap(kPosts, post(4)), "");
    EXPECT_TRUE(present(kPosts)) << "no post is bound for a member the list lacks";
    EXPECT_EQ(sent("legion", "position"), 0u);
    ASSERT_EQ(tap(kPosts, "post_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPosts));
    EXPECT_TRUE(present(kCard)) << "the card stayed beneath";
    host_.server().fail("legion", "kick", 4, "no such member");
    ASSERT_EQ(tap(kCard, "leave_btn"), "");
    // The uid comes from the card itself, since the record has no entry to take it from.
    EXPECT_EQ(lastArgs("legion", "kick"), (Json{{"uid", 99999}}));
    host_.advance(0.5);

    UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json());
    host_.advance(0.5);
    EXPECT_FALSE(present(kCard)) << "a change of the members closes the card";
}

}  // namespace member_card_test
}  // namespace vestrano
