/*
 * Covers the ladder list: reading the server's page replies, holding page numbers to their bounds,
 * drawing rows, and moving by arrows or by typed number. RankMgr::sendRankListRequest asks for a
 * page, and its flag tells whether the reply may open the screen; with false the reply only
 * updates an open list. A reply may also carry the player's own rank, which is stored in RankData
 * and decides the highlighted row. The page shown changes when a reply lands, not when a button is
 * tapped, so the tests advance the clock before reading it.
 */
#include "vestrano/features/arena/ranking_list_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/state/arena_data.h"

namespace vestrano {
namespace rank_list_panel_test {

constexpr const char* kList = RankListPanel::kScreenName;

class RankListPanelScreen : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        requireModule(RankListPanel::kModulePath);
        // The stored record and the uid both belong to the player on ladder row 5, at rank 57.
        RankData::setMyData(record());
        values().uid = 10086;
    }
    static Json row(std::int64_t rank, std::int64_t uid, const std::string& name) {
        return {{"rank", rank}, {"uid", uid}, {"name", name}, {"level", 7}, {"fight_force", 43000}, {"headpic", 3}};
    }
    // A page as `get_ranks` gives it.
    static Json page(std::int64_t maxPage, const Json& ranks, const Json& myRank = 57) {
        Json data = {{"max_page", maxPage}, {"ranks", ranks}};
        if (!myRank.is_null()) data["my_rank"] = myRank;
        return data;
    }
    // Place and rank part after the first four: rank 57 is row 5 and rank 58 is row 6.
    static Json ladder() {
        return Json::array({row(1, 100201, "Ironfist"), row(2, 100202, "Moss"), row(3, 100203, "Willow"),
                            row(4, 5012, "Bandit Warden"), row(57, 10086, "Wanderer"),
                            row(58, 100000, "Brook")});
    }
    void replyPage(const Json& data) { host_.server().reply("rank", "get_ranks", {{"code", 0}, {"data", data}}); }
    // Opened as the arena's ranking button opens it.
    void openList(const Json& data, std::int64_t pageNo = 1) {
        replyPage(data);
        RankMgr::sendRankListRequest(pageNo, true);
        host_.advance(0.1);
        ASSERT_TRUE(present(kList));
    }
    static std::string at(int n, const std::string& path) {
        return "rank_sv/#" + std::to_string(n) + (path.empty() ? "" : "/" + path);
    }
    host::EditBox editBox() { return host::EditBox(widget(kList, "input_num_bg_img")); }
    std::string box() { return editBox().getText(); }
    void typeBox(const std::string& text) { ASSERT_EQ(host_.uiSvr().type(editBox(), text), ""); }
    bool enabled(const std::string& path) { return widget(kList, path).isEnabled(); }
    // global.dat without ArenaRankMaxPage.
    void withoutPageCap() {
        std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/data/global.dat");
        std::stringstream kept;
        for (std::string line; std::getline(in, line);)
            if (line.find("ArenaRankMaxPage") == std::string::npos) kept << line << "\n";
        overlay("global.dat", kept.str());
    }
};

TEST_F(RankListPanelScreen, ThePageBoundIsTheServersHeldToTheSetting) {
    struct Case {
        Json maxPage;
        bool capSet;
        std::int64_t last;
    };
    // The server's 120 is held to 50 with the setting and without it. A missing, zero or negative
    // count gives 1, so the ladder has at least one page, and the text "12" counts as the number.
    const Case cases[] = {{120, false, 50}, {120, true, 50}, {7, true, 7}, {nullptr, true, 1}, {0, true, 1}, {-3, true, 1}, {"12", true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxPage.dump() + (c.capSet ? " capped" : ""));
        if (!c.capSet) withoutPageCap();
        Json data = Json::object();
        if (!c.maxPage.is_null()) data["max_page"] = c.maxPage;
        EXPECT_EQ(RankListPanel::maxPageOf(data), c.last);
        if (!c.capSet) overlay("global.dat", "");  // the pack's own again
    }
}

TEST_F(RankListPanelScreen, ThePageBoxReadsAWholeNumberHeldToTheLadder) {
    struct Case {
        const char* typed;
        std::int64_t page;
    };
    // Fractions are cut, blanks around a number are ignored, hexadecimal is read, and text that is
    // no number gives page 1. 1e300 fits no 64-bit integer, so the bounds must be applied before
    // the value is converted.
    const Case cases[] = {{"0", 1}, {"80", 50}, {"50", 50}, {"7", 7}, {"3.9", 3}, {"abc", 1}, {"", 1},
                          {"-4", 1}, {"1e300", 50}, {"-1e300", 1}, {" 12 ", 12}, {"0x10", 16}};
    for (const Case& c : cases) EXPECT_EQ(RankListPanel::pageOfText(c.typed, 50), c.page) << c.typed;
}

TEST_F(RankListPanelScreen, RowsShowCrownsTheOwnRowInOrangeAndViewButtonsForOthers) {
    openList(page(7, ladder()));
    EXPECT_EQ(text(kList, "highest_rank_tx"), "Best rank: 40");
    EXPECT_EQ(text(kList, "your_ranking_txt"), "Your rank: 57");
    EXPECT_EQ(text(kList, "page_num_tx"), "1/7");
    // Ranks 1 to 3 show a crown picture in place of the number; rank 4 below shows the number and
    // no crown.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(visible(kList, at(r, "king_img")));
        EXPECT_FALSE(visible(kList, at(r, "rank_tx")));
        EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kList, at(r, "king_img"))).getTexture(),
                  "uires/ui_3rd/common/function/rank/crown_" + std::to_string(r) + ".png");
    }
    EXPECT_FALSE(visible(kList, at(4, "king_img")));
    EXPECT_EQ(text(kList, at(4, "rank_tx")), "4");
    EXPECT_EQ(text(kList, at(4, "rank_lv_tx")), "Arena level 7");
    EXPECT_EQ(text(kList, at(4, "fight_force_tx")), "43000");
    // The own row: orange, no view button.
    EXPECT_EQ(widget(kList, at(5, "name_tx")).getColor(), COLOR_TYPE::ORANGE);
    EXPECT_EQ(widget(kList, at(5, "rank_tx")).getColor(), COLOR_TYPE::ORANGE);
    EXPECT_FALSE(visible(kList, at(5, "look_btn")));
    EXPECT_EQ(widget(kList, at(4, "name_tx")).getColor(), COLOR_TYPE::WHITE);
    // Heads: a computer-run opponent's boss monster, a player's hero.
    EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kList, at(4, "headpic_img"))).getTexture(),
              "uires/ui_3rd/icon/monster/1006_icon.png");
    EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kList, at(6, "headpic_img"))).getTexture(),
              "uires/ui_3rd/icon/hero/3_icon.png");
    // Another player is viewed without the challenge.
    replyView(Json::array());
    ASSERT_EQ(tap(kList, at(6, "look_btn")), "");
    // The request names the uid of row 6, not its rank 58.
    EXPECT_EQ(host_.messages().last("rank", "get_user")->args, (Json{{"id", 100000}}));
    host_.advance(0.1);
    ASSERT_TRUE(present(testing::kArenaView));
    EXPECT_FALSE(visible(testing::kArenaView, "challenge_btn"));
}

TEST_F(RankListPanelScreen, EveryRowOfALongPageIsReachableByScrolling) {
    Json ranks = Json::array();
    for (int r = 1; r <= 40; ++r) ranks.push_back(row(r, 100300 + r, "P" + std::to_string(r)));
    openList(page(7, ranks));
    const host::Widget view = widget(kList, "rank_sv");
    const double bottom = view.convertToWorldSpace({0, 0}).y;
    // A fresh lookup on each call gives the row's place after the scrolling as well as before.
    const auto lastRowY = [&] { return widget(kList, at(40, "")).convertToWorldSpace({0, 0}).y; };
    EXPECT_LT(lastRowY(), bottom) << "the last row starts below the view";
    ASSERT_EQ(host_.touch().dragScroll(view, {0, 4000}), "");
    host_.advance(0.5);
    // The row's origin must have come up to the view's lower edge, with a tolerance of one unit.
    EXPECT_GE(lastRowY(), bottom - 1);
}

TEST_F(RankListPanelScreen, BadRowsAreDroppedAndNoMyRankLightsNoRow) {
    // 7 and "x" are no records and leave no gap, so Sage moves up to row 2. Rook stands at rank
    // 57, the stored rank, yet stays white because this reply gives no my_rank.
    openList(page(1, Json::array({row(57, 100400, "Rook"), 7, "x", row(58, 100401, "Sage")}), nullptr));
    EXPECT_EQ(text(kList, at(1, "name_tx")), "Rook");
    EXPECT_EQ(text(kList, at(2, "name_tx")), "Sage");
    EXPECT_EQ(linesHolding("that is not a record is dropped"), 2);
    EXPECT_EQ(widget(kList, at(1, "name_tx")).getColor(), COLOR_TYPE::WHITE);
    EXPECT_EQ(RankData::getMyData().newRank, 57) << "the record keeps its rank";
}

TEST_F(RankListPanelScreen, ArrowsStopAtTheBoundsAndTheHighlightFollowsTheLatestReply) {
    openList(page(1, ladder()));
    EXPECT_FALSE(enabled("left_page_btn"));
    EXPECT_FALSE(enabled("right_page_btn")) << "a one-page ladder";
    withoutPageCap();
    replyPage(page(120, ladder(), 4));
    RankMgr::sendRankListRequest(50, false);
    host_.advance(0.1);
    EXPECT_EQ(text(kList, "page_num_tx"), "50/50");
    EXPECT_TRUE(enabled("left_page_btn"));
    EXPECT_FALSE(enabled("right_page_btn"));
    // The highlight goes by my_rank of the latest reply, not by uid: with rank 4 given, row 4
    // turns orange and row 5, which holds the player's uid, turns white.
    EXPECT_EQ(widget(kList, at(4, "name_tx")).getColor(), COLOR_TYPE::ORANGE);
    EXPECT_EQ(widget(kList, at(5, "name_tx")).getColor(), COLOR_TYPE::WHITE);
    replyPage(page(120, ladder()));
    ASSERT_EQ(tap(kList, "left_page_btn"), "");
    EXPECT_EQ(host_.messages().last("rank", "get_ranks")->args, (Json{{"page", 49}}));
}

TEST_F(RankListPanelScreen, TheBoxIsHeldWhileTypingAndTheJumpAsksOnlyForAnotherPage) {
    openList(page(50, ladder()));
    EXPECT_EQ(box(), "1");
    // The box corrects what is typed: 0 becomes 1, 80 becomes 50, the last page, and abc becomes
    // 1.
    typeBox("0");
    EXPECT_EQ(box(), "1");
    typeBox("80");
    EXPECT_EQ(box(), "50");
    typeBox("abc");
    EXPECT_EQ(box(), "1");
    const std::size_t before = sent("rank", "get_ranks");
    ASSERT_EQ(tap(kList, "jump_btn"), "");
    EXPECT_EQ(sent("rank", "get_ranks"), before) << "page 1 is shown";
    typeBox("5");
    // The arrows move on; the box keeps what was typed, and the jump goes there.
    replyPage(page(50, ladder()));
    ASSERT_EQ(tap(kList, "right_page_btn"), "");
    host_.advance(0.1);
    replyPage(page(50, ladder()));
    ASSERT_EQ(tap(kList, "right_page_btn"), "");
    host_.advance(0.1);
    // Two taps lead from page 1 to 3 while the box still says 5, so the jump has to read the box
    // and not the page shown.
    EXPECT_EQ(text(kList, "page_num_tx"), "3/50");
    EXPECT_EQ(box(), "5");
    replyPage(page(50, ladder()));
    ASSERT_EQ(tap(kList, "jump_btn"), "");
    EXPECT_EQ(host_.messages().last("rank", "get_ranks")->args, (Json{{"page", 5}}));
    host_.advance(0.1);
    EXPECT_EQ(text(kList, "page_num_tx"), "5/50");
    host_.server().fail("rank", "get_ranks", 2, "busy");
    ASSERT_EQ(tap(kList, "right_page_btn"), "");
    host_.advance(0.1);
    // The label would read 6/50 if it moved with the tap; it moves with a good reply, and this one
    // failed.
    EXPECT_EQ(text(kList, "page_num_tx"), "5/50") << "a failed page leaves the list as it was";
}

TEST_F(RankListPanelScreen, APageAfterTheListClosedDrawsNothing) {
    openList(page(7, ladder()));
    replyPage(page(7, ladder(), 3));
    // The request is under way when the list closes. Its flag is false, so the reply stores rank 3
    // but does not bring the list back.
    RankMgr::sendRankListRequest(2, false);
    closeScreen(kList);
    host_.advance(0.1);
    EXPECT_FALSE(present(kList));
    EXPECT_EQ(RankData::getMyData().newRank, 3) << "the reply still sets the rank";
}

}  // namespace rank_list_panel_test
}  // namespace vestrano
