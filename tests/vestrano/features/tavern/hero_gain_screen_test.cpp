/*
 * Tests the panel that reveals a gained hero and offers to recruit again. It opens with a hero id
 * and an origin; the origin decides the buttons and the price, and a reveal locks the buttons
 * until its animation ends. A further recruit sends a "temple" request, whose reply changes the
 * player's counters and cards, redraws the tavern beneath and reveals the new hero. Several tests
 * therefore open the tavern first, wait for the reveal and queue the reply before tapping. The
 * last ones close or reload the panel while a request is out, and follow the tutorial's pointer.
 */
#include "vestrano/features/tavern/hero_gain_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/headless/objects.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/features/tavern/tavern_commands.h"
#include "vestrano/features/tavern/tavern_screen.h"

namespace vestrano {
namespace public_gain_role_panel_test {

using From = PublicGainRolePanel::FROM_TYPE;
constexpr const char* kName = "public-gain-role-panel";
constexpr const char* kRecruit = "get_role_img/recruit_btn";
constexpr const char* kBack = "get_role_img/go_back_btn";
constexpr double kRevealed = 0.4;  // past the 0.32 s reveal

// Sample role.dat: 2 blue force hero (140/70/50/850), 3 purple strategy hero.
class PublicGainRolePanelScreen : public testing::ScreenTest {
protected:
    PublicGainRolePanelScreen() : ScreenTest(PublicGainRolePanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        self_ = &host_.player().makeSelf({});
        // The clock for the free draws: below, a free time of 9000 has been reached and one of
        // 20000 has not.
        host_.userDataHost().setServerTime(10000);
    }
    void open(std::int64_t rid, std::optional<From> from) { PublicGainRolePanel::show(rid, from); }
    std::string at(const std::string& path) { return text(kName, "get_role_img/" + path); }
    // Counts recruit requests since the test began, so tests that send several compare it with an
    // earlier reading.
    std::size_t sent() {
        const auto& r = host_.messages().requests();
        return static_cast<std::size_t>(std::count_if(r.begin(), r.end(), [](const auto& x) { return x.action == "temple"; }));
    }
    // The hero is named twice, as "rid" for the panel to show and as a card among the awards. One
    // draw must still add one card, which the tests check through the card's count.
    void recruitReply(std::int64_t rid, host::Json tavern) {
        host_.server().reply("tavern", "temple",
                             {{"code", 0}, {"data", {{"rid", rid}, {"tavern", std::move(tavern)},
                                                     {"awards", host::Json::array({host::Json::array({"card", rid, 1})})}}}});
    }
    // The tavern under the panel, as after a draw there.
    void openTavern() {
        host_.player().mutableValues().level = 30;
        // The base fixture is given only the panel's own module, so the tavern's has to be loaded
        // here before it can open.
        requireModule(TavernMainPanel::kModulePath);
        TavernMainPanel::open();
        host_.advance(0.1);
        ASSERT_TRUE(present(TavernMainPanel::kScreenName));
    }
    std::string tavernText(const std::string& path) { return text(TavernMainPanel::kScreenName, path); }
    host::headless::Self* self_ = nullptr;
};

// Id 0, a negative id and a missing origin are turned away with the same log line. Id 99 is a
// valid number with a valid origin, but it has no row in the hero table, and its log line names
// it.
TEST_F(PublicGainRolePanelScreen, BadArgumentsOrAHeroWithoutARowOpenNothingAndLog) {
    struct Case {
        std::int64_t rid;
        std::optional<From> from;
    };
    for (const Case& c : {Case{0, From::GOLD_SOLICIT}, Case{-4, From::GOLD_SOLICIT}, Case{2, std::nullopt}}) {
        open(c.rid, c.from);
        EXPECT_FALSE(present(kName)) << c.rid;
        EXPECT_EQ(shown().back(), "error parma");
    }
    open(99, From::PIECE_COMBINE);
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(shown().back(), "error parma: no hero row for 99");
}

// The player holds no card of hero 2, so the panel has to take name, colour and attributes from
// the hero's table row.
TEST_F(PublicGainRolePanelScreen, AHeroWithoutACardIsShownFromTheHeroTable) {
    open(2, From::PIECE_COMBINE);
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(at("role_name_tx"), "Crimson Archer");
    EXPECT_EQ(widget(kName, "get_role_img/role_name_tx").getColor(), COLOR_TYPE::BLUE);
    EXPECT_EQ(at("attr_bg_img/attack_num_tx"), "140");
    EXPECT_EQ(at("attr_bg_img/defense_num_tx"), "70");
    EXPECT_EQ(at("attr_bg_img/magic_defense_num_tx"), "50");
    EXPECT_EQ(at("attr_bg_img/soldier_num_tx"), "850");
    EXPECT_EQ(at("attr_bg_img/attack_name"), "Force");
}

// A hero combined from pieces cannot be recruited again, so the back button stands alone in the
// middle, at 300 of 600. With the recruit button at 460, it moves to the mirrored place, 600 - 460
// = 140. The price is one token for a gold draw and 288 for a cash draw.
TEST_F(PublicGainRolePanelScreen, ButtonsAndPriceFollowTheOrigin) {
    struct Case {
        From from;
        bool recruit;
        double backX;
        bool priceIcon;
        const char* price;
    };
    // The card is 600 wide; the recruit button stands at (460, 40).
    for (const Case& c : {Case{From::PIECE_COMBINE, false, 300, false, ""}, Case{From::GOLD_SOLICIT, true, 140, true, "x 1"},
                          Case{From::CASH_SOLICIT, true, 140, true, "288"}}) {
        open(3, c.from);
        ASSERT_TRUE(present(kName));
        EXPECT_EQ(visible(kName, kRecruit), c.recruit);
        EXPECT_EQ(widget(kName, kBack).getPosition(), (host::Point{c.backX, 40}));
        EXPECT_EQ(visible(kName, "get_role_img/cash_ico"), c.priceIcon);
        EXPECT_EQ(at("cash_num_tx"), c.price);
        EXPECT_EQ(at("attr_bg_img/attack_name"), "Strategy");
        // Takes the panel down, so that the next origin is tested on a newly opened one.
        UiMan::hide(host_.windows().findShown(kName));
        host_.advance(0.1);
    }
}

// The taps come at 0 and 0.1 seconds, when both must be refused, and at 0.4 seconds, past the
// reveal's 0.32. The light behind the hero has the colour of its quality, here purple for hero 3.
TEST_F(PublicGainRolePanelScreen, TheRevealLocksBothButtonsUntilTheShakeEndsThenParticlesFollow) {
    open(3, From::GOLD_SOLICIT);
    EXPECT_NE(tap(kName, kBack), "");
    EXPECT_NE(tap(kName, kRecruit), "");
    host_.advance(0.1);
    EXPECT_NE(tap(kName, kBack), "");
    host_.advance(0.3);
    EXPECT_EQ(widget(kName, "get_role_bg_img/get_role_bg").getTexture(),
              "uires/ui_3rd/common/function/tavern/ui_light_purple.png");
    EXPECT_TRUE(visible(kName, "get_role_bg_img/get_role_bg2"));
    EXPECT_EQ(widget(kName, "get_role_img/particle_bg_img").getChildrenCount(), 2);
    EXPECT_EQ(tap(kName, kBack), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
}

// A gold draw is free while fewer than three were used today and the free time has come. With the
// clock at 10000, a count of 2 and a free time of 9000 pass; a count of 3 fails on the limit and a
// free time of 20000 on the clock. The player holds no token, so a draw that is not free ends in a
// prompt.
TEST_F(PublicGainRolePanelScreen, GoldRecruitAgainIsFreeOnlyWithFreeDrawsLeftAndTheTimeReached) {
    struct Case {
        std::int64_t count, freeAt;
        bool sent;
    };
    // A free time at either end of the 64-bit range is long past, or far ahead.
    for (const Case& c : {Case{2, 9000, true}, Case{3, 9000, false}, Case{0, 20000, false}, Case{0, INT64_MIN, true},
                          Case{0, INT64_MAX, false}}) {
        auto state = self_->state();
        state.tavernCommonCount = c.count;
        state.tavernCommonFree = c.freeAt;
        // The player object is made anew from the changed state, and self_ has to follow it, since
        // later reads go through that pointer.
        self_ = &host_.player().makeSelf(state);
        const std::size_t before = sent();
        open(2, From::GOLD_SOLICIT);
        host_.advance(kRevealed);
        // The button takes the tap in both outcomes; a draw that cannot be paid is refused by a
        // prompt and not by a locked button.
        EXPECT_EQ(tap(kName, kRecruit), "");
        EXPECT_EQ(sent() - before, c.sent ? 1u : 0u) << c.count;
        if (!c.sent) {
            EXPECT_EQ(host_.prompts().batches().back().lines.back().text, "Not enough recruit tokens.");
        }
        host_.advance(1);
        UiMan::hide(host_.windows().findShown(kName));
        host_.advance(0.1);
    }
    // With a token a paid draw goes out.
    host::headless::Fixture(host_.objectStore()).material(TavernRecruit::kTavernToken, 1);
    // The last case left the free time at INT64_MAX, so this draw can only be paid with the token
    // just added.
    open(2, From::GOLD_SOLICIT);
    host_.advance(kRevealed);
    const std::size_t before = sent();
    tap(kName, kRecruit);
    EXPECT_EQ(sent() - before, 1u);
}

// First the free time has passed, and the draw goes out without looking at the price. Then it lies
// ahead, and the player's cash decides at the exact limit: 287 is refused and 288 is enough.
TEST_F(PublicGainRolePanelScreen, CashRecruitAgainChecksTheFreeTimeAndThePrice) {
    auto state = self_->state();
    state.tavernCashFree = 9000;
    self_ = &host_.player().makeSelf(state);
    open(2, From::CASH_SOLICIT);
    host_.advance(kRevealed);
    tap(kName, kRecruit);
    ASSERT_EQ(sent(), 1u);
    EXPECT_EQ(host_.messages().requests().back().args, (host::Json{{"type", "cash"}, {"ten", 0}}));
    // The same panel is used for the next taps, so the first draw has to be over and its buttons
    // free again.
    host_.advance(1);

    state.tavernCashFree = 20000;
    self_ = &host_.player().makeSelf(state);
    host_.player().mutableValues().cash = 287;
    tap(kName, kRecruit);
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(host_.prompts().batches().back().lines.back().text, "Not enough cash.");
    host_.player().mutableValues().cash = 288;
    tap(kName, kRecruit);
    EXPECT_EQ(sent(), 2u);
}

// The player already holds one card of hero 3, so a correct award ends at 2, and a card added for
// both "rid" and the award would end at 3. The tavern is opened before the draw with no free draw
// used, and its card reads 3 left.
TEST_F(PublicGainRolePanelScreen, ASuccessfulRecruitAgainWritesStateInOrderAndRevealsTheNewHero) {
    host::headless::Fixture(host_.objectStore()).card(3, 1);
    openTavern();
    open(2, From::GOLD_SOLICIT);
    host_.advance(kRevealed);
    recruitReply(3, {{"comm_count", 1}, {"comm_free", 12345}});
    // A tutorial step counting one token draw, then one pointing at the tavern's token button.
    testing::useGuide("1\t\t\t\tGoldRecruit,1\t2\t\t\t0\n2\t\t\t15\t\t\t\t\t0\n", 1);
    Lifetime spy;
    std::string cardAtPointer;  // the tavern's token card as the tutorial's pointer was asked for
    // Copies the tavern's text at the moment the tutorial moves on, which is the only way to see
    // the order: 3 here means that the counter was not yet written, and 2 after the reply means
    // that it was.
    UiMan::registerMessage(UiMan::MSG::PLAYERGUIDE_TAVERN_GOLDBTN, spy, [this, &cardAtPointer](const std::string&, const Json&) {
        cardAtPointer = tavernText("tavern_solicit_gold_img/free_times_tips");
    });
    tap(kName, kRecruit);
    // Locked from the request to the reply: a second tap cannot pay twice.
    EXPECT_NE(tap(kName, kRecruit), "");
    host_.advance(0.1);
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(self_->state().tavernCommonCount, 1);
    EXPECT_EQ(self_->state().tavernCommonFree, 12345);
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    // The tutorial hears of the draw before the counters are written; the tavern beneath then
    // redraws its token card from them.
    EXPECT_EQ(cardAtPointer, "Free draws left today: 3");
    EXPECT_EQ(tavernText("tavern_solicit_gold_img/free_times_tips"), "Free draws left today: 2");
    EXPECT_EQ(host_.objectStore().card(3)->GetCount(), 2);  // the award's card, counted once
    EXPECT_EQ(at("role_name_tx"), "River Strategist");
    // The new hero is revealed from the beginning, so the buttons are locked again until this time
    // has passed.
    host_.advance(kRevealed);
    EXPECT_EQ(widget(kName, "get_role_bg_img/get_role_bg").getTexture(),
              "uires/ui_3rd/common/function/tavern/ui_light_purple.png");
    EXPECT_EQ(tap(kName, kRecruit), "");
}

TEST_F(PublicGainRolePanelScreen, AFailedRecruitAgainKeepsTheHeroAndFreesTheButtons) {
    // Set before the tavern opens, so that its bar is drawn with 40. The value changed later must
    // stay out of the bar, because a failed draw may not redraw the tavern.
    host_.player().mutableValues().soul = 40;
    openTavern();
    open(2, From::CASH_SOLICIT);
    host_.advance(kRevealed);
    host_.server().fail("tavern", "temple", 5, "sold out");
    tap(kName, kRecruit);
    host_.advance(0.1);
    EXPECT_EQ(at("role_name_tx"), "Crimson Archer");
    EXPECT_EQ(self_->state().tavernCashCount, 0);
    host_.player().mutableValues().soul = 41;  // a redraw of the tavern's bar would show this
    host_.advance(0.1);
    EXPECT_EQ(tavernText("res_pl/soul_tx"), "40");
    EXPECT_EQ(tap(kName, kBack), "");
}

// The panel is hidden before the reply arrives. The draw has been made on the server, so counters,
// round and card must still be written and the tavern redrawn, while the panel must not come back.
TEST_F(PublicGainRolePanelScreen, AReplyAfterTheCloseStillAppliesTheServersState) {
    openTavern();
    open(2, From::CASH_SOLICIT);
    host_.advance(kRevealed);
    recruitReply(3, {{"cash_count", 4}, {"cash_free", 777}, {"cash_round", 2}});
    tap(kName, kRecruit);
    UiMan::hide(host_.windows().findShown(kName));
    host_.advance(0.5);
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(self_->state().tavernCashCount, 4);
    EXPECT_EQ(self_->state().tavernCashFree, 777);
    EXPECT_EQ(self_->state().tavernCashRound, 2);
    EXPECT_EQ(host_.objectStore().card(3)->GetCount(), 1) << "one card for one draw";
    EXPECT_EQ(tavernText("tavern_solicit_cash_img/global_bg_img/remain_tx"), "This draw brings a purple hero")
        << "the tavern beneath redraws its cash card from the new round and count";
}

// Loading the module again must not lose the handling of a reply that is still on its way. Hero 3
// starts without a card, so a count of 1 shows that the award was applied exactly once.
TEST_F(PublicGainRolePanelScreen, AReplyAfterTheModuleWasLoadedAgainStillAddsTheCard) {
    open(2, From::CASH_SOLICIT);
    host_.advance(kRevealed);
    recruitReply(3, {{"cash_count", 4}});
    tap(kName, kRecruit);
    PublicGainRolePanel::load();  // the screen's module is loaded again while the draw is out
    host_.advance(0.5);
    EXPECT_EQ(host_.objectStore().card(3)->GetCount(), 1) << "the server charged: the card reaches the state, once";
    EXPECT_EQ(self_->state().tavernCashCount, 4);
    EXPECT_FALSE(present(kName)) << "the stale panel closed instead of redrawing";
}

TEST_F(PublicGainRolePanelScreen, TheTutorialHearsOfShowAndHideAndPointsAtTheBackButton) {
    // A step pointing at the back button that ends when the screen closes.
    testing::useGuide("1\t\t\t18\tCloseInterface,6\t2\t\t\t0\n", 1);
    open(2, From::PIECE_COMBINE);
    constexpr const char* kPointer = PlayerGuidePanel::kScreenName;
    ASSERT_TRUE(present(kPointer));
    const host::Widget back = widget(kName, kBack);
    const host::Size size = back.getSize();
    // The pointer's frame is placed at the corner of the button given by its full width and
    // height, converted to world coordinates so that both screens can be compared.
    EXPECT_EQ(widget(kPointer, "grid_2_img").getPosition(), back.convertToWorldSpace({size.width, size.height}));
    EXPECT_FALSE(visible(kPointer, "grey_1_img"));
    // The grey cover was hidden when the panel merely opened; the message with "ifFixed" set
    // brings it up.
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_GAINROLE_CLOSEBTN, Json{{"ifFixed", true}});
    EXPECT_TRUE(visible(kPointer, "grey_1_img"));
    // Hiding the panel is what reports CloseInterface, so the pointer disappears and the tutorial
    // goes on to step 2.
    UiMan::hide(host_.windows().findShown(kName));
    host_.advance(0.1);
    EXPECT_FALSE(present(kPointer));
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
}

}  // namespace
}  // namespace vestrano
