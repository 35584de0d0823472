/*
 * Checks the panel in which a player picks the pieces to smelt. A test opens it with the ids
 * already chosen, reads and ticks its rows, and closes it. On closing, the panel sends the choice
 * back in a message, which the base fixture's spy records as text. The tests therefore look at the
 * choice only after the panel has gone.
 */
#include <gtest/gtest.h>

#include "smelting_fixture.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {
namespace ronglian_select_panel_test {

constexpr const char* kSelect = RongLianSelectPanel::kScreenName;

class RongLianSelectPanelScreen : public testing::SmeltingTest {
protected:
    // The ids are the earlier choice; they need not be eligible, or even listed.
    void show(std::vector<std::int64_t> chosen) {
        RongLianSelectPanel::show(std::move(chosen));
        host_.advance(0.1);
        ASSERT_TRUE(present(kSelect));
    }
    // Rows are counted from 1, and the result is a prefix to which a child's name is added.
    std::string row(int n) { return "select_bg_img/equip_sv/#" + std::to_string(n) + "/"; }
    // Walks down the rows until one has no level label, so the size of the result is the number of
    // rows shown.
    std::vector<std::string> listedNames() {
        std::vector<std::string> out;
        for (int n = 1; widget(kSelect, row(n) + "level_label"); ++n) out.push_back(text(kSelect, row(n) + "level_label"));
        return out;
    }
    // Searches from the newest message back, so the latest choice wins. The name and the space
    // after it are 20 characters, and the rest is the JSON. Empty when no such message was heard.
    std::string sentBack() {
        for (auto it = heard_.rbegin(); it != heard_.rend(); ++it)
            if (it->rfind("update_ronglianItem ", 0) == 0) return it->substr(20);
        return "";
    }
};

// Piece 720 is still eligible and heads the list; 733 is worn, so it gets no row but still counts
// as chosen. After the staff is unticked, 733 and the swords of rows 2 to 6 make six, which is why
// row 7 is refused.
TEST_F(RongLianSelectPanelScreen, ListsTenSmeltablePiecesTheChosenFirstAndHandsTheChoiceBack) {
    // Eleven eligible pieces, one chosen that is no longer eligible, and pieces never listed.
    for (std::int64_t i = 0; i < 10; ++i) put(700 + i, 2);  // blue swords
    put(720, 3);                                            // a purple staff, the strongest
    put(730, 8);                                            // orange above the level
    put(731, 1, 2);                                         // worn
    put(732, 1, 0, 1);                                      // god piece
    put(733, 4, 3);                                         // worn, yet chosen earlier
    show({720, 733});
    const std::vector<std::string> names = listedNames();
    // Ten swords and the staff are eligible, so the limit leaves out one sword.
    ASSERT_EQ(names.size(), 10u) << "ten rows at most";
    EXPECT_EQ(names.front(), "Lv10 Ash Staff") << "a chosen piece comes first, however strong";
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_EQ(names[i], "Lv5 Bronze Sword");
    EXPECT_TRUE(visible(kSelect, row(1) + "tick_btn/tick_img"));
    EXPECT_FALSE(visible(kSelect, row(2) + "tick_btn/tick_img"));
    EXPECT_EQ(text(kSelect, row(1) + "fight_label").rfind("Fight force: ", 0), 0u);

    // Untick the staff, tick four swords: the order of choosing is kept, the unlisted piece stays.
    ASSERT_EQ(tap(kSelect, row(1) + "tick_btn"), "");
    for (int n = 2; n <= 6; ++n) ASSERT_EQ(tap(kSelect, row(n) + "tick_btn"), "");
    EXPECT_FALSE(visible(kSelect, row(1) + "tick_btn/tick_img"));
    const std::size_t prompts = host_.prompts().batches().size();
    ASSERT_EQ(tap(kSelect, row(7) + "tick_btn"), "") << "a seventh";
    host_.advance(0.1);
    ASSERT_EQ(host_.prompts().batches().size(), prompts + 1);
    EXPECT_EQ(lastPrompt(), "Choose at most six pieces.");
    EXPECT_EQ(lastLines().back().colour, COLOR_TYPE::RED);
    EXPECT_FALSE(visible(kSelect, row(7) + "tick_btn/tick_img"));
    EXPECT_EQ(listedNames().front(), "Lv10 Ash Staff") << "a tick neither rebuilds nor reorders";
    ASSERT_EQ(tap(kSelect, "select_bg_img/close_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kSelect));
    const Json ids = Json::parse(sentBack())["ids"];
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids[0], 733) << "the chosen piece that is not listed is sent back first";
}

// Without extra attributes a row is 120 high; the health line makes it 155, and the three
// attributes of 703 make it 195. The purple staff is the strongest piece and so stands in row 3.
TEST_F(RongLianSelectPanelScreen, RowsGrowWithTheirExtraLines) {
    put(701, 2, 0, 0, 0);  // no extra row
    put(702, 2, 0, 0, 6);  // health only
    put(703, 3, 0, 0, 3);  // attack, magic and health
    show({});
    EXPECT_EQ(widget(kSelect, "select_bg_img/equip_sv/#1").getSize().height, 120);
    EXPECT_EQ(widget(kSelect, "select_bg_img/equip_sv/#2").getSize().height, 155);
    EXPECT_EQ(widget(kSelect, "select_bg_img/equip_sv/#3").getSize().height, 195);
    EXPECT_EQ(text(kSelect, row(2) + "extra_tx").find("<br/>") != std::string::npos, true);
}

// Id 42 has no row, yet it must come back: the panel may not drop a choice merely because it
// cannot list it. Here the background is tapped in place of the close button.
TEST_F(RongLianSelectPanelScreen, AnEmptyListClosedByItsBackgroundSendsTheChoiceUnchanged) {
    show({42});
    EXPECT_TRUE(listedNames().empty());
    ASSERT_EQ(tap(kSelect, "select_bg_img"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kSelect));
    EXPECT_EQ(sentBack(), R"({"ids":[42]})");
}

}  // namespace ronglian_select_panel_test
}  // namespace vestrano
