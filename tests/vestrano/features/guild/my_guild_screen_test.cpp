/*
 * Checks the player's own guild screen: a header, a bulletin and a member list, all drawn from the
 * guild record. Changing the record alone redraws nothing; a message or a call to update() does,
 * and each message refreshes its own part. Members are ordered by post and then by power, with the
 * player's own row treated apart. The remaining cases follow the buttons and rows to the screens
 * they open and count the requests sent on the way.
 */
#include "vestrano/features/guild/my_guild_screen.h"
#include "vestrano/features/guild/guild_hall_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace my_guild_screen_test {

using testing::kMyGuild;

const std::string kTop = "top_bg_img/";

class MyLegionPanelScreen : public testing::GuildTest {
protected:
    void open() {
        openMyGuild();
        ASSERT_TRUE(present(kMyGuild));
    }
    // Rows are addressed from 1 in the order drawn, so row 1 is the top of the list.
    std::string row(int n, const char* label) { return text(kMyGuild, "member_bg_img/member_sv/#" + std::to_string(n) + "/" + label); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        // Counts the rows really present, so a leftover or missing row changes the length of the
        // result.
        const int rows = widget(kMyGuild, "member_bg_img/member_sv").getInnerContainer().getChildrenCount();
        for (int n = 1; n <= rows; ++n) out.push_back(row(n, "name_tx"));
        return out;
    }
};

TEST_F(MyLegionPanelScreen, TheHeaderAndTheMembersByPostAndPowerComeFromTheRecord) {
    // The guide must be in place before the screen opens, because the opening is what moves it on
    // to step 2.
    testing::useGuide("1\t\t\t\tOpenInterface,23\t2\t\t\t0\n", 1);
    joinSampleGuild();
    open();
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2)) << "the screen reports its opening";
    EXPECT_EQ(text(kMyGuild, kTop + "legion_name_tx"), "Dawn Riders");
    EXPECT_EQ(text(kMyGuild, kTop + "lv_num_tx"), "2");
    EXPECT_EQ(text(kMyGuild, kTop + "id_num_tx"), "12");
    EXPECT_EQ(text(kMyGuild, kTop + "member_num_tx"), "5/25");
    EXPECT_EQ(text(kMyGuild, kTop + "gong_num_tx"), "340/2000");
    EXPECT_EQ(widget(kMyGuild, kTop + "legion_logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_3.png");
    EXPECT_EQ(text(kMyGuild, "bulletin_bg_img/bulletin_tx"), "Fight at nine");
    EXPECT_EQ(widget(kMyGuild, "bulletin_bg_img/bulletin_tx").getTextAreaSize().width, 160);
    EXPECT_EQ(widget(kMyGuild, "bulletin_bg_img/bulletin_tx").getTextAreaSize().height, 110);
    EXPECT_TRUE(visible(kMyGuild, kTop + "manage_btn"));

    // The lower post number comes first, and within one post the higher power. The leader
    // therefore heads the list and the ordinary members end it.
    EXPECT_EQ(names(), (std::vector<std::string>{"Wanderer", "Moss", "Fern", "Ash", "Elm"}));
    EXPECT_EQ(row(2, "post_tx"), "Deputy");
    EXPECT_EQ(row(2, "lv_num_tx"), "30");
    EXPECT_EQ(row(2, "gong_num_tx"), "100");
    EXPECT_EQ(row(2, "last_time_tx"), "6100");
    EXPECT_EQ(row(5, "post_tx"), "Member");
    // The player's own row: the live power, in red.
    EXPECT_EQ(row(1, "last_time_tx"), std::to_string(PlayerCoreData::getFightForce()));
    // The list holds 5200 for the player. If the live power were the same number, the check above
    // could not tell which source was used.
    EXPECT_NE(row(1, "last_time_tx"), "5200");
    for (const char* label : {"lv_num_tx", "name_tx", "post_tx", "gong_num_tx", "last_time_tx"}) {
        EXPECT_EQ(widget(kMyGuild, std::string("member_bg_img/member_sv/#1/") + label).getColor(), host::Color3(COLOR_TYPE::RED)) << label;
        EXPECT_EQ(widget(kMyGuild, std::string("member_bg_img/member_sv/#2/") + label).getColor(), host::Color3(COLOR_TYPE::WHITE)) << label;
    }
    // Rows stand 60 apart from the top of the list, by their bottom-left corner.
    const host::Widget first = widget(kMyGuild, "member_bg_img/member_sv/#1");
    EXPECT_EQ(first.getAnchorPoint(), (host::Point{0, 0}));
    EXPECT_EQ(first.getPosition().y, 264);
    // Two rows below the first: 264 - 2 * 60 = 144.
    EXPECT_EQ(widget(kMyGuild, "member_bg_img/member_sv/#3").getPosition().y, 144);
}

TEST_F(MyLegionPanelScreen, ALevelWithoutARowShowsAnUnknownTotal) {
    joinSampleGuild();
    LegionData::getData()["lv"] = 40;
    // Without a level row the limit is absent from a real record too, so both are set up together
    // here.
    LegionData::getData().erase("maxNum");
    open();
    // The record still holds 340 points, but without a total for the level the left side shows 0.
    // The member count below stays known, and only its limit becomes a question mark.
    EXPECT_EQ(text(kMyGuild, kTop + "gong_num_tx"), "0/?");
    EXPECT_EQ(text(kMyGuild, kTop + "member_num_tx"), "5/?");
    // Level 2 asks for 2000, so 9000 points are cut to that figure and the display never passes
    // its own total.
    LegionData::getData()["exp"] = 9000;
    LegionData::getData()["lv"] = 2;
    MyLegionPanel::update();
    EXPECT_EQ(text(kMyGuild, kTop + "gong_num_tx"), "2000/2000") << "past its level: the level's figure on both sides";
}

TEST_F(MyLegionPanelScreen, TheManageButtonFollowsThePlayersPost) {
    joinSampleGuild();
    setMyPost(7);
    open();
    EXPECT_FALSE(visible(kMyGuild, kTop + "manage_btn"));
    setMyPost(3);
    // The new post is only in the record so far; this message makes the screen look at it again.
    UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json());
    EXPECT_TRUE(visible(kMyGuild, kTop + "manage_btn"));
    // A player the list does not hold keeps what was shown, either way.
    LegionData::getData()["list"].erase(std::to_string(testing::kMe));
    UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json());
    EXPECT_TRUE(visible(kMyGuild, kTop + "manage_btn"));
    // The list itself is redrawn without the player even though the button keeps its state.
    EXPECT_EQ(names(), (std::vector<std::string>{"Moss", "Fern", "Ash", "Elm"}));
}

TEST_F(MyLegionPanelScreen, EachMessageRedrawsOnlyWhatItIsAbout) {
    joinSampleGuild();
    open();
    // A reference to the live record: all four changes are in place at once, and each message
    // below must bring out only its own.
    Json& record = LegionData::getData();
    record["icon"] = 5;
    record["name"] = "Renamed";
    record["notice"] = "New words";
    record["list"]["20008"]["place"] = 2;
    UiMan::sendMessage(UiMan::MSG::LEGION_CHANGE_SETTING, Json::object());
    // Only the badge follows this message. The new name and notice are already in the record but
    // must not appear yet.
    EXPECT_EQ(widget(kMyGuild, kTop + "legion_logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_4.png");
    EXPECT_EQ(text(kMyGuild, kTop + "legion_name_tx"), "Dawn Riders");
    EXPECT_EQ(text(kMyGuild, "bulletin_bg_img/bulletin_tx"), "Fight at nine");
    record["icon"] = 99;  // no icon.dat row: the badge stays
    UiMan::sendMessage(UiMan::MSG::LEGION_CHANGE_SETTING, Json::object());
    EXPECT_EQ(widget(kMyGuild, kTop + "legion_logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_4.png");

    UiMan::sendMessage(UiMan::MSG::LEGION_CHANGE_BULLETIN, Json::object());
    EXPECT_EQ(text(kMyGuild, "bulletin_bg_img/bulletin_tx"), "New words");
    // Elm's new post would move the row up, so finding it still in fifth place shows that the list
    // was not redrawn.
    EXPECT_EQ(row(5, "name_tx"), "Elm");

    UiMan::sendMessage(UiMan::MSG::LEGION_UPDATE_MEMBERS, Json());
    EXPECT_EQ(names(), (std::vector<std::string>{"Wanderer", "Moss", "Elm", "Fern", "Ash"}))
        << "Elm (3900) now holds post 2 with Moss (6100)";
    // The members message redraws the header as well, which brings out the name changed at the
    // start.
    EXPECT_EQ(text(kMyGuild, kTop + "legion_name_tx"), "Renamed");

    UiMan::sendMessage(UiMan::MSG::LEGION_QUIT, Json::object());
    host_.advance(0.5);
    EXPECT_FALSE(present(kMyGuild));
}

TEST_F(MyLegionPanelScreen, ARowOpensTheMembersCardButThePlayersOwnOpensNothing) {
    joinSampleGuild();
    open();
    // Row 1 is the player, the leader of the sample guild. Row 3 below is Fern, whose card opens.
    ASSERT_EQ(tap(kMyGuild, "member_bg_img/member_sv/#1"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present("member-info-panel-in-vst"));
    ASSERT_EQ(tap(kMyGuild, "member_bg_img/member_sv/#3"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present("member-info-panel-in-vst"));
    EXPECT_EQ(text("member-info-panel-in-vst", "player_name_tx"), "Fern");
}

TEST_F(MyLegionPanelScreen, TheButtonsLeadToTheirScreensOrStandIns) {
    joinSampleGuild();
    open();
    struct Case {
        const char* button;
        const char* screen;
    };
    // Queued before the loop because the journal asks for its log on opening. One reply is enough,
    // as it opens once.
    host_.server().reply("legion", "get_log", {{"code", 0}, {"data", {{"log", Json::array()}}}});
    const Case cases[] = {{"top_bg_img/photo_ico", "legion-info-panel-in-vst"},
                          {"top_bg_img/manage_btn", "legion-function-panel-in-vst"},
                          {"top_bg_img/journal_btn", "legion-log-panel-in-vst"}};
    for (const Case& c : cases) {
        ASSERT_EQ(tap(kMyGuild, c.button), "") << c.button;
        host_.advance(0.5);
        ASSERT_TRUE(present(c.screen)) << c.button;
        // The management menu is closed by its background, the other two by a button. Comparing
        // with a std::string compares the characters; two plain pointers would compare addresses.
        ASSERT_EQ(tap(c.screen, c.screen == std::string("legion-function-panel-in-vst") ? "function_bg_img" : "close_btn"), "");
        host_.advance(0.5);
    }
    EXPECT_EQ(sent("legion", "get_log"), 1u);

    ASSERT_EQ(tap(kMyGuild, "activity_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(LegionActivityHallPanel::kScreenName));
    LegionActivityHallPanel::close();
    host_.advance(0.5);
    ASSERT_EQ(tap(kMyGuild, "war_btn"), "");
    // Before the war's opening day: the days left, and no request.
    EXPECT_EQ(lastPrompt(), "The guild war opens on this server in 3 day(s).");
    EXPECT_TRUE(lastPromptRed());
    ASSERT_EQ(tap(kMyGuild, "shop_btn"), "");
    EXPECT_EQ(lastPrompt(), "Coming soon. Stay tuned!");
    EXPECT_FALSE(lastPromptRed());
    // The one message is the journal's log request, so the hall, the war, the shop and the other
    // two screens sent nothing.
    EXPECT_EQ(host_.messages().total(), 1u) << "the screen itself sends nothing";

    ASSERT_EQ(tap(kMyGuild, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMyGuild));
}

}  // namespace my_guild_screen_test
}  // namespace vestrano
