/*
 * Checks the pop-up of the daily arena reward, which offers either the claim or a countdown to the
 * next payout at 21:00. Each test sets the server time and puts a record into RankData, then opens
 * the pop-up, which reads both. Whether the last payout was collected decides which rank is looked
 * up in the reward bands and which of the two parts is visible. The later tests let the countdown
 * run out, claim, and close without claiming.
 */
#include "vestrano/features/arena/daily_reward_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/state/arena_data.h"

namespace vestrano {
namespace rank_reward_panel_test {

constexpr const char* kReward = RankGetRewardPanel::kScreenName;
// Midnight of the sample's first day (UTC, the device's zone in tests) and its payout hour, 21.
constexpr std::int64_t kMidnight = 1767225600;
constexpr std::int64_t kPayout = kMidnight + 21 * 3600;

// Every test starts an hour before the payout unless it sets the clock itself.
class RankGetRewardPanelScreen : public testing::ArenaTest {
protected:
    // The base class goes first, as the lines after it use the host.
    void SetUp() override {
        ArenaTest::SetUp();
        requireModule(RankGetRewardPanel::kModulePath);
        host_.userDataHost().setServerTime(kPayout - 3600);
    }
    // The record has to be in place before show(). The ASSERT leaves this helper alone and not the
    // test that called it, so a test goes on after a failed opening.
    void openReward(const Json& fields) {
        RankData::setMyData(record(fields));
        RankGetRewardPanel::show();
        host_.advance(0.1);
        ASSERT_TRUE(present(kReward));
    }
    // slot(1, "award_ico") gives "award_bg_1_ico/award_ico"; without a path it names the slot
    // itself.
    static std::string slot(int n, const std::string& path = "") {
        return "award_bg_" + std::to_string(n) + "_ico" + (path.empty() ? "" : "/" + path);
    }
    // Gives an empty widget, which tests as false, unless the holder has exactly one child; two
    // countdowns on top of each other would thus count as none.
    host::Widget countdown() {
        host::Widget holder = widget(kReward, "cdtime_tx");
        return holder.getChildrenCount() == 1 ? holder.getChildren().front() : host::Widget();
    }
};

TEST_F(RankGetRewardPanelScreen, TheBandOfTheRecordsRankAndTheClaimOrTheCountdown) {
    struct Case {
        const char* what;
        Json fields;
        const char* rankText;
        std::vector<std::string> counts;  // the slots shown
        bool claim;
    };
    // rankreward.dat: 1..1, 2..3, 4..10, 11..50, 51..200, 201..1000, then 2001..5000.
    const Case cases[] = {
        {"not collected: the last rank's band", {{"got", 0}, {"last_rank", 15}, {"new_rank", 3}},
         "At the last payout: Rank 15", {"200", "0", "30"}, true},
        {"collected: a one-rank band", {{"got", 1}, {"new_rank", 1}}, "Rank 1", {"500", "300", "60"}, false},
        {"collected: a band of ranks", {{"got", 1}, {"new_rank", 150}}, "Ranks 51 to 200", {"120", "60", "20"}, false},
        {"a rank in the gap between bands", {{"got", 1}, {"new_rank", 1500}}, "Rank 1500", {}, false},
        {"rank 0", {{"got", 0}, {"last_rank", 0}}, "At the last payout: Rank 0", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openReward(c.fields);
        EXPECT_EQ(text(kReward, "rank_desc_tx"), c.rankText);
        for (int i = 1; i <= RankGetRewardPanel::kSlots; ++i) {
            const bool shown = static_cast<std::size_t>(i) <= c.counts.size();
            EXPECT_EQ(visible(kReward, slot(i)), shown) << i;
            if (shown) {
                // Slots are numbered from 1 and the expected counts from 0.
                EXPECT_EQ(text(kReward, slot(i, "award_num_tx")), c.counts[static_cast<std::size_t>(i - 1)]);
            }
        }
        EXPECT_EQ(visible(kReward, "get_award_btn"), c.claim);
        EXPECT_EQ(visible(kReward, "cdtime_tx"), !c.claim);
        EXPECT_EQ(visible(kReward, "cdtime_desc_tx"), !c.claim);
        EXPECT_EQ(static_cast<bool>(countdown()), !c.claim) << "no countdown runs while the claim is offered";
        closeScreen(kReward);
    }
    // Ranks 1500 and 0 are the two without a band, and each opening reports its rank once.
    EXPECT_EQ(linesHolding("no rankreward.dat band holds rank"), 2);
}

TEST_F(RankGetRewardPanelScreen, TheCountdownStartsAtTheSecondsToThePayout) {
    struct Case {
        std::int64_t now;
        const char* shown;
    };
    // At the payout second itself one second is left, not a whole day. A second later the next
    // payout is tomorrow's: 86400 - 1 seconds, or 23:59:59.
    const Case cases[] = {{kPayout - 3600, "01:00:00"},
                          {kPayout, "00:00:01"},
                          {kPayout + 1, "23:59:59"},
                          {kMidnight, "21:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        host_.userDataHost().setServerTime(c.now);
        openReward({{"got", 1}});
        // Stops the test here if there is no countdown, before its text is read.
        ASSERT_TRUE(countdown());
        EXPECT_EQ(countdown().getText(), c.shown);
        closeScreen(kReward);
    }
}

TEST_F(RankGetRewardPanelScreen, AtThePayoutTheClaimIsOfferedAndItsTapClosesAndClaimsOnce) {
    host_.userDataHost().setServerTime(kPayout - 2);
    openReward({{"got", 1}});
    EXPECT_FALSE(visible(kReward, "get_award_btn"));
    // Half a second past the end of the two-second countdown.
    host_.advance(2.5);
    EXPECT_FALSE(visible(kReward, "cdtime_tx"));
    EXPECT_FALSE(visible(kReward, "cdtime_desc_tx"));
    EXPECT_TRUE(visible(kReward, "get_award_btn"));
    EXPECT_EQ(sent("rank", "get_reward"), 0u) << "the end of the countdown asks nothing";
    // The record still says collected, so the button is there because the countdown ended and not
    // because of new data.
    EXPECT_TRUE(RankData::getMyData().gotReward) << "nor changes the record";
    host_.server().reply("rank", "get_reward", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "cash", 120})})}}}});
    ASSERT_EQ(tap(kReward, "get_award_btn"), "");
    // Checked before the clock moves: the tap itself sends the claim, and the pop-up goes away
    // afterwards.
    EXPECT_EQ(sent("rank", "get_reward"), 1u);
    host_.advance(0.5);
    EXPECT_FALSE(present(kReward));
}

TEST_F(RankGetRewardPanelScreen, AnAwardsTipOpensOverThePopupAndTheBackgroundCloses) {
    openReward({{"got", 0}, {"last_rank", 15}});
    ASSERT_EQ(tap(kReward, slot(1, "award_ico")), "");
    host_.advance(0.1);
    EXPECT_TRUE(present("material-tips-vst"));
    EXPECT_TRUE(present(kReward));
    // The tip lies on top, so it is closed before the pop-up beneath it.
    closeScreen("material-tips-vst");
    closeScreen(kReward);
    openReward({{"got", 0}, {"last_rank", 15}});
    ASSERT_EQ(tap(kReward, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kReward));
    // The claim was on offer in both openings, and neither way of closing sent it.
    EXPECT_EQ(sent("rank", "get_reward"), 0u);
}

}  // namespace rank_reward_panel_test
}  // namespace vestrano
