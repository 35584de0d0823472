/*
 * Exercises the patrol city screen and its hero picker from the shared patrol store: an idle city,
 * the choice of a duration, a running patrol and the collecting of its awards. Tests put the city,
 * the hero and the patrol record into the store before opening the screen, which draws from them.
 * Replies then change the stored record, and the checks follow that change to the panels shown.
 * Times are worked out from the fixture's fixed kNow, and the end of a patrol is reached by
 * advancing the host.
 */
#include <gtest/gtest.h>

#include "vestrano/features/challenges/patrol_fixture.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace patrol_city_screen_test {

constexpr const char* kCity = PatrolMainPanel::kCityScreenName;
constexpr const char* kPicker = PatrolMainPanel::kPickerScreenName;
constexpr const char* kPopup = "patrol-get-award-panel-vst";
const std::string kRight = "frame_bg_img/role_right_pl/";
const std::string kTimes = kRight + "select_time_bg_img/";
const std::string kAwards = "frame_bg_img/patrol_right_pl/award_bg_img/";

class PatrolCityPanelScreen : public testing::PatrolTest {
protected:
    // City `n` shown with hero `rid`; `entry` its own record's entry, when it has one.
    void show(int n, std::int64_t rid, int mode, const Json& entry = Json()) {
        // The store has to be filled before openCity, which is given just the mode and takes city
        // and hero from here. With the default null entry the city's own record is left as it was.
        patrol::Store& s = patrolState();
        s.selectCityId = n;
        s.selectRoleId[n] = rid;
        if (entry.is_object()) s.own.cities[n] = patrol::readEntry(entry);
        PatrolMainPanel::openCity(mode);
        host_.advance(0.5);
        ASSERT_TRUE(present(kCity));
    }
    // Type 1 lasts 7200 seconds, so a start at kNow - 7200 + left leaves that many seconds: with
    // 600 the patrol began 6600 seconds ago.
    void running(std::int64_t left = 600) {
        patrolState().cityReply = {{101, 102}, {}};
        show(1, 1, 3, {{"state", 1}, {"rid", 1}, {"time", kNow - 7200 + left}, {"type", 1}});
    }
    // The countdown hangs as a child below the time label, so the number of children tells whether
    // a redraw replaced it or added another.
    std::size_t countdowns() { return widget(kCity, kAwards + "patrol_time_tx").getChildren().size(); }
};

// The award times follow from the start. kNow reads 04:30:00 on the screen's clock, and 6600
// seconds earlier is 02:40:00; awards every 30 minutes then fall at 03:10:00 and 03:40:00.
TEST_F(PatrolCityPanelScreen, ARunningPatrolFinishesOnItsOwnWithOneCountdown) {
    running(600);
    EXPECT_TRUE(visible(kCity, "frame_bg_img/patrol_left_pl"));
    EXPECT_FALSE(visible(kCity, "frame_bg_img/role_left_pl"));
    EXPECT_FALSE(widget(kCity, kAwards + "get_award_btn").isEnabled());
    EXPECT_FALSE(visible(kCity, kAwards + "overtime_tx"));
    EXPECT_EQ(text(kCity, "frame_bg_img/patrol_right_pl/last_time_tx"), "One award every 30 minutes");
    EXPECT_EQ(text(kCity, "frame_bg_img/patrol_right_pl/info_sv/#1/time_tx"), "03:10:00");
    EXPECT_EQ(text(kCity, "frame_bg_img/patrol_right_pl/info_sv/#2/time_tx"), "03:40:00");
    // Each drawing sets the one countdown anew.
    UpdatePatrolCity(3);
    UpdatePatrolCity(3);
    EXPECT_EQ(countdowns(), 1u);
    const std::size_t asked = sent("patrol_get_city");
    // One second past the remaining 600. The switch to the finished state comes from the countdown
    // alone, so the number of city requests must not move.
    host_.advance(601);
    EXPECT_TRUE(widget(kCity, kAwards + "get_award_btn").isEnabled());
    EXPECT_TRUE(visible(kCity, kAwards + "overtime_tx"));
    EXPECT_TRUE(visible(kCity, "frame_bg_img/role_left_pl"));
    EXPECT_FALSE(visible(kCity, "frame_bg_img/patrol_left_pl"));
    EXPECT_EQ(text(kCity, "frame_bg_img/role_left_pl/talk_bg_img/talk_tx"), "The patrol is done, my lord!");
    EXPECT_EQ(sent("patrol_get_city"), asked);
}

TEST_F(PatrolCityPanelScreen, TheHerosPieceJoinsTheSlotsOnlyAfterADurationsTap) {
    show(3, 3, 1);  // the previews of the city, then the hero chosen
    UpdatePatrolCity(2);
    EXPECT_EQ(patrolState().selectType, 1);
    EXPECT_TRUE(visible(kCity, kTimes + "chaeck_1_ico"));
    EXPECT_FALSE(visible(kCity, kTimes + "chaeck_2_ico"));
    EXPECT_EQ(text(kCity, kTimes + "time_3_tx"), "8 hours");
    EXPECT_FALSE(visible(kCity, kRight + "photo_1_ico/bidiao_ico")) << "no piece slot at first";
    EXPECT_EQ(text(kCity, kRight + "photo_1_ico/name_tx"), "River Strategist Piece") << "the city's own preview";
    EXPECT_EQ(text(kCity, kRight + "photo_3_ico/name_tx"), "Small experience scroll");
    EXPECT_FALSE(visible(kCity, kRight + "photo_4_ico"));
    struct Case {
        const char* box;
        std::int64_t type;
        bool piece;
    };
    // Duration 1 is selected from the start, so the taps begin with 2 to cause a change, return to
    // 1 and end with 3. The slot's name reads the same throughout; the bidiao_ico mark is what
    // tells the hero's piece from the city's preview.
    for (const Case& c : {Case{"kuang_2_ico", 2, true}, Case{"kuang_1_ico", 1, false}, Case{"kuang_3_ico", 3, true}}) {
        SCOPED_TRACE(c.box);
        ASSERT_EQ(tap(kCity, kTimes + c.box), "");
        EXPECT_EQ(patrolState().selectType, c.type);
        EXPECT_EQ(visible(kCity, kRight + "photo_1_ico/bidiao_ico"), c.piece);
        EXPECT_EQ(text(kCity, kRight + "photo_1_ico/name_tx"), "River Strategist Piece");
    }
}

// Two taps before the reply make one request. After the refusal no record exists and the duration
// is still chosen, so the next start works without picking it again.
TEST_F(PatrolCityPanelScreen, AStartGoesOnceAndAFailedOneLeavesTheChoice) {
    show(3, 3, 2);
    ASSERT_EQ(tap(kCity, kTimes + "kuang_3_ico"), "");
    host_.server().reply("patrol", "patrol_occupy", Json{{"code", 4}, {"desc", "busy"}});
    ASSERT_EQ(tap(kCity, kTimes + "start_btn"), "");
    ASSERT_EQ(tap(kCity, kTimes + "start_btn"), "");
    EXPECT_EQ(sent("patrol_occupy"), 1u);
    EXPECT_EQ(lastArgs("patrol_occupy"), (Json{{"id", 3}, {"rid", 3}, {"type", 3}}));
    host_.advance(0.5);
    EXPECT_TRUE(visible(kCity, "frame_bg_img/role_right_pl"));
    EXPECT_EQ(patrolState().own.entry(3), nullptr);

    host_.server().reply("patrol", "patrol_occupy",
                         ok({{"city_infos", {{"state", 1}, {"rid", 3}, {"time", kNow}, {"type", 3}, {"award_ids", {301}}}}}));
    ASSERT_EQ(tap(kCity, kTimes + "start_btn"), "");
    host_.advance(0.5);
    ASSERT_NE(patrolState().own.entry(3), nullptr);
    EXPECT_EQ(*patrolState().own.entry(3), (patrol::CityEntry{1, 3, kNow, 3, {301}}));
    // The award ids go to two places, the city's own record and the reply the screen draws its
    // list from; both must hold 301.
    EXPECT_EQ(patrolState().cityReply.awardIds, std::vector<std::int64_t>{301});
    EXPECT_TRUE(visible(kCity, "frame_bg_img/patrol_left_pl"));
    // The patrol starts at kNow, 04:30:00, so its first award is due 30 minutes later.
    EXPECT_EQ(text(kCity, "frame_bg_img/patrol_right_pl/info_sv/#1/time_tx"), "05:00:00");
}

// The close comes before any time has passed, so the reply finds no screen. The record must still
// be stored, or the city would look idle when opened again.
TEST_F(PatrolCityPanelScreen, AStartAnsweredAfterTheScreenClosedKeepsTheRecord) {
    show(3, 3, 2);
    host_.server().reply("patrol", "patrol_occupy",
                         ok({{"city_infos", {{"state", 1}, {"rid", 3}, {"time", kNow}, {"type", 1}, {"award_ids", Json::array()}}}}));
    ASSERT_EQ(tap(kCity, kTimes + "start_btn"), "");
    ASSERT_EQ(tap(kCity, "frame_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kCity));
    ASSERT_NE(patrolState().own.entry(3), nullptr);
    EXPECT_EQ(patrolState().own.entry(3)->rid, 3);
}

// The patrol began 9000 seconds ago and type 1 takes 7200, so it has been over for 1800 seconds
// and can be collected. A refused collect shows one message box and leaves the button usable for
// another try.
TEST_F(PatrolCityPanelScreen, CollectingShowsTheAwardsAndAsksForTheAreaAgain) {
    patrolState().cityReply = {{201, 202}, {{901, kNow - 5000, "Gale"}}};
    show(2, 2, 3, {{"state", 1}, {"rid", 2}, {"time", kNow - 9000}, {"type", 1}});
    ASSERT_TRUE(widget(kCity, kAwards + "get_award_btn").isEnabled());
    EXPECT_EQ(widget(kCity, kAwards + "award_sv").getChildren().size(), 2u) << "gold (150) and the piece";

    host_.server().reply("patrol", "patrol_get_reward", Json{{"code", 5}, {"desc", "x"}});
    const std::size_t before = boxes();
    ASSERT_EQ(tap(kCity, kAwards + "get_award_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kCity));
    EXPECT_TRUE(widget(kCity, kAwards + "get_award_btn").isEnabled());
    EXPECT_EQ(boxes(), before + 1);

    const std::int64_t gold = PlayerCoreData::getGoldValue();
    host_.server().reply("patrol", "patrol_get_reward",
                         ok({{"awards", Json::parse(R"([["user", "gold", 300], ["user", "cash", 0], ["material", 28, 1]])")}}));
    // The area's answer is scripted ahead of the tap, as a successful collect asks for it on its
    // own. Its state 0 replaces the finished record of city 2.
    host_.server().reply("patrol", "patrol_get", area({{"2", {{"state", 0}}}}));
    const std::size_t gets = sent("patrol_get");
    ASSERT_EQ(tap(kCity, kAwards + "get_award_btn"), "");
    ASSERT_EQ(tap(kCity, kAwards + "get_award_btn"), "");
    // The refused collect is the first of the two; the double tap adds one.
    EXPECT_EQ(sent("patrol_get_reward"), 2u) << "one collect in flight";
    host_.advance(0.5);
    EXPECT_FALSE(present(kCity));
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 300);
    EXPECT_EQ(sent("patrol_get"), gets + 1);
    EXPECT_EQ(patrolState().own.entry(2)->state, 0);
    ASSERT_TRUE(present(kPopup));
    EXPECT_EQ(widget(kPopup, "award_sv").getChildren().size(), 2u) << "the cash of 0 is left out";
    EXPECT_EQ(text(kPopup, "award_sv/#1/photo_ico/number_tx"), "300");
    EXPECT_EQ(text(kPopup, "award_sv/#2/photo_ico/name_tx"), "Small experience scroll");
    ASSERT_EQ(tap(kPopup, "patrol_award_img/main_bg_img/get_award_btn"), "");
    // The gold was already added when the reply came, as checked above; the popup's button brings
    // up the prompt and closes the popup without paying again.
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Gold +300");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPopup));
}

// A hero id of 0 means that no hero is chosen, which brings up the panel with the add button.
// Choosing in the picker stores hero 1 under the key of city 1 and turns the city screen to its
// hero view without reopening it.
TEST_F(PatrolCityPanelScreen, AnIdleCityListsItsProductionsAndOpensThePicker) {
    show(1, 0, 1);
    EXPECT_TRUE(visible(kCity, "frame_bg_img/add_right_pl"));
    EXPECT_EQ(text(kCity, "frame_bg_img/add_right_pl/title_2_tx"), "Goods of Riverhold:");
    EXPECT_EQ(text(kCity, "frame_bg_img/add_right_pl/role_photo_1_ico/role_name_tx"), "Warden Piece");
    EXPECT_FALSE(visible(kCity, "frame_bg_img/add_right_pl/role_photo_2_ico"));
    EXPECT_EQ(text(kCity, "frame_bg_img/add_right_pl/award_photo_2_ico/award_name_tx"), "Small experience scroll");
    EXPECT_FALSE(visible(kCity, "frame_bg_img/add_right_pl/award_photo_3_ico"));
    ASSERT_EQ(tap(kCity, "frame_bg_img/add_left_pl/add_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kPicker));
    ASSERT_EQ(tap(kPicker, "list_sv/#5/card_img/push_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
    EXPECT_EQ(patrolState().selectRoleId[1], 1);
    EXPECT_TRUE(visible(kCity, "frame_bg_img/role_left_pl"));
}

}  // namespace patrol_city_screen_test
}  // namespace vestrano
