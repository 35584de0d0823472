/*
 * Follows a player through leaving the guild from its info pop-up, with the sample guild stored
 * and the my-guild screen open beneath. A press of the quit button passes several gates in turn:
 * the box about a hired hero, the box about the rejoin delay, then the leader rule. Only after
 * these does the dismiss request go out. Its reply is handled when the clock advances, and a grant
 * zeroes the guild id, sends the quit message on the bus and closes the guild screens. Tests
 * therefore set the post, the delay and the reply before they press quit.
 */
#include "vestrano/features/guild/guild_info_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace guild_info_screen_test {

using host::headless::BoxButton;
using testing::kMyGuild;

constexpr const char* kInfo = "legion-info-panel-in-vst";

class LegionInfoPanelScreen : public testing::GuildTest {
protected:
    // Listening starts before any screen opens, so heard_ holds every quit message a test can
    // cause.
    void SetUp() override {
        GuildTest::SetUp();
        logInSamplePlayer();  // heroes 1, 2 and 3; uid 10086
        joinSampleGuild();
        listen(UiMan::MSG::LEGION_QUIT);
        openMyGuild();
        requireModule(LegionInfoPanel::kModulePath);
        LegionInfoPanel::open();
        ASSERT_TRUE(present(kInfo));
    }
    // The replacement table holds JoinTimeLimit alone, so the other settings are absent
    // afterwards. LegionConfig has to load again, or the new delay would not be taken up.
    void setDelay(const char* seconds) {
        overlay("legionconfig.dat", std::string("settings\nKey\tValue\nJoinTimeLimit\t") + seconds + "\n");
        LegionConfig::load();
    }
    void quit() { ASSERT_EQ(tap(kInfo, "quit_btn"), ""); }
    // The pointer is null when no box is open, so tests assert it before reading a box that is not
    // certain to be there.
    const host::headless::BoxRecord* box() { return host_.messageBoxes().top(); }
    void press(BoxButton button) { ASSERT_EQ(host_.messageBoxes().press(button), ""); }
};

TEST_F(LegionInfoPanelScreen, ItShowsTheGuildsNameLevelAndConstruction) {
    EXPECT_EQ(text(kInfo, "legion_name_tx"), "Dawn Riders");
    EXPECT_EQ(text(kInfo, "lv_num_tx"), "2");
    // The 340 is the sample guild's point value and 2000 is what level 2 needs.
    EXPECT_EQ(text(kInfo, "exp_num_tx"), "340/2000");
    ASSERT_EQ(tap(kInfo, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kInfo));
    EXPECT_TRUE(present(kMyGuild));
}

TEST_F(LegionInfoPanelScreen, AHiredHeroComesBeforeTheDelayAndTheLeaderRule) {
    // Role 2 is one of the sample player's heroes, and saving it as a mercenary is what brings up
    // the first gate.
    UserData::saveMercenaryData(R"({"my_role": [{"rid": 2}]})");
    quit();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, getLocalString("E_STR_LEGION_EXIT_INFO"));
    EXPECT_TRUE(box()->hasCancel());
    press(BoxButton::Cancel);
    EXPECT_EQ(sent("mercenary", "get"), 0u);
    // Cancel has ended the first attempt without a request, so quit has to be pressed again to try
    // the other button.
    quit();
    press(BoxButton::Confirm);
    EXPECT_EQ(sent("mercenary", "get"), 1u) << "the mercenaries are asked for";
    // Two presses of quit gave two boxes. A third would mean that the delay box had followed the
    // confirmed one.
    EXPECT_EQ(host_.messageBoxes().boxes().size(), 2u) << "no other box";
    EXPECT_TRUE(host_.prompts().shownTexts().empty()) << "not the leader's prompt either";
    EXPECT_EQ(sent("legion", "dismiss"), 0u);
}

TEST_F(LegionInfoPanelScreen, TheDelayBoxShowsTheWholeHoursAndItsCancelEndsTheLeave) {
    struct Case {
        const char* limit;
        const char* text;  // null: no box
    };
    // Hours are rounded up: 7200 / 3600 is exactly 2, while 7201 is one second over and reads 3. A
    // limit of 0 skips the box altogether.
    const Case cases[] = {{"86400", "Leave the guild? You may join another only after 24 hours."},
                          {"7200", "Leave the guild? You may join another only after 2 hours."},
                          {"7201", "Leave the guild? You may join another only after 3 hours."},
                          {"0", nullptr}};
    // Post 7 takes the leader rule out of play, so that the last case can reach the request.
    setMyPost(7);
    // The refusal keeps the player in the guild, so the cases do not affect one another.
    host_.server().fail("legion", "dismiss", 1, "not now").repeat = true;
    for (const Case& c : cases) {
        setDelay(c.limit);
        // Boxes and messages pile up over the loop, so each case compares with the counts taken
        // just before its own quit.
        const std::size_t boxes = host_.messageBoxes().boxes().size();
        const std::size_t before = sent("legion", "dismiss");
        quit();
        if (!c.text) {
            EXPECT_EQ(host_.messageBoxes().boxes().size(), boxes);
            EXPECT_EQ(sent("legion", "dismiss"), before + 1) << "no box: the request at once";
        } else {
            ASSERT_NE(box(), nullptr) << c.limit;
            EXPECT_EQ(box()->text, c.text);
            press(BoxButton::Cancel);
            EXPECT_EQ(sent("legion", "dismiss"), before) << c.limit;
        }
        // Lets a request that was sent settle before the next round or the end of the test.
        host_.advance(0.5);
    }
}

TEST_F(LegionInfoPanelScreen, ALeaderWithMembersIsHeldBackAndOneWithoutAListEntryIsToldNothing) {
    quit();
    // The pack's delay of 86400 is in force, so the delay box comes first and the leader rule
    // speaks only after Confirm.
    press(BoxButton::Confirm);
    EXPECT_EQ(lastPrompt(), "The leader cannot leave while the guild has other members.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_EQ(sent("legion", "dismiss"), 0u);

    // Without a list entry the player's post is unknown. The leave is still refused, but with no
    // text to prompt.
    LegionData::getData()["list"].erase(std::to_string(testing::kMe));
    const std::size_t prompts = host_.prompts().batches().size();
    quit();
    press(BoxButton::Confirm);
    EXPECT_EQ(host_.prompts().batches().size(), prompts);
    EXPECT_EQ(sent("legion", "dismiss"), 0u);
}

TEST_F(LegionInfoPanelScreen, AGrantedLeaveLeavesTheGuildRecordButItsIdAndClosesTheGuildScreens) {
    joinGuild({{"10086", member("Wanderer", 5200)}}, {{"10086", 1}});  // a leader alone may leave
    // This is a copy, taken because the leave changes the stored record in place.
    const Json before = LegionData::getData();
    host_.server().reply("legion", "dismiss", {{"code", 0}, {"data", Json::object()}});
    quit();
    press(BoxButton::Confirm);
    EXPECT_EQ(lastArgs("legion", "dismiss"), Json::object());
    host_.advance(0.5);
    // Comparing the whole record shows that members, posts and settings outlive the leave and that
    // the id alone marks being out of a guild.
    Json expected = before;
    expected["id"] = 0;
    EXPECT_EQ(LegionData::getData(), expected);
    EXPECT_FALSE(LegionData::inGuild());
    EXPECT_EQ(heard("legion_quit"), 1);
    EXPECT_EQ(heard_.back().second, Json::object());
    EXPECT_FALSE(present(kInfo));
    EXPECT_FALSE(present(kMyGuild));
    EXPECT_TRUE(host_.prompts().shownTexts().empty()) << "no prompt confirms the leave";
}

TEST_F(LegionInfoPanelScreen, ARefusedLeaveKeepsEverythingAndOneLeaveIsOutAtATime) {
    setMyPost(7);
    host_.server().fail("legion", "dismiss", 4, "no");
    quit();
    press(BoxButton::Confirm);
    // The clock has not moved since the first Confirm, so that request is still unanswered and the
    // second one is dropped.
    quit();
    press(BoxButton::Confirm);
    EXPECT_EQ(sent("legion", "dismiss"), 1u);
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData()["id"], 12);
    EXPECT_TRUE(present(kInfo));
    EXPECT_EQ(heard("legion_quit"), 0);
    // The server's "no" is not shown to the player.
    EXPECT_TRUE(host_.prompts().shownTexts().empty());
}

TEST_F(LegionInfoPanelScreen, ALeaveGrantedAfterThePopUpClosedStillClosesTheGuild) {
    setMyPost(7);
    host_.server().reply("legion", "dismiss", {{"code", 0}, {"data", Json::object()}});
    quit();
    press(BoxButton::Confirm);
    // The pop-up closes between the request and its reply, so the handling of a grant must not
    // depend on the pop-up still being there.
    LegionInfoPanel::close();
    host_.advance(0.5);
    EXPECT_EQ(LegionData::getData()["id"], 0);
    EXPECT_EQ(heard("legion_quit"), 1);
    EXPECT_FALSE(present(kMyGuild));
}

}  // namespace guild_info_screen_test
}  // namespace vestrano
