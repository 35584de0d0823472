/*
 * Follows a claim of idle rewards from the request to the popup that sums it up and the lines that
 * fly off when it closes. Most cases script a get_hung reply, send the claim through DuplicateMgr
 * and advance the clock until the reply has been handled. They then compare the popup's two lists,
 * the prompts, the stored data and the requests sent. The last test hands lines straight to the
 * popup, without a claim.
 */
#include "vestrano/features/campaign/idle_summary_popup.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/features/campaign/idle_fixture.h"

namespace vestrano {
namespace hook_reward_panel_test {

using testing::kIdleNow;
using testing::kSummary;

// The summary popup and the claims that open it.
class HookRewardPanelScreen : public testing::IdleTest {};

// The stored start is two hours back, so 7200 / 60 = 120 fights are expected and total_turn 180
// adds the line about 60 extra. The sold item is of a quality that was not received, so it gets no
// mention, and neither does the material.
TEST_F(HookRewardPanelScreen, AClaimAppliesTheRewardsAndShowsTheirSummary) {
    replyClaim({{"awards", {{"material", 6, 2}, {"user", "gold", 6000}}},
                {"xp", 2400},
                {"level", 13},
                {"total_turn", 180},
                {"start_time", kIdleNow},
                {"equip_awards", {{"recvEquips", {{{"eid", 9101}, {"id", 1}}}}, {"sellEquips", {2}}}}});
    // Gold is compared as a difference, so the check does not depend on what the sample player
    // owns.
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    DuplicateMgr::sendGetHookReward(true);
    DuplicateMgr::sendGetHookReward(true);  // a second tap while the first is out sends nothing
    EXPECT_EQ(sent("battle", "get_hung"), 1u);
    host_.advance(0.5);
    ASSERT_TRUE(present(kSummary));
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 6000);
    EXPECT_EQ(PlayerCoreData::getPlayerLevel(), 13);
    // The start has already moved to the new time, yet the popup shows two hours, because the
    // claim keeps the earlier start for the summary.
    EXPECT_EQ(DuplicateData::getHungStartTime(), kIdleNow);
    EXPECT_NE(host_.objectStore().equip(9101), nullptr);
    EXPECT_EQ(summaryLines("award_sv"), (std::vector<std::string>{"Idle time: 2 h 0 min 0 s", "Idle fights: 120",
                                                                  "Your team fought 1 hours longer: 60 extra fights"}));
    EXPECT_EQ(summaryLines("info_sv"), (std::vector<std::string>{"Experience: 2400", "Gold: 6000",
                                                                 "Equipment found: Green*1"}));
    // The lines from the third on fly up as the popup closes; the city is refreshed.
    const int updates = host_.city().updates();
    ASSERT_EQ(tap(kSummary, "ok_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kSummary));
    // The update count rises by one only if the city has been built; without a city the number
    // must stay as it was.
    EXPECT_EQ(host_.city().updates(), updates + (host_.city().built() ? 1 : 0));
    EXPECT_EQ(flying(), (std::vector<std::string>{"Your team fought 1 hours longer: 60 extra fights", "Experience: 2400",
                                                  "Gold: 6000", "Equipment found: Green*1"}))
        << "every line from the third on, the extra fights too";
    EXPECT_EQ(sent("battle", "get_hung"), 1u);
    DuplicateMgr::sendGetHookReward(true);
    EXPECT_EQ(sent("battle", "get_hung"), 2u) << "the key is free once the reply came";
}

// The argument of sendGetHookReward tells whether the player asked. A refusal and a reply without
// awards end alike: no popup, and a prompt for the foreground call alone.
TEST_F(HookRewardPanelScreen, AFailedOrEmptyClaimIsToldOnlyWhenThePlayerAsked) {
    struct Case {
        const char* what;
        bool foreground, fail;
        Json data;
        bool prompt;
    } cases[] = {
        {"refused, asked", true, true, nullptr, true},
        {"refused, at login", false, true, nullptr, false},
        {"nothing waiting, asked", true, false, Json{{"start_time", 5}}, true},
        {"nothing waiting, at login", false, false, Json{{"start_time", 5}}, false},
    };
    for (const Case& c : cases) {
        // Prompts from the row before are cleared, so an empty lastPrompt() means this row showed
        // none.
        host_.prompts().clear();
        if (c.fail) host_.server().fail("battle", "get_hung", 3, "busy");
        else replyClaim(c.data);
        DuplicateMgr::sendGetHookReward(c.foreground);
        host_.advance(0.5);
        EXPECT_FALSE(present(kSummary)) << c.what;
        EXPECT_EQ(lastPrompt(), c.prompt ? "No idle rewards to claim yet." : "") << c.what;
        // The empty replies carry a start_time of 5, which must not be stored: without awards the
        // idle time goes on counting from the old start.
        EXPECT_EQ(DuplicateData::getHungStartTime(), kIdleNow - 7200) << c.what << ": the start stays";
    }
    const auto sentClaims = host_.messages().find("battle", "get_hung");
    // Four requests from four rows also show that a refusal frees the claim for the next call,
    // just as a reply does. The indexes below follow the rows, 1 being a login claim and 2 one the
    // player asked for.
    ASSERT_EQ(sentClaims.size(), 4u);
    EXPECT_EQ(sentClaims[1]->kind, host::headless::RequestKind::Background);
    EXPECT_EQ(sentClaims[2]->kind, host::headless::RequestKind::Foreground);
}

// Progress 6 stays below the threshold and 7 reaches it. One request over both rounds proves that
// the first sent nothing, rather than sending a claim whose popup failed to open.
TEST_F(HookRewardPanelScreen, TheLoginClaimsFromTheSeventhStageOn) {
    for (const std::int64_t progress : {6, 7}) {
        DuplicateData::setProgress(progress);
        replyClaim(claimData());
        DuplicateMgr::loginGetReward();
        host_.advance(0.5);
        EXPECT_EQ(present(kSummary), progress == 7) << progress;
    }
    EXPECT_EQ(sent("battle", "get_hung"), 1u);
    EXPECT_EQ(host_.messages().find("battle", "get_hung")[0]->kind, host::headless::RequestKind::Background);
}

TEST_F(HookRewardPanelScreen, TheHeaderHoldsTwoOrThreeLinesAndEveryLineFromTheThirdFlies) {
    // show() is called directly here, with no claim before it, so the popup's module is loaded
    // first.
    requireModule(HookRewardPanel::kModulePath);
    const std::vector<std::string> lines = {"a", "b", "c", "d"};
    for (const bool isUp : {false, true}) {
        HookRewardPanel::show(lines, isUp);
        host_.advance(0.5);
        ASSERT_TRUE(present(kSummary));
        // Of four lines, isUp puts three in the upper list and one below; without it the split is
        // two and two.
        EXPECT_EQ(summaryLines("award_sv").size(), isUp ? 3u : 2u);
        EXPECT_EQ(summaryLines("info_sv").size(), isUp ? 1u : 2u);
        ASSERT_EQ(tap(kSummary, "hook_bg_img"), "") << "the backdrop closes it too";
        host_.advance(0.5);
        EXPECT_FALSE(present(kSummary));
        // What flies is the same in both rounds: the cut is fixed at the third line, so with isUp
        // the line "c" flies although it stood in the header.
        EXPECT_EQ(flying(), (std::vector<std::string>{"c", "d"}));
        // Gives the flying lines time to leave the screen, so that the second round does not count
        // them again.
        host_.advance(3);
    }
}

}  // namespace
}  // namespace vestrano
