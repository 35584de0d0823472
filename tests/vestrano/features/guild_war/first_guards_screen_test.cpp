/*
 * Opens the list for choosing first guards from a guild record in LegionData and checks the row
 * order, the marks and the sign-up request. The static rowsOf gives the same order as the screen,
 * so tests use it to work out the uids they expect. Marks are only counted while choosing; the
 * limit of exactly ten is applied when the ok button is tapped.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"

namespace vestrano::testing {
namespace {

class LegionWarDefenceListPanelScreen : public GuildWarTest {
protected:
    void open(const Json& guild) {
        LegionData::setData(guild);
        LegionWarData::setWarData(war("regist"));
        LegionWarController::showDefenceListPanel();
        ASSERT_TRUE(present(kGuards));
    }
    // Rows are addressed by place, counted from 1, so row n is rowsOf(...)[n - 1].
    std::string row(int n, const char* what) { return "bottom_img/list_sv/#" + std::to_string(n) + "/" + what; }
    // select_2_btn is shown on an unmarked row and sets the mark; select_1_btn takes its place and
    // removes it. Choosing a marked row again therefore fails the assertion.
    void choose(int n) { ASSERT_EQ(tap(kGuards, row(n, "select_2_btn")), "") << n; }
};

TEST_F(LegionWarDefenceListPanelScreen, MembersStandByPostThenPowerThenUid) {
    Json guild = guildRecord(3);
    guild["list"]["20007"] = {{"name", "Sable"}, {"lv", 30}, {"place", 3}, {"fightforce", 9000}};
    guild["list"]["20005"] = {{"name", "Rowan"}, {"lv", 30}, {"place", 3}, {"fightforce", 1200}};
    guild["list"]["20004"] = {{"name", "Quill"}, {"lv", 30}, {"place", 3}, {"fightforce", 1200}};
    // This key is no number and the value under 20009 is no record; neither makes a row.
    guild["list"]["not-a-uid"] = {{"name", "?"}};
    guild["list"]["20009"] = "not a record";
    const auto rows = LegionWarDefenceListPanel::rowsOf(guild["list"]);
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    // M2 is post 3 with 1200 as well; uid 20002 stands before 20004 and 20005.
    EXPECT_EQ(names, (std::vector<std::string>{"Wanderer", "M1", "Sable", "M2", "Quill", "Rowan"}));

    open(guild);
    EXPECT_EQ(text(kGuards, row(1, "name_tx")), "Wanderer");
    EXPECT_EQ(text(kGuards, row(1, "job_tx")), "Leader");
    EXPECT_EQ(text(kGuards, row(3, "fight_force_tx")), "9000");
    EXPECT_EQ(text(kGuards, row(3, "level_tx")), "30");
    EXPECT_EQ(widget(kGuards, row(1, "name_tx")).getColor(), COLOR_TYPE::GREEN) << "the player's own row";
    EXPECT_EQ(widget(kGuards, row(2, "name_tx")).getColor(), COLOR_TYPE::WHITE);
    EXPECT_EQ(text(kGuards, "bottom_img/choose_num_tx"), "Chosen: 0/10");
}

TEST_F(LegionWarDefenceListPanelScreen, ExactlyTenChosenSendTheSignUpInRowOrder) {
    // Twelve members allow both nine and eleven marks, one short of the limit and one above it.
    open(guildRecord(12));
    for (int n = 1; n <= 9; ++n) choose(n);
    EXPECT_FALSE(visible(kGuards, row(1, "select_2_btn")));
    EXPECT_TRUE(visible(kGuards, row(1, "select_1_btn")));
    ASSERT_EQ(tap(kGuards, "bottom_img/ok_btn"), "");
    EXPECT_EQ(lastPrompt(), "Choose 10 first guards.");
    choose(10);
    choose(11);
    EXPECT_EQ(text(kGuards, "bottom_img/choose_num_tx"), "Chosen: 11/10") << "no cap while choosing";
    ASSERT_EQ(tap(kGuards, "bottom_img/ok_btn"), "");
    EXPECT_EQ(lastPrompt(), "Choose no more than 10 first guards.");
    EXPECT_EQ(sent("register"), 0u);
    // Removing the second row's mark leaves rows 1 and 3 to 11.
    ASSERT_EQ(tap(kGuards, row(2, "select_1_btn")), "");
    host_.server().reply("legionwar", "register", {{"code", 0}, {"data", Json::object()}});
    replyGet(war("regist"));
    ASSERT_EQ(tap(kGuards, "bottom_img/ok_btn"), "");
    EXPECT_FALSE(LegionWarDefenceListPanel::isPanelOpening()) << "closes without waiting for the reply";
    const auto rows = LegionWarDefenceListPanel::rowsOf(LegionData::getData()["list"]);
    Json expected = Json::array();
    // Eleven rows were marked and index 1, the second row, was unmarked, which leaves ten uids in
    // row order.
    for (std::size_t i = 0; i < 11; ++i)
        if (i != 1) expected.push_back(rows[i].uid);
    EXPECT_EQ(lastArgs("register"), (Json{{"first_guard", expected}}));
    // Time for the register reply and for the get after it, whose "regist" phase decides which
    // screen opens.
    host_.advance(1);
    EXPECT_TRUE(present(kSignUp)) << "the sign-up phase routes to the sign-up again";
}

TEST_F(LegionWarDefenceListPanelScreen, EveryOpeningStartsWithNoneChosen) {
    open(guildRecord(10));
    choose(1);
    // Closed with one mark set, so a mark kept from the last opening would show up in the row and
    // in the count.
    LegionWarDefenceListPanel::close();
    host_.advance(0.5);
    LegionWarController::showDefenceListPanel();
    EXPECT_TRUE(visible(kGuards, row(1, "select_2_btn")));
    EXPECT_EQ(text(kGuards, "bottom_img/choose_num_tx"), "Chosen: 0/10");
}

}  // namespace
}  // namespace vestrano::testing
