/*
 * Checks the screen shown at the end of a war: outcome picture, guild names and badges, award
 * labels and the claim button. The open helper feeds data straight to showResultPanel, so no
 * request is needed to reach the screen. The claim test goes further and follows the tap through
 * the closing of the war screens to a fresh get and its routing.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/result_screen.h"

namespace vestrano::testing {
namespace {

const std::string kResultPics = "uires/ui_3rd/common/function/legion_war/";

class LegionWarResultPanelScreen : public GuildWarTest {
protected:
    // ASSERT_TRUE needs a void function, and a failure ends this helper, not the test that called
    // it.
    void open(const Json& data) {
        LegionWarController::showResultPanel(data);
        host_.advance(0.2);
        ASSERT_TRUE(present(kResult));
    }
};

TEST_F(LegionWarResultPanelScreen, TheOutcomeFollowsTheSignOfTheGuardDifference) {
    // Both guilds hold 24 guards, so the picture can follow guard_diff alone and not the two
    // counts.
    const Json report = Json::array({{{"name", "Dawn Riders"}, {"icon", 3}, {"guarder", 24}}, {{"name", "Iron Vale"}, {"icon", 999}, {"guarder", 24}}});
    // The text "-2" is read as a number, and 0.5 still wins: cut to an integer it would be 0 and
    // show the draw.
    const std::pair<Json, const char*> cases[] = {{6, "sheli.png"}, {0, "pingju.png"}, {"-2", "shibai.png"}, {0.5, "sheli.png"}};
    for (const auto& [diff, image] : cases) {
        open({{"report", report}, {"guard_diff", diff}});
        EXPECT_EQ(widget(kResult, "result_ico").getTexture(), kResultPics + image) << diff;
    }
    EXPECT_EQ(text(kResult, "result_tx"), "24 \u2014 24");
    EXPECT_EQ(text(kResult, "legion_name_2_tx"), "Iron Vale");
    EXPECT_EQ(widget(kResult, "legion_badge_1_img").getTexture(), "uires/ui_3rd/icon/legion/badge_3.png");
    EXPECT_EQ(widget(kResult, "legion_badge_2_img").getTexture(), "uires/ui_3rd/icon/legion/badge_2.png") << "no icon.dat row: kept";
}

TEST_F(LegionWarResultPanelScreen, AwardsFillTheLabelsThereAreAndTheRestIsLogged) {
    // Three labels face four awards, so the fourth is logged instead of drawn. The single guild
    // leaves the right side of the score empty, giving 3, the dash and nothing after it.
    open({{"report", Json::array({{{"name", "Dawn Riders"}, {"guarder", 3}}})},
          {"guard_diff", 1},
          {"awards", Json::array({Json::array({"user", "gold", 2000}), Json::array({"user", "legionHonor", 40}),
                                  Json::array({"material", 84, 2}), Json::array({"user", "gold", 1})})}});
    EXPECT_EQ(text(kResult, "reward_1_tx"), "Gold * 2000");
    EXPECT_EQ(text(kResult, "reward_2_tx"), "Guild honour * 40");
    EXPECT_EQ(text(kResult, "reward_3_tx"), "unknown reward");
    EXPECT_EQ(linesHolding("award 4 has no label"), 1);
    EXPECT_EQ(linesHolding("the report names 1 guild"), 1);
    EXPECT_EQ(text(kResult, "result_tx"), "3 \u2014 ");
}

TEST_F(LegionWarResultPanelScreen, TheClaimClosesEveryWarScreenAndAsksTheStateAgain) {
    LegionWarController::showRulePanel();
    LegionWarController::showReportPanel({{"record", Json::object()}});
    open({{"report", Json::array()}, {"guard_diff", 0}, {"awards", Json::array({Json::array({"user", "gold", 10})})}});
    // The reply must be queued before the tap, because the claim sends a get. Its regist phase,
    // with no award waiting, is what brings up the sign-up screen below.
    replyGet(war("regist"));
    EXPECT_EQ(tap(kResult, "get_reward_btn"), "");
    host_.advance(0.5);
    for (const char* s : {kResult, kRules, kReport}) EXPECT_FALSE(present(s)) << s;
    EXPECT_EQ(sent("get"), 1u);
    EXPECT_TRUE(present(kSignUp));
    EXPECT_EQ(sent("get_reward"), 0u) << "the claim itself sends nothing";
}

}  // namespace
}  // namespace vestrano::testing
