/*
 * Drives the six-day event screen against a scripted server: a test queues the get_six_day reply,
 * opens the screen with show, taps days, tabs and row buttons, then reads back texts, textures,
 * prompts, cash and the requests sent. Replies are queued before the tap that asks for them and
 * arrive once the host is advanced. The tests use that gap to tap twice or to close the screen
 * while a purchase is still out.
 */
#include "vestrano/features/events/six_days_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace six_days_screen_test {

constexpr const char* kSprint = SixDaysGrowPanel::kScreenName;
const std::string kTargets = "right_bg_img/pl_1/item_sv/#";
const std::string kGoods = "right_bg_img/pl_2/item_sv/#";

// target(1, "title_tx") gives right_bg_img/pl_1/item_sv/#1/title_tx: n is the row's place in the
// list, counted from 1, not a table id, so a new sort order changes what a path points at.
std::string target(int n, const std::string& part) { return kTargets + std::to_string(n) + "/" + part; }
std::string goods(int n, const std::string& part) { return kGoods + std::to_string(n) + "/" + part; }
std::string day(int d) { return "date_img/day_" + std::to_string(d) + "_btn"; }
std::string tab(int p) { return "right_bg_img/page_" + std::to_string(p) + "_btn"; }

// The sample tables: day 3's page 1 holds 31 (waits), 32 (the campaign, counted by PassStage)
// and 33 (the recharge, ChargeUI); its page 2 holds 34 and 35; its page 3 none. Shop day 2 sells
// goods 2 (3 each) and 3 (50 shared, 2 each); shop day 3 goods 4 (5 each) and 5 (100 shared, 3
// each); shop day 7 sells nothing. The player: level 12, 1000 cash.
class SixDaysScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(SixDaysGrowPanel::kModulePath);
    }
    // Task statuses as the tests read them: 0 not achieved, 1 to claim, 3 expired. world_shop
    // holds what the server has left, while world_buy_info and local_shop hold what the player has
    // bought, so goods 4 shows 5 - 4 = 1 left. Goods without a bought entry count as none bought.
    static Json counts(int period, int shopPeriod) {
        return Json{{"six_day_period", period},
                    {"shop_period", shopPeriod},
                    {"task", {{"31", 0}, {"32", 0}, {"33", 1}, {"34", 2}, {"35", 3}, {"11", 1}, {"12", 0}, {"21", "1"}}},
                    {"show_num", {{"PassStage", 4}, {"DailyLogin", 1}}},
                    {"world_shop", {{"3", 40}, {"5", 90}}},
                    {"world_buy_info", {{"3", 1}}},
                    {"local_shop", {{"4", 4}}}};
    }
    // The reply is queued first because opening the screen asks for it; the half second lets it
    // arrive.
    void show(const Json& data) {
        host_.server().reply("activity", "get_six_day", {{"code", 0}, {"data", data}});
        SixDaysGrowPanel::show();
        host_.advance(0.5);
        ASSERT_TRUE(present(kSprint));
    }
    bool selectedDay(int d) { return widget(kSprint, day(d)).getTextureNormal() == "uires/ui_3rd/common/bg/frame_60.png"; }
    bool selectedTab(int p) { return widget(kSprint, tab(p)).getTextureNormal() == "uires/ui_3rd/common/button/page_3_selected.png"; }
    // Joins the row titles with | and stops at the first row without a title widget, so one
    // comparison checks the number of rows as well as their order.
    std::string titles() {
        std::string out;
        for (int i = 1; widget(kSprint, target(i, "title_tx")); ++i) out += (i > 1 ? "|" : "") + text(kSprint, target(i, "title_tx"));
        return out;
    }
};

TEST_F(SixDaysScreen, TodayListsItsTargetsAndTheShopOfItsShopDay) {
    host_.device().setUtcOffset(8 * 3600);
    host_.userDataHost().setServerTime(1767578400);  // 2026-01-05 10:00 at UTC+8
    show(counts(3, 3));
    EXPECT_EQ(UserData::getSixDayOpenDays(), 3);
    EXPECT_TRUE(selectedDay(3));
    // The 5th is day 3, so day 1 was the 3rd: rewards run seven days from there, to the 10th. The
    // clock is set before the screen opens because these dates come from it.
    EXPECT_EQ(text(kSprint, "date_img/date_label"), "Today ends: 2026.1.6");
    EXPECT_EQ(text(kSprint, "date_img/reward_label"), "Rewards until: 2026.1.10");
    // 33 has status 1 and leads; 31 and 32, both 0, follow by id. The 4 in 4/20 is PassStage from
    // show_num.
    EXPECT_EQ(titles(), "Recharge once|Log in on day 3|Clear 20 campaign stages<font color=\"#24ff00\"> (4/20)</font>");
    EXPECT_EQ(widget(kSprint, target(1, "target_btn/btn_font_img")).getTexture(), "uires/ui_3rd/common/font/lingque.png");
    EXPECT_TRUE(visible(kSprint, target(1, "award_1_img")));
    EXPECT_FALSE(visible(kSprint, target(1, "award_2_img")));
    EXPECT_TRUE(visible(kSprint, target(2, "award_3_img"))) << "three award cells";
    EXPECT_TRUE(visible(kSprint, day(1) + "/point_ico")) << "11 waits on day 1";
    EXPECT_TRUE(visible(kSprint, day(2) + "/point_ico")) << "a status written as text";
    EXPECT_TRUE(visible(kSprint, tab(1) + "/point_ico"));
    EXPECT_FALSE(visible(kSprint, tab(2) + "/point_ico"));
    // Page 3 has no targets: it stays tuned and the page stays.
    EXPECT_EQ(tap(kSprint, tab(3)), "");
    // tap returns an empty text when the widget took the tap and the reason when it did not, so
    // this tab does respond and only the page change is refused.
    EXPECT_EQ(lastPrompt(), "Coming soon. Stay tuned!");
    EXPECT_TRUE(selectedTab(1));
    EXPECT_EQ(tap(kSprint, tab(2)), "");
    EXPECT_EQ(titles(), "Climb 5 tower floors|Buy in the shop twice");
    EXPECT_EQ(widget(kSprint, target(2, "out_time_img")).getTexture(), "uires/ui_3rd/common/image/yiguoqi.png") << "status 3";
    // The shop of shop day 3: goods 4 per player (1 of 5 left) and 5 shared (90 left, 3 of 3 own).
    EXPECT_EQ(tap(kSprint, tab(4)), "");
    EXPECT_FALSE(visible(kSprint, "right_bg_img/pl_2/empty_tx"));
    EXPECT_EQ(text(kSprint, goods(1, "left_times_tx")), "1/5");
    EXPECT_EQ(text(kSprint, goods(1, "award_1_img/num_tx")), "x25");
    EXPECT_EQ(text(kSprint, goods(2, "left_name_tx")), "Yours left:<br/>Server left:");
    // The player's own limit comes first, then the shared stock. Goods 5 has no entry in
    // world_buy_info, so all 3 are left.
    EXPECT_EQ(text(kSprint, goods(2, "left_times_tx")), "3/3<br/>90/100");
    EXPECT_TRUE(widget(kSprint, goods(2, "buy_btn")).isEnabled());
    EXPECT_FALSE(visible(kSprint, goods(2, "out_time_img")));
    EXPECT_FALSE(visible(kSprint, day(4) + "/point_ico"));
    EXPECT_EQ(tap(kSprint, day(4)), "");
    EXPECT_EQ(lastPrompt(), "Not open yet");
}

TEST_F(SixDaysScreen, ASharedStockSellsToThePlayersOwnLimitAndSoldOutDisablesTheButton) {
    show(counts(2, 2));
    const std::int64_t cash = values().cash;
    EXPECT_EQ(tap(kSprint, tab(4)), "");
    // Goods 3: 40 left on the server, 1 of 2 own left.
    EXPECT_EQ(text(kSprint, goods(2, "left_times_tx")), "1/2<br/>40/50");
    // cash is a change, not a balance, and remain_num is the new shared stock. The reply leaves
    // out the player's own count, which still has to go from 1 to 0.
    host_.server().reply("activity", "buy_six_day",
                         {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"material", 6, 30})})}, {"cash", -40}, {"remain_num", 39}}}});
    // Both taps come before the host advances, so the second one meets a purchase whose reply is
    // still out.
    EXPECT_EQ(tap(kSprint, goods(2, "buy_btn")), "");
    EXPECT_EQ(tap(kSprint, goods(2, "buy_btn")), "");
    EXPECT_EQ(sent("activity", "buy_six_day"), 1u) << "one purchase at a time";
    EXPECT_EQ(host_.messages().last("activity", "buy_six_day")->args, Json({{"id", 3}}));
    host_.advance(0.5);
    EXPECT_EQ(values().cash, cash - 40);
    EXPECT_EQ(text(kSprint, goods(2, "left_times_tx")), "0/2<br/>39/50");
    EXPECT_FALSE(widget(kSprint, goods(2, "buy_btn")).isEnabled()) << "the player's own limit, with stock left";
    EXPECT_EQ(tap(kSprint, goods(2, "buy_btn")), "'buy_btn' takes no taps: disabled");
    // Goods 2 sold out at the server: 0 left, and no cash moves.
    host_.server().reply("activity", "buy_six_day", {{"code", 100}, {"desc", "sold out"}, {"data", {{"remain_num", 0}}}});
    EXPECT_EQ(tap(kSprint, goods(1, "buy_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "Sold out");
    // A refused purchase still carries remain_num, and the row follows it down to 0 of 3.
    EXPECT_EQ(text(kSprint, goods(1, "left_times_tx")), "0/3");
    EXPECT_FALSE(widget(kSprint, goods(1, "buy_btn")).isEnabled());
    EXPECT_EQ(values().cash, cash - 40);
    // A shop day without goods shows the empty text in place of the list.
    closeScreen(kSprint);
    // Event day 1 with shop day 7: the goods follow shop_period, not six_day_period.
    show(counts(1, 7));
    EXPECT_EQ(tap(kSprint, tab(4)), "");
    EXPECT_TRUE(visible(kSprint, "right_bg_img/pl_2/empty_tx"));
    EXPECT_EQ(text(kSprint, "right_bg_img/pl_2/empty_tx"), "No goods today. Come back tomorrow.");
    EXPECT_FALSE(visible(kSprint, "right_bg_img/pl_2/item_sv"));
}

TEST_F(SixDaysScreen, APurchaseWithoutCashOrStockInItsReplyAndOneTheScreenDoesNotSee) {
    show(counts(3, 3));
    EXPECT_EQ(tap(kSprint, tab(4)), "");
    values().cash = 10;
    EXPECT_EQ(tap(kSprint, goods(1, "buy_btn")), "");
    // Cash is checked before anything is sent: 10 does not cover 25, so a prompt opens and no
    // request goes out.
    EXPECT_TRUE(present("vip-prompt-tips-vst")) << "short of 25 cash";
    closeScreen("vip-prompt-tips-vst");
    EXPECT_EQ(sent("activity", "buy_six_day"), 0u);
    values().cash = 1000;
    host_.server().reply("activity", "buy_six_day", {{"code", 0}, {"data", Json::object()}});
    EXPECT_EQ(tap(kSprint, goods(1, "buy_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 1000) << "no cash field moves no cash";
    EXPECT_EQ(text(kSprint, goods(1, "left_times_tx")), "1/5") << "no remain_num keeps the stock";
    // With 2 seconds of latency the reply lands after the screen has closed, and the charge must
    // still reach the player's values: 1000 - 25 = 975.
    host_.server().reply("activity", "buy_six_day", {{"code", 0}, {"data", {{"cash", -25}, {"remain_num", 0}}}}).latency = 2;
    EXPECT_EQ(tap(kSprint, goods(1, "buy_btn")), "");
    closeScreen(kSprint);
    host_.advance(2);
    EXPECT_EQ(values().cash, 975) << "the server charged";
}

TEST_F(SixDaysScreen, WhenNoDayIsTodayEveryDayIsPastAndClaimsStayOpen) {
    show(counts(0, 0));
    // A period of 0 counts as all 7 days open.
    EXPECT_EQ(UserData::getSixDayOpenDays(), 7);
    EXPECT_TRUE(selectedDay(1));
    // A past day sorts by id alone: 11 (to claim), 12, 13 (not achieved: expired), 14 (none).
    EXPECT_EQ(titles(), "Log in on day 1");
    EXPECT_TRUE(visible(kSprint, target(1, "target_btn")));
    EXPECT_EQ(tap(kSprint, tab(2)), "");
    EXPECT_FALSE(visible(kSprint, target(1, "target_btn")));
    // 12 has status 0, which on a past day shows the expired picture and no button, even at 4 of
    // 5.
    EXPECT_EQ(widget(kSprint, target(1, "out_time_img")).getTexture(), "uires/ui_3rd/common/image/yiguoqi.png");
    EXPECT_EQ(text(kSprint, target(1, "title_tx")), "Clear 5 campaign stages<font color=\"#24ff00\"> (4/5)</font>");
    host_.server().reply("activity", "get_six_reward", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 5000})})}}}});
    EXPECT_EQ(tap(kSprint, tab(1)), "");
    EXPECT_EQ(tap(kSprint, target(1, "target_btn")), "");
    EXPECT_EQ(host_.messages().last("activity", "get_six_reward")->args, Json({{"id", 11}}));
    host_.advance(0.5);
    EXPECT_FALSE(visible(kSprint, target(1, "target_btn")));
    EXPECT_EQ(widget(kSprint, target(1, "out_time_img")).getTexture(), "uires/ui_3rd/common/image/yilingqu.png");
    // 11 was day 1's only target to claim, so its dot goes; 21 keeps the one on day 2.
    EXPECT_FALSE(visible(kSprint, day(1) + "/point_ico"));
    EXPECT_TRUE(visible(kSprint, day(2) + "/point_ico"));
    // Day 1 shows shop day 1 (7 + 1 - 7): goods 1, not for sale on a past day.
    EXPECT_EQ(tap(kSprint, tab(4)), "");
    EXPECT_FALSE(visible(kSprint, goods(1, "buy_btn")));
    EXPECT_TRUE(visible(kSprint, goods(1, "out_time_img")));
    EXPECT_EQ(tap(kSprint, day(6)), "");
    EXPECT_EQ(tap(kSprint, tab(4)), "");
    // The shop day moves with the selected day: 7 + 6 - 7 = 6.
    EXPECT_EQ(text(kSprint, goods(1, "award_1_img/num_tx")), "x30") << "day 6 shows shop day 6";
    EXPECT_TRUE(visible(kSprint, goods(1, "out_time_img")));
}

}  // namespace six_days_screen_test
}  // namespace vestrano
