/*
 * Checks how typed text becomes a number of batches, then drives the pill popup through combining,
 * selecting, buying and reopening. The popup shows the pills in a list on one side and the chosen
 * recipe on the other, where the count can be typed or stepped with two arrows. Counts held change
 * through the awards in the server's reply, after which the list, the recipe and the count must
 * all agree with the new stock.
 */
#include "vestrano/features/heroes/training_tab.h"

#include <gtest/gtest.h>

#include "host/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/quantity_dialog.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_train_make_panel_test {

constexpr const char* kPopup = RoleTrainMakePanel::kScreenName;
// A std::string rather than a char pointer, so that literals can be joined to it with +.
const std::string kAt = "combine_bg_img/";
using B = RoleTrainMakePanel::Bounds;

TEST(RoleTrainMakeBounds, TheCountIsTheLeadingWholeNumberClampedToTheBatchesHeld) {
    struct Case {
        const char* typed;
        std::int64_t held, mergeNum;
        // In order: the count shown, the most batches possible, and whether the left and right
        // arrows are enabled.
        B bounds;
    };
    // The most is held / mergeNum in whole numbers, so 7 pills at 3 each give 2. The count never
    // drops below 1, even when that maximum is 0, and then both arrows are off. A mergeNum of 0
    // gives 0 batches and must not be divided by. A number too long for an integer is clamped like
    // any other large one: 30 / 3 = 10.
    const Case cases[] = {
        {"1", 7, 3, {1, 2, false, true}},      // 7 pills make two batches
        {"9", 7, 3, {2, 2, true, false}},      // more than the batches: the most there are
        {"0", 7, 3, {1, 2, false, true}},      // below one: one
        {"2abc", 7, 3, {2, 2, true, false}},   // the leading whole number
        {"abc", 7, 3, {1, 2, false, true}},    // no number: one
        {"-4", 7, 3, {1, 2, false, true}},     // a sign is no digit
        {"", 7, 3, {1, 2, false, true}},
        {"5", 2, 3, {1, 0, false, false}},     // fewer than one batch: 1, both arrows off
        {"3", 12, 0, {1, 0, false, false}},    // a pill that combines into nothing
        {"99999999999999999999", 30, 3, {10, 10, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(RoleTrainMakePanel::bounds(c.typed, c.held, c.mergeNum), c.bounds) << c.typed;
}

// The sample player: 12 training pills (51, three make one of 52), one great pill (52), no
// supreme pill (53, which combines into nothing).
class RoleTrainMakePanelScreen : public testing::ScreenTest {
protected:
    RoleTrainMakePanelScreen() : ScreenTest(RoleTrainMakePanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        RoleTrainMakePanel::show();
        host_.advance(0.5);
    }
    // Side 1 is the pill used up and side 2 the pill made from it.
    std::string right(int side, const char* part) {
        return text(kPopup, kAt + "combine_right_img/item_" + std::to_string(side) + "_ico/" + part);
    }
    std::string box() { return text(kPopup, kAt + "input_num_img"); }
    // Gives a path and not the text, because some tests read the cell and others tap it. Rows
    // count from 1.
    std::string cell(int n, const char* part) { return kAt + "item_sv/#" + std::to_string(n) + "/" + part; }
    // A pill with no record counts as 0, so the tests need not care whether using up the last one
    // removes the record or leaves it at zero.
    static std::int64_t held(std::int64_t id) {
        const auto m = Material::findById(id);
        return m ? m->getCount() : 0;
    }
    std::size_t sentOf(const char* action) {
        std::size_t n = 0;
        for (const auto& r : host_.messages().requests()) n += r.module == "inventory" && r.action == action;
        return n;
    }
};

TEST_F(RoleTrainMakePanelScreen, ThePopupListsThePillsAndCombinesTheChosenCount) {
    EXPECT_EQ(text(kPopup, cell(1, "pill_name_tx")), "Training pill");
    EXPECT_EQ(text(kPopup, cell(1, "pill_num_tx")), "12");
    EXPECT_EQ(text(kPopup, cell(3, "pill_num_tx")), "0") << "a pill not held counts 0";
    // The selected row has this frame; the selection test expects it on row 2 after a tap there.
    EXPECT_EQ(widget(kPopup, cell(1, "pill_frame_img")).getTexture(), "uires/ui_3rd/common/bg/frame_43.png");
    EXPECT_EQ(box(), "1");
    EXPECT_EQ(right(1, "num_tx"), "3");
    EXPECT_EQ(right(2, "name_tx"), "Great training pill");
    ASSERT_EQ(tap(kPopup, kAt + "combine_right_img/right_page_btn"), "");
    ASSERT_EQ(tap(kPopup, kAt + "combine_right_img/right_page_btn"), "");
    // Two taps take the count from 1 to 3, so 3 * 3 = 9 pills go in and 3 come out.
    EXPECT_EQ(box(), "3");
    EXPECT_EQ(right(1, "num_tx"), "9");
    EXPECT_EQ(right(2, "num_tx"), "3");
    // Typing 9 asks for more than 12 / 3 = 4 batches, so the box corrects itself to 4 and the
    // right arrow goes off.
    ASSERT_EQ(host_.uiSvr().type(widget(kPopup, kAt + "input_num_img"), "9"), "");
    EXPECT_EQ(box(), "4") << "12 pills make four batches";
    EXPECT_FALSE(widget(kPopup, kAt + "combine_right_img/right_page_btn").isEnabled());

    // Four batches use up 12 pills and make 4, which with the one already held gives 5.
    host_.server().reply("inventory", "use",
                         host::Json{{"code", 0},
                                    {"data", {{"awards", host::Json::array({host::Json::array({"material", 51, -12}),
                                                                            host::Json::array({"material", 52, 4})})}}}});
    ASSERT_EQ(tap(kPopup, kAt + "combine_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(held(51), 0);
    EXPECT_EQ(held(52), 5);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Combined");
    // No training pills are left, so the maximum is 0, but the box still shows 1 and not the 4
    // chosen before.
    EXPECT_EQ(box(), "1") << "the count follows the new maximum";
    EXPECT_EQ(text(kPopup, cell(2, "pill_num_tx")), "5");
    // Too few now: refused before anything is sent.
    ASSERT_EQ(tap(kPopup, kAt + "combine_btn"), "");
    // Still the one request from the first combining: the shortage is caught before sending.
    EXPECT_EQ(sentOf("use"), 1u);
    EXPECT_EQ(host_.prompts().shownTexts().back(), getLocalString("E_STR_MATERIAL_NOT_ENOUGH"));
}

// The tap on row 3 is answered with a prompt and leaves the recipe as it was. Row 2 can be
// selected although a single pill makes no batch; being unable to combine now is no bar to
// choosing it.
TEST_F(RoleTrainMakePanelScreen, APillThatCombinesIntoNothingIsNotSelected) {
    ASSERT_EQ(tap(kPopup, cell(3, "pill_frame_img")), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This pill is the highest grade and cannot be combined.");
    EXPECT_EQ(right(1, "name_tx"), "Training pill") << "the selection stays";
    ASSERT_EQ(tap(kPopup, cell(2, "pill_frame_img")), "");
    EXPECT_EQ(right(1, "name_tx"), "Great training pill");
    EXPECT_EQ(widget(kPopup, cell(2, "pill_frame_img")).getTexture(), "uires/ui_3rd/common/bg/frame_43.png");
    EXPECT_FALSE(widget(kPopup, kAt + "combine_right_img/left_page_btn").isEnabled());
    EXPECT_FALSE(widget(kPopup, kAt + "combine_right_img/right_page_btn").isEnabled()) << "one pill makes no batch";
}

TEST_F(RoleTrainMakePanelScreen, BuyingGoesThroughTheQuantityDialogAndAppliesTheCost) {
    // The extra cash keeps a shortage from getting in the way of the purchase. The balance is read
    // after this, so the later check compares against the true starting amount.
    PlayerCoreData::addCashDelta(1000);
    const std::int64_t cash = PlayerCoreData::getCashValue();
    ASSERT_EQ(tap(kPopup, kAt + "buy_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(BuyPanel::kScreenName));
    // Cost and goods come separately: cost_num is a difference already negative, and the pill
    // arrives through the awards, 12 + 1 = 13.
    host_.server().reply("inventory", "buy",
                         host::Json{{"code", 0},
                                    {"data", {{"cost_type", "cash"}, {"cost_num", -5},
                                              {"awards", host::Json::array({host::Json::array({"material", 51, 1})})}}}});
    ASSERT_EQ(tap(BuyPanel::kScreenName, "buy_img/buy_btn"), "");
    host_.advance(0.5);
    // Confirms that the last request is the purchase before its arguments are read. These name id
    // 103, while the award names material 51, so the two ids must not be mixed up.
    ASSERT_EQ(host_.messages().requests().back().action, "buy");
    EXPECT_EQ(host_.messages().requests().back().args, (host::Json{{"id", 103}, {"num", 1}}));
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 5);
    EXPECT_EQ(held(51), 13);
    EXPECT_EQ(text(kPopup, cell(1, "pill_num_tx")), "13");
}

// The second pill is selected before closing, so a selection carried over to the next opening
// would show here.
TEST_F(RoleTrainMakePanelScreen, AReopeningStartsOnTheFirstPillAtOne) {
    ASSERT_EQ(tap(kPopup, cell(2, "pill_frame_img")), "");
    ASSERT_EQ(tap(kPopup, kAt + "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPopup));
    RoleTrainMakePanel::show();
    host_.advance(0.5);
    EXPECT_EQ(right(1, "name_tx"), "Training pill");
    EXPECT_EQ(box(), "1");
}

}  // namespace role_train_make_panel_test
}  // namespace vestrano
