/*
 * Checks the gold mine screen against canned server answers and stored pits, reading the result
 * back through widget paths. The first test takes the long way round: request, reply, wait, then
 * card contents. Later ones put a pit straight into the store and open the panel directly, so the
 * fixture must hold the pit before open() runs. Time and yield arithmetic is also checked on the
 * rules themselves, without the screen.
 */
#include "vestrano/panel/mine/mine_main_panel.h"

#include <gtest/gtest.h>

#include "vestrano/data/mine_data.h"
#include "vestrano/data/player_core_data.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/panel/mine/mine_fixture.h"
#include "vestrano/panel/mine/mine_mgr.h"
#include "vestrano/panel/mine/mine_rules.h"
#include "vestrano/requiring.h"

namespace vestrano {
namespace {

class MineMainPanelScreen : public testing::MineTest {
protected:
    static std::string card(int grade, const std::string& path) {
        return "goldmine_img/goldmine_sv/#" + std::to_string(grade) + "/" + path;
    }
    std::string bg(int grade, const std::string& path) { return card(grade, "goldmain_bg_img/" + path); }
    bool occupied(int grade) { return visible(kMain, bg(grade, "zhan_ico")); }
    // The clock is found by tag under the card's background; a card without one gives a widget
    // that is not alive.
    host::Widget countdown(int grade) { return widget(kMain, card(grade, "goldmain_bg_img")).getChildByTag(999); }
    // The assertion inside ends only this helper when it fails; the calling test runs on.
    void open() {
        requireModule(MineMainPanel::kModulePath);
        MineMainPanel::show();
        ASSERT_TRUE(present(kMain));
    }
};

TEST_F(MineMainPanelScreen, TheMineOpensOnTheOwnDistrictOnceTheServerAnswers) {
    refuse("get");
    enterGoldMine();
    EXPECT_EQ(lastArgs("get"), (Json{{"id", 3}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kMain)) << "a refusal opens nothing";

    Json data{{"lefts", {{"1", 11}, {"2", 12}, {"3", 10}, {"4", 9}, {"5", 13}, {"6", 12}, {"7", 13}, {"8", 11}, {"9", 13}, {"10", 13}}},
              {"page", 3}, {"mines", {{"7", pit(kUid, 3600, "Wanderer", 25)}}}, {"owner_level", 12}};
    reply("get", data);
    // The refused entry left nothing open, so the screen has to be asked for again once a good
    // reply is in place.
    enterGoldMine();
    host_.advance(0.5);
    ASSERT_TRUE(present(kMain));
    EXPECT_EQ(text(kMain, "goldmine_img/lv_tx"), "Levels 10-19");
    EXPECT_EQ(text(kMain, "goldmine_img/goldmine_time_num_tx"), "0");
    // Card 3 is the own holding: 300 an hour x 2.2 at level 12 over 8 hours, one hour gone.
    EXPECT_TRUE(occupied(3));
    EXPECT_TRUE(visible(kMain, bg(3, "retreat_btn")));
    EXPECT_FALSE(visible(kMain, bg(3, "capture_btn")));
    EXPECT_EQ(text(kMain, bg(3, "goldmine_info_2_tx")), "Gold so far:");
    EXPECT_EQ(text(kMain, bg(3, "goldmine_num_1_tx")), "660");
    EXPECT_TRUE(countdown(3).alive());
    EXPECT_NEAR(host::UICDLabel(countdown(3)).getTime(), 7 * 3600, 1);
    // From floor(3600 x 660 / 28800) + 25 up to 660 + 25 over the hours left.
    host_.advance(0.1);
    // One hour is an eighth of 28800 seconds: 660 / 8 = 82.5, floored to 82, plus the 25 the pit
    // carries gives 107.
    EXPECT_EQ(text(kMain, bg(3, "goldmine_num_2_tx")), "107");
    for (int g : {1, 2, 4, 5}) {
        EXPECT_FALSE(occupied(g)) << g;
        EXPECT_TRUE(visible(kMain, bg(g, "capture_btn")));
        EXPECT_FALSE(countdown(g).alive());
        EXPECT_EQ(text(kMain, bg(g, "goldmine_info_2_tx")), "Free pits:");
    }
    EXPECT_EQ(text(kMain, bg(4, "goldmine_num_2_tx")), "9");
    // Card 5 adds up the free pits: 13 + 12 + 13 + 11 + 13 + 13 = 75, while card 4 shows its
    // single entry, 9.
    EXPECT_EQ(text(kMain, bg(5, "goldmine_num_2_tx")), "75") << "districts 5 to 10 together";
    EXPECT_EQ(widget(kMain, card(2, "goldmine_title")).getTexture(), mine::titleImage(2));
}

TEST_F(MineMainPanelScreen, TheLevelBand) {
    // Both sides of a band's edge are tried, 9 against 10 and 69 against 70; from 70 up the band
    // is open-ended.
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "Levels 1-9"}, {9, "Levels 1-9"}, {10, "Levels 10-19"}, {69, "Levels 60-69"}, {70, "Level 70 and above"}, {95, "Level 70 and above"}};
    for (const auto& [level, band] : cases) EXPECT_EQ(mine::levelBand(level), band) << level;
}

// Time over, or no occupation time at all: the card is free, yet the store still holds the
// pit until a reply clears it, so the random occupation and the entry still refuse.
TEST_F(MineMainPanelScreen, AnEndedHoldingShowsTheFreeCardButStillRefuses) {
    store(2, 4, 9 * 3600, 0);
    open();
    EXPECT_FALSE(occupied(2));
    EXPECT_FALSE(visible(kMain, bg(2, "retreat_btn")));
    EXPECT_EQ(tap(kMain, bg(2, "capture_btn")), "");
    EXPECT_EQ(lastPrompt(), "You already hold a mine pit.");
    EXPECT_EQ(tap(kMain, bg(2, "despoil_btn")), "");
    // Counts cannot be negative, so a zero sum means neither request went out.
    EXPECT_EQ(sent("occupy_rand") + sent("get"), 0u);
    const mine::Holding h = mine::holdingOf(*MineData::getMyMineInfo(kUid, 2, 4), 1000);
    // Nine hours have outrun the holding, yet the time left stops at 0 instead of going negative,
    // and the yield stops at the full 1000.
    EXPECT_EQ(h.timeLeft, 0);
    EXPECT_EQ(h.soFar, 1000);
}

TEST_F(MineMainPanelScreen, WithoutAnOccupationTimeEveryHoldingHasEndedAndNothingDividesByZero) {
    // An hour count of zero and a missing one must behave alike.
    for (std::optional<int> hours : {std::optional<int>(0), std::optional<int>()}) {
        occupyHours(hours);
        store(1, 2, 60, 0);
        EXPECT_EQ(mine::occupySeconds(), 0);
        // With a length of 0 there is no share to work out, so even 60 seconds in, the whole 500
        // counts as earned.
        EXPECT_EQ(mine::holdingOf(*MineData::getMyMineInfo(kUid, 1, 2), 500).soFar, 500);
        open();
        EXPECT_FALSE(occupied(1));
        EXPECT_FALSE(countdown(1).alive());
        closeScreen(kMain);
    }
}

}  // namespace
}  // namespace vestrano
