/*
 * Drives the daily task list and the chest screen that opens from it. A record holds today's
 * points, the points up to which chests were claimed, and a count for each task id; rows, progress
 * bar and chests are all drawn from it. Most tests hand a record straight to the list, and the
 * last one lets the server supply it. Claims then go through the simulated server, so a test sets
 * the reply first, taps, and advances the clock before it reads the outcome. Rows are addressed by
 * position and not by task id, and the sort order decides which task a position means.
 */
#include "vestrano/features/events/daily_task_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/events/daily_task_commands.h"
#include "vestrano/features/events/daily_task_goto.h"
#include "vestrano/features/events/daily_task_reward_screen.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace daily_task_screen_test {

constexpr const char* kList = DailyTaskPanel::kScreenName;
constexpr const char* kChest = DailyTaskRewardPanel::kScreenName;
using daily_task::Record;

// The n-th row from the top, counted from 1: row(4, "goto_btn") gives
// "daily_task_bg_img/item_sv/#4/goto_btn". Which task that is depends on the record's sort order.
std::string row(int n, const std::string& part) { return "daily_task_bg_img/item_sv/#" + std::to_string(n) + "/" + part; }

// The sample table: fifteen tasks, one for each go-to key, the farm's and an unknown one; the
// tavern's task has the id 10, the mine's needs level 30. Chests: 30 to 150 points, the 120
// one with five awards. The player is at level 12.
class DailyTaskScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(DailyTaskPanel::kModulePath);
    }
    // Shows the list from a record made by the test, without asking the server.
    void open(const Record& r) {
        DailyTaskPanel::open(r);
        host_.advance(0.5);
        ASSERT_TRUE(present(kList));
    }
    // In stat a task id maps to its count; an id left out counts as 0, and -1 marks a claimed
    // task.
    static Record record(std::int64_t today, std::int64_t got, std::map<std::int64_t, std::int64_t> stat = {}) {
        return Record{today, got, std::move(stat)};
    }
    // The ids of the rows, top to bottom.
    std::vector<std::string> order() {
        // Runs the sort itself over the table and shown_ instead of reading the widgets, so a test
        // has to fill shown_ first.
        std::vector<std::string> out;
        const std::vector<daily_task::Task> tasks = daily_task::sortedTasks(
            GameData::instance().getArrayData(daily_task::kTaskTable), shown_);
        for (const auto& t : tasks) out.push_back(t.row->get("Id"));
        return out;
    }
    // What a chest shows: "glow", "open" or "closed".
    std::string chest(int i) {
        const host::Widget box = widget(kList, "box_" + std::to_string(i));
        const bool light = widget(kList, "box_" + std::to_string(i) + "_light_img").isVisible();
        // The light is asked first and decides alone. Without it, the opened picture means a
        // claimed chest and a grey one a chest not reached; anything else gives "?", which no test
        // expects, so a half-drawn chest fails the comparison.
        if (light) return "glow";
        return box.getTexture() == daily_task::chestImage(i, true) ? "open" : (box.isGrey() ? "closed" : "?");
    }
    std::vector<std::string> chests() {
        std::vector<std::string> out;
        for (int i = 1; i <= 5; ++i) out.push_back(chest(i));
        return out;
    }
    void openChest(int i) {
        ASSERT_EQ(tap(kList, "box_" + std::to_string(i)), "");
        host_.advance(0.5);
        ASSERT_TRUE(present(kChest));
    }
    // The record order() sorts by. open() does not set it.
    Record shown_;
};

TEST_F(DailyTaskScreen, TasksSortFinishedThenInProgressThenClaimedByIdAsANumber) {
    // 10 (the tavern) is finished with 3 and 1; 2 has passed its target; 7 is claimed; 5 is
    // listed with a text that is no number and counts as 0.
    const Record r = *daily_task::readRecord(
        Json{{"today_score", 0}, {"got_score", 0}, {"task_stat", {{"10", 1}, {"3", 2}, {"2", 9}, {"7", -1}, {"5", "many"}, {"1", 2}}}});
    shown_ = r;
    // Finished tasks come first as 2, 3, 10, which shows that ids compare as numbers: as text, 10
    // would stand before 2. Then come those in progress, with 5 among them at 0, and the claimed 7
    // is last although its id is lower than most.
    EXPECT_EQ(order(), (std::vector<std::string>{"2", "3", "10", "1", "4", "5", "6", "8", "9", "11", "12", "13", "14", "15", "7"}));
    EXPECT_EQ(linesHolding("task_stat '5' holds"), 1);
    open(r);
    // Row 1 is task 2. Its count is shown as it came, 9 of 1, and not cut to the target.
    EXPECT_EQ(text(kList, row(1, "name_tx")), "Claim the idle rewards <font color=\"#24ff00\">(9/1)</font>");
    EXPECT_TRUE(visible(kList, row(1, "get_reward_btn")));
    EXPECT_FALSE(visible(kList, row(1, "goto_btn")));
    EXPECT_EQ(text(kList, row(4, "name_tx")), "Clear 3 campaign stages <font color=\"#E62D28\">(2/3)</font>");
    EXPECT_TRUE(visible(kList, row(4, "goto_btn")));
    EXPECT_FALSE(visible(kList, row(4, "get_reward_btn")));
    // Each award is followed by a space, so the text ends in one, and the colon is the full-width
    // character.
    EXPECT_EQ(text(kList, row(4, "reward_desc_tx")), "Rewards：Goldx2000 Strengthening Pillx2 ");
    EXPECT_EQ(text(kList, row(4, "score_num_tx")), "Activeness +10");
    EXPECT_EQ(text(kList, row(15, "name_tx")), "Challenge the arena twice") << "a claimed task shows no progress";
    EXPECT_TRUE(visible(kList, row(15, "already_get_img")));
    EXPECT_FALSE(visible(kList, row(15, "goto_btn")));
    EXPECT_FALSE(visible(kList, row(15, "get_reward_btn")));
    EXPECT_TRUE(widget(kList, "daily_task_bg_img/item_sv").isClippingEnabled());
}

TEST_F(DailyTaskScreen, AClaimAddsItsPointsLightsTheChestAndKeepsTheRowInPlace) {
    // Tasks 2 and 3 are finished and so take rows 1 and 2. The 25 points are short of the first
    // chest's 30, and the claim below has to carry the score past it.
    open(record(25, 0, {{2, 1}, {3, 2}}));
    EXPECT_EQ(chests(), (std::vector<std::string>{"closed", "closed", "closed", "closed", "closed"}));
    host_.server().reply("task", "get_reward", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 1000})})}}}});
    const std::int64_t gold = values().gold;
    EXPECT_EQ(tap(kList, row(1, "get_reward_btn")), "");
    // A second tap before any reply has come; time does not move until the advance below.
    EXPECT_EQ(tap(kList, row(1, "get_reward_btn")), "");
    EXPECT_EQ(sent("task", "get_reward"), 1u) << "one claim at a time";
    EXPECT_EQ(host_.messages().last("task", "get_reward")->args, Json({{"id", 2}}));
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 1000);
    EXPECT_EQ(lastPrompt(), "Gold +1000");
    // Sorted afresh, task 2 would now go behind the unclaimed ones. The open list redraws the row
    // where it is, so rows do not move under the player's finger.
    EXPECT_EQ(text(kList, row(1, "name_tx")), "Claim the idle rewards") << "the claimed row stays first";
    EXPECT_TRUE(visible(kList, row(1, "already_get_img")));
    // The claim adds the task's 10 points to the 25, and the bar runs to the last chest's 150: 35
    // of 150 is about 23.3 percent. The 35 also passes 30, so the first chest lights up.
    EXPECT_EQ(widget(kList, "bar_bg/bar").getPercent(), 35.0 / 150 * 100);
    EXPECT_EQ(chests(), (std::vector<std::string>{"glow", "closed", "closed", "closed", "closed"}));
    // A failed claim changes nothing.
    host_.server().fail("task", "get_reward", 2, "busy");
    // Row 2 is task 3, still finished and unclaimed, since the first claim left the rows in place.
    EXPECT_EQ(tap(kList, row(2, "get_reward_btn")), "");
    host_.advance(0.5);
    EXPECT_TRUE(visible(kList, row(2, "get_reward_btn")));
    EXPECT_EQ(widget(kList, "bar_bg/bar").getPercent(), 35.0 / 150 * 100);
}

TEST_F(DailyTaskScreen, ChestsAreClaimedInOrderOnceReached) {
    // 60 points reach the first two chests and none has been claimed. A glow therefore says that a
    // chest is reached, not that it can be taken yet.
    open(record(60, 0));
    EXPECT_EQ(chests(), (std::vector<std::string>{"glow", "glow", "closed", "closed", "closed"}));
    openChest(2);
    EXPECT_TRUE(visible(kChest, "reward_bg_img/sure_btn"));
    EXPECT_FALSE(visible(kChest, "reward_bg_img/get_btn")) << "the first chest comes first";
    EXPECT_EQ(tap(kChest, "reward_bg_img/sure_btn"), "");
    host_.advance(0.5);

    openChest(1);
    EXPECT_TRUE(visible(kChest, "reward_bg_img/get_btn"));
    EXPECT_EQ(text(kChest, "bottom_bg/award_1/num_tx"), "x5000");
    EXPECT_EQ(text(kChest, "bottom_bg/award_2/name_tx"), "Strengthening Pill");
    // The first chest has two awards, so the third slot stays hidden.
    EXPECT_FALSE(visible(kChest, "bottom_bg/award_3"));
    // The long latency keeps the claim unanswered while the chest screen is opened a second time
    // below.
    host_.server().reply("task", "get_box_reward", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 5000})})}}}})
        .latency = 2;
    EXPECT_EQ(tap(kChest, "reward_bg_img/get_btn"), "");
    // A chest is named to the server by its points, 30, and not by its number.
    EXPECT_EQ(host_.messages().last("task", "get_box_reward")->args, Json({{"score", 30}}));
    // The chest screen opened again before the reply: its claim sends nothing.
    openChest(1);
    EXPECT_EQ(tap(kChest, "reward_bg_img/get_btn"), "");
    EXPECT_EQ(sent("task", "get_box_reward"), 1u);
    closeScreen(kChest);
    host_.advance(2);
    // The reply turned the first chest to its opened picture even though the chest screen was
    // closed by then; the list beneath was redrawn. This also makes the second chest the next in
    // order.
    EXPECT_EQ(chests(), (std::vector<std::string>{"open", "glow", "closed", "closed", "closed"}));
    openChest(2);
    EXPECT_TRUE(visible(kChest, "reward_bg_img/get_btn")) << "now the second";
    closeScreen(kChest);
}

TEST_F(DailyTaskScreen, AllChestsClaimedAndTheBarHeldToItsEnds) {
    // 400 points lie beyond the last chest at 150, so the bar must stop at 100 percent, and the
    // 150 already claimed opens all five chests.
    open(record(400, 150));
    EXPECT_EQ(chests(), (std::vector<std::string>{"open", "open", "open", "open", "open"}));
    EXPECT_EQ(widget(kList, "bar_bg/bar").getPercent(), 100);
    for (int i = 1; i <= 5; ++i) {
        openChest(i);
        EXPECT_FALSE(visible(kChest, "reward_bg_img/get_btn"));
        closeScreen(kChest);
    }
    // The 120 chest lists five awards and shows four.
    openChest(4);
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(visible(kChest, "bottom_bg/award_" + std::to_string(c)));
    closeScreen(kChest);
    closeScreen(kList);
    // A negative score must not give a negative bar. The earlier list was closed first, so the bar
    // read here belongs to this record.
    open(record(-30, 0));
    EXPECT_EQ(widget(kList, "bar_bg/bar").getPercent(), 0);
}

TEST_F(DailyTaskScreen, AChestWithoutItsRowShowsNoAwardsAndItsClaimStillWorks) {
    // Leaves the chest table with a row for 60 points only, so the first chest, at 30, finds none.
    overlay("taskreward.dat", "chests\nScore\tNewReward\n60\tuser.gold:1\n");
    open(record(30, 0));
    openChest(1);
    EXPECT_EQ(linesHolding("boxData must be here ."), 1);
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(visible(kChest, "bottom_bg/award_" + std::to_string(c)));
    // The reply lists no awards either; the chest must still change to claimed.
    host_.server().reply("task", "get_box_reward", {{"code", 0}, {"data", Json::object()}});
    EXPECT_EQ(tap(kChest, "reward_bg_img/get_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(chest(1), "open");
}

TEST_F(DailyTaskScreen, GoToClosesTheListAndOpensEachKeysScreen) {
    struct Case {
        const char* action;
        const char* screen;  // null: nothing opens
        const char* seam;
    };
    const Case cases[] = {
        {"PVE", "duplicate-scene-vst", nullptr},
        {"SmeltingEquip", "ronglian-panel-in-vst", nullptr},
        {"EnrollRole", "tavern-main-panel", nullptr},
        {"TrainRole", "training-bg-panel-in-vst", nullptr},
        {"HeroStrong", "role-list-panel", nullptr},
        {"ProtectionEmperor", "protect-prince-panel", nullptr},
        {"HarvestFarm", nullptr, nullptr},
        {"OldMarket", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        seams::reset();
        // There is no screen name to look for when nothing should open, so the count of window
        // events is compared before and after.
        const std::size_t before = host_.windows().events().size();
        daily_task::goToTarget(c.action);
        host_.advance(1);
        if (c.screen) {
            EXPECT_TRUE(present(c.screen));
            // Closed again so that the next key starts without this screen.
            closeScreen(c.screen);
        } else {
            EXPECT_EQ(host_.windows().events().size(), before) << "nothing opens";
        }
        EXPECT_EQ(seams::calls(), c.seam ? std::vector<std::string>{c.seam} : std::vector<std::string>{});
    }
    // The keys that ask the server first send their request (past the open levels they check).
    values().level = 40;
    for (const char* action : {"HungReward", "HeroStore", "ChallengeRank", "ChallengeTower", "OneRide", "OccupyMine", "StoreBuy"}) {
        SCOPED_TRACE(action);
        const std::size_t before = host_.messages().total();
        EXPECT_TRUE(daily_task::goToTarget(action));
        // The total only has to grow, because it counts requests of every kind and a key may send
        // more than one.
        EXPECT_GT(host_.messages().total(), before);
        host_.advance(1);
    }
    // From the list: the tavern's row closes the list first; the mine's is above the level.
    values().level = 12;
    // With no counts every task is in progress, so the rows follow the ids and row 10 is task 10.
    open(record(0, 0));
    EXPECT_EQ(tap(kList, row(10, "goto_btn")), "");  // 10, the tavern
    host_.advance(1);
    EXPECT_FALSE(present(kList));
    EXPECT_TRUE(present("tavern-main-panel"));
    closeScreen("tavern-main-panel");
    // The tavern's row closed the list, so it has to be opened anew for the mine's row.
    open(record(0, 0));
    EXPECT_EQ(tap(kList, row(12, "goto_btn")), "");  // 12, the mine
    EXPECT_EQ(lastPrompt(), "This building opens at level 30.");
    // A target refused for its level must leave the list open; it closes only when the go-to goes
    // ahead.
    EXPECT_TRUE(present(kList));
}

TEST_F(DailyTaskScreen, ShowOpensOnlyOnTheServersRecord) {
    host_.server().fail("task", "get_daily_task", 3, "busy");
    DailyTaskPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kList));
    EXPECT_EQ(linesHolding("request error : busy"), 1);
    host_.server().reply("task", "get_daily_task", {{"code", 0}, {"data", {{"daily_task", {{"today_score", 30}, {"got_score", 0}}}}}});
    DailyTaskPanel::show();
    DailyTaskPanel::show();
    // One request from the failed show and one from the two that followed: a failure does not
    // block the next show, while a second show during a pending request sends nothing.
    EXPECT_EQ(sent("task", "get_daily_task"), 2u);
    host_.advance(0.5);
    ASSERT_TRUE(present(kList));
    // The reply carries no task_stat, which reads as 0 for each task, so task 1 comes first with 0
    // of 3.
    EXPECT_EQ(text(kList, row(1, "name_tx")), "Clear 3 campaign stages <font color=\"#E62D28\">(0/3)</font>");
    EXPECT_EQ(chest(1), "glow");
}

}  // namespace daily_task_screen_test
}  // namespace vestrano
