/*
 * Checks which local reminders are registered for a given player state and server time, and for
 * when. Setup writes small tables in which row ids 1 to 7 of builtpush.dat double as notification
 * ids, then fixes the clock at 10:00 UTC and the level at 30. A test changes level, clock or
 * records and asks for one id, which runs the whole registration again and looks the id up in the
 * host's schedule. No entry means that the row got no time. The last test goes through the
 * launcher module instead of calling the registration directly.
 */
#include "vestrano/features/city/reminders.h"

#include <gtest/gtest.h>

#include "host/notifications.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/features/city/reminders_launcher.h"
#include "vestrano/app/module_table.h"

namespace vestrano {
namespace notifications_test {

constexpr std::int64_t kMidnight = 1767225600;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kHour = 3600;

class NotificationsTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        DuplicateData::load();
        globals("1\tTrainingOpenLevel\t20\n2\tGetGodRoleOpenLevel\t6\n3\tRankOpenLevel\t15\n");
        table("local/builtpush.dat", "Id\tType\tContent",
              "1\tHarvestFood\tFood\n2\tTraining Center\tTrain\n3\tFreeSolicit\tRecruit\n4\tRank\tArena\n"
              "5\tHung\tIdle\n6\tHarvestgrain\tGrain\n7\tDragon\tOther\n");
        // The three levels cover a store that fills in 100 / 40 = 2.5 hours, one with no yield,
        // and one whose fill time of 100 / 30 hours is not a whole number.
        table("level.dat", "Id\tFoodMax\tFoodPerHour", "30\t100\t40\n31\t100\t0\n32\t100\t30\n");
        table("activities.dat", "Key\tOpenLevel", "harvestgrain\t10\n");
        player().level = 30;
        at(kMidnight + 10 * kHour);
    }
    void at(std::int64_t serverTime) { setServerTime(serverTime); }
    // The time registered under `id`, or none.
    std::optional<double> registered(std::int64_t id) {
        // Registration runs afresh on each call, so a test may change the state between two
        // lookups without clearing anything.
        registerAllNotifications();
        const auto& all = host_.notifications().scheduled();
        auto it = all.find(id);
        if (it == all.end()) return std::nullopt;
        EXPECT_EQ(it->second.title, "");
        return it->second.time;
    }
    // Creates the self object that the training and recruit rows read; until a test calls this,
    // those rows have no source.
    host::headless::Self& self(host::headless::Self::State state = {}) { return host_.player().makeSelf(std::move(state)); }
};

TEST_F(NotificationsTest, ArenaRemindersComeAboveTheOpenLevelAtTheRewardHour) {
    player().level = 15;
    EXPECT_EQ(registered(4), std::nullopt);
    player().level = 16;
    struct Case {
        std::int64_t now;
        std::int64_t due;
    };
    // A minute before 20:00 the reminder is due the same evening. At 20:00 sharp it moves to hour
    // 44, which is 20:00 on the next day, so a due time equal to now counts as past.
    for (const Case& c : {Case{kMidnight + 20 * kHour - 60, kMidnight + 20 * kHour},
                          Case{kMidnight + 20 * kHour, kMidnight + 44 * kHour}}) {
        at(c.now);
        EXPECT_EQ(registered(4), double(c.due)) << c.now - kMidnight;
    }
    // The day is the device's calendar day: eight hours east, 10:00 UTC is 18:00 there.
    host_.device().setUtcOffset(8 * 3600);
    at(kMidnight + 10 * kHour);
    // It is 18:00 on the device, so the 20:00 reward hour is two hours off: 12:00 UTC.
    EXPECT_EQ(registered(4), double(kMidnight + 12 * kHour));
}

TEST_F(NotificationsTest, FreeFoodAtNoonAndInTheEvening) {
    struct Case {
        std::int64_t now;
        std::int64_t due;
    };
    // Noon and 18:00 are the two meal times. The second before noon still gives noon, noon itself
    // gives 18:00, and 18:00 gives hour 36, the next day's noon.
    for (const Case& c : {Case{kMidnight + 12 * kHour - 1, kMidnight + 12 * kHour}, Case{kMidnight + 12 * kHour, kMidnight + 18 * kHour},
                          Case{kMidnight + 18 * kHour, kMidnight + 36 * kHour}}) {
        at(c.now);
        EXPECT_EQ(registered(6), double(c.due)) << c.now - kMidnight;
    }
    // The table's open level is 10, and a player exactly at it gets no reminder yet; the level has
    // to be above it.
    player().level = 10;
    EXPECT_EQ(registered(6), std::nullopt);
}

TEST_F(NotificationsTest, TheIdleReminderIsEightHoursAfterTheStartWhileThatIsAhead) {
    const std::int64_t now = kMidnight + 10 * kHour;
    // Started nine hours ago, the eight hours ended an hour before now, so nothing is registered.
    // With a start one hour ago, below, seven hours remain.
    DuplicateData::setDuplicateData(R"({"process": 3, "hung": {"start_time": )" + std::to_string(now - 9 * kHour) + "}}");
    EXPECT_EQ(registered(5), std::nullopt);
    DuplicateData::getDuplicateData()["hung"]["start_time"] = now - kHour;
    EXPECT_EQ(registered(5), double(now + 7 * kHour));
    // The start time still lies one hour back, so it is the progress of 0 that removes the
    // reminder.
    DuplicateData::setProgress(0);
    EXPECT_EQ(registered(5), std::nullopt);
    // Before the campaign record arrives there is none either.
    DuplicateData::load();
    EXPECT_EQ(registered(5), std::nullopt);
}

TEST_F(NotificationsTest, TrainingTakesTheEarliestUnlockedSeatAndRecruitsTheNextFreeOne) {
    const double now = double(kMidnight + 10 * kHour);
    EXPECT_EQ(registered(2), std::nullopt);  // no self object before login
    EXPECT_EQ(registered(3), std::nullopt);
    host::headless::Self::State state;
    // Seat 3 is closed (level -1) and seat 4 has no time set (0), so both are skipped although
    // their times are the smallest. Of seats 1 and 2, the earlier is now - 100.
    state.train = Json{{"1", {{"level", 0}, {"time", now + 500}}}, {"2", {{"level", 3}, {"time", now - 100}}},
                       {"3", {{"level", -1}, {"time", now - 900}}}, {"4", {{"level", 2}, {"time", 0}}}};
    state.tavernCashFree = kMidnight + 10 * kHour;
    host::headless::Self& me = self(state);
    // A seat already free still counts: the time is not compared with the present.
    EXPECT_EQ(registered(2), now - 100);
    EXPECT_EQ(registered(3), std::nullopt);  // the free recruit is due now, not later
    me.SetTavernCashFree(kMidnight + 11 * kHour);
    EXPECT_EQ(registered(3), now + kHour);
    // Level 20 equals TrainingOpenLevel, which is not enough here either, although the seats are
    // unchanged.
    player().level = 20;
    EXPECT_EQ(registered(2), std::nullopt);
}

TEST_F(NotificationsTest, TheFoodStoreReminderNeedsAPositiveHourlyYield) {
    host_.userDataHost().setFarmTime(kMidnight);
    // The fill time counts from the farm time, not from the present: midnight plus 100 / 40 hours
    // is 02:30.
    EXPECT_EQ(registered(1), double(kMidnight) + 2.5 * kHour);
    player().level = 32;  // 100 / 30 hours: the fraction of a second stays
    EXPECT_DOUBLE_EQ(*registered(1), double(kMidnight) + 100.0 / 30 * kHour);
    for (std::int64_t level : {31, 33}) {  // no yield, no row
        player().level = level;
        EXPECT_EQ(registered(1), std::nullopt) << level;
    }
    // Long past the fill time it is registered as computed; the host decides what to do with it.
    player().level = 30;
    host_.userDataHost().setFarmTime(kMidnight - 30 * 86400);
    EXPECT_EQ(registered(1), double(kMidnight - 30 * 86400) + 2.5 * kHour);
}

TEST_F(NotificationsTest, EveryRunCancelsFirstSoRowsWithoutATimeLoseTheirOldReminder) {
    // Id 7 belongs to a table row whose type gets no time, so nothing would overwrite this entry;
    // it goes away only through the cancel at the start of the run.
    host::notifications().registerNotification(7, "", "stale", 1e10);
    player().level = 5;
    registerAllNotifications();
    const auto& all = host_.notifications().scheduled();
    EXPECT_EQ(all.count(7), 0u);
    EXPECT_EQ(host_.notifications().lastCancelled().count(7), 1u);
    EXPECT_TRUE(all.empty());  // level 5 opens nothing and has no level row
}

TEST_F(NotificationsTest, TheHostRunsTheLauncherOncePerRun) {
    useModuleTable(systemModules());
    host_.userDataHost().setFarmTime(kMidnight);
    requireModule("vestrano/requiring");
    host_.callEntry("redo_module", Json::array({RunNotification::kModulePath}));
    EXPECT_EQ(host_.notifications().cancelCount(), 1);
    EXPECT_EQ(host_.notifications().scheduled().at(1).text, "Food");
    // Running the launcher again must repeat the registration, not be skipped because the module
    // is already loaded; the cancel count going from 1 to 2 shows it.
    host_.callEntry("redo_module", Json::array({RunNotification::kModulePath}));
    EXPECT_EQ(host_.notifications().cancelCount(), 2);
}

}  // namespace
}  // namespace vestrano
