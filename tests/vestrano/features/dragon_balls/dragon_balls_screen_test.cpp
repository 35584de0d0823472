/*
 * Exercises the dragon-ball screen without a display: a test sets the lit count in shared player
 * state, opens the screen, scripts the server's answer, taps and counts frames. It then reads back
 * widgets, player values, sent requests and log lines. The order matters, since a reply has to be
 * scripted before the tap that asks for it and the count set before the screen is opened. The
 * cases cover drawing, refusals, a normal light, failures, hero changes, the summon and a reply
 * that outlives its screen.
 */
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/features/dragon_balls/dragon_fixture.h"
#include "vestrano/features/dragon_balls/wish_commands.h"
#include "vestrano/features/heroes/quality_result_popup.h"

namespace vestrano {
namespace dragon_main_panel_test {

using testing::kBallScreen;
using testing::kWishScreen;

constexpr const char* kLightText = "uires/ui_3rd/common/font/dianliang.png";
constexpr const char* kSummonText = "uires/ui_3rd/common/font/zhaohuanshenlong.png";
constexpr const char* kLitBall = "uires/ui_3rd/common/button/longzhu_normal.png";

class DragonMainPanelScreen : public testing::DragonTest {
protected:
    // The button's caption is a picture, so its texture path stands in for the text.
    std::string btnText() { return widget(kBallScreen, "active_balls_btn/btn_name_img").getTexture(); }
    // The glow has no name to look up, so it is recognised by its texture among the ball's
    // children. The place runs from 1 to 7 on the page in view, because ball() builds its path
    // from currentPage(). A ball without a glow gives an empty widget.
    host::Widget glow(int place) {
        for (const host::Widget& c : widget(kBallScreen, ball(place)).getChildren())
            if (c.getTexture() == "uires/ui_3rd/common/function/longzhu/light.png") return c;
        return {};
    }
    // What counts is a running action on the glow: one that is there but stands still reads as
    // false.
    bool pulses(int place) { return glow(place).getNumberOfRunningActions() > 0; }
    // Scripts the answer first, then taps and gives the reply two frames to arrive. tap() answers
    // with an empty string when the tap went through. A failed assertion here leaves only this
    // helper, so the calling test would still go on.
    void light(const Json& reply) {
        host_.server().reply("dragonball", "light", reply);
        ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
        frames(2);
    }
};

// The sample's fourteen balls: bonuses on 1-6 and 8-13, summons on 7 and 14.
TEST_F(DragonMainPanelScreen, ThePagesShowTheNextBallItsBonusAndTheBallsLeftToTheReward) {
    struct Case {
        std::int64_t lit;
        int page;
        bool bonus;           // the next ball's bonus labels shown
        std::string label;    // and what it reads
        const char* text;     // the light button's caption
        std::string toReward; // the notice's count ("" hidden)
    };
    // Each row follows from the lit count. With 3 lit the next ball is the 4th and 7 - 3 = 4 are
    // left; with 6 lit the next is the summoning 7th, which has no bonus label. With 7 lit the
    // second page (index 1) starts again at 7 left. With 14 lit nothing is next, and the page
    // stays at 1 although 14 / 7 is 2.
    const Case cases[] = {
        {0, 0, true, "Attack +20", kLightText, "7"},
        {3, 0, true, "Magic defence +15", kLightText, "4"},
        {6, 0, false, "", kSummonText, "1"},
        {7, 1, true, "Attack +40", kLightText, "7"},
        {14, 1, false, "", kLightText, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lit);
        lit(c.lit);
        openBalls();
        EXPECT_EQ(currentPage(), c.page);
        EXPECT_EQ(btnText(), c.text);
        const bool more = c.lit < 14;
        EXPECT_EQ(visible(kBallScreen, "light_active_panel"), more);
        if (more) {
            EXPECT_EQ(visible(kBallScreen, "light_active_panel/active_label"), c.bonus);
            if (c.bonus) { EXPECT_EQ(text(kBallScreen, "light_active_panel/active_label"), c.label); }
            // Three balls held against a cost of one, in the colour for a cost that can be paid.
            EXPECT_EQ(text(kBallScreen, "light_active_panel/cost_label"), "<font color=\"#24ff00\">3/1</font>");
            // Turns the lit count into the next ball's place on its page: 3 gives 4, 6 gives 7,
            // and 7 wraps round to 1.
            const int next = static_cast<int>(c.lit % 7) + 1;
            EXPECT_TRUE(pulses(next));
        }
        EXPECT_EQ(visible(kBallScreen, "zaishouji_labelatlas"), !c.toReward.empty());
        if (!c.toReward.empty()) { EXPECT_EQ(widget(kBallScreen, "zaishouji_labelatlas").getStringValue(), c.toReward); }
        for (int place = 1; place <= 7; ++place) {
            // The ball's number across both pages: place 1 on page 1 is ball 8. With 7 lit that
            // page shows no lit ball, with 14 it shows seven.
            const std::int64_t n = c.page * 7 + place;
            EXPECT_EQ(widget(kBallScreen, ball(place)).getTextureNormal() == kLitBall, n <= c.lit) << place;
            // The next ball's pulse was checked above, so it is left out here. With 14 lit the
            // number 15 matches no place, and all seven must stand still.
            if (n != c.lit + 1) { EXPECT_FALSE(pulses(place)) << place; }
        }
        EXPECT_EQ(widget(kBallScreen, "left_arrow_btn").isEnabled(), c.page > 0);
        EXPECT_EQ(widget(kBallScreen, "right_arrow_btn").isEnabled(), c.page < 1);
        DragonMainPanel::open(DRAGON_ENTER_TYPE::CITY);  // a second open does nothing
        // One close has to be enough: a second screen stacked by the repeated open would still be
        // found by the next check. It also lets the next case open from its own count.
        closeScreen(kBallScreen);
        EXPECT_FALSE(present(kBallScreen));
    }
}

TEST_F(DragonMainPanelScreen, WithoutABallToPayTheCostIsRedAndTheButtonTakesNoTaps) {
    // Material 83 is what a light reply takes one of. It is emptied before the opening so that the
    // label is drawn from a count of 0.
    Material::findById(83)->setCount(0);
    openBalls();
    EXPECT_EQ(text(kBallScreen, "light_active_panel/cost_label"), "<font color=\"#E62D28\">0/1</font>");
    // A non-empty answer from tap() means the tap did not get through, so the button itself is
    // resting and no refusal is prompted.
    EXPECT_NE(tap(kBallScreen, "active_balls_btn"), "");
    EXPECT_EQ(sent("dragonball", "light"), 0u);
}

TEST_F(DragonMainPanelScreen, RefusalsBeforeSendingAndTheScrollToTheNextBallsPage) {
    // With all fourteen lit the button still takes the tap and answers with a prompt, unlike the
    // case of having no ball to pay with.
    lit(14);
    openBalls();
    ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
    EXPECT_EQ(lastPrompt(), "Coming soon. Stay tuned!");
    closeScreen(kBallScreen);
    // Six lit makes the summoning seventh the next ball, the one case here where a full bag stops
    // the light.
    lit(6);
    values().equipMaxSize = 0;  // every piece held fills the bag
    openBalls();
    ASSERT_TRUE(PlayerCoreData::isEquipFull());
    ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("dragonball", "light"), 0u);
    // Sending the command directly goes round the screen's button. The request count has to stay 0
    // on this path too.
    sendCommand(LightDragonBall(), UiMan::systemRef());  // the light's own check, whoever sends it
    EXPECT_EQ(sent("dragonball", "light"), 0u);
    EXPECT_EQ(tap(kBallScreen, "close_btn"), "") << "the refusal gives the buttons back";
    // Before another ball the bag does not matter; the next ball's page comes first.
    lit(8);
    openBalls();
    // With 8 lit the screen opens on the second page. The arrow leads back to the first, and the
    // 30 frames let the scroll finish before the page is read.
    ASSERT_EQ(tap(kBallScreen, "left_arrow_btn"), "");
    frames(30);
    ASSERT_EQ(currentPage(), 0);
    // Ball 9 is the second place of page 1 while page 0 is in view, so the screen has to change
    // pages for it. The bag limit is still 0 here, which shows that an ordinary ball is not held
    // back by it.
    light(lightReply(9));
    EXPECT_EQ(sent("dragonball", "light"), 1u);
    EXPECT_EQ(currentPage(), 1);
}

// One light at a time: the buttons rest from the tap to the end of the lit ball's flight.
TEST_F(DragonMainPanelScreen, ALightAppliesTheReplyOnceAndTheBallFliesToItsPlace) {
    const std::int64_t cash = values().cash;
    openBalls();
    // The reply raises the count from 3 to 4, takes one ball (3 to 2) and adds 20 cash. Applying
    // it twice would show as 1 ball and 40 cash.
    host_.server().reply("dragonball", "light",
                         lightReply(4, {{"awards", Json::array({Json::array({"material", 83, -1}), Json::array({"user", "cash", 20})})}}));
    ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
    // No frame has passed since the first tap, so the buttons must rest from the tap itself and
    // not from the reply.
    EXPECT_NE(tap(kBallScreen, "active_balls_btn"), "");
    EXPECT_NE(tap(kBallScreen, "close_btn"), "");
    // Two frames are enough for the reply to be applied, yet too few for the flight to end, so the
    // checks below see the state in between.
    frames(2);
    EXPECT_EQ(sent("dragonball", "light"), 1u);
    EXPECT_EQ(DragonData::getData().light_num, 4);
    EXPECT_EQ(balls(), 2);
    EXPECT_EQ(values().cash, cash + 20);
    EXPECT_EQ(widget(kBallScreen, ball(4)).getTextureNormal(), kLitBall);
    EXPECT_TRUE(pulses(5));
    // The label already names ball 5, the new next one, while the flying lines further down name
    // the bonus of ball 4, just lit.
    EXPECT_EQ(text(kBallScreen, "light_active_panel/active_label"), "Attack +30");
    EXPECT_EQ(widget(kBallScreen, "zaishouji_labelatlas").getStringValue(), "3");
    EXPECT_EQ(host_.sound().played("sound"), std::vector<std::string>{"E_DRAGONBEAD_EFFECT"});
    EXPECT_EQ(flown(), (std::vector<std::string>{"Every hero grows stronger", "Magic defence +15"}));
    EXPECT_NE(tap(kBallScreen, "close_btn"), "") << "the ball still flies";
    frames(40);
    EXPECT_EQ(tap(kBallScreen, "close_btn"), "");
    // Every hero's dragon-ball layer follows the new count.
    EXPECT_EQ(Role::findById(1)->getAttrTab().base_dragonball->get("mdefence"), 15);
}

TEST_F(DragonMainPanelScreen, AFailureOrATimeOutChangesNothingAndGivesTheButtonsBack) {
    openBalls();
    // The first half is an error reply and the second a reply that comes too late. The accepted
    // tap between them proves that the failure released the button.
    host_.server().fail("dragonball", "light", 3, "no ball");
    ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
    frames(2);
    EXPECT_EQ(DragonData::getData().light_num, 3);
    EXPECT_EQ(balls(), 3);
    // The answer is due five seconds after the timeout and the clock is moved only one second past
    // it, so the timeout strikes first.
    host_.server().reply("dragonball", "light", lightReply(4)).latency = host_.messages().timeout() + 5;
    ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
    host_.advance(host_.messages().timeout() + 1);
    EXPECT_EQ(DragonData::getData().light_num, 3);
    EXPECT_EQ(tap(kBallScreen, "close_btn"), "");
}

TEST_F(DragonMainPanelScreen, BadRepliesAreLoggedAndApplyNothingOrSkipTheHeroChange) {
    openBalls();
    // A count that is no number makes the whole reply unreadable: even the ball it would have
    // taken stays, and the player keeps 3.
    light(lightReply(4, {{"light_num", "four"}}));
    EXPECT_EQ(DragonData::getData().light_num, 3);
    EXPECT_EQ(balls(), 3);
    EXPECT_EQ(linesHolding("cannot be read: nothing applied"), 1);
    frames(40);
    // The player has no hero 77. The count still moves to 4; only the hero change and its result
    // screen are dropped, each with its own log line.
    light(lightReply(4, {{"old_rid", 77}, {"new_rid", 78}}));
    EXPECT_EQ(DragonData::getData().light_num, 4);
    EXPECT_EQ(linesHolding("no hero 77 to change"), 1);
    EXPECT_FALSE(present(RoleQualityResultPanel::kScreenName));
    EXPECT_EQ(linesHolding("the hero result screen is skipped"), 1);
    // Equipment entries that are no records are logged and left out; the rest of the reply applies.
    frames(40);
    // Neither the key nor the value fits an equipment record, but this costs only that entry, and
    // the count goes on to 5.
    light(lightReply(5, {{"equip", {{"not-an-id", 5}}}}));
    EXPECT_EQ(DragonData::getData().light_num, 5);
    EXPECT_EQ(linesHolding("dragon ball: equipment 'not-an-id' is not an equipment record; left out"), 1);
}

// Without gold among the first three awards and without equipment, a hero change shows at
// once over the ball screen, which stays.
TEST_F(DragonMainPanelScreen, AHeroChangeWithoutASummonShowsTheResultAtOnce) {
    openBalls();
    // The new hero's id comes as the text "18" on purpose: ids have to be read from strings as
    // well as from numbers.
    light(lightReply(4, {{"old_rid", 2}, {"new_rid", "18"}}));
    EXPECT_FALSE(Role::findById(2));
    ASSERT_TRUE(Role::findById(18));
    EXPECT_TRUE(present(RoleQualityResultPanel::kScreenName));
    const auto& record = DragonWishData::getData();
    // Stops the test before the snapshots are dereferenced if one is missing. battr holds the hero
    // as it was before the change and aattr as it is after.
    ASSERT_TRUE(record && record->battr && record->aattr);
    EXPECT_EQ(record->battr->godLv, 2);
    EXPECT_EQ(record->battr->quality, "blue");
    EXPECT_EQ(record->aattr->quality, "orange");
    EXPECT_TRUE(present(kBallScreen));
}

// The seventh ball summons: its gold waits for the first wish, the close button rests while
// the overlay plays, and the overlay's end closes the screen and opens the wishes.
TEST_F(DragonMainPanelScreen, TheSeventhBallSummonsTheDragonAndTheWishesFollowTheOverlay) {
    lit(6);
    // Room in the bag, or the seventh ball would be refused before anything is sent.
    values().equipMaxSize = 100;
    const std::int64_t gold = values().gold;
    openBalls();
    // Gold among the first three awards together with equipment makes this a summon. The gold goes
    // into the wish record and not to the player, so the balance below must not move.
    light(lightReply(7, {{"awards", Json::array({Json::array({"material", 83, -1}), Json::array({"user", "gold", 5000})})},
                         {"equip", {{"9101", {{"id", 501}, {"rid", 0}}}}},
                         {"old_rid", 2},
                         {"new_rid", 18}}));
    EXPECT_EQ(values().gold, gold);
    EXPECT_EQ(DragonWishData::getData()->gold, 5000);
    EXPECT_FALSE(present(RoleQualityResultPanel::kScreenName)) << "the second wish shows it";
    EXPECT_TRUE(visible(kBallScreen, "effect_bg_img"));
    EXPECT_FALSE(visible(kBallScreen, "balls_pv"));
    EXPECT_TRUE(AnimationPanel::playing());
    EXPECT_NE(tap(kBallScreen, "close_btn"), "");
    EXPECT_EQ(currentPage(), 1) << "the lit seventh moves the page on";
    // With the two frames inside light() this makes 92, and the overlay still holds the screen.
    // Six more bring it to 98, by which time the wishes have taken over.
    frames(90);
    EXPECT_TRUE(present(kBallScreen));
    EXPECT_NE(tap(kBallScreen, "close_btn"), "");
    frames(6);
    EXPECT_FALSE(present(kBallScreen));
    EXPECT_TRUE(present(kWishScreen));
    EXPECT_FALSE(AnimationPanel::playing());
}

// A reply after the screen closed still applies what the server changed and draws nothing.
TEST_F(DragonMainPanelScreen, ALateReplyAppliesAndDrawsNothing) {
    openBalls();
    // A latency of one second leaves time to close the screen while the request is still out.
    host_.server().reply("dragonball", "light", lightReply(4, {{"old_rid", 2}, {"new_rid", 18}})).latency = 1.0;
    ASSERT_EQ(tap(kBallScreen, "active_balls_btn"), "");
    // The close button rests during a light, so the screen is closed by the helper and not by a
    // tap.
    closeScreen(kBallScreen);
    host_.advance(1);
    EXPECT_EQ(DragonData::getData().light_num, 4);
    EXPECT_EQ(balls(), 2);
    EXPECT_TRUE(Role::findById(18));
    EXPECT_FALSE(present(RoleQualityResultPanel::kScreenName));
}

TEST_F(DragonMainPanelScreen, FromTheCityTheGetBallsButtonOpensTheCampaignFromTheMapItUncoversIt) {
    openBalls(DRAGON_ENTER_TYPE::CITY);
    ASSERT_EQ(tap(kBallScreen, "get_balls_btn"), "");
    frames(30);
    EXPECT_FALSE(present(kBallScreen));
    EXPECT_TRUE(present("duplicate-scene-vst"));
}

}  // namespace
}  // namespace vestrano
