/*
 * Opens the currency frame on a simulated host and checks which event buttons show, where they
 * stand, how the amounts count up and what a tap opens or asks the server. Each test puts its
 * values into shared state (player, UserData, the shop flag, server time), opens the frame, then
 * reads widgets by name through the fixture. State is mostly set before opening because opening
 * lays the row out from it. Later changes reach the row through a level change or an explicit
 * update call. The server requests are read back from the host's message record.
 */
#include "vestrano/features/city/currency_frame.h"

#include <gtest/gtest.h>

#include <functional>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/city/frame_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace currencyframe_test {

constexpr std::int64_t kDay = 86400;
// 2025-12-01 05:00 UTC; the device runs on UTC.
constexpr std::int64_t kFiveOClock = 1764547200 + 5 * 3600;

// Adds the button helpers to the shared frame fixture. The helpers look the widget up afresh on
// each call, so they need an open host and stay correct after the frame is closed and opened
// again.
class CurrencyFrameTest : public testing::FrameTest {
protected:
    // Every rule of the event row holds.
    void allRulesHold() {
        // Call this before openHost. Level 30 is above the daily-task level of 22, and day 3 lies
        // inside the seven-day range of 0 to 7.
        player().level = 30;
        UserData::setSevenDayOpenDays(Json{{"open_day", 3}});
        UserData::setSixDayOpenDays(2);
        // The opening time equals kFiveOClock and the clock is set one day later, so the recharge
        // gift is inside its three-day window.
        UserData::setOpenServerDays(R"({"time": 1764565200})");
        setServerTime(kFiveOClock + kDay);
        UserData::setFirstPay(1);
        setIsShowShopRole(true);
        UserData::setSecretData(Json{{"join_stat", {{"10001", 1}}}});
    }
    double x(const char* button) { return w(button).getPositionX(); }
    bool isShown(const char* button) { return w(button).isVisible(); }
};

TEST_F(CurrencyFrameTest, VisibleButtonsArePackedRightToLeftInTheRowsOrder) {
    allRulesHold();
    openHost("currencyframe");
    // The first visible button stands at x 690 and each next one 100 further left, so the order of
    // kEventButtons is the order on screen: 690, 590, 490 and so on.
    double expected = 690;
    for (const char* name : CurrencyFrame::kEventButtons) {
        EXPECT_TRUE(isShown(name)) << name;
        EXPECT_EQ(x(name), expected) << name;
        EXPECT_EQ(w(name).getPositionY(), 50) << name;
        expected -= 100;
    }

    // A fresh player below every open level: only the first recharge (state never arrived) and
    // the secret room stand, one next to the other.
    closeHost();
    // The player and the shop flag are set one by one besides reloading UserData, so that nothing
    // allRulesHold raised is still standing. The two buttons left must close up to 690 and 590,
    // with no gaps where hidden ones would be.
    player().level = 1;
    UserData::load();
    setIsShowShopRole(false);
    UserData::setSecretData(Json{{"join_stat", {{"10001", 1}}}});
    openHost("currencyframe");
    EXPECT_EQ(x("first_pay_btn"), 690);
    EXPECT_EQ(x("secret_room_btn"), 590);
    for (const char* name : {"daily_task_btn", "activity_btn", "seven_day_btn", "six_day_btn", "recharge_gift_btn",
                             "piece_shop_btn"})
        EXPECT_FALSE(isShown(name)) << name;
}

// One row of the visibility table: set prepares the state before the frame opens, and shown is
// what is expected of that one button. The other buttons are not checked, so a case needs only the
// state its own rule reads.
struct RuleCase {
    const char* what;
    std::function<void()> set;
    const char* button;
    bool shown;
};

TEST_F(CurrencyFrameTest, EachButtonFollowsItsRule) {
    // The inner lambda runs long after level() has returned, so it must copy l; a reference to the
    // parameter would dangle.
    auto level = [this](std::int64_t l) { return [this, l] { player().level = l; }; };
    // Raises the level as well, so that the day alone decides: day 8 hides the button because it
    // is past 7, not because the player is at level 1.
    auto sevenDay = [this](std::int64_t d) {
        return [this, d] {
            player().level = 30;
            UserData::setSevenDayOpenDays(Json{{"open_day", d}});
        };
    };
    // Opened at 04:59: the window runs from 05:00 of the day before for three days.
    auto rechargeAt = [this](const char* opened, std::int64_t now) {
        return [this, opened, now] {
            UserData::setOpenServerDays(opened);
            setServerTime(now);
        };
    };
    // This is 60 seconds before kFiveOClock, which moves the window's start back a whole day. It
    // runs from 1764478800 (kFiveOClock - kDay) to 1764738000 (kFiveOClock + 2 * kDay), both ends
    // included. An opening at exactly 05:00 starts the window at that same moment and ends it at
    // kFiveOClock + 3 * kDay.
    const char* at0459 = R"({"time": 1764565140})";
    const char* at0500 = R"({"time": 1764565200})";
    // Range limits come in pairs, one value just inside and one just outside. A case with an empty
    // setter checks the state as UserData::load() leaves it.
    const RuleCase cases[] = {
        {"level at the daily-task open level", level(22), "daily_task_btn", true},
        {"level below it", level(21), "daily_task_btn", false},
        {"seven-day day 0", sevenDay(0), "seven_day_btn", true},
        {"seven-day day equal to the duration", sevenDay(7), "seven_day_btn", true},
        {"seven-day day past the duration", sevenDay(8), "seven_day_btn", false},
        {"seven-day day -1", sevenDay(-1), "seven_day_btn", false},
        {"seven-day day never arrived", level(30), "seven_day_btn", false},
        {"six-day period never arrived", level(30), "six_day_btn", false},
        {"six-day period day 0 counts as 7", [] { UserData::setSixDayOpenDays(0); }, "six_day_btn",
         true},
        {"opened 04:59, at 05:00 the day before", rechargeAt(at0459, kFiveOClock - kDay), "recharge_gift_btn", true},
        {"opened 04:59, a second before that", rechargeAt(at0459, kFiveOClock - kDay - 1), "recharge_gift_btn", false},
        {"opened 04:59, the window's last second", rechargeAt(at0459, kFiveOClock + 2 * kDay), "recharge_gift_btn", true},
        {"opened 04:59, past the window", rechargeAt(at0459, kFiveOClock + 2 * kDay + 1), "recharge_gift_btn", false},
        {"opened 05:00, at the opening", rechargeAt(at0500, kFiveOClock), "recharge_gift_btn", true},
        {"opened 05:00, three days on", rechargeAt(at0500, kFiveOClock + 3 * kDay), "recharge_gift_btn", true},
        {"no opening time", [] {}, "recharge_gift_btn", false},
        {"first recharge waiting", [] { UserData::setFirstPay(1); }, "first_pay_btn", true},
        {"first recharge claimed", [] { UserData::setFirstPay(2); }, "first_pay_btn", false},
        {"no secret-room data", [] {}, "secret_room_btn", false},
        {"an empty join-state map",
         [] { UserData::setSecretData(Json{{"join_stat", Json::object()}}); }, "secret_room_btn",
         false},
        {"secret-room data without a join-state map",
         [] { UserData::setSecretData(Json{{"rooms", 2}}); }, "secret_room_btn", true},
    };
    // The cases share global state, so each one starts from reloaded user data and level 1, then
    // applies its setter before opening. Closing at the end gives the next case a newly built
    // frame. The trace names the failing case, since they all fail on the same line.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::load();
        player().level = 1;
        c.set();
        openHost("currencyframe");
        EXPECT_EQ(isShown(c.button), c.shown);
        closeHost();
    }
}

TEST_F(CurrencyFrameTest, BelowTheDailyTaskLevelTheEventHallTakesTheFirstPlace) {
    // The level is written straight to the player here as a starting value; the later change goes
    // through setPlayerLevel, which is what makes the open frame respond. The daily-task button
    // then takes 690 and pushes the event hall to 590.
    player().level = 21;
    openHost("currencyframe");
    EXPECT_FALSE(isShown("daily_task_btn"));
    EXPECT_EQ(x("activity_btn"), 690);
    // Reaching the level lays the row out again and opens the city's functions of the level.
    PlayerCoreData::setPlayerLevel(22);
    EXPECT_TRUE(isShown("daily_task_btn"));
    EXPECT_EQ(x("daily_task_btn"), 690);
    EXPECT_EQ(x("activity_btn"), 590);
    EXPECT_EQ(host_.city().functionOpenedTimes().size(), 1u);
}

TEST_F(CurrencyFrameTest, ALevelHeldForTheBattleResultLaysTheRowOutButOpensNoFunctionYet) {
    player().level = 21;
    openHost("currencyframe");
    // The second argument holds back the opening of functions but not the layout, so the button
    // appears at once while the city has recorded no opening.
    PlayerCoreData::setPlayerLevel(22, true);
    EXPECT_TRUE(isShown("daily_task_btn"));
    EXPECT_TRUE(host_.city().functionOpenedTimes().empty());
}

TEST_F(CurrencyFrameTest, TheShopButtonTurnsItsLightWhileShownAndStopsItWhenHidden) {
    setIsShowShopRole(true);
    openHost("currencyframe");
    host::Widget light = w("piece_shop_btn/light_img");
    EXPECT_TRUE(light.isVisible());
    EXPECT_TRUE(w("piece_shop_btn/new_img").isVisible());
    host_.advance(1);
    // One second at 180 degrees a second gives a half turn. The tolerance of 5 degrees allows for
    // about 0.03 s of frame rounding.
    EXPECT_NEAR(light.getRotation(), 180, 5);  // 90 degrees every 0.5 s, to a frame

    setIsShowShopRole(false);
    EXPECT_FALSE(getIsShowShopRole());
    updateAllFuncBtnPos_CurrencyFrame();
    EXPECT_FALSE(isShown("piece_shop_btn"));
    EXPECT_FALSE(light.isVisible());
    // Being invisible is not enough: the endless turn must also be stopped, or it would go on
    // running on a hidden widget.
    EXPECT_EQ(light.getNumberOfRunningActions(), 0);
}

TEST_F(CurrencyFrameTest, TheFlagOperationsLightOnlyAVisibleButton) {
    // Level 30 and day 1 make the daily-task and seven-day buttons visible, while no six-day
    // period is set, so that button stays hidden.
    player().level = 30;
    UserData::setSevenDayOpenDays(Json{{"open_day", 1}});
    openHost("currencyframe");
    showSevenDaysFlag();
    showDailyTaskFlag();
    EXPECT_TRUE(w("seven_day_btn/light_img").isVisible());
    EXPECT_TRUE(w("daily_task_btn/new_img").isVisible());
    hideSevenDaysFlag();
    EXPECT_FALSE(w("seven_day_btn/light_img").isVisible());
    // The six-day button is hidden: its light stays off.
    showDailyTaskFlag();
    EXPECT_FALSE(w("six_day_btn/light_img").isVisible());
}

TEST_F(CurrencyFrameTest, AnimatedUpdateCountsChangedAmountsUpFromWhatWasShown) {
    player().gold = 150000;
    player().food = 48;
    player().cash = 260;
    openHost("currencyframe");
    host::Widget gold = w("gold_num_tx");
    // Opening alone does not write the amounts: the text is still 0 although the player has 150000
    // gold. The first animated update therefore counts up from 0.
    EXPECT_EQ(gold.getText(), "0");

    // The last argument asks for the animated form. At 0.5 s the count is still under way; by 1.5
    // s in all it must have ended on the exact amount with the scale back at 1.
    updateState_CurrencyFrame("currencyframe", false, false, false, true);
    host_.advance(0.5);
    EXPECT_GT(gold.getScaleX(), 1.0);  // the pulse runs with the count
    host_.advance(1);
    EXPECT_EQ(gold.getText(), toWordsNumber(150000));
    EXPECT_EQ(w("food_num_tx").getText(), "48");
    EXPECT_EQ(w("cash_num_tx").getText(), "260");
    EXPECT_DOUBLE_EQ(gold.getScaleX(), 1.0);

    // Unchanged amounts are left alone; a changed one counts from the last shown.
    player().cash = 300;
    // Only cash changed, from 260 to 300, so only its label may have actions running. Restarting
    // the gold count here would make an unchanged amount pulse.
    updateState_CurrencyFrame("currencyframe", false, false, false, true);
    EXPECT_EQ(gold.getNumberOfRunningActions(), 0);
    EXPECT_GT(w("cash_num_tx").getNumberOfRunningActions(), 0);
    host_.advance(1.3);
    EXPECT_EQ(w("cash_num_tx").getText(), "300");

    // The plain form writes at once, and remembers: a later animated run has nothing to count.
    player().food = 70;
    updateState_CurrencyFrame("currencyframe");
    EXPECT_EQ(w("food_num_tx").getText(), "70");
    updateState_CurrencyFrame("currencyframe", false, false, false, true);
    EXPECT_EQ(w("food_num_tx").getNumberOfRunningActions(), 0);
}

TEST_F(CurrencyFrameTest, ShortcutsAndEventButtonsOpenTheirScreens) {
    allRulesHold();
    openHost("currencyframe");
    // The two growth events ask for their state first.
    for (const auto& [button, act] : {std::pair{"seven_day_btn", "get_seven_day"}, std::pair{"six_day_btn", "get_six_day"}}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(tap(screen_, button), "");
        EXPECT_EQ(host_.messages().find("activity", act).size(), 1u);
        host_.advance(0.5);
    }
    // The daily tasks and the first recharge gift ask the server first.
    EXPECT_EQ(tap(screen_, "daily_task_btn"), "");
    EXPECT_EQ(host_.messages().find("task", "get_daily_task").size(), 1u);
    EXPECT_EQ(tap(screen_, "first_pay_btn"), "");
    EXPECT_EQ(host_.messages().find("activity", "get_first_pay").size(), 1u);
    host_.advance(0.5);
    // The secret-room button asks for the join list afresh.
    EXPECT_EQ(tap(screen_, "secret_room_btn"), "");
    EXPECT_EQ(host_.messages().find("room", "fresh_join_stat").size(), 1u);
    // The farm and the recharge gift ask the server for their state first.
    for (const auto& [button, act] : {std::pair{"food_btn", "get_harvest_grain"}, std::pair{"food_frame_img", "get_harvest_grain"},
                                      std::pair{"recharge_gift_btn", "accumulate_pay_get"}}) {
        SCOPED_TRACE(button);
        // The farm button and its frame image send the same request, so the second tap finds one
        // already recorded. Comparing with the count before the tap keeps each check independent
        // of the earlier ones.
        const std::size_t before = host_.messages().find("activity", act).size();
        EXPECT_EQ(tap(screen_, button), "");
        EXPECT_EQ(host_.messages().find("activity", act).size(), before + 1);
        host_.advance(0.5);
    }
    // The gold and cash shortcuts open the purchase screens themselves.
    player().level = 20;  // past BuyGoldLevelLimit
    // Hides the screen again after each check. Two shortcuts can open the same screen, and one
    // left standing would let the second check pass without its tap doing anything.
    auto opensScreen = [&](const char* button, const char* screen) {
        SCOPED_TRACE(button);
        EXPECT_EQ(tap(screen_, button), "");
        EXPECT_TRUE(present(screen));
        UiMan::hide(host_.windows().findShown(screen));
        host_.advance(0.5);
    };
    opensScreen("gold_btn", "buygold-in-vst");
    opensScreen("gold_frame_img", "buygold-in-vst");
    opensScreen("cash_btn", "recharge-panel");
    opensScreen("piece_shop_btn", "piece-shop-panel-in-vst");
    EXPECT_EQ(host_.messages().find("shoprole", "get").size(), 1u) << "the hero-piece shop asks for its goods";
    opensScreen("cash_frame_img", "recharge-panel");
    opensScreen("activity_btn", "activity_master_hall_panel");  // the events board
    // A VIP level whose row allows bulk purchases opens the bulk gold screen.
    GameData::instance().getMapData("vip.dat").find("0")->set("OpenMultiBuyGold", "1");
    opensScreen("gold_btn", "buy-more-gold-vst");
    EXPECT_EQ(w("gold_btn").getButtonSound(), static_cast<int>(BUTTON_SOUND_TYPE::CLICK_EFFECT));
    EXPECT_EQ(w("gold_btn").getSelectEffect(), 1);
}

TEST_F(CurrencyFrameTest, AfterItsModuleReloadsTheOldFramesTapsDoNothing) {
    openHost("currencyframe");
    requireModules({CurrencyFrame::kModulePath});
    // Clears the recorded calls after the reload, so the empty list below speaks for the tap
    // alone. screen_ still refers to the frame built before the reload.
    seams::reset();
    EXPECT_EQ(tap(screen_, "cash_btn"), "");
    EXPECT_TRUE(seams::calls().empty());
    updateState_CurrencyFrame("currencyframe", false, false, false, true);
    EXPECT_EQ(w("cash_num_tx").getNumberOfRunningActions(), 0) << "the new load knows no frame";
}

TEST_F(CurrencyFrameTest, StandsInTheTopRightCornerUnderItsName) {
    openHost("currencyframe");
    host::Widget frame = w(CurrencyFrame::kFrameName);
    // Stops the test here if the frame was not found, as the reads below need a live widget.
    ASSERT_TRUE(frame.alive());
    EXPECT_EQ(frame.getZOrder(), 10);
    // The position is that of the frame's lower left corner on a 960 by 640 screen: flush with the
    // right edge and 5 below the top. A frame 100 high would stand at y 535.
    EXPECT_EQ(frame.getPositionX(), 960 - frame.getSize().width);
    EXPECT_EQ(frame.getPositionY(), 640 - frame.getSize().height - 5);
}

TEST_F(CurrencyFrameTest, OnceItsFrameIsGoneEveryOperationDoesNothing) {
    // Before any frame: nothing to lay out, no updater.
    updateAllFuncBtnPos_CurrencyFrame();
    updateState_CurrencyFrame("currencyframe", false, false, false, true);
    openHost("currencyframe");
    host::Widget gold = w("gold_num_tx");
    // An unknown frame name must not fall back to the frame that is open, so the gold label starts
    // no count.
    updateState_CurrencyFrame("no-such-frame", false, false, false, true);
    EXPECT_EQ(gold.getNumberOfRunningActions(), 0);
    closeHost();
    // The old handle is kept on purpose: it must report the widget as dead before the calls below
    // can show that they leave it alone.
    ASSERT_FALSE(gold.alive());
    const int lines = static_cast<int>(shown().size());
    updateState_CurrencyFrame("currencyframe", false, false, false, true);
    updateAllFuncBtnPos_CurrencyFrame();
    showSevenDaysFlag();
    hideDailyTaskFlag();
    updateVisibilityByLevelRestrict_CurrencyFrame("currencyframe");
    EXPECT_EQ(static_cast<int>(shown().size()), lines) << "nothing reached a dead widget";
    // Closing the frame must also drop its updater; one left behind would still point at the
    // destroyed widgets.
    EXPECT_TRUE(CurrencyFrame::instance().updaters.empty());
}

}  // namespace
}  // namespace vestrano
