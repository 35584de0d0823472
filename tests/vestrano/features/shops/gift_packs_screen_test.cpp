/*
 * Drives the gift pack list from the server's state to a claim. Opening asks the server for a
 * state per pack, which is sorted into rows; a claim's reply brings awards and a new state, from
 * which the list is drawn again. Tests reach packs by row and not by id, so the sort order decides
 * which pack a tap claims. Sorting, state reading and reply reading are also called directly,
 * without the screen.
 */
#include "vestrano/features/shops/gift_packs_screen.h"

#include <gtest/gtest.h>

#include "vestrano/ui/game_controller.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace exchange_gifts_panel_test {

constexpr const char* kScreen = "gift-main-panel";

// The sample gift.dat: 1 and 2 hold no equipment, 3 and 4 do; ShowStep 1 to 4.
class ExchangeGiftsPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(ExchangeGiftsPanel::kModulePath);
    }
    // The reply has to be scripted before show(), which fetches the state; the screen opens once
    // that reply has come in, so time runs before the check.
    void showWith(const Json& state) {
        host_.server().reply("gift", "get", {{"code", 0}, {"data", {{"state", state}}}});
        ExchangeGiftsPanel::show();
        host_.advance(0.5);
        ASSERT_TRUE(present(kScreen));
    }
    // Rows count from 1: row(2, "item_num_label") gives item_sv/#2/item_num_label.
    std::string row(int n, const std::string& path) { return "item_sv/#" + std::to_string(n) + "/" + path; }
    static std::vector<std::int64_t> ids(const GiftState& state) {
        std::vector<std::int64_t> out;
        for (const GiftRecord& r : ExchangeGiftsPanel::records(state)) out.push_back(r.id);
        return out;
    }
};

TEST_F(ExchangeGiftsPanelScreen, ClaimablePacksComeFirstThenByShowStepAndId) {
    // Packs 4 and 1, with states 2 and 1, come before 3 and 2 with state 0. Within each group the
    // sample rows put 4 before 1 and 3 before 2, so the sort does not follow ascending ids.
    EXPECT_EQ(ids({{1, 1}, {2, 0}, {3, 0}, {4, 2}, {99, 5}}), (std::vector<std::int64_t>{4, 1, 3, 2})) << "99 has no row";
    EXPECT_EQ(ExchangeGiftsPanel::readState({{"1", "yes"}, {"2", 1}})->at(1), 0) << "a value that is no number";
    EXPECT_EQ(ExchangeGiftsPanel::readState(Json::array({1, 0}))->at(1), 1) << "a list's entry n is pack n";
    // A state that is neither an object nor a list gives no result at all, unlike a single bad
    // value, which reads as 0.
    EXPECT_FALSE(ExchangeGiftsPanel::readState(Json(3)));
    // Packs 3 and 2 are claimable and pack 1 is not, so the rows hold 3, 2, 1 in that order.
    showWith({{"1", 0}, {"2", 1}, {"3", 1}});
    EXPECT_EQ(text(kScreen, row(1, "condition_label")), "Level 20 pack");
    EXPECT_EQ(text(kScreen, row(2, "item_num_label")), "Two strengthening pills");
    EXPECT_EQ(widget(kScreen, row(1, "get_gift_textbutton/btn_name_img")).getTexture(), "uires/ui_3rd/common/font/lingqujiangli.png");
    EXPECT_EQ(widget(kScreen, row(3, "get_gift_textbutton/btn_name_img")).getTexture(), "uires/ui_3rd/common/font/weidabiao.png");
    EXPECT_NE(tap(kScreen, row(3, "get_gift_textbutton")), "") << "not yet claimable";
}

TEST_F(ExchangeGiftsPanelScreen, AClaimAppliesItsGainsOnceAndListsTheNewState) {
    showWith({{"2", 1}, {"1", 1}});
    // The new state turns pack 1 back to 0 and keeps pack 2 at 1, so the redrawn list has pack 2
    // in row 1 and pack 1 in row 2.
    host_.server().reply("gift", "receive",
                         {{"code", 0},
                          {"data", {{"state", {{"1", 0}, {"2", 1}}}, {"awards", Json::array({Json::array({"user", "cash", 50})})}}}});
    const std::int64_t cash = values().cash;
    ASSERT_EQ(tap(kScreen, row(1, "get_gift_textbutton")), "");
    // Tapped before any time passes, while the first claim is still out.
    tap(kScreen, row(1, "get_gift_textbutton"));
    EXPECT_EQ(sent("gift", "receive"), 1u) << "one claim in flight";
    EXPECT_EQ(host_.messages().last("gift", "receive")->args, (Json{{"id", 2}}));
    host_.advance(0.5);
    EXPECT_EQ(values().cash, cash + 50);
    EXPECT_EQ(lastPrompt(), "You gained 50 Cash");
    EXPECT_EQ(text(kScreen, row(1, "condition_label")), "Level 10 pack");
    EXPECT_EQ(widget(kScreen, row(2, "get_gift_textbutton/btn_name_img")).getTexture(), "uires/ui_3rd/common/font/weidabiao.png");
}

TEST_F(ExchangeGiftsPanelScreen, AFullBagRefusesOnlyPacksWithEquipment) {
    // A size of 0 makes the bag full without putting a piece in it.
    values().equipMaxSize = 0;
    showWith({{"3", 1}, {"2", 1}});
    // Row 1 is pack 3, which holds equipment, so it is refused before a request is made.
    tap(kScreen, row(1, "get_gift_textbutton"));
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("gift", "receive"), 0u);
    host_.server().fail("gift", "receive", 2, "not yet");
    // Row 2 is pack 2, without equipment: the full bag does not stop it and the request goes out,
    // here to a server that refuses it.
    tap(kScreen, row(2, "get_gift_textbutton"));
    EXPECT_EQ(sent("gift", "receive"), 1u);
    host_.advance(0.5);
    EXPECT_EQ(linesHolding("request error : not yet"), 1);
}

TEST_F(ExchangeGiftsPanelScreen, EquipmentTheStoreDidNotTakeIsLeftOutOfTheGainLines) {
    const std::optional<GiftClaimed> claimed =
        GiftReceive(3).read({{"equip", {{"9301", {{"id", 2}, {"rid", 0}}}, {"bad", {{"id", 2}}}, {"9302", 5}}}});
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->equipIds, (std::vector<std::int64_t>{9301}));
    // An id the store does not know gives no line, and the call still returns normally.
    EXPECT_TRUE(GameController::equipGainLines({424242}).empty()) << "no such piece";
}

TEST_F(ExchangeGiftsPanelScreen, AFailedFetchOpensNothing) {
    host_.server().fail("gift", "get", 1, "closed");
    ExchangeGiftsPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kScreen));
    // The refusal leaves one log line with the server's text.
    EXPECT_EQ(linesHolding("request error : closed"), 1);
}

}  // namespace
}  // namespace vestrano
