/*
 * Tests the opening rebate screen, whose two pages list recharge targets with their progress,
 * their rewards and a button or mark for each state. The fixture builds the server's data from a
 * day, target states, cash per page and new marks, and hands it straight to the panel; only the
 * last test goes through the request. Cards are addressed by their place in the list and not by
 * target id, so the titles show how targets were filtered and ordered. Claims are then answered or
 * refused to check the gold, the new order and the marks.
 */
#include "vestrano/features/events/opening_rebate_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/events/opening_rebate_rules.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace open_pay_screen_test {

namespace rb = opening_rebate;

constexpr const char* kRebate = OpenPayPanel::kScreenName;
const std::string kRoot = "charge_money_img/";

// The sample targets: 1 to 4 on page 1 (60, 100, 300, 600), 5 to 7 on page 2 (100, 500, 1000).
class OpenPayPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(OpenPayPanel::kModulePath);
        // Fixes the device to UTC so that the opening time below falls exactly on midnight of
        // January 2nd and the end dates do not depend on the local zone.
        host_.device().setUtcOffset(0);
        UserData::setOpenServerDays(R"({"time": 1767312000})");  // 2026-01-02 00:00 UTC
    }
    // By default 150 is paid in on page 1 and 40 on page 2. The two amounts differ so that a title
    // also reveals which page's cash was used.
    static Json data(std::int64_t day, const Json& states, const Json& cash = {{"1", 150}, {"2", 40}},
                     const Json& show = Json::object()) {
        return {{"open_day", day}, {"show", show}, {"open_pay", {{"cash", cash}, {"state", states}}}};
    }
    void openRebate(const Json& d) {
        OpenPayPanel::show(d);
        host_.advance(0.1);
        ASSERT_TRUE(present(kRebate));
    }
    // n is the position in the list, starting at 1. After sorting or a claim the same n can stand
    // for another target.
    std::string card(int n, const std::string& path) { return kRoot + "card_sv/#" + std::to_string(n) + "/card_btn/" + path; }
    std::string title(int n) { return text(kRebate, card(n, "card_title_tx")); }
};

TEST_F(OpenPayPanelScreen, TheFirstPageFollowsTheServersDay) {
    // Only days 4 and 5 open on page 2. From day 6 on the screen starts on page 1 again, although
    // page 2 can still be reached by its button.
    const std::pair<std::int64_t, int> days[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 1}, {30, 1}};
    for (const auto& [day, page] : days) {
        SCOPED_TRACE(day);
        EXPECT_EQ(rb::firstPage(day), page);
        openRebate(data(day, {{"1", 0}, {"5", 0}}));
        // The button of the page being shown is not touchable, so the two checks together tell
        // which page is open.
        EXPECT_EQ(widget(kRebate, kRoot + "page_1_btn").isTouchEnabled(), page != 1);
        EXPECT_EQ(widget(kRebate, kRoot + "page_2_btn").isTouchEnabled(), page != 2);
        // Target 1 stays red at 150 of 60 because its state is 0: the colour follows the server's
        // state, not a comparison of the amounts.
        EXPECT_EQ(title(1), page == 1 ? "First recharge<font color=\"#E62D28\">(150/60)</font>"
                                      : "Recharge 100<font color=\"#E62D28\">(40/100)</font>");
        closeScreen(kRebate);
        host_.advance(0.1);
    }
}

TEST_F(OpenPayPanelScreen, TargetsOfThePageComeInIdOrderWithTheClaimedLast) {
    // 9 has no row, 5 stands on page 2, 4's state is no number.
    openRebate(data(2, {{"3", 2}, {"2", 1}, {"1", 2}, {"9", 0}, {"5", 1}, {"4", "soon"}}));
    // Target 2 has state 1 and target 4 an unreadable state, so they lead in id order; 1 and 3 are
    // claimed and close the list. Targets 9 and 5 are dropped, which leaves four cards.
    EXPECT_EQ(title(1), "Recharge 100<font color=\"#24ff00\">(150/100)</font>") << "the amount is not capped";
    EXPECT_EQ(title(2), "Recharge 600<font color=>(150/600)</font>");
    EXPECT_EQ(title(3), "First recharge<font color=\"#24ff00\">(150/60)</font>");
    EXPECT_EQ(title(4), "Recharge 300<font color=\"#24ff00\">(150/300)</font>");
    EXPECT_FALSE(widget(kRebate, kRoot + "card_sv/#5").alive());
    EXPECT_EQ(linesHolding("openpay.dat has no target 9"), 1);
    EXPECT_EQ(linesHolding("target 4 has the state soon"), 1);

    // The claim button for 1, the go button for 0, the marks for 2 and 3; an unknown state keeps
    // the cell layout's widgets.
    EXPECT_TRUE(visible(kRebate, card(1, "get_award_btn")));
    EXPECT_FALSE(visible(kRebate, card(1, "goto_btn")));
    EXPECT_TRUE(visible(kRebate, card(2, "goto_btn")));
    // This card is target 4 with the state "soon": neither button is hidden, since an unreadable
    // state sets no visibility.
    EXPECT_TRUE(visible(kRebate, card(2, "get_award_btn")));
    EXPECT_TRUE(visible(kRebate, card(3, "already_ico")));
    EXPECT_FALSE(visible(kRebate, card(3, "get_award_btn")));
    EXPECT_FALSE(visible(kRebate, card(3, "goto_btn")));
    // The rewards: 300's three awards in the photos, the fourth photo as the layout has it.
    EXPECT_EQ(text(kRebate, card(4, "photo_1_ico/num_tx")), "X50");
    EXPECT_EQ(widget(kRebate, card(4, "photo_1_ico/award_ico")).getTexture(), UserData::getAward("user.cash:50").icon);
    EXPECT_TRUE(visible(kRebate, card(4, "photo_3_ico")));
    EXPECT_FALSE(visible(kRebate, card(4, "photo_4_ico")));
    // The end of page 1: the opening plus three days.
    EXPECT_EQ(text(kRebate, kRoot + "time_tx"), "Ends 2026-01-05");
}

TEST_F(OpenPayPanelScreen, PagesSwitchFromDayFourAndAPageWithoutCashShowsNothing) {
    // Day 3 is the last day on which page 2 stays shut. The mark for page 2 comes as the string
    // "1" and must count like the number.
    openRebate(data(3, {{"1", 3}, {"5", 0}}, {{"1", 150}}, {{"1", 0}, {"2", "1"}}));
    EXPECT_TRUE(visible(kRebate, card(1, "expired_ico")));
    EXPECT_FALSE(visible(kRebate, kRoot + "page_1_btn/new_ico"));
    EXPECT_TRUE(visible(kRebate, kRoot + "page_2_btn/new_ico"));
    ASSERT_EQ(tap(kRebate, kRoot + "page_2_btn"), "");
    EXPECT_EQ(lastPrompt(), "The second page opens on day 4");
    EXPECT_EQ(title(1), "First recharge<font color=\"#24ff00\">(150/60)</font>") << "still page 1";
    closeScreen(kRebate);
    host_.advance(0.1);

    // Day 7 starts on page 1, and the tap may now switch. The page 2 cash is no number, so it
    // reads as 0 and is logged, and the page still opens.
    openRebate(data(7, {{"1", 3}, {"5", 0}}, {{"1", 150}, {"2", "x"}}));
    ASSERT_EQ(tap(kRebate, kRoot + "page_2_btn"), "");
    EXPECT_EQ(title(1), "Recharge 100<font color=\"#E62D28\">(0/100)</font>");
    EXPECT_EQ(linesHolding("the cash of page 2 is x: read as 0"), 1);
    EXPECT_EQ(text(kRebate, kRoot + "time_tx"), "Ends 2026-01-07") << "page 2: the opening plus five days";
    EXPECT_FALSE(widget(kRebate, kRoot + "page_2_btn").isTouchEnabled());
    EXPECT_TRUE(widget(kRebate, kRoot + "page_1_btn").isTouchEnabled());
}

TEST_F(OpenPayPanelScreen, AClaimMovesItsTargetLastAndARefusalChangesNothing) {
    openRebate(data(2, {{"1", 1}, {"2", 1}, {"3", 0}}, {{"1", 150}}, {{"1", 1}}));
    const std::int64_t gold = values().gold;

    host_.server().fail("activity", "reward_open_pay", 100, "not now");
    ASSERT_EQ(tap(kRebate, card(1, "get_award_btn")), "");
    EXPECT_EQ(host_.messages().last("activity", "reward_open_pay")->args, (Json{{"id", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "This reward cannot be claimed now");
    host_.server().fail("activity", "reward_open_pay", 7, "busy");
    // Counted after the first refusal, because code 100 has its own prompt and only code 7 must
    // stay silent.
    const std::size_t prompts = host_.prompts().shownTexts().size();
    ASSERT_EQ(tap(kRebate, card(1, "get_award_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(host_.prompts().shownTexts().size(), prompts) << "another code prompts nothing";
    EXPECT_TRUE(visible(kRebate, card(1, "get_award_btn")));
    EXPECT_EQ(values().gold, gold);

    // The answer also carries new marks: page 1 goes from 1 to 0, which must hide its icon without
    // the screen being opened again.
    host_.server().reply("activity", "reward_open_pay", {{"code", 0}, {"data", {{"awards", {{"user", "gold", 5000}}}, {"show", {{"1", 0}}}}}});
    ASSERT_EQ(tap(kRebate, card(1, "get_award_btn")), "");
    (void)tap(kRebate, card(2, "get_award_btn"));
    // Two refused claims and one accepted make 3; the tap on the second card came while the third
    // claim was still open and sent nothing.
    EXPECT_EQ(sent("activity", "reward_open_pay"), 3u) << "one claim at a time";
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 5000);
    // With target 1 claimed the order becomes 2, 3, 1, so card 1 is now target 2 and still
    // claimable. The late claim below relies on this.
    EXPECT_EQ(title(1), "Recharge 100<font color=\"#24ff00\">(150/100)</font>");
    EXPECT_EQ(title(3), "First recharge<font color=\"#24ff00\">(150/60)</font>");
    EXPECT_TRUE(visible(kRebate, card(3, "already_ico")));
    EXPECT_FALSE(visible(kRebate, kRoot + "page_1_btn/new_ico"));

    // A claim answered after the screen closed still gives its awards.
    host_.server().reply("activity", "reward_open_pay", {{"code", 0}, {"data", {{"awards", {{"user", "gold", 100}}}}}});
    ASSERT_EQ(tap(kRebate, card(1, "get_award_btn")), "");
    closeScreen(kRebate);
    host_.advance(0.5);
    // Both accepted claims add up, 5000 and 100. The second was answered with the screen gone, so
    // giving the awards must not depend on its widgets.
    EXPECT_EQ(values().gold, gold + 5100);
}

TEST_F(OpenPayPanelScreen, OpenAsksTheServerAndTheGoButtonOpensTheRecharge) {
    host_.server().fail("activity", "get_open_pay", 3, "closed");
    OpenPayPanel::open();
    host_.advance(0.5);
    EXPECT_FALSE(present(kRebate));
    host_.server().reply("activity", "get_open_pay", {{"code", 0}, {"data", data(1, {{"3", 0}})}});
    OpenPayPanel::open();
    host_.advance(0.5);
    ASSERT_TRUE(present(kRebate));
    ASSERT_EQ(tap(kRebate, card(1, "goto_btn")), "");
    host_.advance(0.5);
    EXPECT_TRUE(present("recharge-panel"));
    // The recharge screen opens on top, and the rebate stays open beneath it.
    EXPECT_TRUE(present(kRebate));
}

}  // namespace open_pay_screen_test
}  // namespace vestrano
