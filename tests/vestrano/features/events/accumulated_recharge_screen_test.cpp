/*
 * Tests the recharge gift, where a player who has paid enough claims one of two choices for each
 * tier, together with the choice screen that sends the claim. openGift() opens the gift from a
 * given cash and got state, while show() asks the server for that state first. A claim goes from
 * the gift to the choice to the server, and a good reply updates the gift's own copy of the state,
 * so it moves on to the next tier without asking again. The time window is shared with the button
 * on the currency frame.
 */
#include "vestrano/features/events/accumulated_recharge_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/events/accumulated_recharge_choice_screen.h"
#include "vestrano/features/events/accumulated_recharge_rules.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace recharge_gift_screen_test {

namespace ar = accumulated_recharge;

constexpr const char* kGift = RechargeGiftPanel::kScreenName;
constexpr const char* kChoice = RechargeGiftSelectPanel::kScreenName;
const std::string kRoot = "backround_bg_img/";
const std::string kSelect = "backround_bg_img/select_bg/";

// The sample tiers: 1 from 300 cash, 2 from 600. The accumulatepay row: day 1, for 3 days.
class RechargeGiftPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(RechargeGiftPanel::kModulePath);
    }
    void openGift(const Json& pay) {
        RechargeGiftPanel::open(pay);
        host_.advance(0.1);
        ASSERT_TRUE(present(kGift));
    }
    bool shown(const std::string& path) { return visible(kGift, kRoot + path); }
    // Code 0 marks the reply as a success; data holds the awards, or nothing at all.
    void replyClaim(const Json& data) { host_.server().reply("activity", "get_accumulate_pay_rewards", {{"code", 0}, {"data", data}}); }
};

TEST_F(RechargeGiftPanelScreen, TheWindowStartsAtTheLastFiveOClockAtOrBeforeTheOpening) {
    // The offset is fixed at 0 so that five o'clock on the device is 05:00 UTC, as the cases below
    // assume.
    host_.device().setUtcOffset(0);
    struct Case {
        const char* opening;  // the server's opening, UTC
        std::int64_t at;
        std::int64_t dayStart;
    };
    const std::int64_t jan2 = 1767312000;  // 2026-01-02 00:00 UTC
    // The event's day runs from five to five. An opening at 03:00 on 2 January still belongs to
    // the day that began on 1 January at 05:00, hence the 86400 taken off; at 05:00 exactly the
    // new day has begun.
    const Case cases[] = {
        {"03:00, before five", jan2 + 3 * 3600, jan2 - 86400 + 5 * 3600},
        {"05:00 exactly", jan2 + 5 * 3600, jan2 + 5 * 3600},
        {"23:00", jan2 + 23 * 3600, jan2 + 5 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        // The opening is stored as JSON text and ar::window() works from the stored value, so each
        // case replaces the one before.
        UserData::setOpenServerDays(Json{{"time", c.at}}.dump());
        const std::optional<ar::Window> w = ar::window();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->start, c.dayStart);
        EXPECT_EQ(w->end, c.dayStart + 3 * 86400);
        // The currency frame's button holds to the same window, both ends included.
        for (const auto& [now, open] : {std::pair{w->start - 1, false}, std::pair{w->start, true}, std::pair{w->end, true},
                                        std::pair{w->end + 1, false}}) {
            // The probes lie one second apart at each end, which pins the limits exactly: 259200
            // seconds after the start is still open and 259201 is closed.
            host_.userDataHost().setServerTime(now);
            EXPECT_EQ(isRechargeGiftTime(), open) << now - w->start;
        }
    }
    // The gift screen's end date reads it: the opening at 03:00 ends on 4 January at five.
    UserData::setOpenServerDays(Json{{"time", jan2 + 3 * 3600}}.dump());
    // The end date depends on the opening and not on the payments, so an empty state is enough.
    // The window starts on 1 January at 05:00 and three days later gives the date below.
    openGift({{"cash", 0}, {"got", Json::object()}});
    EXPECT_EQ(text(kGift, kRoot + "activity_end_time_tx"), "Ends 2026-1-4 5:00");
    // An anchor of 0 keeps the text's left edge in place whatever its length.
    EXPECT_EQ(widget(kGift, kRoot + "activity_end_time_tx").getAnchorPoint().x, 0);
}

TEST_F(RechargeGiftPanelScreen, ReachedTiersAndClaimsPickTheHeroesAndTheButton) {
    struct Case {
        Json cash;
        Json got;
        // True only once tier 1 is both reached and claimed: with cash 9 a claim mark on tier 1
        // changes nothing, while with 450 the same mark brings up tier 2.
        bool second;  // the second tier's heroes shown
        // The claim button shows when the tier on display is reached and not yet taken, the
        // recharge button when it is not reached. With 6000 and both tiers claimed neither shows.
        bool recharge, claim;
        // The screen shows the cash divided by ten and rounded down, so 299 reads 29 and 125 reads
        // 12. The tiers are compared with the undivided cash.
        const char* shownCash;
    };
    // A claim counts by its value and not by its presence: the number 1 and the text "1" both mean
    // claimed, 0 does not. Cash that is no number is read as 0 and logged.
    const Case cases[] = {
        {0, Json::object(), false, true, false, "Recharged: 0"},
        {9, {{"1", 1}}, false, true, false, "Recharged: 0"},
        {299, Json::object(), false, true, false, "Recharged: 29"},
        {300, Json::object(), false, false, true, "Recharged: 30"},
        {450, {{"1", 1}}, true, true, false, "Recharged: 45"},
        {450, {{"1", "1"}}, true, true, false, "Recharged: 45"},
        {450, {{"1", 0}}, false, false, true, "Recharged: 45"},
        {600, Json::object(), false, false, true, "Recharged: 60"},
        {600, {{"1", 1}}, true, false, true, "Recharged: 60"},
        {125, Json::object(), false, true, false, "Recharged: 12"},
        {6000, {{"1", 1}, {"2", 1}}, true, false, false, "Recharged: 600"},
        {"lots", Json::object(), false, true, false, "Recharged: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash.dump() + " " + c.got.dump());
        openGift({{"cash", c.cash}, {"got", c.got}});
        EXPECT_EQ(shown("30_content_img"), !c.second);
        EXPECT_EQ(shown("60_content_img"), c.second);
        EXPECT_EQ(shown("recharge_btn"), c.recharge);
        EXPECT_EQ(shown("get_btn"), c.claim);
        EXPECT_EQ(text(kGift, kRoot + "payed_num_tx"), c.shownCash);
        // Each case closes the gift and lets it go, so the next one is judged on a newly opened
        // screen.
        closeScreen(kGift);
        host_.advance(0.1);
    }
    EXPECT_EQ(linesHolding("recharge gift: cash lots is no number"), 1);
}

TEST_F(RechargeGiftPanelScreen, TheHeroNamesComeFromTheHeroTableAndAMissingHeroIsEmpty) {
    openGift({{"cash", 0}, {"got", Json::object()}});
    EXPECT_EQ(text(kGift, kRoot + "30_content_img/name_1_tx"), "Rook");
    EXPECT_EQ(text(kGift, kRoot + "30_content_img/name_2_tx"), "Vela");
    EXPECT_EQ(text(kGift, kRoot + "60_content_img/name_1_tx"), "Oren");
    EXPECT_EQ(text(kGift, kRoot + "60_content_img/name_2_tx"), "Mira");
    EXPECT_TRUE(widget(kGift, kRoot + "30_content_img/photo_1_pl").isClippingEnabled());
    closeScreen(kGift);
    host_.advance(0.1);

    // This table replaces role.dat and leaves out hero 240, the second hero of tier 2. The missing
    // name must come out empty, with one log line, and must not keep the gift from opening.
    const std::string header = "heroes\nId\tName\n";
    overlay("role.dat", header + "224\tRook\n204\tVela\n241\tOren\n");
    openGift({{"cash", 0}, {"got", Json::object()}});
    EXPECT_EQ(text(kGift, kRoot + "60_content_img/name_2_tx"), "");
    EXPECT_EQ(linesHolding("role.dat has no hero 240"), 1);
}

TEST_F(RechargeGiftPanelScreen, ClaimingTheFirstTierMarksItAndShowsTheSecond) {
    // 700 passes both limits, so tier 1 and then tier 2 can be claimed without opening the gift
    // afresh.
    openGift({{"cash", 700}, {"got", Json::object()}});
    ASSERT_EQ(tap(kGift, kRoot + "get_btn"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kChoice));
    EXPECT_TRUE(visible(kChoice, kSelect + "content_1_img"));
    EXPECT_FALSE(visible(kChoice, kSelect + "content_2_img"));
    EXPECT_TRUE(visible(kChoice, kSelect + "select_box_1_img/mark_ico"));
    EXPECT_FALSE(widget(kChoice, kSelect + "select_box_1_img").isTouchEnabled()) << "the marked box takes no taps";

    ASSERT_EQ(tap(kChoice, kSelect + "select_box_2_img"), "");
    EXPECT_FALSE(visible(kChoice, kSelect + "select_box_1_img/mark_ico"));
    EXPECT_TRUE(visible(kChoice, kSelect + "select_box_2_img/mark_ico"));

    // A refusal keeps the choice and the gift as they were; the claim may be tried again.
    host_.server().fail("activity", "get_accumulate_pay_rewards", 5, "not reached");
    ASSERT_EQ(tap(kChoice, kSelect + "get_btn"), "");
    // id is the tier and pos the marked box, here the second.
    EXPECT_EQ(host_.messages().last("activity", "get_accumulate_pay_rewards")->args, (Json{{"id", 1}, {"pos", 2}}));
    host_.advance(0.5);
    EXPECT_TRUE(present(kChoice));
    EXPECT_TRUE(visible(kChoice, kSelect + "select_box_2_img/mark_ico"));
    EXPECT_EQ(linesHolding("request error : not reached"), 1);
    EXPECT_TRUE(shown("get_btn"));

    // One claim in flight: a second tap sends nothing.
    const std::int64_t gold = values().gold;
    // An award is a triple of kind, name and amount; this one adds 500 to the player's gold.
    replyClaim({{"awards", {{"user", "gold", 500}}}});
    ASSERT_EQ(tap(kChoice, kSelect + "get_btn"), "");
    (void)tap(kChoice, kSelect + "get_btn");
    // The two are the refused claim above and this one, so the double tap has added no third.
    EXPECT_EQ(sent("activity", "get_accumulate_pay_rewards"), 2u);
    host_.advance(0.5);
    EXPECT_FALSE(present(kChoice));
    EXPECT_EQ(values().gold, gold + 500);
    EXPECT_TRUE(shown("60_content_img"));
    EXPECT_TRUE(shown("get_btn")) << "the second tier is reached too";
    EXPECT_EQ(sent("activity", "accumulate_pay_get"), 0u) << "the gift works from its patched copy";

    // The next claim is for tier 2, and a reply without awards still marks it.
    ASSERT_EQ(tap(kGift, kRoot + "get_btn"), "");
    host_.advance(0.1);
    EXPECT_TRUE(visible(kChoice, kSelect + "content_2_img"));
    replyClaim(Json::object());
    ASSERT_EQ(tap(kChoice, kSelect + "get_btn"), "");
    // pos is 1 although box 2 was taken for tier 1: the choice opens with its first box marked
    // again.
    EXPECT_EQ(host_.messages().last("activity", "get_accumulate_pay_rewards")->args, (Json{{"id", 2}, {"pos", 1}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kChoice));
    // With both tiers taken there is nothing left to claim or to recharge for, so both buttons go.
    EXPECT_FALSE(shown("get_btn"));
    EXPECT_FALSE(shown("recharge_btn"));
}

TEST_F(RechargeGiftPanelScreen, TheChoiceLeavesByItsBackgroundWithoutAClaim) {
    // A mark of 0 leaves tier 1 unclaimed, and 300 is just enough to reach it, so the claim button
    // is there to tap.
    openGift({{"cash", 300}, {"got", {{"1", 0}}}});
    ASSERT_EQ(tap(kGift, kRoot + "get_btn"), "");
    host_.advance(0.1);
    ASSERT_EQ(tap(kChoice, "backround_bg"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kChoice));
    EXPECT_EQ(sent("activity", "get_accumulate_pay_rewards"), 0u);
    EXPECT_TRUE(shown("get_btn"));

    // A claim answered after the choice went still gives its awards, once.
    const std::int64_t gold = values().gold;
    ASSERT_EQ(tap(kGift, kRoot + "get_btn"), "");
    host_.advance(0.1);
    replyClaim({{"awards", {{"user", "gold", 300}}}});
    // Holding the reply back leaves the claim unanswered while the choice is closed and opened
    // again.
    host_.messages().holdPair("activity", "get_accumulate_pay_rewards");
    ASSERT_EQ(tap(kChoice, kSelect + "get_btn"), "");
    closeScreen(kChoice);
    ASSERT_EQ(tap(kGift, kRoot + "get_btn"), "");
    host_.advance(0.1);
    (void)tap(kChoice, kSelect + "get_btn");
    // The guard outlives the screen that sent the claim: a newly opened choice may not send a
    // second one while the first is out.
    EXPECT_EQ(sent("activity", "get_accumulate_pay_rewards"), 1u) << "the claim out holds the next";
    host_.messages().releasePair("activity", "get_accumulate_pay_rewards");
    host_.advance(0.5);
    // The late reply pays out although its screen is gone, and a second payment would show as 600
    // instead of 300.
    EXPECT_EQ(values().gold, gold + 300);
}

TEST_F(RechargeGiftPanelScreen, ShowAsksTheServerAndARefusalOpensNothing) {
    host_.server().fail("activity", "accumulate_pay_get", 3, "closed");
    RechargeGiftPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kGift));
    // The cash lies directly in data here and not under accumulate_pay, so even a reply with code
    // 0 must not open the gift.
    host_.server().reply("activity", "accumulate_pay_get", {{"code", 0}, {"data", {{"cash", 300}}}});
    RechargeGiftPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kGift)) << "a reply without its state is unreadable";
    // This is the complete form: accumulate_pay holds the same cash and got pair that openGift()
    // passes in directly.
    host_.server().reply("activity", "accumulate_pay_get", {{"code", 0}, {"data", {{"accumulate_pay", {{"cash", 0}, {"got", Json::object()}}}}}});
    RechargeGiftPanel::show();
    EXPECT_EQ(host_.messages().last("activity", "accumulate_pay_get")->args, Json::object());
    host_.advance(0.5);
    EXPECT_TRUE(present(kGift));
    // The recharge button leads on to the recharge panel and closes the gift behind it.
    ASSERT_EQ(tap(kGift, kRoot + "recharge_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kGift));
    EXPECT_TRUE(present("recharge-panel"));
}

}  // namespace recharge_gift_screen_test
}  // namespace vestrano
