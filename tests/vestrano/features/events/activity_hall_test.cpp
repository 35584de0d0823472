/*
 * Opens the activity hall on a simulated host and reads back what it drew: which entries a board
 * lists, how they look at a given player level, and what a tap on them sends or opens. What a hall
 * lists follows from the activities table, the server clock and the player's level as they stand
 * at opening, so the tests set these first, then open, then read the widgets. Halls stack, and a
 * test that opens two boards has two to close. Some state outlives a single hall: the pool of
 * entry buttons, replaced by a new build and emptied when a hall is hidden, and the tutorial
 * pointer.
 */
#include "vestrano/features/events/activity_hall.h"

#include <gtest/gtest.h>

#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/events/hall_entries.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace activity_hall_test {

constexpr const char* kHall = ActivityHallPanel::kScreenName;
// The table name and the column line put before the rows a test overlays. A row needs all ten
// cells, the empty ones included: "oneride 1 1 A B 0", two empty dates, then "1 7" gives OpenDay 1
// and Duration 7, and one tab fewer would move the 1 into EndTime.
constexpr const char* kHeader = "activities\nKey\tBoardType\tOpenLevel\tDesc1\tDesc2\tNormalization\tStartTime\tEndTime\tOpenDay\tDuration\n";

// The sample pack's table on the simulator's clock: 05:00 on 1 January 2026 (UTC, the device's
// zone), day 32 of a server opened on 1 December 2025. The player is at level 12.
class ActivityHallPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        logInSamplePlayer();
        // Counts the messages that close the tutorial pointer, so a test can tell that hiding a
        // hall sent one even when no pointer was up.
        UiMan::registerMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL, spy_, [this](const std::string&, const Json&) { ++closes_; });
    }
    // Opens a board over whatever is already shown; it does not close an earlier hall. The failed
    // ASSERT leaves just this helper, so the calling test goes on after it.
    void open(int board) {
        genActivityHall(board);
        host_.advance(0.1);
        ASSERT_TRUE(present(kHall));
    }
    // The keys the shown hall lists, left to right.
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const host::Widget& item : host::Widget(widget(kHall, "bottom_sv")).getItems()) out.push_back(item.getName());
        return out;
    }
    // The widget path of one part of an entry: entry("tower", "unlock_tx") gives
    // "bottom_sv/tower/unlock_tx". It relies on list items being named by their activity key.
    std::string entry(const std::string& key, const std::string& part) { return "bottom_sv/" + key + "/" + part; }
    void closeHall() { closeScreen(kHall); }
    Lifetime spy_;
    // Runs from SetUp on, so tests compare it with a value taken just before the step they check,
    // not with zero.
    int closes_ = 0;
};

TEST_F(ActivityHallPanelScreen, EachBoardListsItsKnownActivitiesInsideTheirWindowsInTableOrder) {
    open(1);
    // The level does not filter the list: at level 12 the tower, which opens at 28, is still
    // there. The next test covers how such an entry is drawn.
    EXPECT_EQ(keys(), (std::vector<std::string>{"oneride", "tower", "protect", "role_story", "secret_room", "patrol",
                                                "boss_aggression", "red_bag"}))
        << "the tower whatever its dates say";
    EXPECT_EQ(widget(kHall, "activity_title_ico").getTexture(), "uires/ui_3rd/common/font/wanfadating_title.png");
    EXPECT_EQ(widget(kHall, entry("oneride", "activity_btn")).getTextureNormal(),
              "uires/ui_3rd/common/function/activity/oneride.png");
    EXPECT_EQ(text(kHall, entry("oneride", "info_1_tx")), "Seven stages in a row");
    EXPECT_EQ(text(kHall, entry("oneride", "info_2_tx")), "Chests at 2, 5 and 7");
    EXPECT_TRUE(widget(kHall, "bottom_sv").isClippingEnabled());
    // The events board: the fortune god's seven days are over; seven_day and accumulatepay get no entry.
    open(2);
    EXPECT_EQ(keys(), (std::vector<std::string>{"harvestgrain", "signin", "open_pay"})) << "no fortunegod between them";
    EXPECT_EQ(widget(kHall, "activity_title_ico").getTexture(), "uires/ui_3rd/common/font/jingcaihuodong_title.png");
    // Board 2 was opened over board 1, so two halls are up and each takes its own close before
    // board 3 is tried.
    closeHall();
    closeHall();
    // A board of which the hall knows no row: an empty strip and the layout's own title.
    open(3);
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(widget(kHall, "activity_title_ico").getTexture(), "uires/ui_3rd/common/function/activity/activity_title.png");
}

TEST_F(ActivityHallPanelScreen, EntriesBelowTheirLevelAreGreyedAndLockedAndAnEmptyLevelIsNotOpen) {
    struct Case {
        std::int64_t level;
        const char* key;
        bool grey, touchable, notOpen;
        const char* unlock;
    };
    // The tower is tried on both sides of its limit: at 27 it is grey, takes no tap and names the
    // level, at 28 it is plain. The patrol stands for an empty level: grey with the not-open mark,
    // but without an unlock text.
    const Case cases[] = {
        {12, "oneride", false, true, false, ""},
        {27, "tower", true, false, false, "Opens at level 28"},
        {28, "tower", false, true, false, ""},
        {12, "patrol", true, true, true, ""},  // the layout's tap stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.level));
        // The level has to be set before open(), since the entries are drawn from it at that
        // moment.
        values().level = c.level;
        open(1);
        const host::Widget button = widget(kHall, entry(c.key, "activity_btn"));
        EXPECT_EQ(button.isGrey(), c.grey);
        EXPECT_EQ(button.isTouchEnabled(), c.touchable);
        EXPECT_EQ(visible(kHall, entry(c.key, "not_open_img")), c.notOpen);
        EXPECT_EQ(text(kHall, entry(c.key, "unlock_tx")), c.unlock);
        EXPECT_FALSE(visible(kHall, entry(c.key, "tips_icon"))) << "no notice is ever raised";
        closeHall();
    }
    // What a board shows is taken when it opens.
    values().level = 27;
    open(1);
    values().level = 40;
    // Another screen over the hall, then closed, brings the same hall back into view. The tower
    // stays grey although 40 is past its 28, so showing a hall again does not work out its entries
    // anew.
    RechargePanel::show();
    host_.advance(0.1);
    closeScreen("recharge-panel");
    EXPECT_TRUE(widget(kHall, entry("tower", "activity_btn")).isGrey());
}

// A timed row counts whole days from local midnight of the server's opening day; dates, when
// given, take the place of the day counts.
TEST_F(ActivityHallPanelScreen, WindowsHoldAtTheirLastSecondAndNotOneSecondAfter) {
    // One row for each kind of window: oneride has day counts alone, signin has dates and day
    // counts together, patrol has neither and is listed at all the times tried, and the tower has
    // a single second in 2020 with Normalization 1 and is listed all the same.
    overlay("activities.dat", std::string(kHeader) +
                                  "oneride\t1\t1\tA\tB\t0\t\t\t1\t7\n"
                                  "signin\t1\t1\tA\tB\t0\t2026:1:10:0:0:0\t2026:1:11:0:0:0\t1\t99\n"
                                  "patrol\t1\t1\tA\tB\t\t\t\t\t\n"
                                  "tower\t1\t1\tA\tB\t1\t2020:1:1:0:0:0\t2020:1:1:0:0:1\t\t\n");
    // The offset is what tells local midnight from UTC midnight. The server opens at 20:00 UTC on
    // 1 January, which is already 2 January here, so day one starts at 16:00 UTC and not at 00:00
    // UTC.
    host_.device().setUtcOffset(8 * 3600);
    UserData::setOpenServerDays(R"({"time": 1767297600})");  // 2 January 04:00 at UTC+8
    const std::int64_t dayOne = 1767283200;                  // its local midnight
    // Local midnight of 10 January: nine days after 1 January 00:00 UTC, less the eight hours of
    // the offset. This is the signin row's StartTime read in the device's zone.
    const std::int64_t tenth = 1767225600 + 9 * 86400 - 8 * 3600;
    struct Case {
        std::int64_t now;
        std::vector<std::string> keys;
    };
    // The times go in pairs around an edge. Oneride's seven days end at dayOne + 604800, a second
    // that still counts; at 604801 it is gone. Signin's one day likewise holds at tenth + 86400
    // and ends at 86401. Its Duration of 99 has no effect.
    const Case cases[] = {
        {dayOne - 1, {"patrol", "tower"}},
        {dayOne, {"oneride", "patrol", "tower"}},
        {dayOne + 7 * 86400, {"oneride", "patrol", "tower"}},
        {dayOne + 7 * 86400 + 1, {"patrol", "tower"}},
        {tenth, {"signin", "patrol", "tower"}},
        {tenth + 86400, {"signin", "patrol", "tower"}},
        {tenth + 86401, {"patrol", "tower"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        host_.userDataHost().setServerTime(c.now);
        open(1);
        EXPECT_EQ(keys(), c.keys);
        // Oneride is the table's first row, so it is at the front of the list whenever it is
        // listed. Its pool button must be there in just those cases.
        EXPECT_EQ(getActivityBtn("oneride").alive(), c.keys.front() == "oneride");
        closeHall();
    }
}

TEST_F(ActivityHallPanelScreen, EveryEntryOpensItsActivity) {
    std::string rows;
    // Puts the keys of both boards on board 1, open from level 1 and without dates, so that one
    // hall holds them all for tapping.
    for (const char* key : {"oneride", "signin", "protect", "secret_room", "harvestgrain", "fortunegod", "role_story",
                            "boss_aggression", "tower", "patrol", "red_bag", "open_pay"})
        rows += std::string(key) + "\t1\t1\tA\tB\t1\t\t\t\t\n";
    overlay("activities.dat", kHeader + rows);
    host_.server().reply("activity", "get_one_ride", {{"code", 0}, {"data", {{"progress", 0}}}});
    host_.server().reply("room", "get", {{"code", 0}, {"data", Json::object()}});
    // The second member names the seam a tap should reach; null means that none may be called.
    // Oneride stands last so that the screen its reply opens cannot come between the hall and a
    // later tap.
    const std::pair<const char*, const char*> cases[] = {
        {"signin", nullptr},                 {"protect", nullptr},                       {"secret_room", nullptr},
        {"harvestgrain", nullptr},           {"fortunegod", nullptr},
        {"patrol", nullptr},                 {"red_bag", nullptr},                    {"open_pay", nullptr},
        {"boss_aggression", nullptr},        {"tower", nullptr},                        {"oneride", nullptr},
    };
    open(1);
    for (const auto& [key, seam] : cases) {
        SCOPED_TRACE(key);
        // Clears the recorded calls, so the comparison below covers this entry's tap alone.
        seams::reset();
        ASSERT_EQ(tap(kHall, entry(key, "activity_btn")), "");
        EXPECT_EQ(seams::calls(), seam ? std::vector<std::string>{seam} : std::vector<std::string>{});
        // The screen has to go again before the loop's next tap, which is aimed at the hall
        // beneath it.
        if (std::string_view(key) == "protect") {  // the day's screen opens over the hall
            host_.advance(0.1);
            EXPECT_TRUE(present(ProtectPrincePanel::kScreenName));
            closeScreen(ProtectPrincePanel::kScreenName);
        }
        if (std::string_view(key) == "secret_room") {
            EXPECT_EQ(host_.messages().find("room", "get").size(), 1u) << "the own room";
        }
    }
    EXPECT_EQ(host_.messages().find("activity", "get_new_sign").size(), 1u) << "the sign-in asks for its calendar";
    // The full list of prompts in the order of the taps, so an extra one from another entry would
    // fail here too. The overlaid tower row opens at level 1, which lets the tap through; the 28
    // in the text therefore does not come from that row.
    EXPECT_EQ(host_.prompts().shownTexts(), (std::vector<std::string>{"Coming soon. Stay tuned!", "This building opens at level 28."}))
        << "the tower checks its own level";
    ASSERT_EQ(host_.messages().find("redbag", "get").size(), 1u) << "the cash envelopes ask for their state";
    EXPECT_EQ(host_.messages().last("patrol", "patrol_get")->args, Json::object()) << "the patrol asks for its area";
    // The farm, the fortune god and the rebate ask the server for their state first.
    for (const char* act : {"get_harvest_grain", "get_fortune_god", "get_open_pay"}) EXPECT_EQ(host_.messages().find("activity", act).size(), 1u) << act;
    // Gives the get_one_ride reply set up above time to arrive; the tap itself only sends the
    // request.
    host_.advance(0.5);
    EXPECT_TRUE(present(OneRide::kScreenName));
}

// The pool: the last build's buttons until a hall of either board is hidden.
TEST_F(ActivityHallPanelScreen, TheButtonPoolHoldsTheLastBuildsButtonsUntilAHallIsHidden) {
    EXPECT_FALSE(getActivityBtn("oneride").alive()) << "before any hall";
    open(1);
    EXPECT_EQ(getActivityBtn("oneride"), widget(kHall, entry("oneride", "activity_btn")));
    EXPECT_FALSE(getActivityBtn("signin").alive()) << "not on this board";
    EXPECT_FALSE(getActivityBtn("fortunegod").alive());
    // Built while board 1 is still open beneath. The pool is replaced and not added to, so
    // oneride's button leaves it although its widget's hall still exists.
    genActivityHall(2);
    host_.advance(0.1);
    EXPECT_TRUE(getActivityBtn("signin").alive());
    EXPECT_FALSE(getActivityBtn("oneride").alive());
    closeHall();  // board 2 goes; board 1 shows again with an empty pool
    ASSERT_TRUE(present(kHall));
    EXPECT_FALSE(getActivityBtn("oneride").alive());
    EXPECT_FALSE(getActivityBtn("signin").alive());
    closeHall();
    EXPECT_FALSE(getActivityBtn("oneride").alive());
}

// On every show the tutorial's check sequence runs over the gauntlet's and the prince's entries;
// every hide closes the pointer.
TEST_F(ActivityHallPanelScreen, TheTutorialPointsAtTheGauntletsEntryOfTheHallThatIsOpen) {
    testing::useGuide("1\t\t\t82;80\tPoint,99\t\t\t\t\n", 1);
    // Asks for the check directly while no hall is up, to show that the pointer needs an entry to
    // point at. Opening the hall below then brings it up without another call.
    PlayerGuideData::showPanel(Json(80));
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName)) << "no hall, no pointer";
    open(1);
    EXPECT_TRUE(present(PlayerGuidePanel::kScreenName));
    const int closes = closes_;
    closeHall();
    EXPECT_EQ(closes_, closes + 1);
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
    // The same call after the hall has gone: the hidden hall's entry must no longer be found as a
    // target.
    PlayerGuideData::showPanel(Json(80));
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
}

TEST_F(ActivityHallPanelScreen, TheEntryTableKnowsTwelveKeysAndEachBoardRowOnce) {
    // An unknown key gives a null pointer, so callers have to check before they use the entry.
    EXPECT_EQ(hall::entryOf("seven_day"), nullptr);
    EXPECT_EQ(hall::entryOf("accumulatepay"), nullptr);
    EXPECT_EQ(hall::entryOf("Oneride"), nullptr) << "keys match exactly";
    ASSERT_NE(hall::entryOf("open_pay"), nullptr);
    // The icon's file is not always named after the key: oneride has oneride.png, but open_pay has
    // charge_money.png. A path put together from the key would miss it.
    EXPECT_EQ(hall::entryOf("open_pay")->iconPath(), "uires/ui_3rd/common/function/activity/charge_money.png");
    // A key written twice stands once, as the keyed read has it: the later row, here on board 2.
    overlay("activities.dat", std::string(kHeader) + "oneride\t1\t1\tA\tB\t1\t\t\t\t\noneride\t2\t1\tC\tD\t1\t\t\t\t\n");
    // Board 1 is empty because the later oneride row replaces the earlier one before the rows are
    // split by board.
    EXPECT_TRUE(hall::boardEntries(1).empty());
    ASSERT_EQ(hall::boardEntries(2).size(), 1u);
    EXPECT_EQ(hall::boardEntries(2)[0].row->get("Desc1"), "C");
}

}  // namespace activity_hall_test
}  // namespace vestrano
