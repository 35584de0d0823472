/*
 * Drives the seven-day event's panel, its advert and its help panel through a simulated host, and
 * checks what they draw, send and log. A test scripts the server's reply first, then opens a panel
 * or taps a widget, then advances the host's clock so that the reply arrives, and reads textures,
 * texts, prompts and sent messages. The panel tests share one sample state, built by state() and
 * opened by show(), and the expected row orders, dots and sale texts rest on its numbers. Two
 * later tests also call the go-to function directly, to cover keys that the sample targets do not
 * use.
 */
#include "vestrano/features/events/seven_days_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/events/daily_task_goto.h"
#include "vestrano/features/events/seven_days_ad_screen.h"
#include "vestrano/features/events/seven_days_help_screen.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace seven_days_screen_test {

constexpr const char* kGrow = SevenDaysGrowPanel::kScreenName;
constexpr const char* kAd = SevenDaysADPanel::kScreenName;
constexpr const char* kHelp = SevenDaysHelpPanel::kScreenName;
// Rows are numbered from 1 and their widget names begin with #, so row(1, "title_tx") gives
// right_bg_img/pl_1/item_sv/#1/title_tx. Pages 1 to 3 list their targets here.
const std::string kRows = "right_bg_img/pl_1/item_sv/#";
// Page 4 swaps the target list, pl_1, for this sale panel.
const std::string kSale = "right_bg_img/pl_2/";

std::string row(int n, const std::string& part) { return kRows + std::to_string(n) + "/" + part; }
std::string day(int d) { return "date_img/day_" + std::to_string(d) + "_btn"; }
std::string tab(int p) { return "right_bg_img/page_" + std::to_string(p) + "_btn"; }

// The sample tables: day 1 lists 101 (waits), 102 (to the campaign), 103 (to the shop) and 199,
// which has no row, on page 1; 104 and 105 on page 2; 106 and 107 (CloseUI) on page 3; its sale
// is 50 pills at 100 cash, 200 offered. Day 2's page 1: 201 (waits), 202 (the arena, counted to
// 3), 203 (training, a key the seven days do not know). The player: level 12, 1000 cash.
class SevenDaysScreen : public testing::PurchaseTest {
protected:
    // The base class goes first, as host_ and the login helper come from it; the panel's module is
    // required last, once the catalogue is loaded and the player is logged in.
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(SevenDaysGrowPanel::kModulePath);
    }
    // day_status goes by day, then page, then target id. A status of 1 is claimable, 0 not
    // achieved and 2 claimed; page 4 holds the sale, with the number left and whether this player
    // has bought. Target 106 has no status and days 4 to 7 have no entry, and tests below depend
    // on both gaps. show_num gives the progress of a counted target: 2 for 202, drawn as (2/3).
    static Json state(int openDay) {
        return Json{{"open_day", openDay},
                    {"day_status",
                     {{"1", {{"1", {{"101", 1}, {"102", 0}, {"103", 2}}}, {"2", {{"104", 1}, {"105", 0}}}, {"3", {{"107", 0}}}, {"4", {{"remain", 80}, {"buy", 0}}}}},
                      {"2", {{"1", {{"201", 0}, {"202", 0}, {"203", 1}}}, {"4", {{"remain", 120}, {"buy", 1}}}}},
                      {"3", {{"1", {{"301", 0}}}}}}},
                    {"show_num", {{"202", 2}}}};
    }
    // Opens the panel on day d and page p, or on the event's own day and page 1 when they are left
    // out. The reply is scripted before the panel asks for it, and the half second lets it arrive.
    // A failed ASSERT ends this helper alone; the calling test goes on.
    void show(const Json& data, std::optional<int> d = std::nullopt, std::optional<int> p = std::nullopt) {
        host_.server().reply("activity", "get_seven_day", {{"code", 0}, {"data", data}});
        SevenDaysGrowPanel::show(d, p);
        host_.advance(0.5);
        ASSERT_TRUE(present(kGrow));
    }
    std::string image(const std::string& path) { return widget(kGrow, path).getTextureNormal(); }
    // Selection is read from the button's normal texture, so this helper and the next hold just as
    // long as the selected day and tab are drawn with these images.
    bool selectedDay(int d) { return image(day(d)) == "uires/ui_3rd/common/bg/frame_60.png"; }
    bool selectedTab(int p) { return image(tab(p)) == "uires/ui_3rd/common/button/page_3_selected.png"; }
    // Walks the rows from 1 until one has no title and joins the titles with a bar, so one
    // comparison checks the order and the number of rows together.
    std::string titles() {
        std::string out;
        for (int i = 1; widget(kGrow, row(i, "title_tx")); ++i) out += (i > 1 ? "|" : "") + text(kGrow, row(i, "title_tx"));
        return out;
    }
    bool dot(const std::string& path) { return visible(kGrow, path + "/point_ico"); }
};

TEST_F(SevenDaysScreen, OpensOnTheEventsDayAndRefusesTheDaysAfterIt) {
    host_.server().fail("activity", "get_seven_day", 3, "closed");
    SevenDaysGrowPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kGrow)) << "a refused state opens nothing";

    // This reply replaces the refusal scripted above, so the same call now opens the panel.
    show(state(3));
    EXPECT_EQ(UserData::getSevenDayOpenDays(), 3);
    EXPECT_TRUE(selectedDay(3));
    EXPECT_TRUE(selectedTab(1));
    // The selected tab takes no touches, so it can't be tapped again while its page is shown.
    EXPECT_FALSE(widget(kGrow, tab(1)).isTouchEnabled());
    EXPECT_EQ(text(kGrow, tab(2) + "/func_tx"), "Tower");
    // Day 4 lies after open day 3: the tap is answered with a prompt and the selection stays.
    EXPECT_EQ(tap(kGrow, day(4)), "");
    EXPECT_EQ(lastPrompt(), "Not open yet");
    EXPECT_TRUE(selectedDay(3));
    EXPECT_EQ(tap(kGrow, day(1)), "");
    EXPECT_TRUE(selectedDay(1));
    EXPECT_FALSE(selectedDay(3));
    // Claimable first, then not achieved, then the claimed; 199 has no row.
    EXPECT_EQ(titles(), "Log in on day 1|Clear stage 10 of the campaign|Recruit a hero");
    EXPECT_TRUE(visible(kGrow, row(1, "target_btn")));
    EXPECT_EQ(widget(kGrow, row(1, "target_btn")).getTextureNormal(), "uires/ui_3rd/common/button/green_13_normal.png");
    EXPECT_EQ(widget(kGrow, row(1, "target_btn/btn_font_img")).getTexture(), "uires/ui_3rd/common/font/lingque.png");
    // Row 2 is 102, not achieved but with somewhere to go, so its button stays enabled and carries
    // the go-to label in place of the claim label.
    EXPECT_TRUE(widget(kGrow, row(2, "target_btn")).isEnabled());
    EXPECT_EQ(widget(kGrow, row(2, "target_btn/btn_font_img")).getTexture(), "uires/ui_3rd/common/font/qianwang_2.png");
    EXPECT_FALSE(visible(kGrow, row(3, "target_btn")));
    EXPECT_EQ(widget(kGrow, row(3, "out_time_img")).getTexture(), "uires/ui_3rd/common/image/yilingqu.png");
    EXPECT_FALSE(visible(kGrow, row(3, "award_2_img"))) << "one award, one cell";
    EXPECT_EQ(text(kGrow, row(1, "award_1_img/num_tx")), "x5000");
    // Dots: days 1 and 2 have targets to claim; so do day 1's first two tabs.
    EXPECT_TRUE(dot(day(1)));
    EXPECT_TRUE(dot(day(2)));
    // Day 3's one target, 301, has status 0, and a dot needs a status of 1.
    EXPECT_FALSE(dot(day(3)));
    EXPECT_TRUE(dot(tab(1)));
    EXPECT_TRUE(dot(tab(2)));
    EXPECT_FALSE(dot(tab(3)));
    // Page 3: the CloseUI go-to has a label of its own; a counted target shows its progress.
    EXPECT_EQ(tap(kGrow, tab(3)), "");
    // 107 has status 0 and 106 has none, so 107 comes first although its id is higher.
    EXPECT_EQ(titles(), "Spend a day with the event|Own 5 heroes") << "a status the server did not send sorts last";
    EXPECT_EQ(widget(kGrow, row(1, "target_btn/btn_font_img")).getTexture(), "uires/ui_3rd/common/font/quhuafei.png");
    EXPECT_EQ(linesHolding("failed to get status of target 106"), 1);
    EXPECT_EQ(tap(kGrow, day(2)), "");
    EXPECT_TRUE(selectedTab(1)) << "a new day starts on its first page";
    // 203 is claimable and leads; 201 and 202 are both at 0 and follow in that order. The counted
    // target's title carries its progress, the 2 from show_num over the 3 it needs.
    EXPECT_EQ(titles(), "Train a hero|Log in on day 2|Challenge the arena 3 times<font color=\"#24ff00\"> (2/3)</font>");
    EXPECT_FALSE(widget(kGrow, row(2, "target_btn")).isEnabled()) << "a target that can only be waited for";
    EXPECT_TRUE(widget(kGrow, row(2, "target_btn/btn_font_img")).isGrey());
}

TEST_F(SevenDaysScreen, AClaimStampsTheRowInPlaceAndPutsOnlyItsDaysDotOut) {
    show(state(2), 1);
    host_.server().reply("activity", "get_seven_reward", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 5000})})}}}});
    const std::int64_t gold = values().gold;
    EXPECT_EQ(tap(kGrow, row(1, "target_btn")), "");
    // The clock has not moved since the first tap, so that claim is still unanswered and this one
    // must send nothing.
    EXPECT_EQ(tap(kGrow, row(1, "target_btn")), "");
    EXPECT_EQ(sent("activity", "get_seven_reward"), 1u) << "one claim at a time";
    EXPECT_EQ(host_.messages().last("activity", "get_seven_reward")->args, Json({{"day", 1}, {"page", 1}, {"id", 101}}));
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 5000);
    EXPECT_EQ(lastPrompt(), "You gained 5000 Gold");
    EXPECT_EQ(text(kGrow, row(1, "title_tx")), "Log in on day 1") << "the row keeps its place";
    EXPECT_FALSE(visible(kGrow, row(1, "target_btn")));
    EXPECT_TRUE(visible(kGrow, row(1, "out_time_img")));
    // 101 was the one claimable target on page 1: 102 is at 0 and 103 at 2, so the tab's dot goes
    // out.
    EXPECT_FALSE(dot(tab(1)));
    EXPECT_TRUE(dot(day(1))) << "104 still waits on page 2";
    EXPECT_TRUE(dot(day(2)));
    // A claim with neither awards nor equipment prompts nothing and still stamps; a refusal
    // changes nothing.
    EXPECT_EQ(tap(kGrow, tab(2)), "");
    host_.server().fail("activity", "get_seven_reward", 4, "later");
    EXPECT_EQ(tap(kGrow, row(1, "target_btn")), "");
    host_.advance(0.5);
    EXPECT_TRUE(visible(kGrow, row(1, "target_btn")));
    // Counted after the refusal, so a prompt it may have shown does not enter the comparison with
    // the empty claim below.
    const std::size_t shown = prompts().size();
    host_.server().reply("activity", "get_seven_reward", {{"code", 0}, {"data", Json::object()}});
    EXPECT_EQ(tap(kGrow, row(1, "target_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(prompts().size(), shown);
    EXPECT_TRUE(visible(kGrow, row(1, "out_time_img")));
    // 101 and 104 are both claimed now, so no page of day 1 has a claimable target left; day 2
    // still has 203.
    EXPECT_FALSE(dot(day(1)));
    EXPECT_TRUE(dot(day(2))) << "other days keep theirs";
}

TEST_F(SevenDaysScreen, TheHalfPriceSaleSellsOnceAndSaysWhenSoldOut) {
    show(state(2), 1, 4);
    EXPECT_FALSE(visible(kGrow, "right_bg_img/pl_1"));
    EXPECT_EQ(text(kGrow, kSale + "origin_pirce_value_tx"), "200");
    EXPECT_EQ(text(kGrow, kSale + "new_pirce_value_tx"), "100");
    EXPECT_EQ(text(kGrow, kSale + "limit_buy_tx"), "Limited to 200, 80 left");
    EXPECT_EQ(text(kGrow, kSale + "frame_img/num_tx"), "x50");
    EXPECT_TRUE(visible(kGrow, kSale + "buy_btn"));
    EXPECT_FALSE(visible(kGrow, kSale + "already_buy_img"));
    // Short of the price: the offer to recharge, nothing sent.
    values().cash = 99;
    // 99 cash against a price of 100: the check runs on the device before any message goes out.
    EXPECT_EQ(tap(kGrow, kSale + "buy_btn"), "");
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    closeScreen("vip-prompt-tips-vst");
    EXPECT_EQ(sent("activity", "buy_seven_day"), 0u);
    values().cash = 1000;
    // Sold out at the server: 0 left, and a later tap is refused on the device.
    host_.server().reply("activity", "buy_seven_day", {{"code", 100}, {"desc", "sold out"}, {"data", Json::object()}});
    // Reply code 100 is treated as sold out: the number left drops from 80 to 0 and no cash is
    // taken.
    EXPECT_EQ(tap(kGrow, kSale + "buy_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "Sold out");
    EXPECT_EQ(text(kGrow, kSale + "limit_buy_tx"), "Limited to 200, 0 left");
    EXPECT_EQ(values().cash, 1000);
    EXPECT_EQ(tap(kGrow, kSale + "buy_btn"), "");
    // The prompt reads the same after both taps, so it is this count that shows the second was
    // refused without asking the server.
    EXPECT_EQ(sent("activity", "buy_seven_day"), 1u);
    EXPECT_EQ(lastPrompt(), "Sold out");
    // Day 2's was bought already.
    EXPECT_EQ(tap(kGrow, day(2)), "");
    // Changing the day went back to page 1, so the sale tab has to be tapped again.
    EXPECT_EQ(tap(kGrow, tab(4)), "");
    EXPECT_FALSE(visible(kGrow, kSale + "buy_btn"));
    EXPECT_TRUE(visible(kGrow, kSale + "already_buy_img"));
}

TEST_F(SevenDaysScreen, APurchaseAddsItsCashChangeEvenAfterTheScreenClosed) {
    struct Case {
        const char* what;
        Json data;
        // The balance expected after the purchase, from a start of 1000.
        std::int64_t cash;
        const char* limit;
    };
    // The reply's cash is a change, not a balance: 1000 - 100 gives 900. With no cash field the
    // balance stays, and with no remain_num the 80 from the state stays on show.
    const Case cases[] = {
        {"with remain_num", {{"awards", Json::array({Json::array({"material", 6, 50})})}, {"cash", -100}, {"remain_num", 60}}, 900,
         "Limited to 200, 60 left"},
        {"without cash or remain_num", {{"awards", Json::array()}}, 1000, "Limited to 200, 80 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves 900 behind, so the balance is set again for the next.
        values().cash = 1000;
        show(state(2), 1, 4);
        host_.server().reply("activity", "buy_seven_day", {{"code", 0}, {"data", c.data}});
        EXPECT_EQ(tap(kGrow, kSale + "buy_btn"), "");
        EXPECT_EQ(host_.messages().last("activity", "buy_seven_day")->args, Json({{"day", 1}}));
        host_.advance(0.5);
        EXPECT_EQ(values().cash, c.cash);
        EXPECT_EQ(text(kGrow, kSale + "limit_buy_tx"), c.limit);
        EXPECT_TRUE(visible(kGrow, kSale + "already_buy_img"));
        closeScreen(kGrow);
    }
    // The reply comes after the screen closed: the cash changes, nothing is drawn.
    show(state(2), 1, 4);
    // The reply is held back for two seconds, which leaves time to close the panel before it
    // lands. The balance is still 1000 from the last case, which changed no cash, so -100 ends at
    // 900.
    host_.server().reply("activity", "buy_seven_day", {{"code", 0}, {"data", {{"cash", -100}, {"remain_num", 1}}}}).latency = 2;
    EXPECT_EQ(tap(kGrow, kSale + "buy_btn"), "");
    closeScreen(kGrow);
    host_.advance(2);
    EXPECT_EQ(values().cash, 900);
}

TEST_F(SevenDaysScreen, PastTheSeventhDayTargetsNotAchievedExpireAndClaimsStayOpen) {
    // Open day 9 is past the event's last day, so the panel falls back to day 7. The state has no
    // entry for that day, which gives one log line and an empty list.
    show(state(9));
    EXPECT_TRUE(selectedDay(7));
    EXPECT_TRUE(linesHolding("day 7 has no state") == 1) << "the server sent no day 7";
    EXPECT_FALSE(widget(kGrow, row(1, "title_tx")));
    EXPECT_EQ(tap(kGrow, day(1)), "");
    EXPECT_TRUE(visible(kGrow, row(1, "target_btn"))) << "101 can still be claimed";
    // 102 is at 0 and can't be achieved any more: its button gives way to the expired stamp, while
    // 101 at 1 keeps its claim button.
    EXPECT_FALSE(visible(kGrow, row(2, "target_btn")));
    EXPECT_EQ(widget(kGrow, row(2, "out_time_img")).getTexture(), "uires/ui_3rd/common/image/yiguoqi.png");
    EXPECT_EQ(tap(kGrow, tab(4)), "");
    EXPECT_TRUE(visible(kGrow, kSale + "buy_btn")) << "the sale still sells";
}

TEST_F(SevenDaysScreen, BeforeTheFirstDayNothingIsShown) {
    // With an open day of 0 even day 1 lies ahead, so its button is refused just as day 4 was with
    // the event on day 3.
    show(Json{{"open_day", 0}, {"day_status", Json::object()}});
    EXPECT_EQ(linesHolding("has no state"), 1);
    EXPECT_FALSE(widget(kGrow, row(1, "title_tx")));
    EXPECT_EQ(tap(kGrow, day(1)), "");
    EXPECT_EQ(lastPrompt(), "Not open yet");
    EXPECT_EQ(tap(kGrow, tab(4)), "");
    EXPECT_FALSE(visible(kGrow, "right_bg_img/pl_2")) << "no sale either";
}

TEST_F(SevenDaysScreen, GoToClosesTheScreenFirstAndOnlyTheSevenDaysKeysOpenAnything) {
    show(state(2), 1);
    EXPECT_EQ(tap(kGrow, row(2, "target_btn")), "");  // 102: the campaign map
    host_.advance(1);
    EXPECT_FALSE(present(kGrow));
    EXPECT_TRUE(present("duplicate-scene-vst"));
    closeScreen("duplicate-scene-vst");
    show(state(2), 1, 3);
    // Taken with the panel open, so the difference below is what the tap adds. The bound of two
    // leaves room for the close itself.
    const std::size_t before = host_.windows().events().size();
    EXPECT_EQ(tap(kGrow, row(1, "target_btn")), "");  // 107: CloseUI
    host_.advance(1);
    EXPECT_FALSE(present(kGrow));
    EXPECT_LE(host_.windows().events().size(), before + 2) << "only the close";
    // The keys of the sprint alone, and a key without its field, open nothing here.
    for (const char* key : {"TrainUI", "SmeltUI", "BagOtherUI", "", "CloseUI"})
        EXPECT_FALSE(daily_task::goToGrowthTarget(daily_task::GrowthEvent::SevenDay, key)) << key;
    // TrainUI was refused for the seven days just above and is accepted for this event, so the
    // answer depends on the event as well as on the key.
    EXPECT_TRUE(daily_task::goToGrowthTarget(daily_task::GrowthEvent::SixDay, "TrainUI"));
    host_.advance(1);
    EXPECT_TRUE(present("training-bg-panel-in-vst"));
}

TEST_F(SevenDaysScreen, EachGoToKeyOpensItsScreenOrAsksItsServerFirst) {
    using daily_task::GrowthEvent;
    struct Case {
        GrowthEvent event;
        const char* key;
        const char* screen;  // null: it asks the server first
    };
    const Case cases[] = {
        {GrowthEvent::SevenDay, "ChargeUI", "recharge-panel"},
        {GrowthEvent::SevenDay, "RoleUI", "role-list-panel"},
        {GrowthEvent::SevenDay, "ProtectUI", "protect-prince-panel"},
        {GrowthEvent::SixDay, "DuplicateUI", "duplicate-scene-vst"},
        {GrowthEvent::SixDay, "SmeltUI", "ronglian-panel-in-vst"},
        {GrowthEvent::SixDay, "BagOtherUI", "bag-in-vst"},
        {GrowthEvent::SevenDay, "ShopUI", nullptr},
        {GrowthEvent::SevenDay, "RankUI", nullptr},
        {GrowthEvent::SevenDay, "RoleShopUI", nullptr},
        {GrowthEvent::SevenDay, "TowerUI", nullptr},
        {GrowthEvent::SevenDay, "CharExpUI", nullptr},
        {GrowthEvent::SixDay, "OneRideUI", nullptr},
        {GrowthEvent::SixDay, "SecretRoomUI", nullptr},
        {GrowthEvent::SixDay, "RoleStoryUI", nullptr},
    };
    values().level = 60;  // past every open level
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Taken anew in each round, before the go-to, since the total runs on from one case to the
        // next. A higher total shows that something was asked, not which command.
        const std::size_t before = host_.messages().total();
        EXPECT_TRUE(daily_task::goToGrowthTarget(c.event, c.key));
        host_.advance(1);
        if (c.screen) {
            EXPECT_TRUE(present(c.screen));
            // Closed before the next case, so that a screen found later was opened by its own key.
            closeScreen(c.screen);
        } else {
            EXPECT_GT(host_.messages().total(), before);
        }
    }
}

TEST_F(SevenDaysScreen, AClaimOfEquipmentWaitsForRoomInTheBag) {
    // The award list is split at #: its first award is equipment, which is what brings in the
    // check for room. The row is rewritten before the panel opens.
    GameData::instance().findRow(seven_days::kTargetTable, "101")->set("NewReward", "equip.31:1#user.gold:1");
    show(state(2), 1);
    const std::int64_t room = PlayerCoreData::getEquipMaxSize();
    // Room for 0 pieces counts as full, so the claim stops on the device with a prompt and no
    // message.
    PlayerCoreData::setEquipMaxSize(0);
    EXPECT_EQ(tap(kGrow, row(1, "target_btn")), "");
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("activity", "get_seven_reward"), 0u);
    // The size is set through a static call, not on an object of this test, so the value read
    // above is put back.
    PlayerCoreData::setEquipMaxSize(room);
}

TEST_F(SevenDaysScreen, AnAwardThatCannotBeReadHidesItsCellAndAnUnknownStatusLeavesTheRowAlone) {
    Json data = state(3);
    // Pages are added to day 3, which has page 1 alone in the sample state.
    data["day_status"]["3"]["3"] = Json{{"305", 0}};
    // 5 is a number outside the three known statuses and "soon" is not a number; both end in the
    // same log line that a missing status gives.
    data["day_status"]["3"]["2"] = Json{{"303", 5}, {"304", "soon"}};
    show(data, 3, 3);
    // An unreadable award costs its own cell and a log line; the award beside it is still drawn.
    EXPECT_TRUE(visible(kGrow, row(1, "award_1_img")));
    EXPECT_FALSE(visible(kGrow, row(1, "award_2_img")));
    EXPECT_EQ(linesHolding("the award 'not an award' cannot be read"), 1);
    EXPECT_EQ(tap(kGrow, tab(2)), "");
    EXPECT_EQ(linesHolding("failed to get status of target 303"), 1);
    EXPECT_EQ(linesHolding("failed to get status of target 304"), 1);
    EXPECT_EQ(widget(kGrow, row(1, "target_btn")).getTextureNormal(), "uires/ui_3rd/common/button/orange_13_normal.png")
        << "the template's button, untouched";
}

// Adds nothing to the fixture; it gives the advert's test a suite name of its own with the same
// sample player and state().
class SevenDaysAdScreen : public SevenDaysScreen {};

TEST_F(SevenDaysAdScreen, EitherButtonTellsTheServerAndGoLeadsToDayOnesSale) {
    requireModule(SevenDaysADPanel::kModulePath);
    UserData::setSevenDayADFlag(0);
    SevenDaysADPanel::show();
    host_.advance(0.5);
    ASSERT_TRUE(present(kAd));
    host_.server().fail("activity", "set_ads_pop", 2, "later");
    EXPECT_EQ(tap(kAd, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kAd)) << "a refusal leaves the advert open";
    EXPECT_EQ(host_.messages().last("activity", "set_ads_pop")->args, Json({{"ads_poped", 1}}));
    host_.server().reply("activity", "set_ads_pop", {{"code", 0}, {"data", Json::object()}});
    // The go-to button leads into the seven-day panel, which asks for its state on opening, so
    // that reply is scripted before the tap as well.
    host_.server().reply("activity", "get_seven_day", {{"code", 0}, {"data", state(3)}});
    EXPECT_EQ(tap(kAd, "goto_btn"), "");
    EXPECT_EQ(tap(kAd, "close_btn"), "");
    // The count takes in the refused request: one from before and one from goto_btn, but none from
    // close_btn while that one is unanswered.
    EXPECT_EQ(sent("activity", "set_ads_pop"), 2u) << "one at a time";
    host_.advance(1);
    EXPECT_FALSE(present(kAd));
    ASSERT_TRUE(present(kGrow));
    // The event is on day 3, yet the panel opens on day 1 and page 4, so the advert's choice goes
    // before the event's own day.
    EXPECT_TRUE(selectedDay(1));
    EXPECT_TRUE(selectedTab(4));
    EXPECT_EQ(UserData::getSevenDayADFlag(), 0) << "the flag the login gave stays";
}

class SevenDaysHelpScreen : public SevenDaysScreen {};

TEST_F(SevenDaysHelpScreen, TwoFeaturedHeroesAndEightLinesOfHelp) {
    show(state(3));
    // The help button sits inside day 7's button. That day is not open yet at open day 3, and the
    // help opens all the same.
    EXPECT_EQ(tap(kGrow, day(7) + "/help_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kHelp));
    const std::string card = "top_bg_img/role_1_bg_img/";
    EXPECT_EQ(text(kHelp, card + "name_bg_img/name_label"), "Sable Lancer");
    EXPECT_EQ(text(kHelp, card + "power_bg_img/power_label"), "2600");
    EXPECT_EQ(widget(kHelp, card + "grid_img").getTexture(), "uires/ui_3rd/common/bg/frame_orange.png");
    EXPECT_EQ(widget(kHelp, card + "grid_img/icon_img").getTexture(), "uires/ui_3rd/icon/hero/2_icon.png");
    EXPECT_EQ(text(kHelp, "top_bg_img/role_2_bg_img/name_bg_img/name_label"), "Hill Witch");
    const std::string help = text(kHelp, "bottom_bg_img/content_sv/help_tx");
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means
    // that the text begins with this sentence.
    EXPECT_EQ(help.rfind("The event runs for seven days", 0), 0u);
    std::size_t breaks = 0;
    // Counts the breaks by searching again from one character past the last match.
    for (std::size_t at = help.find("<br/>"); at != std::string::npos; at = help.find("<br/>", at + 1)) ++breaks;
    EXPECT_EQ(breaks, 8u);
    EXPECT_EQ(tap(kHelp, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kHelp));
    EXPECT_TRUE(present(kGrow));
}

}  // namespace seven_days_screen_test
}  // namespace vestrano
