/*
 * Drives the mine overview screen against a scripted server and compares what its cards show with
 * what MineData holds. A test seeds the store, opens the screen, queues a reply, taps, and then
 * advances the host clock, since replies are delivered as time passes rather than inside the tap.
 * The five cards stand for ten districts: cards 1 to 4 have one each, and card 5 gathers 5 to 10.
 * Order matters throughout: several tests check precisely what happens between a request and its
 * answer, so moving an advance changes what is tested.
 */
#include "vestrano/features/mines/mine_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/mines/mine_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/mines/mine_fixture.h"
#include "vestrano/features/mines/mine_manager.h"
#include "vestrano/features/mines/mine_rules.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace mine_main_panel_test {

// The helpers address widgets by path from the screen's root, and a card's subtree hangs below a
// node named "#" plus the grade. For example, bg(3, "retreat_btn") gives
// goldmine_img/goldmine_sv/#3/goldmain_bg_img/retreat_btn.
class MineMainPanelScreen : public testing::MineTest {
protected:
    static std::string card(int grade, const std::string& path) {
        return "goldmine_img/goldmine_sv/#" + std::to_string(grade) + "/" + path;
    }
    std::string bg(int grade, const std::string& path) { return card(grade, "goldmain_bg_img/" + path); }
    // A card counts as occupied by what is drawn, not by the store. The two may differ, as they do
    // once a holding has run out.
    bool occupied(int grade) { return visible(kMain, bg(grade, "zhan_ico")); }
    // The countdown has no name to look up, so it is found by its tag, 999, among the card
    // background's children. On a free card the returned widget is not alive.
    host::Widget countdown(int grade) { return widget(kMain, card(grade, "goldmain_bg_img")).getChildByTag(999); }
    // The module has to be loaded before show(). The ASSERT leaves this helper alone, not the
    // calling test, so a failed opening is followed by further failures in the test body.
    void open() {
        requireModule(MineMainPanel::kModulePath);
        MineMainPanel::show();
        ASSERT_TRUE(present(kMain));
    }
};

TEST_F(MineMainPanelScreen, TheMineOpensOnTheOwnDistrictOnceTheServerAnswers) {
    // The refusal is queued before the entry, because the screen depends on the answer: the
    // request for the own district goes out at once, but nothing opens until the reply accepts it.
    refuse("get");
    enterGoldMine();
    EXPECT_EQ(lastArgs("get"), (Json{{"id", 3}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kMain)) << "a refusal opens nothing";

    // The free pits differ between the districts that have a card of their own, so a card reading
    // its neighbour's count is noticed. The own pit is number 7 on page 3, one hour old, with 25
    // gold already put by.
    Json data{{"lefts", {{"1", 11}, {"2", 12}, {"3", 10}, {"4", 9}, {"5", 13}, {"6", 12}, {"7", 13}, {"8", 11}, {"9", 13}, {"10", 13}}},
              {"page", 3}, {"mines", {{"7", pit(kUid, 3600, "Wanderer", 25)}}}, {"owner_level", 12}};
    reply("get", data);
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
    // Eight hours less the one gone leaves 7 x 3600 seconds. The tolerance of 1 allows for the
    // clock having moved while the screen opened.
    EXPECT_NEAR(host::UICDLabel(countdown(3)).getTime(), 7 * 3600, 1);
    // From floor(3600 x 660 / 28800) + 25 up to 660 + 25 over the hours left.
    host_.advance(0.1);
    // One hour earns 3600 x 660 / 28800 = 82.5, floored to 82; the 25 put by make it 107.
    EXPECT_EQ(text(kMain, bg(3, "goldmine_num_2_tx")), "107");
    for (int g : {1, 2, 4, 5}) {
        EXPECT_FALSE(occupied(g)) << g;
        EXPECT_TRUE(visible(kMain, bg(g, "capture_btn")));
        EXPECT_FALSE(countdown(g).alive());
        EXPECT_EQ(text(kMain, bg(g, "goldmine_info_2_tx")), "Free pits:");
    }
    EXPECT_EQ(text(kMain, bg(4, "goldmine_num_2_tx")), "9");
    // The last card sums the replies for districts 5 to 10: 13 + 12 + 13 + 11 + 13 + 13 = 75.
    EXPECT_EQ(text(kMain, bg(5, "goldmine_num_2_tx")), "75") << "districts 5 to 10 together";
    EXPECT_EQ(widget(kMain, card(2, "goldmine_title")).getTexture(), mine::titleImage(2));
}

TEST_F(MineMainPanelScreen, TheLevelBand) {
    // Both sides of an edge are tried, 9 against 10 and 69 against 70. The first band has nine
    // levels because it starts at 1, and the last has no upper end.
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "Levels 1-9"}, {9, "Levels 1-9"}, {10, "Levels 10-19"}, {69, "Levels 60-69"}, {70, "Level 70 and above"}, {95, "Level 70 and above"}};
    for (const auto& [level, band] : cases) EXPECT_EQ(mine::levelBand(level), band) << level;
}

// Time over, or no occupation time at all: the card is free, yet the store still holds the
// pit until a reply clears it, so the random occupation and the entry still refuse.
TEST_F(MineMainPanelScreen, AnEndedHoldingShowsTheFreeCardButStillRefuses) {
    // Nine hours in the pit exceed the eight that an occupation lasts, so the holding is over
    // although the store still has it.
    store(2, 4, 9 * 3600, 0);
    open();
    EXPECT_FALSE(occupied(2));
    EXPECT_FALSE(visible(kMain, bg(2, "retreat_btn")));
    EXPECT_EQ(tap(kMain, bg(2, "capture_btn")), "");
    EXPECT_EQ(lastPrompt(), "You already hold a mine pit.");
    EXPECT_EQ(tap(kMain, bg(2, "despoil_btn")), "");
    // Both refusals are made locally, before any request is sent.
    EXPECT_EQ(sent("occupy_rand") + sent("get"), 0u);
    const mine::Holding h = mine::holdingOf(*MineData::getMyMineInfo(kUid, 2, 4), 1000);
    EXPECT_EQ(h.timeLeft, 0);
    // The gold stops at the full 1000 instead of growing to 9/8 of it, 1125.
    EXPECT_EQ(h.soFar, 1000);
}

TEST_F(MineMainPanelScreen, WithoutAnOccupationTimeEveryHoldingHasEndedAndNothingDividesByZero) {
    // A configured 0 and a missing value must behave alike. Both give a duration of 0 seconds,
    // which cannot be a divisor, so even a minute-old holding counts as complete and yields its
    // whole 500.
    for (std::optional<int> hours : {std::optional<int>(0), std::optional<int>()}) {
        occupyHours(hours);
        store(1, 2, 60, 0);
        EXPECT_EQ(mine::occupySeconds(), 0);
        EXPECT_EQ(mine::holdingOf(*MineData::getMyMineInfo(kUid, 1, 2), 500).soFar, 500);
        open();
        EXPECT_FALSE(occupied(1));
        EXPECT_FALSE(countdown(1).alive());
        closeScreen(kMain);
    }
}

TEST_F(MineMainPanelScreen, ARandomOccupationGoesOnceAndAFullMineChangesNothing) {
    store(1, 0, 0, 0);
    open();
    reply("occupy_rand", Json{{"occupied", 1}, {"occupying", {{"id", 2}, {"level", 12}, {"pos", 5}}}, {"page", 2},
                              {"mines", {{"5", pit(kUid, 0, "Wanderer")}}}});
    // Both taps come before the clock moves, so the second meets a request that is still
    // unanswered. It is swallowed without a second request.
    ASSERT_EQ(tap(kMain, bg(2, "capture_btn")), "");
    ASSERT_EQ(tap(kMain, bg(2, "capture_btn")), "");
    EXPECT_EQ(sent("occupy_rand"), 1u) << "one in flight";
    EXPECT_EQ(lastArgs("occupy_rand"), (Json{{"quality", 2}, {"cash", 0}}));
    host_.advance(0.5);
    EXPECT_TRUE(occupied(2));
    EXPECT_EQ(text(kMain, "goldmine_img/goldmine_time_num_tx"), "0");

    // Seeding again removes the pit just won; with it in the store the next tap would be refused
    // as a second holding.
    store(1, 0, 0, 0);
    const std::int64_t left = MineData::getLeftPlaceNum(3);
    // The reply also carries a used occupation and a count of 0 for district 3. Neither may reach
    // the store when "full" is set, so the free occupation is still there afterwards.
    reply("occupy_rand", Json{{"full", true}, {"occupied", 1}, {"lefts", {{"3", 0}}}});
    ASSERT_EQ(tap(kMain, bg(3, "capture_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "Every pit of this mine is taken. Try another mine.");
    EXPECT_EQ(MineData::getLeftPlaceNum(3), left) << "the store is not touched";
    EXPECT_EQ(MineData::getLeftTimes(), 1);
}

// VIP 1 has one free and one paid occupation a day; the second costs CashMine's first price.
TEST_F(MineMainPanelScreen, APaidOccupationAsksForItsPriceAndTheWayInNeedsAFreeOne) {
    store(1, 0, 0, 1);
    open();
    ASSERT_EQ(tap(kMain, bg(4, "despoil_btn")), "");
    EXPECT_EQ(lastPrompt(), "No occupations left today.") << "paid occupations do not open the way";
    EXPECT_EQ(sent("get"), 0u);

    // One short of the price of 30. The price is still asked first, and the lack of cash comes up
    // after the confirmation, with no request sent.
    values().cash = 29;
    ASSERT_EQ(tap(kMain, bg(4, "capture_btn")), "");
    EXPECT_EQ(boxText(), "Spend 30 cash to occupy a pit?");
    ok();
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst")) << "too little cash";
    EXPECT_EQ(sent("occupy_rand"), 0u);
    UiMan::hide(host_.windows().findShown("vip-prompt-tips-vst"));
    host_.advance(0.5);

    values().cash = 30;
    // The reply marks the one paid occupation as used but names no pit, so the last tap is refused
    // for the spent allowance and not for a pit already held.
    reply("occupy_rand", Json{{"cash_occ", 1}});
    ASSERT_EQ(tap(kMain, bg(4, "capture_btn")), "");
    ok();
    EXPECT_EQ(lastArgs("occupy_rand"), (Json{{"quality", 4}, {"cash", 1}}));
    host_.advance(0.5);
    ASSERT_EQ(tap(kMain, bg(4, "capture_btn")), "");
    EXPECT_EQ(lastPrompt(), "No occupations left today.");
    EXPECT_EQ(sent("occupy_rand"), 1u);
}

TEST_F(MineMainPanelScreen, TheRetreatTellsThePayoutAndPaysIt) {
    struct Case {
        Json reply;
        const char* told;
        std::int64_t added;
    };
    // The message about being driven out needs a name: with an empty one the plain text is used
    // even though "lost" is set. Missing gold and gold that is not a number both count as 0.
    const Case cases[] = {
        {Json{{"gold", 640}}, "Your troops came back with 640 gold.", 640},
        {Json{{"gold", 300}, {"lost", 1}, {"leave", "Brant"}}, "Brant drove you out of your mine. You kept 300 gold.", 300},
        {Json{{"lost", true}, {"leave", ""}}, "Your troops came back with 0 gold.", 0},
        {Json{{"gold", "lots"}}, "Your troops came back with 0 gold.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        // Each round seeds the pit anew, as the retreat before it has emptied the store.
        store(3, 7, 3600, 1);
        open();
        const std::int64_t gold = values().gold;
        ASSERT_EQ(tap(kMain, bg(3, "retreat_btn")), "");
        EXPECT_EQ(boxText(), "Withdraw your troops? They bring back the gold gathered so far.");
        // The request leaves on the confirmation, not on the button, so there is still time to
        // queue the reply here.
        reply("leave", c.reply);
        ok();
        host_.advance(0.5);
        EXPECT_EQ(boxText(), c.told);
        ok();
        EXPECT_EQ(values().gold, gold + c.added);
        // A quality of -1 means that no pit is held.
        EXPECT_EQ(MineData::getQuality(), -1);
        EXPECT_TRUE(visible(kMain, bg(3, "capture_btn")));
        closeScreen(kMain);
    }
}

// A reply after the screen closed still pays and patches the store, and draws nothing.
TEST_F(MineMainPanelScreen, ALateRetreatReplyPaysAndDrawsNothing) {
    store(3, 7, 3600, 1);
    open();
    const std::int64_t gold = values().gold;
    ASSERT_EQ(tap(kMain, bg(3, "retreat_btn")), "");
    reply("leave", Json{{"gold", 500}});
    ok();
    // The screen goes away after the request was sent and before the clock lets the answer in.
    UiMan::hide(host_.windows().findShown(kMain));
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 500);
    EXPECT_EQ(MineData::getQuality(), -1);
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
}

// The `get` that opens the overview may report an occupation that has ended since.
TEST_F(MineMainPanelScreen, AnEndedOccupationIsToldPaidAndForgottenOnce) {
    store(3, 7, 3600, 1);
    MineData::parseGetData(Json{{"lost", 1}, {"gold", 420}, {"leave", "Moss"}});
    // Read after the parse and before the opening, so the 420 gold below are shown to be paid by
    // opening the screen. They arrive while the box is still up, without waiting for it to be
    // confirmed.
    const std::int64_t gold = values().gold;
    open();
    EXPECT_EQ(boxText(), "Moss drove you out of your mine. You kept 420 gold.");
    EXPECT_EQ(values().gold, gold + 420);
    EXPECT_EQ(MineData::getQuality(), -1);
    ok();
    closeScreen(kMain);

    // Lost with nothing: no box, nothing added, and the next occupation is not refused.
    store(3, 7, 3600, 0);
    MineData::parseGetData(Json{{"lost", true}, {"gold", 0}});
    open();
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    // Still the first payment alone: 420 is not paid a second time by the new opening.
    EXPECT_EQ(values().gold, gold + 420);
    EXPECT_EQ(MineData::getQuality(), -1);
    reply("occupy_rand", Json{{"occupied", 1}});
    ASSERT_EQ(tap(kMain, bg(1, "capture_btn")), "");
    EXPECT_EQ(sent("occupy_rand"), 1u);
}

TEST_F(MineMainPanelScreen, TheDistrictScreensNewsRedrawsTheCardOfItsGrade) {
    store(9, 0, 0, 0);
    open();
    EXPECT_FALSE(occupied(5));
    // The store changes behind the open screen, which learns of it from the message below.
    // District 9 has no card of its own, so card 5 must be redrawn.
    store(9, 4, 0, 1);
    UiMan::sendMessage(UiMan::MSG::MINE_CAPTURE, Json{{"quality", 9}});
    EXPECT_TRUE(occupied(5));
    EXPECT_EQ(text(kMain, "goldmine_img/goldmine_time_num_tx"), "0");
    UiMan::sendMessage(UiMan::MSG::MINE_RETREAT, Json{{"quality", "many"}});  // no district: only the count
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

}  // namespace
}  // namespace vestrano
