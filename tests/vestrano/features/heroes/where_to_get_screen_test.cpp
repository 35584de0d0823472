/*
 * Checks the popup that lists the places where a hero piece can be got, from the parsing of its
 * text to what its buttons do. Two plain helpers are tested by value; the other tests open the
 * popup for a material id on a headless host, read widgets by path, tap a place's button and look
 * at the prompts, windows or requests that follow. Player level and story progress decide whether
 * a place opens, and they are read at the tap, so raising the level under an open popup is enough
 * to change the answer.
 */
#include "vestrano/features/heroes/where_to_get_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/challenges/challenges.h"

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace piece_road_panel_test {

constexpr const char* kRoad = WhereToGetScreen::kScreenName;

TEST(PieceRoadRules, RoadEntriesAndCountLines) {
    EXPECT_EQ(readRoad(""), std::vector<RoadEntry>{});
    EXPECT_EQ(readRoad("HeroShop,,Shop,Buy;"), (std::vector<RoadEntry>{{"HeroShop", "", "Shop", "Buy"}}))
        << "the piece after a final ';' makes no row";
    EXPECT_EQ(readRoad("RoleStory,3"), (std::vector<RoadEntry>{{"RoleStory", "3", "", ""}})) << "missing fields read empty";
    // Three pieces give two rows: the fifth field "e" is dropped, the empty piece between the
    // semicolons makes no row, and "x" still becomes a row with three empty fields.
    EXPECT_EQ(readRoad("a,b,c,d,e;;x"), (std::vector<RoadEntry>{{"a", "b", "c", "d"}, {"x", "", "", ""}}));
    EXPECT_EQ(roadCountText(6, 20), "6/20");
    // A second number of zero or below drops the slash part and leaves the first number alone.
    EXPECT_EQ(roadCountText(6, 0), "6");
    EXPECT_EQ(roadCountText(6, -1), "6");
}

// The sample player (level 12) with 6 of the Archer's 20 pieces, whose places are the hero
// shop, hero story battle 3 and the red envelopes (open at 25).
class PieceRoadPanelScreen : public testing::ScreenTest {
protected:
    PieceRoadPanelScreen() : ScreenTest(WhereToGetScreen::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
        // The handler counts from before the popup is first opened, so updates_ covers the whole
        // test and not just its last step.
        UiMan::registerMessage(UiMan::MSG::ROLEBUILDING_UPDATEALL, heard_, [this](const std::string&, const Json&) { ++updates_; });
    }
    // The popup is looked up only after the clock has run 0.1 s. A failed ASSERT in this helper
    // returns from the helper alone, so the calling test still goes on to its next line.
    void open(std::int64_t mid) {
        WhereToGetScreen::open(mid);
        host_.advance(0.1);
        ASSERT_TRUE(present(kRoad));
    }
    // Rows are addressed by position, counted from 1: place(2, "name_label") gives
    // "road_bg_img/list_sv/#2/name_label".
    static std::string place(int n, const std::string& path) { return "road_bg_img/list_sv/#" + std::to_string(n) + "/" + path; }
    std::string header(const std::string& path) { return text(kRoad, "road_bg_img/cur_piece_bg_img/" + path); }
    Lifetime heard_;
    int updates_ = 0;
};

TEST_F(PieceRoadPanelScreen, ShowsTheMaterialAndItsPlacesEachBehindItsOpenLevel) {
    open(1002);
    EXPECT_EQ(header("name_label"), "Crimson Archer Piece");
    EXPECT_EQ(header("count_label"), "6/20");
    EXPECT_EQ(text(kRoad, place(1, "name_label")), "Hero shop");
    EXPECT_EQ(text(kRoad, place(2, "name_label")), "Hero story 3");
    EXPECT_EQ(text(kRoad, place(3, "name_label")), "Red envelopes");
    // Cleared just before the tap, so that the empty call list below speaks of this tap alone.
    seams::reset();
    ASSERT_EQ(tap(kRoad, place(1, "goto_btn")), "");
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_TRUE(present("piece-shop-panel-in-vst"));
    // The shop is hidden and given half a second before the third place is tapped on the popup
    // beneath it.
    host_.windows().HideObject(host_.windows().findShown("piece-shop-panel-in-vst"), 0);
    host_.advance(0.5);
    // Level 12 is the story's open level; one below, the prompt names it.
    seams::reset();
    ASSERT_EQ(tap(kRoad, place(3, "goto_btn")), "");
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 25.");
    EXPECT_TRUE(present(kRoad));
}

// The Warden's pieces are won in the gauntlet (open at 10): its place asks for the run.
TEST_F(PieceRoadPanelScreen, TheGauntletsPlaceEntersTheGauntletFromItsLevel) {
    open(1001);
    ASSERT_EQ(text(kRoad, place(2, "name_label")), "Solo gauntlet");
    // Level 9 is one below the gauntlet's 10, so the tap ends in the prompt and sends no request.
    // The popup stays up, and the same button is tapped again at level 12.
    host_.player().setPlayerLevel(9);
    ASSERT_EQ(tap(kRoad, place(2, "goto_btn")), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 10.");
    EXPECT_TRUE(host_.messages().find("activity", "get_one_ride").empty());
    host_.player().setPlayerLevel(12);
    // The reply is laid ready before the tap, since the gauntlet's window is expected after the
    // request has been answered.
    host_.server().reply("activity", "get_one_ride", {{"code", 0}, {"data", {{"progress", 0}, {"team_id", 1}}}});
    ASSERT_EQ(tap(kRoad, place(2, "goto_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(host_.messages().find("activity", "get_one_ride").size(), 1u);
    EXPECT_TRUE(present("oneride-in-vst"));
}

TEST_F(PieceRoadPanelScreen, AStoryBattleAheadOfTheProgressIsRefused) {
    // The sample's hero story stands at battle 8: battle 3 is reached, battle 12 not yet.
    ASSERT_EQ(RoleStoryData::getCurPassingBid(), 8);
    open(1002);
    // The level gate comes into play first: 11 is below the story's 12 and gives the level prompt.
    // At 12 that gate passes, and battle 3 lies within the progress of 8, so the map opens.
    host_.player().setPlayerLevel(11);
    seams::reset();
    ASSERT_EQ(tap(kRoad, place(2, "goto_btn")), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 12.");
    host_.player().setPlayerLevel(12);
    ASSERT_EQ(tap(kRoad, place(2, "goto_btn")), "");
    host_.advance(0.5);
    ASSERT_TRUE(present("role-story-select-vst")) << "the hero-story map, with the picker at battle 3's chapter";
    EXPECT_EQ(text("role-story-select-vst", "paper_img/title_label"), "The Warden's Oath");
    RoleStoryMainPanel::closeScene();
    host_.advance(1);
    // Material 1018 leads to the battle that is still ahead. The player is at level 12 by now, so
    // the refusal comes from the progress and reads "Not open yet" instead of naming a level.
    host_.vxTools().ParseAwardJson(R"([["material", 1018, 5]])");
    WhereToGetScreen::open(1018);
    seams::reset();
    ASSERT_EQ(tap(kRoad, place(1, "goto_btn")), "");
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Not open yet");
}

TEST_F(PieceRoadPanelScreen, OnePopupAtATimeItsCountFollowsPurchasesAndClosingTellsTheHub) {
    open(1002);
    WhereToGetScreen::open(1001);
    host_.advance(0.1);
    EXPECT_EQ(header("name_label"), "Warden Piece") << "the popup open shows the new material";
    EXPECT_EQ(header("count_label"), "12/10");
    host_.vxTools().ParseAwardJson(R"([["material", 1001, 3]])");
    // The label is read with no clock step in between, so the popup has to refresh while the
    // message is being sent. 12 held plus 3 make 15, and the count may pass the need of 10 without
    // being capped.
    UiMan::sendMessage(UiMan::MSG::ROLEPIECE_UPDATEALL);
    EXPECT_EQ(header("count_label"), "15/10");
    ASSERT_EQ(tap(kRoad, "road_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kRoad));
    // One message in total: neither the second open nor the piece update sends it, only the
    // closing.
    EXPECT_EQ(updates_, 1) << "sent also with no hub open";
}

TEST_F(PieceRoadPanelScreen, AMaterialWithoutObjectOrRowShowsNothingAndStillCloses) {
    // The fixture's open asserts that the popup is present, so an unknown id still brings up the
    // window, just with an empty name and no first row.
    open(4242);
    EXPECT_EQ(header("name_label"), "");
    EXPECT_FALSE(widget(kRoad, place(1, "name_label")));
    ASSERT_EQ(tap(kRoad, "road_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kRoad));
}

}  // namespace
}  // namespace vestrano
