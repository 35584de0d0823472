/*
 * Tests the sale dialog and the batch use dialog, which both let the player pick a quantity
 * between 1 and what is held before sending a request. Typed text, step buttons and a long press
 * feed the same quantity box, and the total and the enabled buttons follow it. Replies are
 * scripted before the tap and handled as the clock advances. Several tests open the item
 * information screen underneath, to see it refresh or close along with the dialog.
 */
#include "vestrano/features/bag/sale_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bag_screens_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/bag/batch_use_dialog.h"
#include "vestrano/features/bag/item_info_screen.h"

namespace vestrano {
namespace sale_panel_test {

constexpr const char* kSale = SalePanel::kScreenName;
constexpr const char* kBatch = BatchUsePanel::kScreenName;

class SalePanelScreen : public testing::BagScreensTest {
protected:
    host::Widget w(const char* path) { return widget(kSale, std::string("sale_img/") + path); }
    // Types into the quantity box; the dialog corrects the text, so tests read back a possibly
    // different value.
    void type(const std::string& t) { ASSERT_EQ(host_.uiSvr().type(w("eb_bg_image"), t), ""); }
    std::string state() {  // box, total, minus and plus enabled
        // For example "3 60 10" is a quantity of 3, a total of 60, minus enabled and plus
        // disabled.
        return w("eb_bg_image").getText() + " " + w("gain_num_label").getText() + " " +
               (w("sub_button").isEnabled() ? "1" : "0") + (w("add_button").isEnabled() ? "1" : "0");
    }
};

TEST_F(SalePanelScreen, TypedQuantitiesAreWholeAndWithinWhatIsHeld) {
    struct Case {
        const char* text;
        std::int64_t most, out;
    };
    // Fractions are cut, not rounded, and text that is no number gives 1. Huge values such as 1e30
    // stop at the held count. With nothing held the minimum wins over the cap, so "5" of 0 gives
    // 1.
    for (const Case c : {Case{"2", 3, 2}, Case{"0", 3, 1}, Case{"-4", 3, 1}, Case{"2.9", 3, 2}, Case{"abc", 3, 1},
                         Case{"", 3, 1}, Case{"99", 3, 3}, Case{"1e30", 3, 3}, Case{"5", 0, 1}})
        EXPECT_EQ(typedQuantity(c.text, c.most), c.out) << c.text;

    openSalePanel(38, "material");  // three small loudspeakers at 20
    host_.advance(0.1);
    EXPECT_EQ(state(), "1 20 01") << "minus off, plus on";
    type("0");
    EXPECT_EQ(state(), "1 20 01");
    // Capped at the 3 held: 3 x 20 = 60, and plus goes off because there is nothing further to
    // add.
    type("99");
    EXPECT_EQ(state(), "3 60 10");
    type("2.7");
    EXPECT_EQ(state(), "2 40 11");
}

TEST_F(SalePanelScreen, HoldingPlusCountsUpToWhatIsHeldWithTheTotalFollowing) {
    openSalePanel(38, "material");
    host_.advance(0.1);
    ASSERT_EQ(host_.touch().press(w("add_button")), "");
    host_.advance(0.4);
    EXPECT_EQ(w("eb_bg_image").getText(), "1") << "not a long press yet";
    // In total 1.1 s of holding, enough to pass the long press delay and count from 1 to 3.
    host_.advance(0.7);
    EXPECT_EQ(state(), "3 60 10") << "stopped at the held count";
    ASSERT_EQ(host_.touch().release(), "");
    // The repeat must end with the release, or the quantity would go on changing untouched.
    EXPECT_FALSE(host_.uiSvr().editor().repeating());
    ASSERT_EQ(host_.touch().tap(w("sub_button")), "");
    EXPECT_EQ(state(), "2 40 11");
}

TEST_F(SalePanelScreen, ASaleTakesWhatTheServerSoldAppliesTheProceedsAndCloses) {
    // The information screen is opened first so that it lies under the dialog and its count can be
    // checked after the sale.
    openItemInfo(38, "material");
    openSalePanel(38, "material");
    host_.advance(0.1);
    type("2");
    // This reply does not repeat the request, so the amount taken is the 2 that was asked for: 3 -
    // 2 = 1.
    answer("inventory", "sell", R"({"code": 0, "data": {"awards": [["user", "gold", 40]]}})");
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    heard_.clear();
    ASSERT_EQ(tap(kSale, "sale_img/sale_textbutton"), "");
    // No time passes between the taps, so the first sale is still waiting for its answer.
    ASSERT_EQ(tap(kSale, "sale_img/sale_textbutton"), "") << "one sale in flight";
    host_.advance(0.5);
    ASSERT_EQ(sent("inventory", "sell").size(), 1u);
    EXPECT_EQ(sent("inventory", "sell")[0], (Json{{"type", "material"}, {"id", 38}, {"num", 2}}));
    EXPECT_EQ(held(38), 1) << "no echo: the request's own number";
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 40);
    EXPECT_EQ(heard_, std::vector<std::string>{R"(updateOneItem {"id":38,"type":"material"})"});
    EXPECT_FALSE(present(kSale));
    EXPECT_EQ(text(ItemInfoPanel::kScreenName, "item_info_img/item_num_label"), "Owned: 1");

    openSalePanel(38, "material");
    host_.advance(0.1);
    // The reply's args say 5 were sold while 1 is held; the args win over the request, and the
    // count stops at 0.
    answer("inventory", "sell", R"({"code": 0, "args": {"type": "material", "id": 38, "num": 5}, "data": {}})");
    ASSERT_EQ(tapOk(kSale, "sale_img/sale_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(held(38), 0) << "the echo is taken, never below 0";
    EXPECT_FALSE(present(ItemInfoPanel::kScreenName)) << "sold out: the information closes";
}

TEST_F(SalePanelScreen, ASaleLandingAfterTheCloseAppliesAndDrawsNothing) {
    openSalePanel(38, "material");
    host_.advance(0.1);
    answer("inventory", "sell", R"({"code": 0, "data": {"awards": [["user", "gold", 20]]}})");
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    heard_.clear();
    ASSERT_EQ(tap(kSale, "sale_img/sale_textbutton"), "");
    // Closes the dialog while the request is still unanswered.
    ASSERT_EQ(tap(kSale, "sale_img/close_button"), "");
    host_.advance(0.5);
    // The sale happened on the server, so the count (3 - 1) and the gold are still applied; what
    // is dropped is the message that a sale with its dialog open sends.
    EXPECT_EQ(held(38), 2);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 20);
    EXPECT_TRUE(heard_.empty()) << "nothing drawn or announced";
}

TEST_F(SalePanelScreen, AFailedSaleChangesNothing) {
    openSalePanel(38, "material");
    host_.advance(0.1);
    // On an error reply the stock stays whole and the dialog remains, so the player can try again.
    host_.server().fail("inventory", "sell", 4, "no");
    ASSERT_EQ(tapOk(kSale, "sale_img/sale_textbutton"), "");
    host_.advance(0.5);
    EXPECT_EQ(held(38), 3);
    EXPECT_TRUE(present(kSale));
}

class BatchUsePanelScreen : public testing::BagScreensTest {
protected:
    host::Widget w(const char* path) { return widget(kBatch, std::string("batch_use_img/") + path); }
};

TEST_F(BatchUsePanelScreen, StartsAtAllHeldStepsWithinItAndSumsWhatAUseGave) {
    // The quantity starts at the full 6, unlike the sale dialog, which starts at 1. That is why
    // the forward button is off at first.
    openBatchUsePanel(84);  // six chests
    host_.advance(0.1);
    host::Widget box = w("number_bg_ico/edit_bg_ico");
    EXPECT_EQ(box.getText(), "6");
    EXPECT_FALSE(w("right_page_btn").isEnabled());
    ASSERT_EQ(host_.touch().tap(w("left_page_btn")), "");
    EXPECT_EQ(box.getText(), "5");
    ASSERT_EQ(host_.uiSvr().type(box, "0"), "");
    EXPECT_EQ(box.getText(), "1");
    EXPECT_FALSE(w("left_page_btn").isEnabled());
    ASSERT_EQ(host_.uiSvr().type(box, "4"), "");
    // Entries for the same item are added up: gold 50 + 70 = 120, Ruby 1 + 2 = 3. The chests spent
    // and the honor give no line.
    answer("inventory", "use", R"({"code": 0, "data": {"awards": [["material", 84, -4], ["user", "gold", 50],
        ["gem", 1, 1], ["user", "gold", 70], ["gem", 1, 2], ["user", "honor", 5]]}})");
    heard_.clear();
    ASSERT_EQ(tapOk(kBatch, "batch_use_img/use_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "use").back(), (Json{{"id", 84}, {"num", 4}, {"rid", 0}}));
    const auto& lines = host_.prompts().batches().back().lines;
    std::vector<std::string> texts;
    for (const auto& l : lines) texts.push_back(l.text);
    // Sorted so that the check does not depend on the order of the lines.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"You gain 120 gold", "You gained 3 Ruby"})) << "summed per item";
    EXPECT_EQ(held(84), 2);
    // After a use the quantity goes back to all that remain, 6 - 4 = 2, instead of keeping the
    // typed 4.
    EXPECT_EQ(box.getText(), "2");
    EXPECT_EQ(w("own_tx").getText(), "Owned: 2");
    // One message, for the item used; the Rubies gained are not announced separately.
    EXPECT_EQ(heard_, std::vector<std::string>{R"(updateOneItem {"id":84,"type":"material"})"});
}

TEST_F(BatchUsePanelScreen, UsingAllClosesTheDialogAndTheInformationBeneath) {
    openItemInfo(84, "material");
    // For a batch-use item this button opens the quantity dialog and does not send a use at once.
    ASSERT_EQ(tapOk(ItemInfoPanel::kScreenName, "item_info_img/use_textbutton"), "");
    ASSERT_TRUE(present(kBatch));
    answer("inventory", "use", R"({"code": 0, "data": {"awards": [["material", 84, -6]]}})");
    // Taken before the use, because the award only removes chests and so must add no prompt.
    const std::size_t prompts = host_.prompts().total();
    ASSERT_EQ(tapOk(kBatch, "batch_use_img/use_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("inventory", "use").back()["num"], 6);
    EXPECT_FALSE(present(kBatch));
    EXPECT_FALSE(present(ItemInfoPanel::kScreenName));
    EXPECT_EQ(host_.prompts().total(), prompts) << "nothing gained: no prompt";
}

}  // namespace
}  // namespace vestrano
