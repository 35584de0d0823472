/*
 * Drives the dialog that picks how many of an item to buy or donate: its two step buttons, the
 * typed box, the running total and the confirm callback. The pure functions bound and typed are
 * checked first with tables, then the same limits are checked through the open dialog. Tests that
 * depend on the money set the fixture's cash before opening. The shop tests open through openShop,
 * whose callback collects each confirmed id and count in one list that lasts for the whole test.
 */
#include "vestrano/ui/quantity_dialog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace buy_panel_test {

using K = BUY_PANEL_TYPE;
constexpr const char* kName = "confirm-buy-vst";

class BuyPanelScreen : public testing::PurchaseTest {
protected:
    // The count is the number already owned, shown as "Owned: 2", and not the amount to buy. The
    // price is stored under both keys, so one record serves the shop and the donation.
    static Json item(double price, std::int64_t count = 2) {
        return Json{{"id", 7}, {"name", "Loudspeaker"}, {"color", Json::array({0, 255, 0})}, {"count", count},
                    {"icon", "uires/ui_3rd/icon/material/38.png"}, {"price", price}, {"sellprice", price}};
    }
    void openShop(double price) {
        openShopBuyPanel(item(price), [this](std::int64_t id, std::int64_t n) { confirmed.emplace_back(id, n); });
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later lines still run.
        ASSERT_TRUE(present(kName));
    }
    host::Widget w(const char* path) { return widget(kName, path); }
    void type(const std::string& t) { ASSERT_EQ(host_.uiSvr().type(w("number_bg_ico"), t), ""); }
    std::string box() { return w("number_bg_ico").getText(); }
    // Which of minus, plus and confirm take taps.
    std::string enabled() {
        // One digit a button, in the order of the list: "011" means that minus is off while plus
        // and confirm take taps.
        std::string out;
        for (const char* b : {"left_page_btn", "right_page_btn", "buy_btn"}) out += w(b).isEnabled() ? "1" : "0";
        return out;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> confirmed;
};

TEST_F(BuyPanelScreen, TheBoundFollowsTheMoneyOrWhatIsOwnedUpToNinetyNine) {
    struct Case {
        K kind;
        double money, price;
        std::int64_t owned, bound;
    };
    // The bound is the money divided by the price, rounded down and held to 99: 10 at a price of 3
    // gives 3, and 1500 at 10 gives 99 instead of 150. A price of zero or less gives 99 without
    // dividing. LEGION_DONATE goes by the owned count and ignores the money, so 0 money with 5
    // owned still allows 5.
    const Case cases[] = {
        {K::BUY, 30, 10, 0, 3},       {K::BUY, 1500, 10, 0, 99},       {K::BUY, 5, 10, 0, 0},
        {K::BUY, 100, 0, 0, 99},      {K::BUY, 100, -5, 0, 99},        {K::SCORE_SHOP, 10, 3, 0, 3},
        {K::LEGION_DONATE, 0, 10, 5, 5}, {K::LEGION_DONATE, 1e9, 1, 150, 99}, {K::LEGION_EXCHANGE, 25, 5, 0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyPanel::bound(c.kind, c.money, c.price, c.owned), c.bound) << c.money << "/" << c.price;
    struct Typed {
        const char* text;
        std::int64_t limit, out;
    };
    // Text becomes a whole number between 0 and the limit: "2.7" loses its fraction, "abc" counts
    // as 0 and "10" is cut to 3.
    for (const Typed& t : {Typed{"10", 3, 3}, Typed{"0", 3, 0}, Typed{"-4", 3, 0}, Typed{"abc", 3, 0}, Typed{"2.7", 3, 2},
                           Typed{"500", 99, 99}, Typed{"", 3, 0}})
        EXPECT_EQ(BuyPanel::typed(t.text, t.limit), t.out) << t.text;
}

TEST_F(BuyPanelScreen, CashForThreeBoundsTheStepsAndWhatIsTyped) {
    // 30 cash at a price of 10 gives a bound of 3, which the steps and the typing below run into.
    values().cash = 30;
    openShop(10);
    EXPECT_EQ(text(kName, "name_tx"), "Loudspeaker");
    EXPECT_EQ(text(kName, "own_tx"), "Owned: 2");
    EXPECT_EQ(text(kName, "honor_num_tx"), "30");
    EXPECT_EQ(box(), "1");
    EXPECT_EQ(enabled(), "011");
    ASSERT_EQ(tap(kName, "right_page_btn"), "");
    ASSERT_EQ(tap(kName, "right_page_btn"), "");
    EXPECT_EQ(box(), "3");
    EXPECT_EQ(text(kName, "need_honor_num_tx"), "30");
    // At the bound only plus is off. At 1, above, minus was off, so the buttons step no lower than
    // 1 although 0 can be typed.
    EXPECT_EQ(enabled(), "101");
    type("10");
    EXPECT_EQ(box(), "3");
    type("0");
    EXPECT_EQ(box(), "0");
    // At 0 confirm is off too, so an empty purchase cannot be sent, while plus still leads back
    // up.
    EXPECT_EQ(enabled(), "010");
    type("-2");
    EXPECT_EQ(box(), "0");
    type("2");
    EXPECT_EQ(enabled(), "111");
    EXPECT_EQ(text(kName, "need_honor_num_tx"), "20");
}

TEST_F(BuyPanelScreen, NotEvenOneAffordableOpensAtZeroWithEverythingOff) {
    values().cash = 5;
    openShop(10);
    // The box normally opens at 1, but a bound of 0 (5 / 10 rounded down) takes precedence.
    EXPECT_EQ(box(), "0");
    EXPECT_EQ(enabled(), "000");
    EXPECT_EQ(text(kName, "need_honor_num_tx"), "10") << "the unit price until the count changes";
}

TEST_F(BuyPanelScreen, ConfirmHandsTheIdAndTheCountOverOnceAndCloses) {
    openShop(10);
    type("4");
    // Whatever the box holds at confirm is read again and held within the bound.
    host::EditBox(w("number_bg_ico")).setText("250");
    ASSERT_EQ(tap(kName, "buy_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kName));
    ASSERT_EQ(confirmed.size(), 1u);
    // The 250 was written straight into the box, past the usual typing, so 99 shows that confirm
    // bounds the text itself and does not reuse the earlier 4.
    EXPECT_EQ(confirmed[0], std::make_pair(std::int64_t{7}, std::int64_t{99}));
    // Closing by the background or the close button calls nothing.
    for (const char* away : {"zhegai_bg_img", "close_btn"}) {
        openShop(10);
        type("4");
        ASSERT_EQ(tap(kName, away), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kName)) << away;
        // The one entry left from the confirm above must stay the only one.
        EXPECT_EQ(confirmed.size(), 1u) << away;
    }
}

TEST_F(BuyPanelScreen, AHeldButtonStepsUntilReleasedAndStopsWithTheScreen) {
    openShop(10);
    ASSERT_EQ(host_.touch().press(w("right_page_btn")), "");
    host_.advance(1);
    const std::int64_t held = std::stoll(box());
    // The box starts at 1, so a value above 2 needs more than the single step of a plain tap.
    EXPECT_GT(held, 2);
    EXPECT_EQ(text(kName, "need_honor_num_tx"), std::to_string(held * 10)) << "the total follows every step";
    ASSERT_EQ(host_.touch().cancel(), "");
    host_.advance(1);
    EXPECT_EQ(std::stoll(box()), held) << "released, it stops";
    // Closed while held, the editor stops with the screen.
    ASSERT_EQ(host_.touch().press(w("right_page_btn")), "");
    closeScreen(kName);
    host_.advance(1);
    // The editor logs this line when it runs without its box; none means its stepping ended with
    // the screen and did not go on under the still held press.
    EXPECT_EQ(linesHolding("number editor: the box is gone"), 0);
    host_.touch().cancel();
}

TEST_F(BuyPanelScreen, TheDonationIsBoundByWhatIsOwned) {
    // Five are owned, so 50 typed below comes back as 5. The callback is empty because this test
    // never confirms.
    openLegionDonatePanel(item(10, 5), [](std::int64_t, std::int64_t) {});
    EXPECT_FALSE(visible(kName, "honor_ico"));
    type("50");
    EXPECT_EQ(box(), "5");
}

}  // namespace
}  // namespace vestrano
