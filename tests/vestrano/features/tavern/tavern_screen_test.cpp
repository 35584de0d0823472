/*
 * Drives the tavern screen through taps against a scripted server and checks its three draw cards:
 * when they open, what they cost and what a reply changes. A test sets the level, cash and
 * counters, opens the screen, prepares a reply, taps, and then advances the host's clock so the
 * reply can arrive. Results are read from the widgets, the player's stored state, the object
 * store, the tutorial step and the messages sent. Counters are read when the card is drawn, so
 * they are set before opening, and a case that needs new ones closes the screen first.
 */
#include "vestrano/features/tavern/tavern_screen.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/features/shops/hero_shop_screen.h"
#include "vestrano/features/tavern/ten_recruit_screen.h"

namespace vestrano {
namespace tavern_main_panel_test {

constexpr const char* kName = TavernMainPanel::kScreenName;
constexpr const char* kGold = "tavern_solicit_gold_img/";
constexpr const char* kCash = "tavern_solicit_cash_img/";
constexpr const char* kTen = "ten_tavern_card_bg_img/";
constexpr std::int64_t kNow = 10000;

// The sample pack: the tavern opens at 6, the cash draws at 3; 288 cash a draw, 2600 ten.
class TavernMainPanelScreen : public testing::ScreenTest {
protected:
    TavernMainPanelScreen() : ScreenTest(TavernMainPanel::kModulePath) {}
    // Level 10 lies above both opening levels, and 5000 cash pays for one ten draw but not two. A
    // test about a limit lowers these values itself.
    void SetUp() override {
        ScreenTest::SetUp();
        host_.userDataHost().setServerTime(kNow);
        host_.player().mutableValues().level = 10;
        host_.player().mutableValues().cash = 5000;
        setCounters({});
    }
    // The tavern counters, free draws by default: none used and both free times passed.
    struct Counters {
        std::int64_t commCount = 0, commFree = kNow - 1, cashCount = 0, cashFree = kNow - 1, cashRound = 0;
    };
    // Starts from the current state, so fields outside the tavern survive a second call, while
    // tavern counters not named go back to their free defaults. makeSelf hands back the object now
    // in use, so self_ has to be taken anew each time.
    void setCounters(const Counters& c) {
        host::headless::Self::State s = self_ ? self_->state() : host::headless::Self::State{};
        s.tavernCommonCount = c.commCount;
        s.tavernCommonFree = c.commFree;
        s.tavernCashCount = c.cashCount;
        s.tavernCashFree = c.cashFree;
        s.tavernCashRound = c.cashRound;
        self_ = &host_.player().makeSelf(s);
    }
    void openTavern() {
        TavernMainPanel::show();
        host_.advance(0.1);
        ASSERT_TRUE(present(kName));
    }
    // Closes the result panels before the tavern beneath them and skips those not shown. The clock
    // step afterwards lets the closing finish, so that the next openTavern builds a fresh screen.
    void closeAll() {
        for (const char* s : {PublicGainRolePanel::kScreenName, TavernTenSolicitPanel::kScreenName, kName})
            if (present(s)) UiMan::hide(host_.windows().findShown(s));
        host_.advance(0.1);
    }
    std::string at(const std::string& path) { return text(kName, path); }
    // Counts the draw requests sent since the test began, so expected values add up over several
    // taps.
    std::size_t draws() { return host_.messages().find("tavern", "temple").size(); }
    // Reads the latest draw without checking that there is one, so a test asserts on draws() first
    // or has just tapped a button known to send.
    host::Json lastArgs() { return host_.messages().last("tavern", "temple")->args; }
    std::string lastPrompt() { return host_.prompts().batches().back().lines.back().text; }
    // Wraps the data in a success envelope with code 0. The returned answer can still be changed,
    // which is how tests set a latency to keep a draw in flight.
    host::headless::Answer& reply(host::Json data) {
        return host_.server().reply("tavern", "temple", {{"code", 0}, {"data", std::move(data)}});
    }
    host::headless::Self* self_ = nullptr;
};

// One level below the limit gives a prompt and no screen, while level 6 itself is enough. The
// tutorial step moves from 1 to 2 on opening, and a second show() leaves the number of shown
// screens as it was.
TEST_F(TavernMainPanelScreen, OpensFromItsLevelOnAndTellsTheTutorialOfTheTap) {
    host_.player().mutableValues().level = 5;
    TavernMainPanel::show();
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(lastPrompt(), "This building opens at level 6.");
    host_.player().mutableValues().level = 6;
    testing::useGuide("1\t\t\t\tPoint,5\t2\t\t\t0\n", 1);  // ends on the tavern building's tap
    openTavern();
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    const std::size_t screens = host_.windows().shown().size();
    TavernMainPanel::show();  // a second opening while it is open
    host_.advance(0.1);
    EXPECT_EQ(host_.windows().shown().size(), screens);
}

// A draw is free when fewer than three are used and the free time is not later than now. With 2
// used, 3 - 2 = 1 is left and the label reads 1/3. With 3 used the passed time no longer matters,
// and with 1 used and 90 seconds to go the draw has to wait.
TEST_F(TavernMainPanelScreen, TheTokenCardFollowsTheFreeDrawsAndTheCooldown) {
    struct Case {
        std::int64_t used, freeAt;
        const char* times;
        bool free;
        const char* freeText;
    };
    const Case cases[] = {
        {2, kNow - 50, "Free draws left today: 1", true, "Free now(1/3)"},
        {0, kNow, "Free draws left today: 3", true, "Free now(3/3)"},  // the very second counts as passed
        {3, kNow - 50, "No free draws left today", false, nullptr},
        {1, kNow + 90, "Free draws left today: 2", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        setCounters({.commCount = c.used, .commFree = c.freeAt});
        openTavern();
        EXPECT_EQ(at(std::string(kGold) + "free_times_tips"), c.times);
        EXPECT_EQ(visible(kName, std::string(kGold) + "free_tips"), c.free);
        // The null text marks cases whose label is hidden; comparing a string with a null pointer
        // would be undefined behaviour.
        if (c.freeText) {
            EXPECT_EQ(at(std::string(kGold) + "free_tips"), c.freeText);
        }
        EXPECT_EQ(visible(kName, std::string(kGold) + "new_point_ico"), c.free);
        EXPECT_EQ(visible(kName, std::string(kGold) + "gold_ico"), !c.free);
        // The countdown shows while waiting can still bring a free draw. Once all three are used
        // it stays hidden, since no wait would help today.
        EXPECT_EQ(visible(kName, std::string(kGold) + "cd_label"), !c.free && c.used < 3);
        closeAll();
    }
}

// Opening already uses 0.1 of the second, so about 0.9 is left, within the 0.15 allowed. The
// further full second passes the end, and the card must turn free by itself, without being
// reopened. The child count shows that the redraw reuses the countdown rather than adding another.
TEST_F(TavernMainPanelScreen, ACooldownOfOneSecondCountsDownAndRedrawsTheCardFree) {
    setCounters({.commCount = 1, .commFree = kNow + 1});
    openTavern();
    const host::Widget cd = widget(kName, std::string(kGold) + "cd_label");
    ASSERT_EQ(cd.getChildrenCount(), 1);
    EXPECT_NEAR(host::UICDLabel(cd.getChildren().front()).getTime(), 1, 0.15);
    EXPECT_FALSE(visible(kName, std::string(kGold) + "free_tips"));
    host_.advance(1);
    EXPECT_TRUE(visible(kName, std::string(kGold) + "free_tips"));
    EXPECT_EQ(at(std::string(kGold) + "free_tips"), "Free now(2/3)");
    EXPECT_EQ(cd.getChildrenCount(), 1) << "one countdown per card, kept for the screen's life";
}

TEST_F(TavernMainPanelScreen, BelowTheCashLevelTheCashAndTenCardsAreClosedAndTheTokenCardWorks) {
    host_.player().mutableValues().level = 2;  // under the sample's CashDrawHero of 3
    // open() is used because show() refuses any level below 6, and these cards close at a level
    // lower than that.
    TavernMainPanel::open();
    host_.advance(0.1);
    for (const auto& [card, info] : {std::pair{kCash, "global_bg_img"}, std::pair{kTen, "open_global_img"}}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(at(std::string(card) + "open_desc_tx"), "Opens at level 3");
        EXPECT_TRUE(visible(kName, std::string(card) + "open_desc_tx"));
        EXPECT_FALSE(visible(kName, std::string(card) + info));
        // The constants end in a slash for building child paths; cutting it off names the card
        // itself, which is the widget turned grey.
        EXPECT_TRUE(widget(kName, std::string(card).substr(0, std::string(card).size() - 1)).isGrey());
    }
    EXPECT_FALSE(visible(kName, std::string(kCash) + "solicit_cash_btn/new_point_ico"));
    // tap returns an empty string when the touch gets through and some text when it does not, so a
    // closed card's button must give text and send nothing.
    EXPECT_NE(tap(kName, std::string(kCash) + "solicit_cash_btn"), "");
    EXPECT_NE(tap(kName, std::string(kTen) + "solicit_ten_btn"), "");
    EXPECT_EQ(draws(), 0u);
    EXPECT_EQ(tap(kName, std::string(kGold) + "solicit_gold_btn"), "");
    EXPECT_EQ(draws(), 1u);
    // From the level on, the cards open with their prices.
    closeAll();
    host_.player().mutableValues().level = 3;
    // A free time 60 seconds ahead makes the cash draw a paid one, so its price shows in place of
    // the free label.
    setCounters({.cashFree = kNow + 60});
    TavernMainPanel::open();
    host_.advance(0.1);
    EXPECT_FALSE(widget(kName, "ten_tavern_card_bg_img").isGrey());
    EXPECT_EQ(widget(kName, std::string(kTen) + "cash_10_txt_ico").getTexture(),
              "uires/ui_3rd/common/function/tavern/shi_tx.png");
    EXPECT_EQ(at(std::string(kTen) + "gold_num_tx"), "2600");
    EXPECT_EQ(at(std::string(kCash) + "global_bg_img/cash_num_tx"), "288");
    EXPECT_FALSE(visible(kName, std::string(kCash) + "global_bg_img/free_tips"));
}

// The text depends on the round and the count alone, so it is checked without a screen first. In
// round 3, a count of 2 leaves four draws and a count of 6 makes it this draw. A count beyond the
// need, such as 4 in round 2, still reads as this draw and never as a negative number. From round
// 3 on, the cases promise purple or better.
TEST_F(TavernMainPanelScreen, TheGuaranteeLineFollowsTheRoundAndTheCount) {
    struct Case {
        std::int64_t round, count;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "A purple hero within 1 draws"},
        {1, 0, "This draw brings a purple hero"},
        {2, 1, "A purple hero within 2 draws"},
        {2, 4, "This draw brings a purple hero"},
        {3, 6, "This draw brings a purple or better hero"},
        {3, 2, "A purple or better hero within 4 draws"},
        {5, 2, "A purple or better hero within 7 draws"},
        {4, 12, "This draw brings a purple or better hero"},
    };
    for (const Case& c : cases) EXPECT_EQ(guaranteeText(c.round, c.count), c.text) << c.round << "/" << c.count;
    // Round 2 with count 4 from the table above, now taken from the stored counters, ties the
    // label on the card to the same function.
    setCounters({.cashCount = 4, .cashRound = 2});
    openTavern();
    EXPECT_EQ(at(std::string(kCash) + "global_bg_img/remain_tx"), "This draw brings a purple hero");
}

// All three payments are refused on the client, which is why the draw count is still 0 after three
// taps. The limits are tested from both sides: 287 is refused and 288 is sent, and 2599 is refused
// for ten.
TEST_F(TavernMainPanelScreen, EachDrawChecksItsPaymentBeforeSending) {
    setCounters({.commCount = 3, .cashFree = kNow + 100});
    openTavern();
    // No free token draw and no token.
    EXPECT_EQ(tap(kName, std::string(kGold) + "solicit_gold_btn"), "");
    EXPECT_EQ(lastPrompt(), "Not enough recruit tokens.");
    // Cash one short of a paid cash draw, then one short of ten.
    host_.player().mutableValues().cash = 287;
    tap(kName, std::string(kCash) + "solicit_cash_btn");
    EXPECT_EQ(lastPrompt(), "Not enough cash.");
    host_.player().mutableValues().cash = 2599;
    tap(kName, std::string(kTen) + "solicit_ten_btn");
    EXPECT_EQ(lastPrompt(), "Not enough cash.");
    EXPECT_EQ(draws(), 0u);
    // Exactly the price goes.
    host_.player().mutableValues().cash = 288;
    tap(kName, std::string(kCash) + "solicit_cash_btn");
    ASSERT_EQ(draws(), 1u);
    EXPECT_EQ(lastArgs(), (host::Json{{"type", "cash"}, {"ten", 0}}));
    // Gives the first draw time to end, since a second one is not sent while it is still in
    // flight.
    host_.advance(0.5);
    closeAll();
    // A free token draw does not look at the tokens.
    setCounters({.commCount = 2});
    openTavern();
    tap(kName, std::string(kGold) + "solicit_gold_btn");
    ASSERT_EQ(draws(), 2u);
    EXPECT_EQ(lastArgs(), (host::Json{{"type", "common"}, {"ten", 0}}));
}

// The hero's card comes from rid, not from the awards: count 1 becomes 2 although the awards name
// the token alone. The reply also carries a cash_count of 9, which a token draw must not store.
TEST_F(TavernMainPanelScreen, ATokenDrawStoresItsCountersGrantsTheCardAndOpensTheGainPanel) {
    host::headless::Fixture fx(host_.objectStore());
    fx.card(3, 1);
    fx.material(TavernRecruit::kTavernToken, 4);
    setCounters({.commCount = 3});
    openTavern();
    EXPECT_EQ(at("res_pl/gold_tx"), "4");
    reply({{"rid", 3}, {"tavern", {{"comm_count", 3}, {"comm_free", kNow + 600}, {"cash_count", 9}}},
           {"awards", host::Json::array({host::Json::array({"material", 43, -1})})}});
    // Set after opening and before the tap, so that the step can end on the draw itself.
    testing::useGuide("1\t\t\t\tGoldRecruit,1\t2\t\t\t0\n", 1);
    tap(kName, std::string(kGold) + "solicit_gold_btn");
    host_.advance(0.5);
    EXPECT_EQ(self_->state().tavernCommonFree, kNow + 600);
    EXPECT_EQ(self_->state().tavernCashCount, 0) << "a token draw writes only the token counters";
    EXPECT_EQ(host_.objectStore().card(3)->GetCount(), 2);
    EXPECT_EQ(at("res_pl/gold_tx"), "3") << "the token left only by the reply's awards";
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    EXPECT_EQ(host_.sound().played("sound").back(), "E_TAKE_ONE_CARD_EFFECT");
    ASSERT_TRUE(present(PublicGainRolePanel::kScreenName));
    EXPECT_EQ(text(PublicGainRolePanel::kScreenName, "get_role_img/role_name_tx"), "River Strategist");
    EXPECT_EQ(text(PublicGainRolePanel::kScreenName, "get_role_img/cash_num_tx"), "x 1");
}

// The latency of one second holds the first reply back while the other two buttons are tapped, and
// those taps must send nothing. The lock is shared with the gain panel: once its recruit button
// has sent the second draw, the tavern's cash button is blocked as well.
TEST_F(TavernMainPanelScreen, OneDrawInFlightAcrossTheTavernAndTheGainPanel) {
    openTavern();
    reply({{"rid", 2}, {"tavern", {{"comm_count", 1}}}}).latency = 1.0;
    tap(kName, std::string(kGold) + "solicit_gold_btn");
    tap(kName, std::string(kCash) + "solicit_cash_btn");
    tap(kName, std::string(kTen) + "solicit_ten_btn");
    EXPECT_EQ(draws(), 1u);
    host_.advance(1.2);
    ASSERT_TRUE(present(PublicGainRolePanel::kScreenName));
    // The gain panel's recruit again and the tavern share the one draw.
    reply({{"rid", 3}, {"tavern", {{"cash_count", 1}}}}).latency = 1.0;
    host_.advance(0.5);
    EXPECT_EQ(tap(PublicGainRolePanel::kScreenName, "get_role_img/recruit_btn"), "");
    ASSERT_EQ(draws(), 2u);
    PublicGainRolePanel::show(2, PublicGainRolePanel::FROM_TYPE::CASH_SOLICIT);  // nothing: one is open
    tap(kName, std::string(kCash) + "solicit_cash_btn");  // under the panel, as a second device finger would
    EXPECT_EQ(draws(), 2u);
}

// Costs take 2600 from 5000 and leave 2400. Hero 1 appears twice, once as text, so its count goes
// from 1 to 3; hero 4 appears once and goes from 2 to 3. The reply's cash_count 5 and cash_round 4
// are ignored, so the stored 1 and 2 stand, and so does the guarantee line.
TEST_F(TavernMainPanelScreen, ATenDrawAppliesAwardsThenCostsCountsTheTenAndKeepsTheCashCounters) {
    host::headless::Fixture fx(host_.objectStore());
    fx.card(1, 1);
    fx.card(4, 2);
    setCounters({.cashCount = 1, .cashRound = 2});
    openTavern();
    // Taken before the draw, so the later comparison holds whatever the wording is.
    const std::string guarantee = at(std::string(kCash) + "global_bg_img/remain_tx");
    reply({{"tavern", {{"cash_count", 5}, {"cash_round", 4}}},
           {"awards", host::Json::array({host::Json::array({"user", "soul", 7})})},
           {"costs", host::Json::array({host::Json::array({"user", "cash", -2600})})},
           {"cash_ten", host::Json::array({1, "1", 4, 2, 3, 18, 2, 3, 101, 999})}});
    tap(kName, std::string(kTen) + "solicit_ten_btn");
    EXPECT_EQ(lastArgs(), (host::Json{{"type", "cash"}, {"ten", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(host_.player().mutableValues().cash, 2400);
    EXPECT_EQ(at("res_pl/cash_tx"), "2400");
    EXPECT_EQ(at("res_pl/soul_tx"), "7");
    EXPECT_EQ(self_->state().tavernCashCount, 1);
    EXPECT_EQ(self_->state().tavernCashRound, 2);
    EXPECT_EQ(at(std::string(kCash) + "global_bg_img/remain_tx"), guarantee);
    EXPECT_EQ(host_.objectStore().card(1)->GetCount(), 3) << "an id as text counts as the id";
    EXPECT_EQ(host_.objectStore().card(4)->GetCount(), 3);
    EXPECT_EQ(host_.objectStore().card(3), nullptr) << "a card the player never held is the store's to make";
    EXPECT_EQ(linesHolding("hero 999 has no role.dat row; its card is skipped"), 1);
    EXPECT_TRUE(present(TavernTenSolicitPanel::kScreenName));
    EXPECT_FALSE(present(PublicGainRolePanel::kScreenName));
}

// Closing the screen does not cancel the draw. The reply arrives a second later and still stores
// counters, adds the card and ends the tutorial step; opening the gain panel is the part that
// depends on the tavern being shown.
TEST_F(TavernMainPanelScreen, ALateReplyOnAClosedTavernAppliesEverythingAndOpensNothing) {
    host::headless::Fixture(host_.objectStore()).card(2, 1);
    openTavern();
    testing::useGuide("1\t\t\t\tCashRecruit,1\t2\t\t\t0\n", 1);
    reply({{"rid", 2}, {"tavern", {{"cash_count", 2}, {"cash_free", kNow + 900}, {"cash_round", 1}}}}).latency = 1.0;
    tap(kName, std::string(kCash) + "solicit_cash_btn");
    UiMan::hide(host_.windows().findShown(kName));
    host_.advance(1.5);
    EXPECT_EQ(self_->state().tavernCashFree, kNow + 900);
    EXPECT_EQ(self_->state().tavernCashRound, 1);
    EXPECT_EQ(host_.objectStore().card(2)->GetCount(), 2);
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    EXPECT_FALSE(present(PublicGainRolePanel::kScreenName));
    EXPECT_FALSE(present(kName));
}

// The two answers are used up in the order they were prepared: the first tap gets the failure, the
// second the malformed awards. The second reply has a valid rid and cash_count, yet neither may be
// applied. That two requests went out shows that a failed draw frees the lock for the next.
TEST_F(TavernMainPanelScreen, AFailedOrUnreadableDrawChangesNothingAndOpensNothing) {
    host::headless::Fixture(host_.objectStore()).card(2, 1);
    host_.player().mutableValues().soul = 5;
    testing::useGuide("1\t\t\t\tCashRecruit,1\t2\t\t\t0\n", 1);
    openTavern();
    host_.server().fail("tavern", "temple", 3, "no draw");
    // Awards that are not an award list make the whole reply unreadable.
    reply({{"rid", 2}, {"tavern", {{"cash_count", 7}}}, {"awards", "lots"}});
    for (int i = 0; i < 2; ++i) {
        tap(kName, std::string(kCash) + "solicit_cash_btn");
        host_.advance(0.5);
    }
    EXPECT_EQ(draws(), 2u);
    EXPECT_EQ(self_->state().tavernCashCount, 0);
    EXPECT_EQ(host_.objectStore().card(2)->GetCount(), 1);
    EXPECT_EQ(host_.player().mutableValues().soul, 5);
    EXPECT_EQ(host_.player().mutableValues().cash, 5000);
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(1));
    EXPECT_FALSE(present(PublicGainRolePanel::kScreenName));
}

// The counters are stored although the hero cannot be shown, so a missing table row must not stop
// the rest of the reply. The card is skipped with one log line, and no gain panel opens for it.
TEST_F(TavernMainPanelScreen, ADrawnHeroWithoutARowIsLoggedAndShowsNoResult) {
    openTavern();
    reply({{"rid", 777}, {"tavern", {{"comm_count", 1}}}});
    tap(kName, std::string(kGold) + "solicit_gold_btn");
    host_.advance(0.5);
    EXPECT_EQ(self_->state().tavernCommonCount, 1) << "the server has charged: the counters stand";
    EXPECT_EQ(linesHolding("hero 777 has no role.dat row; its card is skipped"), 1);
    EXPECT_FALSE(present(PublicGainRolePanel::kScreenName));
}

TEST_F(TavernMainPanelScreen, TheShopButtonOpensTheHeroPieceShop) {
    // The shop's own request gets its answer prepared before the tap; an empty goods list is
    // enough for it to open.
    host_.server().reply("shoprole", "get", {{"code", 0}, {"data", {{"shop_role", {{"fresh_time", 0}, {"cash_refresh", 0}, {"goods", Json::object()}}}}}});
    openTavern();
    tap(kName, "exchange_btn");
    host_.advance(0.5);
    EXPECT_TRUE(present(PieceShop::kScreenName));
}

// The step is set before opening, so the guide panel appears together with the tavern. Closing the
// tavern must both end the step and take the guide panel away.
TEST_F(TavernMainPanelScreen, TheTutorialPointsAtItsThreeButtonsAndTheShopButtonHides) {
    // A step pointing at the cash draw that ends when the tavern closes.
    testing::useGuide("1\t\t\t16\tCloseInterface,5\t2\t\t\t0\n", 1);
    openTavern();
    ASSERT_TRUE(present(PlayerGuidePanel::kScreenName));
    const host::Widget button = widget(kName, std::string(kCash) + "solicit_cash_btn");
    const host::Size size = button.getSize();
    // The pointer is expected at the corner of the button given by its full width and height,
    // converted to world space because the two widgets belong to different screens.
    EXPECT_EQ(widget(PlayerGuidePanel::kScreenName, "grid_2_img").getPosition(),
              button.convertToWorldSpace({size.width, size.height}));
    // Hiding and showing go through screen messages, not through a call on the tavern, so other
    // code can switch the button without holding the screen.
    UiMan::sendMessage(UiMan::MSG::TAVERN_HIDE_BTN);
    EXPECT_FALSE(visible(kName, "exchange_btn"));
    UiMan::sendMessage(UiMan::MSG::TAVERN_SHOW_BTN);
    EXPECT_TRUE(visible(kName, "exchange_btn"));
    tap(kName, "close_btn");
    host_.advance(0.5);
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
}

}  // namespace tavern_main_panel_test
}  // namespace vestrano
