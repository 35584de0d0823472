// The patrol's list screens: the hero picker, the guild mates and the reward pop-up.
#include <gtest/gtest.h>

#include "vestrano/features/challenges/patrol_award_popup.h"
#include "vestrano/features/challenges/patrol_fixture.h"
#include "vestrano/state/guild_data.h"

namespace vestrano {
namespace patrol_lists_screen_test {

constexpr const char* kMap = PatrolMainPanel::kScreenName;
constexpr const char* kPicker = PatrolMainPanel::kPickerScreenName;
constexpr const char* kMates = PatrolMainPanel::kMatesScreenName;
constexpr const char* kPopup = PatrolGetAwardPanel::kScreenName;

// Row n of the picker is addressed by its place in the list, counted from 1, so cell(2,
// "push_btn") gives "list_sv/#2/card_img/push_btn". The row says nothing of the hero's id; the
// tests tie the two together through the expected order.
class SelectPatrolListPanelScreen : public testing::PatrolTest {
protected:
    std::string cell(int n, const std::string& part) { return "list_sv/#" + std::to_string(n) + "/card_img/" + part; }
};

TEST_F(SelectPatrolListPanelScreen, TheBestHeroesFirstAndThoseOnPatrolMarked) {
    // Heroes 2 and 18 are out. In the expected order 4, 18, 3, 2, 1 they take rows 4 and 2, the
    // two rows marked busy below.
    patrolState().own = *patrol::readRecord(Json{{"city", {{"1", {{"state", 1}, {"rid", 2}}}, {"4", {{"state", 1}, {"rid", 18}}}}}});
    // The choice is filed under the selected city, so this must be set before a hero is picked:
    // the tap further down puts hero 4 in selectRoleId[3].
    patrolState().selectCityId = 3;
    PatrolMainPanel::openPicker();
    host_.advance(0.5);
    ASSERT_TRUE(present(kPicker));
    EXPECT_EQ(widget(kPicker, "list_sv").getChildren().size(), 5u) << "owned heroes and cards, each once";
    struct Case {
        int row;
        const char* frame;
        const char* pieces;
        bool busy;
    };
    // Quality outranks pieces: hero 1 has the most pieces, 12, and still comes last with the green
    // frame.
    const Case cases[] = {{1, "red", "Pieces: 0", false},    {2, "orange", "Pieces: 0", true},  {3, "purple", "Pieces: 0", false},
                          {4, "blue", "Pieces: 6", true},    {5, "green", "Pieces: 12", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(widget(kPicker, cell(c.row, "photo_ico")).getTexture(),
                  std::string("uires/ui_3rd/common/bg/frame_") + c.frame + ".png");
        EXPECT_EQ(text(kPicker, cell(c.row, "number_tx")), c.pieces);
        EXPECT_EQ(visible(kPicker, cell(c.row, "pushed_ico")), c.busy);
        EXPECT_EQ(visible(kPicker, cell(c.row, "push_btn")), !c.busy);
    }
    // tap answers with an empty string when it went through and with a reason when it did not.
    // Here the button is hidden, so the tap has to fail.
    EXPECT_NE(tap(kPicker, cell(2, "push_btn")), "") << "a busy hero cannot be sent";
    ASSERT_EQ(tap(kPicker, cell(1, "push_btn")), "");
    EXPECT_EQ(patrolState().selectRoleId[3], 4);
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
}

class PatrolFriendListPanelScreen : public testing::PatrolTest {};

TEST_F(PatrolFriendListPanelScreen, TheMatesWithTheSuppressionsLeftNeverBelowZero) {
    // Three suppressions a day: 0 used leaves 3, 3 used leave 0, and 4 used would give -1 without
    // the floor at 0.
    for (const auto& [count, left] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{4, 0}}) {
        SCOPED_TRACE(count);
        patrolState().own.count = count;
        // The mates go straight into the store, so no reply has to be set up. The tag in the first
        // name must come out unchanged, which it would not if the label read markup.
        patrolState().members = patrol::readMates(Json::parse(R"({"members": {
            "20001": {"headpic": 2, "un": "Moss</font>", "level": 20, "city": 4, "mess": 1},
            "20002": {"headpic": 3, "un": "Fern", "level": 18, "city": 3, "mess": 0}}})"));
        PatrolMainPanel::openMates();
        host_.advance(0.5);
        ASSERT_TRUE(present(kMates));
        EXPECT_EQ(text(kMates, "friend_list_img/info_tx"), "Riots you may still put down today: " + std::to_string(left));
        EXPECT_EQ(text(kMates, "list_sv/#1/friend_card_img/name_bg_ico/name_tx"), "Moss</font>") << "a plain label, as written";
        EXPECT_EQ(text(kMates, "list_sv/#1/friend_card_img/info_bg_ico/info_1_tx"), "Cities: 4");
        EXPECT_EQ(text(kMates, "list_sv/#2/friend_card_img/lv_bg_ico/lv_tx"), "Level 18");
        // Each pass closes the list, so the next count is read by a fresh opening and not left
        // over from the last one.
        ASSERT_EQ(tap(kMates, "friend_list_img/close_btn"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kMates));
    }
}

TEST_F(PatrolFriendListPanelScreen, AListThatCannotBeFetchedOpensNothing) {
    host_.server().reply("patrol", "patrol_get", area({{"1", {{"state", 0}}}}));
    ShowPatrolMainPanel();
    host_.advance(0.5);
    ASSERT_TRUE(present(kMap));
    // Without a guild the button is refused before a request goes out. With guild 12 the request
    // is sent, so it is the reply with code 2 that keeps the list shut; the count of 1 at the end
    // proves it.
    LegionData::setData(Json{{"id", 12}});
    host_.server().reply("patrol", "patrol_get_legion_member", Json{{"code", 2}, {"desc", "no guild"}});
    ASSERT_EQ(tap(kMap, "btn_pl/friend_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMates));
    EXPECT_EQ(sent("patrol_get_legion_member"), 1u);
}

class PatrolGetAwardPanelScreen : public testing::PatrolTest {};

TEST_F(PatrolGetAwardPanelScreen, AwardsWithACountShowFourToARow) {
    // The fixture's SetUp requires the map's module, while the pop-up has one of its own.
    requireModule(PatrolGetAwardPanel::kModulePath);
    AwardList awards;
    // Counts 0 to 5 make six awards. The one with 0 is dropped, which leaves five cells: four in
    // the first row and one in the second.
    for (int i = 0; i < 6; ++i) awards.push_back({"user", "gold", i});
    PatrolGetAwardPanel::show(awards);
    host_.advance(0.5);
    ASSERT_TRUE(present(kPopup));
    EXPECT_EQ(widget(kPopup, "award_sv").getChildren().size(), 5u) << "the award of 0 is left out";
    const host::Point first = widget(kPopup, "award_sv/#1").getPosition();
    const host::Point fifth = widget(kPopup, "award_sv/#5").getPosition();
    EXPECT_EQ(widget(kPopup, "award_sv/#4").getPosition().y, first.y);
    EXPECT_EQ(fifth.x, first.x) << "the fifth starts the second row";
    // The y axis points up, so a lower row has the smaller y.
    EXPECT_LT(fifth.y, first.y);
    ASSERT_EQ(tap(kPopup, "patrol_award_img/main_bg_img/get_award_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPopup));
}

}  // namespace patrol_lists_screen_test
}  // namespace vestrano
