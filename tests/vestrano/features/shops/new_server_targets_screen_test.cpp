/*
 * Drives the gifts panel with a scripted server and a movable clock, then reads its captions and
 * buttons back by widget path. A test sets the server time relative to the account's creation,
 * queues a get_all_target reply and opens the panel; the day shown follows from that time, so the
 * clock has to be set first. In a reply, status 0 draws as claimable, 1 as claimed, and a target
 * left out as not reached. Other tests ask the day arithmetic, the reply reader or the table
 * loader directly, without opening the panel.
 */
#include "vestrano/features/shops/new_server_targets_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace gifts_panel_test {

constexpr const char* kScreen = "gifts-panel-vst";
constexpr std::int64_t kDayOne = 1767225600;           // 2026-01-01 00:00 in the device's zone (UTC)
// One hour before midnight on purpose: 24-hour spans counted from the creation would still give
// day 1 at the next midnight, where the tests expect day 2.
constexpr std::int64_t kCreated = kDayOne + 23 * 3600;  // the account, made at 23:00 that day
constexpr std::int64_t kDay = 86400;

// dayGot maps a day to its targets and their statuses, while vipGot maps a day straight to one
// status. So {"2": {"1": 0}} makes target 1 of day 2 claimable.
Json statuses(const Json& dayGot, const Json& vipGot = Json::object()) {
    return {{"code", 0}, {"data", {{"all_target", {{"day_got", dayGot}, {"vip_got", vipGot}}}}}};
}

// The sample alltarget.dat: six days, day d's VIP reward for VIP level d; the event runs 6 days,
// reserved 7.
class GiftsPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host::headless::Self::State self;
        self.createTime = kCreated;
        host_.player().makeSelf(self);
        requireModule(GiftsPanel::kModulePath);
    }
    void openAt(std::int64_t now, const Json& reply) {
        // The clock comes before the opening because the panel selects its day from the server
        // time; the half second below gives the reply time to arrive.
        host_.userDataHost().setServerTime(now);
        host_.server().reply("activity", "get_all_target", reply);
        genGiftsPanel();
        host_.advance(0.5);
        ASSERT_TRUE(present(kScreen));
    }
    std::string right(const std::string& path) { return "right_bg_img/" + path; }
    std::string button(int card) {
        return right(card == 0 ? "vip_card_pl/receive_btn" : "card_" + std::to_string(card) + "_pl/receive_btn");
    }
    std::string caption(int card) { return widget(kScreen, button(card)).getTitleText(); }
    // The selected day's button is the one that takes no touch, so a test has to go to another day
    // before it can tap the same day again.
    bool selected(int day) { return !widget(kScreen, "day_" + std::to_string(day) + "_btn").isTouchEnabled(); }
    // Answered boxes stay in the count, so an unchanged number means that no new box came up.
    std::size_t boxes() { return host_.messageBoxes().boxes().size(); }
};

TEST_F(GiftsPanelScreen, DayOneEndsAtTheFirstLocalMidnightAfterTheAccountWasMade) {
    EXPECT_EQ(GiftsPanel::firstDayStart(), kDayOne);
    struct Case {
        std::int64_t now;
        int day;
    };
    // Exactly one day after kDayOne is already day 2, and three days and 5 seconds give day 4.
    // After six days the sum would be 7 and is held to 6; a time before kDayOne gives 6 too, not
    // 1.
    for (const Case c : {Case{kCreated, 1}, Case{kDayOne + kDay, 2}, Case{kDayOne + 3 * kDay + 5, 4},
                         Case{kDayOne + 6 * kDay, 6}, Case{kDayOne + 40 * kDay, 6}, Case{kDayOne - 1, 6}}) {
        host_.userDataHost().setServerTime(c.now);
        EXPECT_EQ(GiftsPanel::currentDay(), c.day) << c.now;
    }
    host_.userDataHost().setServerTime(kDayOne + 7 * kDay);
    EXPECT_TRUE(genGiftsIsOpen()) << "the last instant counts";
    host_.userDataHost().setServerTime(kDayOne + 7 * kDay + 1);
    EXPECT_FALSE(genGiftsIsOpen());
}

TEST_F(GiftsPanelScreen, TheButtonsFollowTheStatusesAndTheVipLevel) {
    openAt(kDayOne + kDay + 60, statuses({{"2", {{"1", 1}, {"2", 0}}}}, {{"2", 0}}));
    EXPECT_TRUE(selected(2));
    EXPECT_FALSE(selected(1));
    EXPECT_EQ(text(kScreen, right("info_tx")), "Day 2: a growing army");
    EXPECT_EQ(text(kScreen, right("card_1_pl/info_tx")), "Win 5 campaign battles");
    EXPECT_EQ(caption(1), "Claimed");
    EXPECT_EQ(caption(2), "Claim");
    EXPECT_EQ(caption(3), "Not reached");
    EXPECT_EQ(caption(0), "Not reached") << "VIP 1 is below the day's VIP 2";
    EXPECT_EQ(text(kScreen, right("vip_card_pl/info_tx")), "VIP 2 reward");
    EXPECT_EQ(text(kScreen, right("time_pl/time_tx")), "");
    host_.player().setPlayerVIP(2);
    // The new VIP level shows once the day is drawn again, hence the way over day 1 and back.
    ASSERT_EQ(tap(kScreen, "day_1_btn"), "");
    ASSERT_EQ(tap(kScreen, "day_2_btn"), "");
    EXPECT_EQ(caption(0), "Claim");
    ASSERT_EQ(tap(kScreen, "day_4_btn"), "");
    EXPECT_EQ(text(kScreen, right("card_1_pl/info_tx")), "Win 3 arena battles and reach tower floor 10");
    EXPECT_EQ(text(kScreen, right("vip_card_pl/info_tx")), "VIP 4 reward");
    EXPECT_EQ(text(kScreen, right("time_pl/time_tx")), "Not open yet");
}

TEST_F(GiftsPanelScreen, AReachedTargetOfAnEarlierDayIsRemindedOncePerOpening) {
    openAt(kDayOne + 3 * kDay, statuses({{"2", {{"1", 0}}}}));
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(host_.messageBoxes().boxes().back().text, "Rewards of earlier days are waiting to be claimed.");
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    ASSERT_EQ(tap(kScreen, "day_2_btn"), "");
    EXPECT_EQ(caption(1), "Claim") << "a past day's claim stays open";
    EXPECT_EQ(text(kScreen, right("time_pl/time_tx")), "This day has ended");
    host_.server().reply("activity", "get_all_target_rewards", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 5000})})}}}});
    // Answers the refetch that follows the claim. With status 1 in it the caption can turn to
    // Claimed.
    host_.server().reply("activity", "get_all_target", statuses({{"2", {{"1", 1}}}}));
    const std::int64_t gold = values().gold;
    ASSERT_EQ(tap(kScreen, button(1)), "");
    tap(kScreen, button(1));
    EXPECT_EQ(sent("activity", "get_all_target_rewards"), 1u) << "one claim in flight";
    EXPECT_EQ(host_.messages().last("activity", "get_all_target_rewards")->args, (Json{{"day", 2}, {"type", 1}}));
    host_.advance(1);
    EXPECT_EQ(values().gold, gold + 5000);
    EXPECT_EQ(lastPrompt(), "Reward claimed");
    EXPECT_EQ(caption(1), "Claimed");
    EXPECT_EQ(boxes(), 1u) << "the refetch does not remind again";

    closeScreen(kScreen);
    // A second opening may remind again, so the count staying at 1 is due to the statuses: only a
    // VIP reward is open here.
    openAt(kDayOne + 3 * kDay, statuses(Json::object(), {{"2", 0}}));
    EXPECT_EQ(boxes(), 1u) << "a VIP reward alone is no reason to remind";
}

TEST_F(GiftsPanelScreen, TheCountdownOfTheCurrentDayTurnsItsTimeLine) {
    // Two seconds before day 2. The opening uses half a second, so the first check falls in day 1
    // and three more seconds cross the midnight.
    openAt(kDayOne + kDay - 2, statuses(Json::object()));
    EXPECT_EQ(text(kScreen, right("time_pl/time_tx")), "");
    host_.advance(3);
    EXPECT_EQ(text(kScreen, right("time_pl/time_tx")), "This day has ended");
}

TEST_F(GiftsPanelScreen, StatusesMissingOrRefusedStayNotReached) {
    openAt(kDayOne, {{"code", 0}, {"data", Json::object()}});
    EXPECT_EQ(caption(2), "Not reached");
    EXPECT_EQ(GiftsPanel::instance().statuses.all[0], std::optional<double>(-1));
    // Target 1 of day 1 stands at index 0, so the bad value of target 2 lands at index 1. It
    // becomes nullopt, which keeps it apart from the -1 of a status that was not sent, and the
    // rest of the reply is still read.
    const std::optional<TargetStatuses> read = GetAllTarget().read({{"all_target", {{"day_got", {{"1", {{"2", "yes"}}}}}}}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->all[1], std::nullopt) << "a status that is no number";
}

TEST_F(GiftsPanelScreen, TheEventDaysAreHeldToTheSixTheScreenHas) {
    overlay("global.dat", "globals\nId\tKey\tValue\n1\tAllTargetOpenDays\t9\n");
    GiftsPanel::load();
    EXPECT_EQ(GiftsPanel::instance().openDays, 6);
    overlay("global.dat", "globals\nId\tKey\tValue\n1\tAllTargetOpenDays\t3\n");
    GiftsPanel::load();
    // Five days in would be day 6, but with three event days the result stops at 3.
    host_.userDataHost().setServerTime(kDayOne + 5 * kDay);
    EXPECT_EQ(GiftsPanel::currentDay(), 3) << "outside the window: the last event day";
}

}  // namespace
}  // namespace vestrano
