/*
 * Drives the idle screen through its buttons: claiming, going to battle, the instant idle and the
 * tribute list. A test sets the stored state, opens the screen through openIdle, scripts a reply
 * where a request will follow, taps, and advances the host's clock so that the reply and the
 * screen changes take effect. Results are read from widgets, message boxes, the requests sent and
 * the stored data. State and replies must be in place before the step that uses them.
 */
#include "vestrano/features/campaign/idle_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_fixture.h"
#include "vestrano/ui/screen.h"

namespace vestrano {
namespace hook_main_panel_test {

using testing::kIdleScreen;
using testing::kSummary;

constexpr const char* kVipPrompt = "vip-prompt-tips-vst";

// Adds the claim button's state and a full claim to the idle fixture. The fixture starts the
// player at campaign progress 12 with an idle start two hours back.
class HookMainPanelScreen : public testing::IdleTest {
protected:
    // Enabled is not the same as visible: with nothing to claim the button stays on the screen but
    // is disabled, so tests check the two separately.
    bool claimActive() { return widget(kIdleScreen, "get_reward_btn").isEnabled(); }
    // True when both icons show. A false result means at least one is hidden, not necessarily
    // both.
    bool marks() { return visible(kIdleScreen, "get_reward_btn/new_ico") && visible(kIdleScreen, "get_reward_btn/light_ico"); }
    // The reply is scripted before the tap that sends the request. A failed ASSERT in here leaves
    // this helper alone; the calling test carries on with its next line.
    void claimAndClose(const Json& data) {
        replyClaim(data);
        ASSERT_EQ(tap(kIdleScreen, "get_reward_btn"), "");
        host_.advance(0.5);
        ASSERT_TRUE(present(kSummary));
        ASSERT_EQ(tap(kSummary, "close_btn"), "");
        host_.advance(0.5);
        ASSERT_FALSE(present(kSummary));
    }
    // Material 40 is what the screen counts as instant idle tokens.
    void tokens(std::int64_t n) { host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, 40, n); }
};

TEST_F(HookMainPanelScreen, ShowsTheIdleStageAndWhetherRewardsWait) {
    openIdle(true, true);
    // The idle stage is the one after the last passed (13, "Fog Lake").
    EXPECT_EQ(text(kIdleScreen, "gold_info_img/num_label"), "230");
    EXPECT_EQ(text(kIdleScreen, "exp_info_img/num_label"), "46");
    EXPECT_TRUE(claimActive());
    EXPECT_TRUE(marks());
    // The dots change once a second and run from one to three: at 1.5 s after opening there is
    // one, at 3.5 s three, and at 4.5 s one again.
    host_.advance(1.0);
    EXPECT_EQ(text(kIdleScreen, "hook_name_label"), "<Fog Lake>Idling.");
    host_.advance(2.0);
    EXPECT_EQ(text(kIdleScreen, "hook_name_label"), "<Fog Lake>Idling...");
    host_.advance(1.0);
    EXPECT_EQ(text(kIdleScreen, "hook_name_label"), "<Fog Lake>Idling.");
    EXPECT_TRUE(widget(kIdleScreen, "top_bg_img/idle_scene_pl").alive()) << "the idle scene runs";

    // Asked again while open: one screen, built anew, now with nothing to claim.
    openIdle(false, true);
    // The two counts differ on purpose: two Shown events prove the screen was built again, and one
    // entry among the open screens proves the first did not stay beneath it.
    EXPECT_EQ(shownOf(kIdleScreen), 2);
    int open = 0;
    for (const auto& s : UiMan::openScreens()) open += std::string(s->decl().name) == kIdleScreen ? 1 : 0;
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(visible(kIdleScreen, "get_reward_btn"));
    EXPECT_FALSE(claimActive());
    EXPECT_FALSE(visible(kIdleScreen, "get_reward_btn/new_ico"));
}

// openIdle scripts a successful reply, so the question is asked directly here. A refusal is
// treated like a reply that nothing waits: the screen opens, with its claim button disabled.
TEST_F(HookMainPanelScreen, AFailedQuestionOpensTheScreenWithNothingToClaim) {
    host_.server().fail("battle", "get_tribute", 3, "busy");
    DuplicateMgr::canGetReward(false);
    host_.advance(0.5);
    ASSERT_TRUE(present(kIdleScreen));
    EXPECT_FALSE(claimActive());
}

TEST_F(HookMainPanelScreen, WithTheIdleHeldBackNoBannerNoClaimButton) {
    testing::useGuide("1\t\tHideHook,1\t\tPoint,3\t2\t\t\t0\n", 1);
    // The server says rewards wait, so it is the guide that takes the button away. It is hidden
    // here, not merely disabled.
    openIdle(true, false);
    EXPECT_FALSE(visible(kIdleScreen, "top_bg_img/hook_bg_img"));
    EXPECT_FALSE(visible(kIdleScreen, "get_reward_btn"));
    EXPECT_FALSE(visible(kIdleScreen, "get_reward_btn/new_ico"));
}

TEST_F(HookMainPanelScreen, AfterAClaimTheButtonIsActiveAgainOnlyWhenTheLevelRose) {
    openIdle(true, true);
    // The reply's level 13 is above the stored 12, and that rise makes the button active again
    // straight after the claim.
    claimAndClose(claimData());  // level 12 to 13
    EXPECT_TRUE(claimActive());
    EXPECT_TRUE(marks());
    // Without a level in the reply the player stays at 13. The empty award list still counts as
    // awards, so the summary opens, as claimAndClose requires.
    claimAndClose(Json{{"awards", Json::array()}, {"xp", 10}});  // no level rise
    EXPECT_FALSE(claimActive());
    EXPECT_FALSE(marks());
    EXPECT_TRUE(visible(kIdleScreen, "get_reward_btn"));
}

// The second argument of openIdle decides what the battle button does: true closes the idle
// screen, and false opens the map on top and leaves the idle screen open.
TEST_F(HookMainPanelScreen, TheBattleButtonClosesItFromTheCampaignAndOpensOneMapFromTheCity) {
    openIdle(true, true);
    ASSERT_EQ(tap(kIdleScreen, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kIdleScreen));
    EXPECT_FALSE(present(DuplicateScene::kScreenName));

    openIdle(true, false);
    ASSERT_EQ(tap(kIdleScreen, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(DuplicateScene::kScreenName));
    EXPECT_TRUE(present(kIdleScreen)) << "the idle screen stays under the map";
    // The map's own idle button brings the idle screen over it; its battle button only closes it.
    openIdle(true, true);
    ASSERT_EQ(tap(kIdleScreen, "battle_btn"), "");
    host_.advance(0.5);
    // A single Shown event over the whole test means the last tap went back to the map already
    // open and did not build a second one.
    EXPECT_EQ(shownOf(DuplicateScene::kScreenName), 1);
}

// Cash is 0, so the request can go out on a token alone. The reply takes the token off as an award
// of -1, and the day's count of paid uses stays at 0.
TEST_F(HookMainPanelScreen, AnInstantIdlePaidWithATokenNeedsNoCashAndCountsNoUse) {
    tokens(2);
    values().cash = 0;
    openIdle(false, true);
    ASSERT_EQ(tap(kIdleScreen, "force_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Use an instant idle token for an instant idle? (tokens held: 2)");
    // The reply has to be scripted before Confirm is pressed, since that press sends the request.
    host_.server().reply("battle", "second_duplicate",
                         {{"code", 0}, {"data", {{"cash", 0}, {"xp", 1200}, {"awards", {{"material", 40, -1}, {"user", "gold", 3000}}}}}});
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(sent("battle", "second_duplicate"), 1u);
    ASSERT_TRUE(present(kSummary));
    // An instant idle has no extra fights line, so the upper list holds two lines and the lower
    // one begins with the experience.
    EXPECT_EQ(summaryLines("award_sv"), (std::vector<std::string>{"Idle time: 2 h 0 min 0 s", "Idle fights: 120"}));
    EXPECT_EQ(summaryLines("info_sv"), (std::vector<std::string>{"Experience: 1200", "Gold: 3000"}));
    EXPECT_EQ(DuplicateData::getSecondHook(), 0);
}

// One use is already counted, so the price is the second in the list, 40, and 3 - 1 = 2 are left.
// The reply's cash is a change and not a balance: 1000 - 40 = 960. The use count then goes from 1
// to 2.
TEST_F(HookMainPanelScreen, AnInstantIdlePaidInCashShowsItsPriceAndCountsAUse) {
    DuplicateData::setSecondHook(Json(1));
    openIdle(false, true);
    ASSERT_EQ(tap(kIdleScreen, "force_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Spend 40 cash on an instant idle? (2 left today)");
    host_.server().reply("battle", "second_duplicate", {{"code", 0}, {"data", {{"cash", -40}, {"xp", 1200}}}});
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getCashValue(), 960);
    EXPECT_EQ(DuplicateData::getSecondHook(), 2);
    EXPECT_TRUE(present(kSummary));
}

// The limit is checked before the question is asked, the cash only after OK. With 3 of 3 uses
// spent no box appears; with 10 cash against a price of 20 the box comes first and the VIP prompt
// follows.
TEST_F(HookMainPanelScreen, WithoutTokensTheLimitAndTheCashStopAnInstantIdleBeforeItIsSent) {
    struct Case {
        const char* what;
        std::int64_t uses, cash;
        bool box;
    } cases[] = {
        {"the day's uses at the limit: the VIP prompt at once", 3, 1000, false},
        {"too little cash: the VIP prompt after OK", 0, 10, true},
    };
    for (const Case& c : cases) {
        DuplicateData::setSecondHook(Json(c.uses));
        values().cash = c.cash;
        openIdle(false, true);
        ASSERT_EQ(tap(kIdleScreen, "force_btn"), "");
        EXPECT_EQ(host_.messageBoxes().top() != nullptr, c.box) << c.what;
        if (c.box) host_.messageBoxes().press(host::headless::BoxButton::Confirm);
        host_.advance(0.5);
        EXPECT_TRUE(present(kVipPrompt)) << c.what;
        // The prompt is closed so that the next row's check cannot pass on the one left from this
        // row.
        closeScreen(kVipPrompt);
    }
    // Counted over both rows: neither refusal reaches the server.
    EXPECT_EQ(sent("battle", "second_duplicate"), 0u);
}

// Entries are separated by semicolons and their fields by commas. The empty second entry keeps its
// place, so the equipment lands in slot 3 and not in slot 2.
TEST_F(HookMainPanelScreen, TheTributeListKeepsTheSlotOfAnEmptyEntry) {
    // The list comes from row 12, the last stage passed, while the gold and experience figures
    // belong to stage 13. The row is changed before the screen opens, since the list is filled
    // then.
    RowPtr row = DuplicateData::getBattleDataById(12);
    row->set("TributeReward", "material/pill.png,purple,x2,item;;equip/helm_1.png,green");
    openIdle(true, true);
    EXPECT_TRUE(visible(kIdleScreen, "rewards_sv/#1/icon_img"));
    EXPECT_EQ(text(kIdleScreen, "rewards_sv/#1/num_label"), "x2");
    EXPECT_FALSE(visible(kIdleScreen, "rewards_sv/#2/icon_img")) << "the empty entry's slot stays empty";
    EXPECT_TRUE(visible(kIdleScreen, "rewards_sv/#3/icon_img"));
    EXPECT_FALSE(visible(kIdleScreen, "rewards_sv/#3/num_label")) << "no corner text";
    EXPECT_FALSE(visible(kIdleScreen, "rewards_sv/#3/type_name_img"));
    // The taps check that both arrows accept a press; the scroll position is not compared.
    ASSERT_EQ(tap(kIdleScreen, "right_btn"), "");
    ASSERT_EQ(tap(kIdleScreen, "left_btn"), "");

    closeScreen(kIdleScreen);
    DuplicateData::setProgress(0);  // nothing passed: no tribute
    openIdle(true, true);
    // With progress 0 the slot does not exist at all, unlike the empty entry above, whose slot is
    // there with its icon hidden.
    EXPECT_FALSE(widget(kIdleScreen, "rewards_sv/#1").alive());
}

}  // namespace
}  // namespace vestrano
