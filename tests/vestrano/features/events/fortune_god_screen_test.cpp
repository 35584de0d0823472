/*
 * Exercises the fortune god screen and its treasure box against a server record of four numbers:
 * gold in the box, total collects, today's collects and the time of the last one. Each opening
 * feeds such a record in as the server's answer, and the cooldown, the daily cap and the box line
 * are worked out from it together with the server time and the settings. A collect replaces the
 * stored record with the one in its answer, while a box claim only resets the box gold and the
 * total. Gold, prompts and coin sprites are checked after host time has moved on.
 */
#include "vestrano/features/events/fortune_god_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/events/fortune_god_box_screen.h"
#include "vestrano/features/events/fortune_god_rules.h"
#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/features/events/fortune_god_startup.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/state/fortune_god_data.h"

namespace vestrano {
namespace get_gold_screen_test {

namespace fg = fortune_god;

constexpr const char* kGod = GetGoldPanel::kScreenName;
constexpr const char* kBox = GetGoldAwardPanel::kScreenName;
const std::string kRoot = "get_gold_img/";
// A fixed server time; the records give their last collect as an offset from it, which keeps the
// cooldown sums exact.
constexpr std::int64_t kNow = 1767243600;

// The sample settings: a cooldown of 10 minutes, 5 collects a day, the box after 3 collects.
class GetGoldPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(GetGoldPanel::kModulePath);
        host_.userDataHost().setServerTime(kNow);
        values().gold = 2000;
    }
    // Argument order is box gold, total collects, today's collects, last collect time. All four
    // are plain integers, so a swapped pair would still compile.
    static Json record(std::int64_t box, std::int64_t total, std::int64_t today, std::int64_t last) {
        return {{"gold_in_box", box}, {"num_total_collect", total}, {"num_today_collect", today}, {"last_collect_date", last}};
    }
    // The answer must be queued before open asks for it. The assertion returns only from this
    // helper, not from the test that called it.
    void openGod(const Json& r) {
        host_.server().reply("activity", "get_fortune_god", {{"code", 0}, {"data", r}});
        GetGoldPanel::open();
        host_.advance(0.1);
        ASSERT_TRUE(present(kGod));
    }
    // The countdown has no path of its own here: it is taken as the first child of the "times_tx"
    // text, so another child placed before it would break this lookup.
    host::Widget countdown() { return widget(kGod, kRoot + "times_tx").getChildren().at(0); }
    bool collectOffered() { return widget(kGod, kRoot + "get_gold_btn").isEnabled(); }
    // Counts all children of the image, which works as a coin count because the image starts with
    // none; the collect test checks that 0 first.
    int coins() { return widget(kGod, kRoot + "main_img").getChildrenCount(); }
    void replyCollect(std::int64_t gold, const Json& r) {
        // Works on a copy, so the caller's record stays without the "gold" field. The answer
        // carries the gained gold beside the record's fields, not in a nested object.
        Json d = r;
        d["gold"] = gold;
        host_.server().reply("activity", "receive_fortune_god", {{"code", 0}, {"data", d}});
    }
};

TEST_F(GetGoldPanelScreen, TheCooldownAndTheDaysCapDecideTheCollect) {
    struct Case {
        const char* what;
        std::int64_t today, last;
        bool countdown, offered;
    };
    // With a cooldown of 600 seconds, a last collect at kNow - 600 has just run out and one at
    // kNow - 599 has a second left. Once 5 of 5 collects are used, the countdown is hidden even
    // while the cooldown runs, because waiting would offer nothing today.
    const Case cases[] = {
        {"cooldown over at its last second", 1, kNow - 600, false, true},
        {"one second left", 1, kNow - 599, true, false},
        {"never collected", 0, 0, false, true},
        {"day's cap reached, cooldown running", 5, kNow - 10, false, false},
        {"day's cap reached, cooldown over", 5, kNow - 3600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host_.userDataHost().setServerTime(kNow);
        openGod(record(100, 1, c.today, c.last));
        EXPECT_EQ(countdown().isVisible(), c.countdown);
        EXPECT_EQ(collectOffered(), c.offered);
        EXPECT_EQ(text(kGod, kRoot + "times_tx"), "Today " + std::to_string(c.today) + "/5");
        closeScreen(kGod);
        host_.advance(0.1);
    }
    // The countdown's end offers the collect.
    host_.userDataHost().setServerTime(kNow);
    // 598 of the 600 seconds have passed, so the label starts near 2 and an advance of 2.1 takes
    // it past its end without reopening the screen.
    openGod(record(100, 1, 1, kNow - 598));
    EXPECT_TRUE(countdown().isVisible());
    EXPECT_NEAR(host::UICDLabel(countdown()).getTime(), 2, 0.2);
    host_.advance(2.1);
    EXPECT_FALSE(countdown().isVisible());
    EXPECT_TRUE(collectOffered());
}

TEST_F(GetGoldPanelScreen, TheBoxLineCountsTheCollectsStillNeeded) {
    // The number shown is 3 minus the total collects. At 4 the line still says ready, so the
    // difference must not go below zero into the text.
    const std::tuple<std::int64_t, const char*> cases[] = {
        {0, "Box: 300 gold, 3 more collects"}, {2, "Box: 300 gold, 1 more collects"}, {3, "Box: 300 gold, ready"}, {4, "Box: 300 gold, ready"}};
    for (const auto& [total, line] : cases) {
        SCOPED_TRACE(total);
        openGod(record(300, total, 0, 0));
        EXPECT_EQ(text(kGod, kRoot + "info_tx"), line);
        closeScreen(kGod);
        host_.advance(0.1);
    }
}

TEST_F(GetGoldPanelScreen, ACollectAddsTheGoldCopiesTheRecordAndShowersCoins) {
    openGod(record(100, 1, 1, kNow - 3600));
    EXPECT_EQ(coins(), 0);
    host_.server().fail("activity", "receive_fortune_god", 4, "too soon");
    ASSERT_EQ(tap(kGod, kRoot + "get_gold_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(values().gold, 2000);
    EXPECT_EQ(coins(), 0);
    // A refused collect must leave the whole record as it was, including the last collect time;
    // otherwise the cooldown would start over without any gold gained.
    EXPECT_EQ(GetGoldData::getGetGoldData(), record(100, 1, 1, kNow - 3600));
    EXPECT_EQ(linesHolding("request error : too soon"), 1);

    replyCollect(1000, record(150, 2, 2, kNow));
    ASSERT_EQ(tap(kGod, kRoot + "get_gold_btn"), "");
    (void)tap(kGod, kRoot + "get_gold_btn");
    // The count includes the refused collect above, so 2 means that the second of the last two
    // taps sent nothing.
    EXPECT_EQ(sent("activity", "receive_fortune_god"), 2u) << "one collect at a time";
    host_.advance(0.2);
    EXPECT_EQ(values().gold, 3000);
    EXPECT_EQ(fg::recordOf(GetGoldData::getGetGoldData()).goldInBox, 150);
    EXPECT_EQ(lastPrompt(), "Gold +1000");
    EXPECT_EQ(coins(), kShowerSprites);
    EXPECT_TRUE(countdown().isVisible());
    EXPECT_FALSE(collectOffered());
    host_.advance(7);
    EXPECT_EQ(coins(), 0) << "each coin removes itself once it has faded";

    // A collect answered after the screen closed lands in the record and draws nothing.
    host_.userDataHost().advanceServerTime(3600);
    closeScreen(kGod);
    // Reopens with the record stored by the previous collect. Its last collect was at kNow and an
    // hour has been added since, so the 600 second cooldown is over and the button can be tapped.
    openGod(GetGoldData::getGetGoldData());
    replyCollect(500, record(200, 3, 3, kNow + 3600));
    ASSERT_EQ(tap(kGod, kRoot + "get_gold_btn"), "");
    closeScreen(kGod);
    host_.advance(0.5);
    EXPECT_EQ(values().gold, 3500);
    EXPECT_EQ(fg::recordOf(GetGoldData::getGetGoldData()).totalCollects, 3);
}

TEST_F(GetGoldPanelScreen, TheGoldRollsOnlyWhenItChanged) {
    openGod(record(0, 0, 0, 0));
    EXPECT_GT(widget(kGod, kRoot + "gold_num_tx").getNumberOfRunningActions(), 0) << "the first opening rolls up from 0";
    host_.advance(1.5);
    EXPECT_EQ(text(kGod, kRoot + "gold_num_tx"), "2000");
    closeScreen(kGod);
    openGod(record(0, 0, 0, 0));
    // The gold is still the 2000 shown before, so the second opening sets the text at once; the
    // value last shown has to survive the closing of the screen for this.
    EXPECT_EQ(widget(kGod, kRoot + "gold_num_tx").getNumberOfRunningActions(), 0);
    EXPECT_EQ(text(kGod, kRoot + "gold_num_tx"), "2000");
    closeScreen(kGod);
    values().gold = 150000;
    openGod(record(0, 0, 0, 0));
    host_.advance(1.5);
    EXPECT_EQ(text(kGod, kRoot + "gold_num_tx"), "150K") << "the words form from 100000 on";
}

TEST_F(GetGoldPanelScreen, TheBoxOpensOnlyWithGoldAndItsClaimWaitsForTheCollects) {
    // Three collects would be enough to claim, which leaves the lack of gold as the only reason
    // for the refusal.
    openGod(record(0, 3, 3, 0));
    ASSERT_EQ(tap(kGod, kRoot + "gold_box_btn"), "");
    host_.advance(0.2);
    EXPECT_EQ(lastPrompt(), "The treasure box is empty");
    EXPECT_FALSE(present(kBox));
    closeScreen(kGod);

    // Now the box holds gold but only 2 of the 3 collects are made: it may be looked into, while
    // its claim button stays disabled and grey.
    openGod(record(400, 2, 2, 0));
    ASSERT_EQ(tap(kGod, kRoot + "gold_box_btn"), "");
    host_.advance(0.2);
    ASSERT_TRUE(present(kBox));
    EXPECT_EQ(text(kBox, "open_img/gold_num_tx"), "400");
    EXPECT_FALSE(widget(kBox, "open_img/get_btn").isEnabled()) << "one collect short";
    EXPECT_TRUE(widget(kBox, "open_img/get_btn/get_ico").isGrey());
    ASSERT_EQ(tap(kBox, "open_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kBox));
    closeScreen(kGod);

    openGod(record(400, 3, 3, 0));
    ASSERT_EQ(tap(kGod, kRoot + "gold_box_btn"), "");
    host_.advance(0.2);
    ASSERT_TRUE(widget(kBox, "open_img/get_btn").isEnabled());
    host_.server().fail("activity", "receive_treasure_box", 2, "empty");
    ASSERT_EQ(tap(kBox, "open_img/get_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kBox)) << "a refused claim keeps the box";
    EXPECT_EQ(values().gold, 2000);

    host_.server().reply("activity", "receive_treasure_box", {{"code", 0}, {"data", {{"gold", 400}}}});
    ASSERT_EQ(tap(kBox, "open_img/get_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kBox));
    EXPECT_EQ(values().gold, 2400);
    EXPECT_EQ(lastPrompt(), "Gold +400");
    // The claim takes the box gold and the total back to 0 but keeps today's 3 collects, so
    // emptying the box does not hand back daily collects.
    EXPECT_EQ(GetGoldData::getGetGoldData(), record(0, 0, 3, 0));
    EXPECT_EQ(text(kGod, kRoot + "info_tx"), "Box: 0 gold, 3 more collects") << "the fortune god beneath redraws";
    ASSERT_EQ(tap(kGod, kRoot + "gold_box_btn"), "");
    host_.advance(0.2);
    EXPECT_FALSE(present(kBox));
}

TEST_F(GetGoldPanelScreen, TheStartUpFormOpensTheSameScreenAndMissingSettingsReadZero) {
    host_.server().fail("activity", "get_fortune_god", 3, "closed");
    ShowGetGoldPanel();
    host_.advance(0.5);
    EXPECT_FALSE(present(kGod));
    host_.server().reply("activity", "get_fortune_god", {{"code", 0}, {"data", record(10, 0, 0, 0)}});
    ShowGetGoldPanel();
    EXPECT_EQ(host_.messages().last("activity", "get_fortune_god")->args, Json::object());
    host_.advance(0.5);
    EXPECT_TRUE(present(kGod));
    EXPECT_EQ(GetGoldData::getGetGoldData(), record(10, 0, 0, 0));
    closeScreen(kGod);

    // Replaces the settings with a table that has none of the fortune god's keys. Reading them as
    // zero gives no cooldown, no collects a day and a box that needs no collects.
    overlay("global.dat", "settings\nId\tKey\tValue\tNote\n1\tBuyFoodLevel\t10\t\n");
    // The last collect is at kNow itself, so any cooldown above zero would show the countdown.
    openGod(record(10, 0, 0, kNow));
    EXPECT_FALSE(collectOffered()) << "no collects a day";
    EXPECT_FALSE(countdown().isVisible());
    EXPECT_EQ(text(kGod, kRoot + "info_tx"), "Box: 10 gold, ready");
}

}  // namespace get_gold_screen_test
}  // namespace vestrano
