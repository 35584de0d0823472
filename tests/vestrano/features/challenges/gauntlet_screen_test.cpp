/*
 * Drives the one-ride gauntlet screen through a headless host: a test scripts the server's
 * replies, taps widgets by their paths and advances the host's time until replies land and battles
 * end. The fixture's helpers lead from the opening request through a fight and back to the
 * gauntlet. Two pieces of state run through the cases: the run kept in OneRideData, and the flag
 * that makes the gauntlet ask for its run again when it is next shown. Request counts and shown
 * events add up over a test, so many checks compare with a count taken beforehand.
 */
#include "vestrano/features/challenges/gauntlet_screen.h"

#include <gtest/gtest.h>

#include "host/headless/battle.h"
#include "vestrano/features/challenges/gauntlet_commands.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/material.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace one_ride_screen_test {

constexpr const char* kRide = OneRide::kScreenName;
constexpr const char* kPopup = "gain-one-res-panel";
constexpr const char* kVip = "vip-prompt-tips-vst";
using Box = host::headless::BoxButton;
using gauntlet::ResetOneRide;

std::string hero(const std::string& path) { return "hero_pl/" + path; }
// Chests and items count from 1 in the widget names: frame(1, 2, "check_ico") gives
// hero_pl/box_panel/box_1_ico/frame_2_img/check_ico, and without a part the path ends at the frame
// itself.
std::string frame(int chest, int item, const std::string& part = "") {
    return hero("box_panel/box_" + std::to_string(chest) + "_ico/frame_" + std::to_string(item) + "_img" +
                (part.empty() ? "" : "/" + part));
}

// The sample player: level 12, VIP 1 (one free reset and one paid a day), 48 food. Formation 1
// has monsters in slots 0, 2, 4 and 5 and the boss 1003 (pikemen); stages cost 5, 5, 6, 6, 8, 8
// and 10 food; paid resets cost 80, 120, then 160.
class OneRideScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        // With this field a fight ends in a screen of the same host, which is why backFromBattle
        // can look for the victory or failure panel and tap its return button.
        host_.battle().setField(std::make_unique<host::headless::WindowBattleField>(host_.windows()));
        // Counts the posted closes of the tutorial's pointer, so that a test can tell that a hide
        // posted one even when no pointer was on show.
        UiMan::registerMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL, spy_, [this](const std::string&, const Json&) { ++closes_; });
    }
    // progress is the number of cleared stages, so the default 1 puts stage 2 next. update()
    // replaces whole top-level keys: a last_reward passed in stands for the full map of opened
    // chests and is not merged with the default.
    static Json run(const Json& fields = Json::object()) {
        Json r = {{"team_id", 1}, {"progress", 1}, {"fight_force", 5200}, {"num", 3},
                  {"last_reward", Json::object()}, {"free_times", 0}, {"food_times", 0}};
        r.update(fields);
        return r;
    }
    // The scripted answer is handed back so that a test can delay it through latency. Answers to
    // the same request are used in the order they were scripted, which lets a test queue the
    // refresh that follows an opening.
    host::headless::Answer& replyGet(const Json& r) {
        return host_.server().reply("activity", "get_one_ride", {{"code", 0}, {"data", r}});
    }
    host::headless::Answer& replyFight(const Json& data) {
        return host_.server().reply("activity", "fight_one_ride", {{"code", 0}, {"data", data}});
    }
    // Scripts the run before asking for it, then allows half a second for the reply. The ASSERT
    // leaves this helper alone on failure; the calling test goes on, so its later checks may fail
    // as well.
    void enter(const Json& r) {
        replyGet(r);
        OneRide::enter();
        host_.advance(0.5);
        ASSERT_TRUE(present(kRide));
    }
    std::size_t asked(const char* act) { return sent("activity", act); }
    // Without awards the key is left out altogether, which differs from a reply that carries an
    // empty list.
    static Json won(const Json& awards = Json::array()) {
        Json d = {{"battle", {{"success", 1}}}};
        if (!awards.empty()) d["awards"] = awards;
        return d;
    }
    // The formation's Fight: the team is the stored one, so nothing is saved first.
    void fightThroughFormation() {
        // Leaving the formation also sets off a refresh of the gauntlet, so after the fight button
        // both a fight_one_ride and a get_one_ride may be under way. The last half second is long
        // enough for the latencies used with this helper.
        ASSERT_EQ(tap(kRide, hero("look_btn")), "");
        host_.advance(0.1);
        ASSERT_TRUE(present(EmBattlePanel::kScreenName));
        ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
        host_.advance(0.5);
    }
    // The battle plays out; the result screen's return shows the gauntlet again.
    void backFromBattle() {
        // The wait covers the fight itself. Either result screen is accepted, because callers
        // script lost fights too, and the return button lies under a different path in each.
        host_.advance(3.5);
        const bool victory = present("BattleVictoryPanel");
        ASSERT_TRUE(victory || present("BattleFailedPanel"));
        ASSERT_EQ(victory ? tap("BattleVictoryPanel", "victory_bg_img/return_btn")
                          : tap("BattleFailedPanel", "failed_bg_img/return_btn"), "");
        host_.advance(0.5);
    }
    // Reads the host's whole event log, so the result includes showings from earlier cases of the
    // same test.
    int shownTimes(const std::string& screen) {
        int n = 0;
        for (const auto& e : host_.windows().events()) n += e.kind == host::headless::ScreenEvent::Kind::Shown && e.name == screen;
        return n;
    }
    // Another screen over the gauntlet, closed again: the host shows the gauntlet anew.
    void coverAndUncover() {
        // Being shown anew makes the gauntlet fetch its run if the refresh flag is set. Tests use
        // this to read the flag from outside: a set flag costs one more get_one_ride, a clear one
        // none.
        RechargePanel::show();
        host_.advance(0.2);
        closeScreen("recharge-panel");
    }
    std::string boxText() { return host_.messageBoxes().top() ? host_.messageBoxes().top()->text : std::string(); }
    // A material the player does not own has no record and counts as 0, so differences also work
    // for a first gain.
    static std::int64_t held(std::int64_t material) {
        const std::optional<Material> m = Material::findById(material);
        return m ? m->getCount() : 0;
    }
    Lifetime spy_;
    int closes_ = 0;
};

// A refused opening leaves one log line and no screen, and does not block the next attempt. The
// second run mixes numbers and numeric texts: progress "2" must reach the store as 2 and select
// the third price in 5, 5, 6, so the food label reads 6.
TEST_F(OneRideScreen, OpensOnTheServersRunAndHandsItToTheStore) {
    host_.server().fail("activity", "get_one_ride", 3, "busy");
    OneRide::enter();
    host_.advance(0.5);
    EXPECT_FALSE(present(kRide));
    EXPECT_EQ(linesHolding("request error : busy"), 1);

    // Numbers may come as numeric texts.
    enter(run({{"team_id", "1"}, {"progress", "2"}, {"num", "3"}, {"free_times", 1}}));
    EXPECT_EQ(host_.messages().last("activity", "get_one_ride")->args, Json::object());
    EXPECT_EQ(OneRideData::getData().progress, 2);
    EXPECT_EQ(OneRideData::getData().free_times, 1);
    EXPECT_EQ(text(kRide, hero("fight_force_tx")), "5200");
    EXPECT_EQ(text(kRide, "title_food_tx"), "48");
    EXPECT_EQ(text(kRide, hero("gold_num_tx")), "6") << "stage 3's food";
    OneRide::enter();  // a second opening while one is shown opens nothing more
    host_.advance(0.5);
    EXPECT_EQ(shownTimes(kRide), 1);
}

// Two cleared stages of seven fill the bar to 200 / 7, about 28.57 percent. In last_reward the key
// is the stage that holds the chest and the value the item drawn from it, counted from 1, so {"2",
// 2} opens the first chest and marks its second item.
TEST_F(OneRideScreen, DrawsTheStripTheBossTheChestsAndTheEnemyOfTheRun) {
    enter(run({{"progress", 2}, {"last_reward", {{"2", 2}}}}));
    EXPECT_NEAR(widget(kRide, "exp_bg_img/exp_bar").getPercent(), 200.0 / 7, 1e-9);
    // 220 less half of 735 puts the marker at x = -147.5; both operands are exact in binary, so a
    // plain equality is enough here.
    EXPECT_EQ(widget(kRide, "exp_bg_img/dao_ico").getPosition().x, 20 + 200 - 735.0 / 2);
    EXPECT_TRUE(visible(kRide, "exp_bg_img/dao_ico"));
    // Stage 3's boss: its icon, the pikemen of monster 1003, the name of hero 202.
    EXPECT_EQ(widget(kRide, hero("role_ico")).getTexture(), "uires/ui_3rd/icon/monster/1005_big.png");
    EXPECT_EQ(widget(kRide, hero("soldier_type_ico")).getTexture(), "uires/ui_3rd/common/image/qiang.png");
    EXPECT_EQ(text(kRide, hero("name_tx")), "Hill Witch");
    // Stage 2's chest is open and its second item marked; the others closed and plain.
    const char* dir = "uires/ui_3rd/common/function/daily_task/";
    EXPECT_EQ(widget(kRide, "exp_bg_img/box_1_ico").getTexture(), std::string(dir) + "box2.png");
    EXPECT_EQ(widget(kRide, hero("box_panel/box_1_ico")).getTexture(), std::string(dir) + "box2.png");
    EXPECT_EQ(widget(kRide, "exp_bg_img/box_2_ico").getTexture(), std::string(dir) + "box5.png");
    EXPECT_EQ(widget(kRide, hero("box_panel/box_3_ico")).getTexture(), std::string(dir) + "box9.png");
    // An open chest greys the items that were not drawn, while a closed one greys nothing. Chest 2
    // is checked alongside to show that the mark stays within the chest it belongs to.
    for (int item = 1; item <= 3; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(visible(kRide, frame(1, item, "check_ico")), item == 2);
        EXPECT_EQ(widget(kRide, frame(1, item)).isGrey(), item != 2);
        EXPECT_FALSE(visible(kRide, frame(2, item, "check_ico")));
        EXPECT_FALSE(widget(kRide, frame(2, item)).isGrey());
    }
    // The expected icon and frame come from the award text itself, in the form type.id:count, so
    // the test holds whatever pictures the data gives material 28.
    const Award scroll = UserData::getAward("material.28:2");
    EXPECT_EQ(widget(kRide, frame(1, 1, "photo_img")).getTexture(), scroll.icon);
    EXPECT_EQ(widget(kRide, frame(1, 1)).getTexture(), scroll.frameUrl);
    EXPECT_EQ(text(kRide, frame(1, 1, "num_tx")), "x2");
    EXPECT_EQ(text(kRide, frame(3, 2, "num_tx")), "x5");
    // The enemy view stays hidden but is filled: the first three occupied slots (0, 2, 4).
    EXPECT_FALSE(visible(kRide, hero("buzheng_img")));
    EXPECT_FALSE(visible(kRide, hero("embattle_btn")));
    EXPECT_TRUE(visible(kRide, hero("box_panel")));
    // Slot 5 is occupied as well, but it is the fourth in order and so stays undrawn. Slots count
    // from 0 and widgets from 1, hence slot 4 is dao_5_ico.
    const char* icons[] = {"dao_icon.png", "", "mou_icon.png", "", "qibing_icon.png", "", "", "", ""};
    for (int slot = 0; slot < 9; ++slot) {
        const std::string path = hero("buzheng_img/dao_" + std::to_string(slot + 1) + "_ico");
        EXPECT_EQ(visible(kRide, path), *icons[slot] != '\0') << slot;
        if (*icons[slot]) {
            EXPECT_EQ(widget(kRide, path).getTexture(), std::string("uires/ui_3rd/common/image/") + icons[slot]);
        }
    }
    ASSERT_EQ(tap(kRide, frame(1, 1)), "");
    EXPECT_TRUE(present("material-tips-vst"));
}

// The price label: free while free resets are left, else the next paid price (the last one
// repeating), shown also when no paid reset is left.
TEST_F(OneRideScreen, TheResetPriceFollowsTheResetsUsed) {
    // free and paid are resets already used today, not resets left.
    struct Case {
        int vip, free, paid;
        const char* label;
    };
    // At VIP 1 one used free reset leads to the first price, 80, and one used paid reset to the
    // second, 120, although no paid reset is left by then. Nine paid resets run past the three
    // prices and stay at 160. VIP 0 with one free reset used pays 80 too.
    for (const Case c : {Case{1, 0, 0, "Free now"}, Case{1, 1, 0, "80"}, Case{1, 1, 1, "120"}, Case{4, 2, 9, "160"},
                         Case{0, 1, 0, "80"}}) {
        SCOPED_TRACE(c.label);
        host_.player().setPlayerVIP(c.vip);
        enter(run({{"free_times", c.free}, {"food_times", c.paid}}));
        EXPECT_EQ(text(kRide, hero("cash_num_tx")), c.label);
        closeScreen(kRide);
    }
    // The argument is the number of paid resets used, so 0 picks the first price; 3 would be a
    // fourth one and falls back to the third.
    EXPECT_EQ(gauntlet::resetPrice(0), 80);
    EXPECT_EQ(gauntlet::resetPrice(3), 160);
}

// The disabled button is one barrier, but the formation offers a second way to fight that does not
// pass through it. The refusal therefore has to come from the fight's own check, which prompts in
// white and sends nothing. The food label has no eighth stage to price and keeps the seventh's 10.
TEST_F(OneRideScreen, AClearedRunRefusesFightsWithoutARequest) {
    enter(run({{"progress", 7}}));
    EXPECT_FALSE(widget(kRide, hero("challenge_btn")).isEnabled());
    EXPECT_FALSE(visible(kRide, "exp_bg_img/dao_ico"));
    EXPECT_EQ(text(kRide, hero("gold_num_tx")), "10") << "the seventh stage's cost";
    // tap gives an empty text when the tap went through and a reason when it did not, so a
    // non-empty result proves that the button refused.
    EXPECT_NE(tap(kRide, hero("challenge_btn")), "");
    fightThroughFormation();
    EXPECT_EQ(lastPrompt(), "All seven stages are cleared. Reset the gauntlet to ride again.");
    EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::WHITE);
    EXPECT_EQ(asked("fight_one_ride"), 0u);
}

// Follows the chain from the refused fight to the food prompt, its shop and back. The purchase
// reply carries changes, not totals: 4 food plus 60 gives the 64 that the title must show without
// the gauntlet being reopened.
TEST_F(OneRideScreen, TooLittleFoodOpensTheFoodPromptWhoseShopRedrawsTheGauntlet) {
    values().food = 4;  // stage 2 costs 5
    host_.server().reply("battle", "buy_food", {{"code", 0}, {"data", {{"cash", -50}, {"food", 60}}}});
    enter(run());
    ASSERT_EQ(tap(kRide, hero("challenge_btn")), "");
    host_.advance(0.1);
    EXPECT_EQ(asked("fight_one_ride"), 0u);
    ASSERT_TRUE(present(kVip));
    ASSERT_EQ(tap(kVip, "go_btn"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present("buyfood-in-vst"));
    ASSERT_EQ(tap("buyfood-in-vst", "buy_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(text(kRide, "title_food_tx"), "64") << "60 food bought, and the gauntlet redrawn";
}

// The formation's fight and the refresh its closing posts are out together: whichever reply
// comes first, the chest item shows once, after the fight's reply.
TEST_F(OneRideScreen, AWonChestFightShowsItsItemOnceWhicheverReplyComesFirst) {
    // The latencies decide which reply lands first; gets includes the request made by enter.
    struct Case {
        double fightLatency, getLatency;
        std::size_t gets;  // get_one_ride sent in all
    };
    // With the fight first, at 0.1, the refresh at 0.3 already brings the new progress and clears
    // the flag: two requests in all. With the refresh first it still brings progress 1, and the
    // fight's win then sets the flag, so the way back from the battle makes a third request.
    for (const Case c : {Case{0.1, 0.3, 2}, Case{0.3, 0.1, 3}}) {
        SCOPED_TRACE(c.gets);
        const int popups = shownTimes(kPopup);
        const std::size_t before = asked("get_one_ride");
        enter(run());
        const std::int64_t scrolls = held(28);
        // Material 28 comes first and 29 last, with gold between them. The popup names one item,
        // the last material or gem, so it must speak of material 29 while the count of 28 still
        // rises by 2.
        replyFight(won(Json::array({Json::array({"material", 28, 2}), Json::array({"user", "gold", 100}),
                                    Json::array({"material", 29, 1})})))
            .latency = c.fightLatency;
        // The refresh the server answers before the fight still has the stage to fight.
        const Json refreshed = run({{"progress", 2}, {"last_reward", {{"2", 1}}}});
        replyGet(c.getLatency < c.fightLatency ? run() : refreshed).latency = c.getLatency;
        replyGet(refreshed);
        fightThroughFormation();
        // This count runs on over both cases, so it must be 1 after the first and 2 after the
        // second, which is gets less 1 in either.
        EXPECT_EQ(asked("fight_one_ride"), 1u * (c.gets - 1));
        EXPECT_EQ(held(28), scrolls + 2) << "the awards apply with the reply";
        EXPECT_EQ(OneRideData::getData().progress, 2) << "raised before the victory screen opens";
        EXPECT_EQ(host_.battle().calls().back().args, Json::array({R"({"success":1})", 5, 4}));
        backFromBattle();
        // The popup is closed only if it is there, so a missing one shows up as a wrong count
        // below and not as a failed tap.
        if (present(kPopup)) {
            EXPECT_EQ(text(kPopup, "desc_tx"), "Congratulations! You gained Experience scroll") << "the last material";
            ASSERT_EQ(tap(kPopup, "know_btn"), "");
            host_.advance(0.5);
        }
        EXPECT_EQ(shownTimes(kPopup), popups + 1);
        coverAndUncover();
        EXPECT_EQ(asked("get_one_ride") - before, c.gets) << "no refresh with the flag clear";
        EXPECT_EQ(shownTimes(kPopup), popups + 1);
        EXPECT_TRUE(widget(kRide, frame(1, 1, "check_ico")).isVisible());
        closeScreen(kRide);
        // When the fight's reply comes first, the second refreshed answer is never asked for. Left
        // in place, it would answer the opening of the next case ahead of that case's own run.
        host_.server().clear("activity", "get_one_ride");
    }
}

// At once from the challenge button: a won fight asks again on the way back, a lost one does
// not; no chest shows at a stage without one, nor for a chest whose awards hold no item.
TEST_F(OneRideScreen, ChallengeButtonFightsRefreshOnlyAfterAWin) {
    // The cases are a win at stage 1, which has no chest; a loss at stage 2, which has one; and a
    // win at stage 2 whose chest gives just gold. The third alone leaves the log line about awards
    // without an item.
    struct Case {
        int progress;
        int success;
        const char* kind;  // of the one award
        std::size_t refreshes;
    };
    for (const Case c : {Case{0, 1, "material", 1}, Case{1, 0, "material", 0}, Case{1, 1, "user", 1}}) {
        SCOPED_TRACE(std::to_string(c.progress) + " " + c.kind);
        enter(run({{"progress", c.progress}}));
        const std::size_t gets = asked("get_one_ride");
        replyFight({{"awards", Json::array({Json::array({c.kind, c.kind == std::string("user") ? Json("gold") : Json(28), 1})})},
                    {"battle", {{"success", c.success}}}});
        // The run moves on by one for a win and stays for a loss: 0 to 1, 1 to 1 and 1 to 2. After
        // the loss nobody asks for it, so it is cleared at the end of the case.
        replyGet(run({{"progress", c.progress + c.success}}));
        ASSERT_EQ(tap(kRide, hero("challenge_btn")), "");
        const std::size_t fights = asked("fight_one_ride");
        // The result of this tap is left unchecked on purpose of the count: whether the widget or
        // the command refuses it, no second request may leave.
        tap(kRide, hero("challenge_btn"));  // a second tap while the first is out sends nothing
        EXPECT_EQ(fights, asked("fight_one_ride"));
        host_.advance(0.5);
        backFromBattle();
        EXPECT_EQ(asked("get_one_ride") - gets, c.refreshes);
        EXPECT_FALSE(present(kPopup));
        closeScreen(kRide);
        host_.server().clear("activity", "get_one_ride");
    }
    EXPECT_EQ(asked("fight_one_ride"), 3u);
    EXPECT_EQ(linesHolding("the chest's awards hold no material or gem"), 1);
}

// A reply after the gauntlet closed still applies; one that fails, cannot be read or times out
// changes nothing.
TEST_F(OneRideScreen, FightRepliesApplyOnAClosedGauntletAndBrokenOnesChangeNothing) {
    enter(run());
    const std::int64_t scrolls = held(28);
    // The delay of one second lets the screen close while the request is still out. The reply must
    // then work on the stored run and the materials without touching a widget of the closed
    // gauntlet.
    replyFight(won(Json::array({Json::array({"material", 28, 3})}))).latency = 1;
    ASSERT_EQ(tap(kRide, hero("challenge_btn")), "");
    closeScreen(kRide);
    host_.advance(1);
    EXPECT_EQ(held(28), scrolls + 3);
    EXPECT_EQ(OneRideData::getData().progress, 2);
    EXPECT_EQ(host_.battle().calls().back().args, Json::array({R"({"success":1})", 5, 4})) << "the battle still plays";
    // The battle opened by the late reply has to be played out and left, or its result screen
    // would lie over the cases below.
    host_.advance(4);
    if (present("BattleVictoryPanel")) tap("BattleVictoryPanel", "victory_bg_img/return_btn");
    host_.advance(0.5);

    // script is a function so that a reply is queued only after that case has opened its gauntlet;
    // queued while the table is built, the replies would stand ready together.
    struct Case {
        const char* what;
        std::function<void()> script;
        double wait;
    };
    // The unreadable award has a type and an id but no count. One bad record rejects the reply as
    // a whole, its won battle included. The last case scripts no reply and waits 11 seconds, past
    // the request's time limit.
    const Case cases[] = {
        {"refused", [this] { host_.server().fail("activity", "fight_one_ride", 3, "no"); }, 0.5},
        {"malformed", [this] { host_.server().malformed("activity", "fight_one_ride", R"({"code": 0, "data": )"); }, 0.5},
        {"unreadable awards", [this] { replyFight({{"awards", Json::array({Json::array({"material", 28})})}, {"battle", {{"success", 1}}}}); }, 0.5},
        {"timed out", [] {}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(run());
        // The values are read after enter, which itself puts the scripted run into the store, so a
        // difference can come from the fight's reply alone.
        const std::int64_t food = values().food, now = held(28), progress = OneRideData::getData().progress;
        const std::size_t gets = asked("get_one_ride");
        c.script();
        ASSERT_EQ(tap(kRide, hero("challenge_btn")), "");
        host_.advance(c.wait);
        EXPECT_EQ(values().food, food);
        EXPECT_EQ(held(28), now);
        EXPECT_EQ(OneRideData::getData().progress, progress);
        coverAndUncover();
        EXPECT_EQ(asked("get_one_ride"), gets) << "the refresh flag is as it was";
        closeScreen(kRide);
    }
}

// Walks through the reset's outcomes in turn at VIP 1, which has one free and one paid reset. The
// number in the box counts the kind on offer: one free reset left at first, then one paid reset
// left once the free one is used.
TEST_F(OneRideScreen, ResetsAreRefusedAtStageZeroThenFreeThenPaidThenOfferedByVip) {
    enter(run({{"progress", 0}}));
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(lastPrompt(), "No stage is cleared yet: nothing to reset.");
    EXPECT_EQ(boxText(), "");
    closeScreen(kRide);

    // A free reset: no food test; the run is asked for again at once.
    values().food = 0;
    enter(run({{"progress", 3}}));
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(boxText(), "Reset the gauntlet for free? Resets left: 1");
    host_.server().reply("activity", "reset_one_ride", {{"code", 0}, {"data", Json::object()}});
    // Queued before the box is confirmed, because the successful reset asks for the run without
    // waiting for a tap or a new showing.
    replyGet(run({{"progress", 0}, {"free_times", 1}}));
    host_.messageBoxes().press(Box::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(asked("reset_one_ride"), 1u);
    // Two openings and the refresh after the reset make three.
    EXPECT_EQ(asked("get_one_ride"), 3u);
    EXPECT_EQ(text(kRide, hero("cash_num_tx")), "80");
    EXPECT_EQ(widget(kRide, "exp_bg_img/exp_bar").getPercent(), 0);

    // The paid one costs 80 food: short of it, the food prompt and no request.
    values().food = 48;
    coverAndUncover();
    EXPECT_EQ(asked("get_one_ride"), 3u) << "nothing to fetch: the refresh cleared the flag";
    closeScreen(kRide);
    enter(run({{"progress", 3}, {"free_times", 1}}));
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(boxText(), "Reset the gauntlet for 80 food? Resets left: 1");
    // The box opens even though 48 food is short of 80: the food is tested on confirming, not when
    // the reset button is tapped.
    host_.messageBoxes().press(Box::Confirm);
    host_.advance(0.1);
    EXPECT_TRUE(present(kVip));
    EXPECT_EQ(text(kVip, "info_bg_img/info_1_tx"), "Not enough food.");
    EXPECT_EQ(asked("reset_one_ride"), 1u);
    closeScreen(kVip);
    // With the food, the reply's change is taken.
    values().food = 90;
    // The reply brings the change of -80, so 90 food becomes 10. The client takes this figure from
    // the reply and must not subtract the price a second time.
    host_.server().reply("activity", "reset_one_ride", {{"code", 0}, {"data", {{"food", -80}}}});
    replyGet(run({{"progress", 0}, {"free_times", 1}, {"food_times", 1}}));
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    host_.messageBoxes().press(Box::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(values().food, 10);
    closeScreen(kRide);

    // No reset left at VIP 1: the VIP prompt of the gauntlet, which leads to the recharge.
    enter(run({{"progress", 3}, {"free_times", 1}, {"food_times", 1}}));
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(boxText(), "") << "the earlier boxes are closed";
    ASSERT_TRUE(present(kVip));
    EXPECT_EQ(text(kVip, "info_bg_img/info_1_tx"), "No gauntlet resets left today.");
    ASSERT_EQ(tap(kVip, "go_btn"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present("recharge-panel"));
}

// The reset refuses in its own check, in the screen's order, so a sender that is not the
// gauntlet (here the plain command send) is refused alike and nothing goes out.
TEST_F(OneRideScreen, TheResetRefusesForAnySender) {
    // The food is set per case because the check reads it from the player's values and not from
    // the run.
    struct Case {
        Json run;
        std::int64_t food;
        const char* refusal;  // "" sends
    };
    // The first two cases have plenty of food, so their refusals rest on the progress and the
    // resets alone. 79 and 80 sit on either side of the price, showing that the exact amount is
    // enough.
    const Case cases[] = {
        {run({{"progress", 0}}), 500, "E_STR_ZERO_FLOOR"},
        {run({{"progress", 3}, {"free_times", 1}, {"food_times", 1}}), 500, ResetOneRide::kNoResetsLeft},
        {run({{"progress", 3}, {"free_times", 1}}), 79, ResetOneRide::kShortOfFood},
        {run({{"progress", 3}, {"free_times", 1}}), 80, ""},
        {run({{"progress", 3}}), 0, ""},  // free: no food test
    };
    for (const Case& c : cases) {
        values().food = c.food;
        const ResetOneRide reset(*gauntlet::readRun(c.run));
        // check yields nothing when the reset may go out, which is written here as an empty key to
        // match the table.
        EXPECT_EQ(reset.check() ? reset.check()->textKey : "", c.refusal) << c.run.dump();
        const std::size_t before = asked("reset_one_ride");
        sendCommand(reset, UiMan::systemRef());
        EXPECT_EQ(asked("reset_one_ride") - before, *c.refusal ? 0u : 1u) << c.run.dump();
    }
    // The one price row is left blank. Food is still 0 from the last case, yet the refusal names
    // the missing price, so that test comes before the one for food.
    overlay("buy.dat", "prices\nId\tCashOneRide\n1\t\n");
    EXPECT_EQ(ResetOneRide(*gauntlet::readRun(run({{"progress", 3}, {"free_times", 1}}))).check()->textKey, ResetOneRide::kNoPrice);
}

// A price of 0 counts as free in both the label and the box, even though the free reset is used up
// and the one left is a paid reset. With a blank column the label is empty and a paid reset opens
// no box, whereas an unused free reset still does, as it needs no price.
TEST_F(OneRideScreen, AFreePriceUsesTheFreeTextAndAColumnWithoutPricesRefusesOnlyPaidResets) {
    overlay("buy.dat", "prices\nId\tCashOneRide\n1\t0\n2\t30\n");
    enter(run({{"progress", 2}, {"free_times", 1}}));
    EXPECT_EQ(text(kRide, hero("cash_num_tx")), "Free now");
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(boxText(), "Reset the gauntlet for free? Resets left: 1") << "the paid resets left";
    host_.messageBoxes().press(Box::Cancel);
    closeScreen(kRide);

    overlay("buy.dat", "prices\nId\tCashOneRide\n1\t\n");
    enter(run({{"progress", 2}, {"free_times", 1}}));
    EXPECT_EQ(text(kRide, hero("cash_num_tx")), "");
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(linesHolding("buy.dat has no CashOneRide price"), 1);
    closeScreen(kRide);
    enter(run({{"progress", 2}}));
    ASSERT_EQ(tap(kRide, hero("reset_btn")), "");
    EXPECT_EQ(boxText(), "Reset the gauntlet for free? Resets left: 1");
}

// A formation the table lacks, or monsters it lacks: the screen opens with what it has.
TEST_F(OneRideScreen, MissingFormationsAndMonstersLeaveTheEnemyViewEmpty) {
    enter(run({{"team_id", 99}}));
    // The formation screen's visit fetches and redraws the run: the same formation, no new line.
    replyGet(run({{"team_id", 99}}));
    ASSERT_EQ(tap(kRide, hero("look_btn")), "");
    host_.advance(0.1);
    closeScreen(EmBattlePanel::kScreenName);
    EXPECT_EQ(asked("get_one_ride"), 2u);
    for (int slot = 1; slot <= 9; ++slot) EXPECT_FALSE(visible(kRide, hero("buzheng_img/dao_" + std::to_string(slot) + "_ico")));
    EXPECT_FALSE(visible(kRide, hero("soldier_type_ico")));
    EXPECT_EQ(linesHolding("onerideformation.dat has no formation 99"), 1);
    closeScreen(kRide);

    // Slot 0 and the boss name monsters the table lacks, slot 1 a known one. The unknown slot is
    // skipped without losing its neighbour, and both missing ids are gathered into one log line.
    overlay("onerideformation.dat", "formations\nId\tPos0\tPos1\tPos2\tPos3\tPos4\tPos5\tPos6\tPos7\tPos8\tBoss\n"
                                     "1\t4242\t1001\t\t\t\t\t\t\t\t4343\n");
    enter(run());
    EXPECT_FALSE(visible(kRide, hero("buzheng_img/dao_1_ico")));
    EXPECT_TRUE(visible(kRide, hero("buzheng_img/dao_2_ico")));
    EXPECT_FALSE(visible(kRide, hero("soldier_type_ico")));
    EXPECT_EQ(linesHolding("names monsters monsters.dat lacks: 4242 4343"), 1);
}

// The tutorial points at the challenge button of the gauntlet that is open, and at nothing once
// it is gone; every hide closes the pointer.
TEST_F(OneRideScreen, TheTutorialsPointerFindsOnlyALiveChallengeButton) {
    testing::useGuide("1\t\t\t81\tOneRideBattleEnd,7\t\t\t\t\n", 1);
    // Before the gauntlet has opened, the lookup gives a handle that is not alive, so a caller has
    // to test alive() before using the button.
    EXPECT_FALSE(OneRide::challengeBtn().alive());
    enter(run());
    EXPECT_EQ(OneRide::challengeBtn(), widget(kRide, hero("challenge_btn")));
    EXPECT_TRUE(present(PlayerGuidePanel::kScreenName)) << "the show's check sequence";
    // Taken just before the hide, so that closes posted while the screens were opening do not
    // count.
    const int closes = closes_;
    closeScreen(kRide);
    EXPECT_EQ(closes_, closes + 1);
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
    EXPECT_FALSE(OneRide::challengeBtn().alive());
    // Asks for the guide step directly, without a screen's check sequence; with no live button to
    // point at, the panel must stay away.
    PlayerGuideData::showPanel(Json(81));
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
}

// Reading is lenient about chest items and strict about the run itself. A bad item is dropped and
// absent fields are accepted, as is an empty list in place of an empty map, but a progress that is
// no number or a last_reward that is neither map nor list rejects the whole run.
TEST_F(OneRideScreen, RunsAndChestItemsReadAsTheServerWritesThem) {
    const auto r = gauntlet::readRun(json::decode(R"({"team_id": "2", "progress": 3, "last_reward": {"2": "3", "5": "x"}})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->teamId, 2);
    EXPECT_EQ(r->lastReward, (std::map<std::string, std::int64_t>{{"2", 3}})) << "an item that is no number is left out";
    EXPECT_TRUE(gauntlet::readRun(json::decode(R"({"last_reward": []})")));
    EXPECT_FALSE(gauntlet::readRun(json::decode(R"({"progress": "three"})")));
    EXPECT_FALSE(gauntlet::readRun(json::decode(R"({"last_reward": 4})")));

    using A = AwardRecord;
    // The choice runs to the last material or gem: gem 1 wins over the earlier material 28, and
    // the card behind it does not count. Gold alone gives no item, which is the case where the
    // popup stays away.
    EXPECT_EQ(gauntlet::chestAward({A{"material", "28", 2}, A{"user", "gold", 5}, A{"gem", "1", 1}, A{"card", "3", 1}}),
              std::optional<std::string>("gem.1:1"));
    EXPECT_EQ(gauntlet::chestAward({A{"user", "gold", 5}}), std::nullopt);
    EXPECT_EQ(gauntlet::chestImage(5, true), "uires/ui_3rd/common/function/daily_task/box6.png");
    EXPECT_EQ(gauntlet::chestImage(7, false), "uires/ui_3rd/common/function/daily_task/box9.png");
    EXPECT_EQ(gauntlet::soldierIcon(6), "");
    EXPECT_EQ(gauntlet::soldierImage(5), "uires/ui_3rd/common/image/hong.png");
}

}  // namespace one_ride_screen_test
}  // namespace vestrano
