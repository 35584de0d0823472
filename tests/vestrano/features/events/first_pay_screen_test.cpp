/*
 * Drives the first recharge gift screen with canned server answers and simulated taps, then reads
 * back what the player would see and what is stored. The fixture's show queues a state, opens the
 * panel and moves host time on, so each test starts from a settled screen or from none. The claim
 * tests queue a second answer before tapping, then compare the visible state widget, the prompts,
 * the requests sent and the state held in UserData. That stored state outlives the screen, which
 * is why it is checked even after a close.
 */
#include "vestrano/features/events/first_pay_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/city/city.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace first_pay_screen_test {

constexpr const char* kGift = FirstPayPanel::kScreenName;

std::string box(const std::string& path) { return "backround_bg_img/" + path; }

class FirstPayScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(FirstPayPanel::kModulePath);
        PlayerCoreData::setEquipMaxSize(100);  // room in the equipment bag
    }
    // Queues the answer before the panel asks for it, then advances half a second so that the
    // request is answered by the time the caller looks. It does not assert that the screen opened,
    // because state 2 must open nothing.
    void show(std::int64_t state) {
        host_.server().reply("activity", "get_first_pay", {{"code", 0}, {"data", {{"first_pay", state}}}});
        FirstPayPanel::show();
        host_.advance(0.5);
    }
    // Which of the three state widgets are shown.
    std::string shownState() {
        std::string out;
        // Names are joined with a space, so comparing the result with one name also proves that
        // the other two widgets are hidden; two visible ones would give, say, "recharge_btn
        // get_btn".
        for (const char* w : {"recharge_btn", "get_btn", "get_notice_img"})
            if (visible(kGift, box(w))) out += std::string(out.empty() ? "" : " ") + w;
        return out;
    }
};

TEST_F(FirstPayScreen, EachStateShowsItsOneWidgetAndAClaimedGiftOpensNothing) {
    // States -1 and 0 look the same on the screen but stay distinct in UserData: -1 must be read
    // back as -1, not be turned into 0.
    const std::pair<std::int64_t, const char*> cases[] = {{-1, "recharge_btn"}, {0, "recharge_btn"}, {1, "get_btn"}};
    for (const auto& [state, shown] : cases) {
        SCOPED_TRACE(state);
        show(state);
        ASSERT_TRUE(present(kGift));
        EXPECT_EQ(shownState(), shown);
        EXPECT_EQ(UserData::getFirstPay(), state) << "the state it was shown with is kept";
        closeScreen(kGift);
    }
    show(2);
    EXPECT_FALSE(present(kGift));
    EXPECT_EQ(lastPrompt(), "Claimed");
    EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::RED);
    EXPECT_EQ(UserData::getFirstPay(), 2) << "the currency frame hides its button at the next layout";
    // A refused get opens nothing and says nothing.
    const std::size_t promptsBefore = prompts().size();
    // The prompt count is taken just before this refusal, since the "Claimed" prompt from state 2
    // is already in the list.
    host_.server().fail("activity", "get_first_pay", 3, "busy");
    FirstPayPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kGift));
    EXPECT_EQ(prompts().size(), promptsBefore);
}

TEST_F(FirstPayScreen, TheRechargeButtonLeadsToTheRechargeScreen) {
    show(0);
    EXPECT_EQ(tap(kGift, box("recharge_btn")), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kGift));
    EXPECT_TRUE(present("recharge-panel"));
}

TEST_F(FirstPayScreen, TheGiftCellsShowTheirTipsAndTheFirstSparklesOnce) {
    show(1);
    const host::Widget icon = widget(kGift, box("item_1_img/photo_img"));
    ASSERT_TRUE(icon.getChildByTag(2015).alive());
    // The exact count matters as much as the tagged child above: a second effect added to the same
    // icon would make it 2.
    EXPECT_EQ(icon.getChildren().size(), 1u);
    for (const char* cell : {"item_1_img", "item_2_img", "item_3_img"})
        EXPECT_TRUE(widget(kGift, box(cell)).isTouchEnabled()) << cell;
    // The tip is recognised only by the window event list growing, so the count has to be taken
    // before the tap.
    const std::size_t before = host_.windows().events().size();
    EXPECT_EQ(tap(kGift, box("item_2_img")), "");
    host_.advance(0.5);
    EXPECT_GT(host_.windows().events().size(), before) << "the pills' tip opened";
}

TEST_F(FirstPayScreen, AClaimWithAFullBagIsRefusedAndAClaimLaysTheFrameOutAgain) {
    show(1);
    const std::int64_t room = PlayerCoreData::getEquipMaxSize();
    // A maximum of 0 makes the bag count as full. The refusal comes before any request, as the
    // zero sends below show, and the old maximum is put back so that the same open screen can
    // claim.
    PlayerCoreData::setEquipMaxSize(0);
    EXPECT_EQ(tap(kGift, box("get_btn")), "");
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("activity", "get_first_pay_reward"), 0u);
    PlayerCoreData::setEquipMaxSize(room);
    ASSERT_FALSE(PlayerCoreData::isEquipFull());
    host_.server().reply("activity", "get_first_pay_reward",
                         {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"material", 6, 200})})}}}});
    // Both taps happen before host time moves, while the first claim is still unanswered, so just
    // one request may go out.
    EXPECT_EQ(tap(kGift, box("get_btn")), "");
    EXPECT_EQ(tap(kGift, box("get_btn")), "");
    EXPECT_EQ(sent("activity", "get_first_pay_reward"), 1u);
    host_.advance(0.5);
    EXPECT_EQ(shownState(), "get_notice_img");
    EXPECT_EQ(UserData::getFirstPay(), 2);
    EXPECT_EQ(lastPrompt(), "You gained 200 Strengthening Pill");
}

TEST_F(FirstPayScreen, AClaimWithNothingListedStillShowsTheNoticeAndAFailureChangesNothing) {
    show(1);
    host_.server().fail("activity", "get_first_pay_reward", 4, "later");
    EXPECT_EQ(tap(kGift, box("get_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(shownState(), "get_btn");
    EXPECT_EQ(UserData::getFirstPay(), 1);
    // Counted after the failed claim, so the comparison covers only the successful one: without
    // awards the widget changes but no gain is prompted.
    const std::size_t promptsBefore = prompts().size();
    host_.server().reply("activity", "get_first_pay_reward", {{"code", 0}, {"data", Json::object()}});
    EXPECT_EQ(tap(kGift, box("get_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(shownState(), "get_notice_img");
    EXPECT_EQ(prompts().size(), promptsBefore);
    // Answered after the screen closed: the state is claimed all the same.
    closeScreen(kGift);
    show(1);
    host_.server().reply("activity", "get_first_pay_reward", {{"code", 0}, {"data", Json::object()}});
    EXPECT_EQ(tap(kGift, box("get_btn")), "");
    // Writes 1 again after the tap, so the 2 expected below can only come from the claim's answer
    // arriving later, not from the tap itself.
    UserData::setFirstPay(1);
    closeScreen(kGift);
    EXPECT_EQ(UserData::getFirstPay(), 2);
}

}  // namespace first_pay_screen_test
}  // namespace vestrano
