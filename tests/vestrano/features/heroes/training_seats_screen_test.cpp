/*
 * Checks the arithmetic and the opening rules of the training seats as plain functions, then
 * drives the seat screen and its hero picker on a headless host. The screen tests start from the
 * sample login with the seats already open, and the picker's fixture goes one step further by
 * tapping the free seat. From there a test queues a reply, taps a hero or a seat, advances the
 * clock, and compares widgets, prompts, requests and stored state. Server times are absolute
 * seconds, so the waits shown are differences from the login's time.
 */
#include "vestrano/features/heroes/training_seats_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/headless/objects.h"
#include "host/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/level_up_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/features/heroes/training_hero_picker.h"

namespace vestrano {
namespace training_panel_test {

constexpr const char* kSeats = "training-bg-panel-in-vst";
constexpr const char* kPicker = "train-select-role-panel";
constexpr std::int64_t kNow = 1767243600;  // the sample login's server time

// The bonus is a percentage on top of the base, rounded up in integer arithmetic: 101 * 150 / 100
// = 151.5 becomes 152, while 100 * 107 / 100 is exactly 107 and must stay so.
TEST(TrainingRules, SeatExperienceInWholeNumbers) {
    struct Case {
        std::int64_t xp, factor, exp;
    };
    const Case cases[] = {
        {101, 50, 152},  // 151.5 rounds up
        {100, 7, 107},   // the real-number form gives 107.00000000000001 and so 108
        {221, 100, 442},
        {120, 0, 120},
    };
    for (const Case& c : cases) EXPECT_EQ(seatExp(c.xp, c.factor), c.exp) << c.xp << " +" << c.factor << "%";
}

// The cost is 2 for each hour begun: 3600 seconds is one hour and costs 2, 3601 begins a second
// and costs 4, and 9005 lies in the third and costs 6. The clock's hour field grows past two
// digits instead of wrapping.
TEST(TrainingRules, SpeedUpCostsAndClocks) {
    struct Case {
        std::int64_t left, cost;
        const char* clock;
    };
    const Case cases[] = {
        {1, 2, "00:00:01"},         {3600, 2, "01:00:00"},         {3601, 4, "01:00:01"},
        {9005, 6, "02:30:05"},      {360000 + 61, 202, "100:01:01"},  // more than 99 hours: every digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speedUpCost(c.left), c.cost) << c.left;
        EXPECT_EQ(clockText(c.left), c.clock) << c.left;
    }
}

// The sample pack's seats (training.dat, vip.dat): seat 3 opens at level 10, seat 4 at 30 or
// from VIP 3, seat 5 at 40 and by no VIP level. Quality 1 adds 50 %, quality 2 100 %.
class TrainingSeatRules : public testing::ScreenTest {};

TEST_F(TrainingSeatRules, SeatStates) {
    struct Case {
        const char* what;
        int seat;
        // Empty when the server's record does not mention the seat at all, which counts as locked.
        std::optional<TrainingSeat> record;
        std::int64_t level, vip;
        SeatState state;
        // Expected results: the VIP level to advertise, the experience a training gives and the
        // seconds still to wait. Each is 0 where it does not apply, so a locked seat shows no
        // experience.
        std::int64_t vipText, exp, left;
    };
    // The first value is the seat's quality, with -1 for a seat held closed; the second is the
    // time its wait ends. Both 0 and an absent time mean that there is no wait.
    const TrainingSeat plain{0, 0}, good{1, std::nullopt}, cooling{2, kNow + 9005}, closed{-1, 0};
    // The base is 221 at level 12, 400 at level 30 and 500 at level 40. Quality 1 turns 221 into
    // 331.5, rounded up to 332, and quality 2 doubles it to 442. Seat 4 needs just one of its two
    // conditions, so VIP 3 at level 12 and level 30 at VIP 0 both open it.
    const Case cases[] = {
        {"free, plain", 1, plain, 12, 1, SeatState::Free, 0, 221, 0},
        {"free, quality 1", 1, good, 12, 1, SeatState::Free, 0, 332, 0},
        {"cooling", 2, cooling, 12, 1, SeatState::Cooling, 0, 442, 9005},
        {"held closed by the server", 3, closed, 12, 1, SeatState::Locked, 0, 0, 0},
        {"missing from the record", 3, std::nullopt, 12, 1, SeatState::Locked, 0, 0, 0},
        {"level and VIP short", 4, plain, 12, 1, SeatState::Locked, 3, 0, 0},
        {"the VIP level opens it", 4, plain, 12, 3, SeatState::Free, 0, 221, 0},
        {"the level opens it whatever the VIP", 4, plain, 30, 0, SeatState::Free, 0, 400, 0},
        {"no VIP level opens it: locked below its level", 5, plain, 12, 15, SeatState::Locked, 0, 0, 0},
        {"no VIP level opens it: open at its level", 5, plain, 40, 0, SeatState::Free, 0, 500, 0},
    };
    for (const Case& c : cases) {
        // The time is passed in rather than read from a clock, so the cooling seat has exactly
        // 9005 seconds left on every run.
        const SeatView v = seatView(c.seat, c.record, c.level, c.vip, kNow);
        EXPECT_EQ(v.state, c.state) << c.what;
        EXPECT_EQ(v.vipLevel, c.vipText) << c.what;
        EXPECT_EQ(v.exp, c.exp) << c.what;
        EXPECT_EQ(v.left, c.left) << c.what;
    }
    EXPECT_EQ(seatVipLevel(4), std::optional<std::int64_t>(3));
    // A seat without a VIP way in gives no value rather than 0, because a 0 could be taken for a
    // level that every player has reached.
    EXPECT_EQ(seatVipLevel(5), std::nullopt);
}

// The sample login: seat 1 free (quality 1), seat 2 cooling for 2:30:05 (quality 2), seat 3
// held closed, seat 4 locked until VIP 3, seat 5 locked with no VIP level; the player is level
// 12 with 260 cash; the Archer (2) is level 10.
class TrainingPanelScreen : public testing::ScreenTest {
protected:
    TrainingPanelScreen() : ScreenTest(TrainingSeatsScreen::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        // The screen opens last, when the login has filled in the seats. No time is advanced
        // afterwards, so a test's first look at seat 2 still finds the full wait.
        TrainingSeatsScreen::open();
    }
    // An empty part gives the path of the seat's button itself, as in seat(3, "") for
    // select_bg3_btn.
    std::string seat(int s, const std::string& part) {
        return "select_bg" + std::to_string(s) + "_btn" + (part.empty() ? "" : "/" + part);
    }
    std::size_t sent(const char* action) {
        std::size_t n = 0;
        for (const auto& r : host_.messages().requests()) n += r.module == "role" && r.action == action;
        return n;
    }
};

// Seats 3 and 5 are both locked without a VIP hint, though for different reasons: the server holds
// seat 3 closed, and seat 5 has no VIP level to offer.
TEST_F(TrainingPanelScreen, DrawsEverySeatAndItsClockEverySecond) {
    EXPECT_EQ(text(kSeats, seat(1, "exp_tx")), "332 EXP") << "221 at level 12, +50 %";
    EXPECT_TRUE(visible(kSeats, seat(1, "gain_img")));
    EXPECT_FALSE(visible(kSeats, seat(1, "time_img")));
    EXPECT_EQ(text(kSeats, seat(2, "time_label")), "02:30:05");
    EXPECT_FALSE(visible(kSeats, seat(2, "gain_img")));
    for (int s : {3, 5}) {
        EXPECT_EQ(widget(kSeats, seat(s, "")).isEnabled(), false) << s;
        EXPECT_FALSE(visible(kSeats, seat(s, "vip_open_tx"))) << s;
    }
    EXPECT_EQ(text(kSeats, seat(5, "open_tx")), "Opens at level 40");
    EXPECT_EQ(text(kSeats, seat(4, "vip_open_tx")), "(VIP 3 opens it)");
    host_.advance(2);
    EXPECT_EQ(text(kSeats, seat(2, "time_label")), "02:30:03");
    // tap answers with a non-empty reason when the widget does not take it, so the inequality is
    // the expected outcome here.
    EXPECT_NE(tap(kSeats, seat(3, "")), "") << "a seat the server holds closed takes no taps";
    EXPECT_EQ(sent("train") + sent("clear_seat"), 0u);
}

// The picker, opened from the free seat 1 of the sample login.
class TrainSelectRolePanelScreen : public TrainingPanelScreen {
protected:
    // The seat screen must be open before its seat can be tapped. The assertions stop the set-up
    // if the picker does not appear.
    void SetUp() override {
        TrainingPanelScreen::SetUp();
        ASSERT_EQ(tap(kSeats, seat(1, "")), "");
        ASSERT_TRUE(present(kPicker));
    }
    // Rows that do not exist are skipped, so the result is as long as the list, up to four names;
    // a fifth row would go unseen.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int row = 1; row <= 4; ++row) {
            const host::Widget name = widget(kPicker, "list_sv/#" + std::to_string(row) + "/name_tx");
            if (name) out.push_back(name.getText());
        }
        return out;
    }
};

TEST_F(TrainSelectRolePanelScreen, TheLeadHeroesComeFirstThenTheStrongest) {
    // The heroes with ids up to 5 by fight force (the Archer is the strongest of them), then a
    // far stronger General.
    host::headless::Fixture(host_.objectStore()).hero(18, "Scarlet General", {.attack = 90000}, 0, 9);
    // The General was written straight into the object store, so Role has to be told. The picker
    // is then closed and opened again, which builds its list with the new hero.
    Role::heroesChanged();
    ASSERT_EQ(tap(kPicker, "list_bg_img/close_btn"), "");
    host_.advance(0.5);
    ASSERT_EQ(tap(kSeats, seat(1, "")), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"Crimson Archer", "Warden of the North Gate", "River Strategist",
                                                 "Scarlet General"}));
    // Guards the premise: the General really is the stronger, so his last place comes from his id
    // and not from his force.
    EXPECT_GT(Role::findById(18)->getFightForce(), Role::findById(2)->getFightForce());
    EXPECT_EQ(text(kPicker, "list_sv/#1/exp_num_tx"), "100.0%") << "the Archer's 4100 is past level 10's end";
    EXPECT_FALSE(widget(kPicker, "list_sv/#1/isfull_img").isVisible()) << "full, but below the player's level";
}

// The reply carries the new total, not the gain: 4432 - 4100 = 332, the experience of seat 1 at
// quality 1. The seat's timer is likewise an absolute time, 7200 seconds after the login, hence
// two hours on the clock.
TEST_F(TrainSelectRolePanelScreen, TrainingAHeroInAFreeSeat) {
    host_.server().reply("role", "train",
                         host::parseJsonText(R"({"code": 0, "data": {"xp": 4432, "level": 11, "train_seat": {"timer": 1767250800}}})"));
    ASSERT_EQ(tap(kPicker, "list_sv/#1"), "");  // the Archer: 4100 -> 4432
    host_.advance(0.5);
    ASSERT_FALSE(host_.prompts().batches().empty());
    const auto& lines = host_.prompts().batches().back().lines;
    ASSERT_EQ(lines.size(), 2u);
    // One green batch; the host takes a list's lines from its last to its first.
    EXPECT_EQ(lines[1].text, "Experience +332");
    EXPECT_EQ(lines[0].text, "Level up! Now level 11");
    EXPECT_EQ(lines[0].colour, COLOR_TYPE::GREEN);
    EXPECT_FALSE(present(kPicker));
    // The hero already holds the new values when the popup starts, so the popup has to keep the
    // old ones itself: it shows level 10 now and reaches 11 a second later.
    ASSERT_TRUE(present(RoleUpdatePanel::kScreenName)) << "the popup climbs from the old values";
    EXPECT_EQ(text(RoleUpdatePanel::kScreenName, "role_update_img/lv_num_bg_ico/lv_tx"), "10");
    EXPECT_EQ(Role::findById(2)->getExp(), 4432);
    EXPECT_EQ(PlayerCoreData::getTrainingSeat(1)->time, std::optional<std::int64_t>(1767250800));
    EXPECT_EQ(text(kSeats, seat(1, "time_label")), "02:00:00") << "the seat redrew at once";
    host_.advance(1);
    EXPECT_EQ(text(RoleUpdatePanel::kScreenName, "role_update_img/lv_num_bg_ico/lv_tx"), "11");
}

TEST_F(TrainSelectRolePanelScreen, HeroesAtOrAboveThePlayersLevelDoNotTrain) {
    // The level changes while the picker is open. Row 3 is still the Strategist, and the check at
    // the tap must see 13, not the level he had when the list was drawn.
    Role::findById(3)->setLevel(13);
    ASSERT_EQ(tap(kPicker, "list_sv/#2"), "");  // the Warden, at the player's level 12
    EXPECT_EQ(host_.prompts().batches().back().lines.back().text, "A hero cannot pass your own level.");
    ASSERT_EQ(tap(kPicker, "list_sv/#3"), "");  // the Strategist, now above it
    EXPECT_EQ(host_.prompts().batches().back().lines.back().text, "This hero is above your level and cannot train.");
    EXPECT_EQ(sent("train"), 0u);
    EXPECT_TRUE(present(kPicker));
}

// Fields are written one by one, each only if the reply has it. Here the experience arrives, but
// the level is missing and the seat's object is empty, so both of those keep their old values.
TEST_F(TrainSelectRolePanelScreen, AReplyThatLeavesFieldsOutWritesOnlyWhatItCarries) {
    host_.server().reply("role", "train", host::parseJsonText(R"({"code": 0, "data": {"xp": 4432, "train_seat": {}}})"));
    ASSERT_EQ(tap(kPicker, "list_sv/#1"), "");
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(2)->getExp(), 4432);
    EXPECT_EQ(Role::findById(2)->getLevel(), 10) << "no level: not written as 0";
    EXPECT_EQ(PlayerCoreData::getTrainingSeat(1)->time, std::optional<std::int64_t>(0)) << "no timer: the seat keeps its time";
}

TEST_F(TrainSelectRolePanelScreen, ARefusedTrainingChangesNothing) {
    host_.server().reply("role", "train", host::Json{{"code", 5}, {"desc", "seat busy"}});
    ASSERT_EQ(tap(kPicker, "list_sv/#1"), "");
    host_.advance(0.5);
    // The picker stays open after a refusal, so the player can choose again, and the seat behind
    // it still offers its experience.
    EXPECT_TRUE(present(kPicker));
    EXPECT_FALSE(present(RoleUpdatePanel::kScreenName));
    EXPECT_EQ(Role::findById(2)->getExp(), 4100);
    EXPECT_EQ(text(kSeats, seat(1, "exp_tx")), "332 EXP");
}

TEST_F(TrainingPanelScreen, ACoolingSeatIsClearedForCash) {
    ASSERT_EQ(tap(kSeats, seat(2, "")), "");
    EXPECT_EQ(host_.messageBoxes().top()->text, "Spend 6 cash to end the wait?");
    // The reply carries nothing but the cash difference, 260 - 6 = 254, so the screen itself has
    // to end the seat's wait.
    host_.server().reply("role", "clear_seat", host::Json{{"code", 0}, {"data", {{"cash", -6}}}});
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getCashValue(), 254);
    EXPECT_TRUE(visible(kSeats, seat(2, "gain_img")));
    // Clearing the wait leaves the quality alone: 221 at +100 % is still 442.
    EXPECT_EQ(text(kSeats, seat(2, "exp_tx")), "442 EXP");
}

TEST_F(TrainingPanelScreen, TooLittleCashOffersTheRecharge) {
    PlayerCoreData::addCashDelta(-257);  // 3 left, the wait costs 6
    ASSERT_EQ(tap(kSeats, seat(2, "")), "");
    // The shortage is noticed on confirming, not on tapping the seat, so a second box replaces the
    // question about the price.
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    EXPECT_EQ(host_.messageBoxes().top()->text, "Not enough cash. Recharge now?");
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.5);
    EXPECT_TRUE(present("recharge-panel"));
    EXPECT_EQ(sent("clear_seat"), 0u);
}

TEST_F(TrainingPanelScreen, TheCloseButtonEndsTheClock) {
    ASSERT_EQ(tap(kSeats, "close_button"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kSeats));
    // The second opening works only if closing has let go of the first screen.
    TrainingSeatsScreen::open();
    EXPECT_TRUE(present(kSeats)) << "opens again";
}

}  // namespace
}  // namespace vestrano
