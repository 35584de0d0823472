/*
 * Checks the popup that feeds experience items to a hero, from the level arithmetic to taps,
 * holds, replies and closing. A feed moves the popup's labels by local arithmetic, while the
 * hero's record and the item store change when the reply is applied. After a level gain the
 * attributes are recomputed at the close, or on the reply's arrival if the popup has closed by
 * then. Tests that need a particular reply script it before the tap and step the clock before
 * reading the stored state.
 */
#include "vestrano/features/heroes/level_up_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/json.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_update_panel_test {

constexpr const char* kPopup = "role-update-vst";

// Entry n-1 of the table is the total at which level n ends, and the entry before it is where
// level n starts. A total of 175 lies between 100 and 250, so it is level 2 with a share of (175 -
// 100) / 150 = 0.5. Reaching 250 exactly starts level 3, but the last level has no successor: 450
// stays on level 3 with a share of 1, and 451 gives 201 / 200 because the share is not capped.
TEST(RoleLevelRules, LevelsAndSharesOfAnExperienceTotal) {
    const std::vector<double> xp = {100, 250, 450};
    struct Case {
        double exp;
        std::int64_t level;
        double fraction;
    };
    const Case cases[] = {
        {175, 2, 0.5},  {249, 2, 149.0 / 150}, {250, 3, 0}, {451, 3, 201.0 / 200},  // past the top: above 1
        {40, 1, 0},     {100, 2, 0},           {450, 3, 1},
    };
    for (const Case& c : cases) {
        const std::int64_t level = levelOfExp(xp, c.exp);
        EXPECT_EQ(level, c.level) << c.exp;
        EXPECT_DOUBLE_EQ(fractionInLevel(xp, level, c.exp), c.fraction) << c.exp;
    }
    EXPECT_EQ(levelOfExp({}, 10), 0) << "no table: no level";
    EXPECT_EQ(fractionInLevel(xp, 7, 500), 0) << "a level beyond the table has no span";
}

// The sample pack after its login, with the Archer (2, level 10 of the player's 12) moved to
// the start of level 10 (3200 to 4050), five small scrolls (100 each) and two scrolls (500).
class RoleUpdatePanelScreen : public testing::ScreenTest {
protected:
    RoleUpdatePanelScreen() : ScreenTest(RoleUpdatePanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        archer().setExp(3300);
    }
    // Role acts as a handle: setters called on the returned copy change the stored hero, and a
    // later archer() reads the new values.
    static Role archer() { return *Role::findById(2); }
    // Slots count from 1, and an empty part gives the path of the slot's button itself.
    std::string slot(int s, const std::string& part) {
        return "role_update_img/exp_bg_img/card_" + std::to_string(s) + "_btn" + (part.empty() ? "" : "/" + part);
    }
    std::string shown(const std::string& path) { return text(kPopup, "role_update_img/" + path); }
    double bar() { return host::ui::as<host::ui::LoadingBar>(widget(kPopup, "role_update_img/exp_bg_ico/exp_bar")).getPercent(); }
    // Picks the item-use requests out of the recorded traffic, in order, so that the login and
    // other calls do not disturb the counts.
    std::vector<host::Json> uses() {
        std::vector<host::Json> out;
        for (const auto& r : host_.messages().requests())
            if (r.module == "inventory" && r.action == "use") out.push_back(r.args);
        return out;
    }
    // An empty result means the press was accepted, as with tap.
    std::string hold(int s, double seconds) { return host_.touch().longPress(widget(kPopup, slot(s, "")), seconds); }
    int promptsOf(const std::string& text) {
        int n = 0;
        // The comparison adds 0 or 1, so a prompt shown several times counts each time.
        for (const auto& t : host_.prompts().shownTexts()) n += t == text;
        return n;
    }
    // Level and experience are the hero's new totals, not gains. The empty awards leave the item
    // counts as they are, even though a feed was accepted.
    void replyUse(int level, int xp) {
        host_.server().reply("inventory", "use",
                             host::Json{{"code", 0}, {"data", {{"level", level}, {"xp", xp}, {"awards", host::Json::array()}}}});
    }
    // Takes the Archer's weapon off behind the system's back: only a recomputation of its base
    // attributes sees it, so a changed fight force shows that one ran.
    static void dropWeaponUnseen() { PlayerCoreData::getRoleById(2)->setEquipIdByType("weapon", 0); }
    void closePopup() {
        ASSERT_EQ(tap(kPopup, "role_update_img/close_btn"), "");
        host_.advance(0.5);
    }
};

TEST_F(RoleUpdatePanelScreen, ShowsTheHeroAndItsThreeItems) {
    ShowRoleUpdatePanel(2, 0);
    EXPECT_EQ(shown("lv_num_bg_ico/lv_tx"), "10");
    EXPECT_EQ(shown("exp_bg_ico/percent_tx"), "11.8%") << "100 of level 10's 850";
    const char* counts[] = {"X5", "X2", "X0"};  // the great scroll has no material record: 0
    const char* exps[] = {"100", "500", "2000"};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(text(kPopup, slot(s, "photo_ico/exp_use_num_tx")), counts[s - 1]);
        EXPECT_EQ(text(kPopup, slot(s, "exp_num_tx")), exps[s - 1]);
        // A slot's light needs at least one item, so the third stays dark.
        EXPECT_EQ(visible(kPopup, "role_update_img/exp_bg_img/card_light_" + std::to_string(s) + "_img"), s < 3);
    }
    EXPECT_EQ(text(kPopup, slot(2, "name_tx")), "Experience scroll");
    EXPECT_TRUE(uses().empty());
}

TEST_F(RoleUpdatePanelScreen, EachTapFeedsOneItemAndSendsIt) {
    ShowRoleUpdatePanel(2, 0);
    ASSERT_EQ(tap(kPopup, slot(1, "")), "");
    ASSERT_EQ(tap(kPopup, slot(1, "")), "") << "within the level the slots take taps again at once";
    // Both taps start from the store's five because no reply has landed between them, so the label
    // reads 5 - 1 = 4 and not 3.
    EXPECT_EQ(text(kPopup, slot(1, "photo_ico/exp_use_num_tx")), "X4") << "the store's count moves only by a reply";
    host_.advance(0.5);
    EXPECT_EQ(shown("exp_bg_ico/percent_tx"), "35%") << "3500 of level 10, counted in whole percents";
    ASSERT_EQ(uses().size(), 2u);
    for (const host::Json& args : uses()) EXPECT_EQ(args, (host::Json{{"id", 28}, {"num", 1}, {"rid", 2}}));
}

// The end result is reached one level at a time: the total of 4200 is already level 11, yet the
// label passes through 8, 9 and 10 first, read here at intervals of 0.3 seconds.
TEST_F(RoleUpdatePanelScreen, AFeedPastTheLevelClimbsInSteps) {
    // The Strategist (3) at 2200 of level 8; one great scroll (2000) takes it to 4200, level 11.
    const Role strategist = *Role::findById(3);
    strategist.setExp(2200);
    host_.objectStore().changeCount(host::OBJECT_TYPE_MATERIAL, 30, 1);
    ShowRoleUpdatePanel(3, 0);
    ASSERT_EQ(tap(kPopup, slot(3, "")), "");
    EXPECT_EQ(tap(kPopup, slot(1, "")).empty(), false) << "the slots take no taps while the levels climb";
    const char* levels[] = {"8", "9", "10", "11"};
    for (const char* level : levels) {
        host_.advance(0.3);
        EXPECT_EQ(shown("lv_num_bg_ico/lv_tx"), level);
    }
    host_.advance(0.4);
    // 150 / 950 is 15.79 percent. After a feed the label cuts this to whole percents, without
    // rounding up to 16, while the bar keeps the fraction.
    EXPECT_EQ(shown("exp_bg_ico/percent_tx"), "15%") << "150 of level 11's 950";
    EXPECT_NEAR(bar(), 15.79, 0.01);
    EXPECT_EQ(tap(kPopup, slot(1, "")), "") << "taps come back after the last step";
}

// A hold gathers its feeds into a single request sent on release. In 3.5 seconds the ticks at 0.9,
// 1.3, 1.7, 2.1 and 2.5 use up the five scrolls, and those at 2.9 and 3.3 are refused, so num is 5
// and not 7.
TEST_F(RoleUpdatePanelScreen, AHoldFeedsEveryFewTenthsAndSendsOnceOnRelease) {
    ShowRoleUpdatePanel(2, 0);
    ASSERT_EQ(hold(1, 0.7), "");
    EXPECT_TRUE(uses().empty()) << "released before the first tick: nothing fed, nothing sent";
    ASSERT_EQ(hold(1, 3.5), "");  // ticks at 0.9, 1.3 ... 3.3 s: five items, then two refusals
    ASSERT_EQ(uses().size(), 1u);
    EXPECT_EQ(uses()[0], (host::Json{{"id", 28}, {"num", 5}, {"rid", 2}}));
    EXPECT_EQ(promptsOf("Not enough experience items."), 2);
    EXPECT_EQ(text(kPopup, slot(1, "photo_ico/exp_use_num_tx")), "X0");
    EXPECT_FALSE(visible(kPopup, "role_update_img/exp_bg_img/card_light_1_img"));
}

// The cap looks at the hero's level before the feed, not at the level the item leads to. From 4900
// the scroll of 500 gives 5400, past the 5000 where level 12 starts, and is accepted. At level 12
// the next item is refused before any request is made.
TEST_F(RoleUpdatePanelScreen, NoHeroPassesThePlayersLevel) {
    archer().setLevel(11);
    archer().setExp(4900);  // 100 short of level 11's end; the player is level 12
    ShowRoleUpdatePanel(2, 0);
    ASSERT_EQ(tap(kPopup, slot(2, "")), "") << "one level below: the item may carry it past";
    host_.advance(1);
    EXPECT_EQ(shown("lv_num_bg_ico/lv_tx"), "12");
    ASSERT_EQ(tap(kPopup, slot(1, "")), "");
    EXPECT_EQ(promptsOf("A hero cannot pass your own level."), 1);
    EXPECT_EQ(uses().size(), 1u) << "the refused feed sends nothing";
    // Ticks at 0.9 and 1.3 fit into 1.4 seconds and add two prompts to the one from the tap.
    ASSERT_EQ(hold(1, 1.4), "");
    EXPECT_EQ(promptsOf("A hero cannot pass your own level."), 3) << "every tick of a hold at the cap";
    EXPECT_EQ(uses().size(), 1u);
}

// Three openings in turn: no feed, a refused feed, and an accepted feed that raises the level.
// Only the last may run its callback.
TEST_F(RoleUpdatePanelScreen, TheCloseRecomputesALevelledHeroAndRunsTheCallbackAfterAFeed) {
    int calls = 0;
    ShowRoleUpdatePanel(2, 0, [&calls] { ++calls; });
    closePopup();
    EXPECT_EQ(calls, 0) << "closing without a feed runs nothing";

    ShowRoleUpdatePanel(2, 0, [&calls] { ++calls; });
    host_.server().reply("inventory", "use", host::Json{{"code", 3}, {"desc", "busy"}});
    ASSERT_EQ(tap(kPopup, slot(1, "")), "");
    host_.advance(0.5);
    closePopup();
    EXPECT_EQ(calls, 0) << "a refused feed is no feed";
    EXPECT_EQ(archer().getExp(), 3300);

    ShowRoleUpdatePanel(2, 0, [&calls] { ++calls; });
    replyUse(11, 4100);
    ASSERT_EQ(tap(kPopup, slot(2, "")), "");
    host_.advance(1);
    EXPECT_EQ(archer().getLevel(), 11);
    // Saved after the reply has landed and before the weapon goes. The first comparison then shows
    // that the removal alone moves nothing, which leaves the recomputation at the close as the
    // cause of the later difference.
    const std::int64_t before = archer().getFightForce();
    dropWeaponUnseen();
    EXPECT_EQ(archer().getFightForce(), before) << "nothing recomputed while the popup is open";
    closePopup();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(archer().getFightForce(), before) << "the level's attributes come at the close";
}

// A reply that lands after its popup closed recomputes its hero at once, and the next
// opening starts without its marks.
TEST_F(RoleUpdatePanelScreen, AReplyAfterTheCloseSettlesWithoutThePopup) {
    // The popup is closed before the clock moves on to the reply, so the first callback finds no
    // completed feed at the close. The late reply must not count as a feed of the second opening
    // either, hence a sum of 0.
    int first = 0, second = 0;
    ShowRoleUpdatePanel(2, 0, [&first] { ++first; });
    replyUse(11, 4100);
    ASSERT_EQ(tap(kPopup, slot(2, "")), "");
    const std::int64_t before = archer().getFightForce();
    dropWeaponUnseen();
    closePopup();  // the reply comes on a later tick
    EXPECT_EQ(archer().getLevel(), 11);
    EXPECT_NE(archer().getFightForce(), before) << "recomputed when the reply came";
    ShowRoleUpdatePanel(2, 0, [&second] { ++second; });
    closePopup();
    EXPECT_EQ(first + second, 0);
}

TEST_F(RoleUpdatePanelScreen, AReplyWithoutLevelOrExperienceWritesNeither) {
    ShowRoleUpdatePanel(2, 0);
    // Missing fields must not be taken as 0, which would wipe the hero's level and experience. The
    // award alone changes something: 5 - 1 = 4 small scrolls.
    host_.server().reply("inventory", "use",
                         host::parseJsonText(R"({"code": 0, "data": {"awards": [["material", 28, -1]]}})"));
    ASSERT_EQ(tap(kPopup, slot(1, "")), "");
    host_.advance(0.5);
    EXPECT_EQ(archer().getExp(), 3300);
    EXPECT_EQ(archer().getLevel(), 10);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(28), 4) << "the awards still apply";
}

// The popup adds the gain to the progress handed in, not to the result of a tap. 4300 lies 250
// into level 11's span of 950, which shows as 26%. No item is used, so no request goes out.
TEST_F(RoleUpdatePanelScreen, TheSeatsGainClimbsFromTheOldValuesWithoutARequest) {
    ShowRoleUpdatePanel(2, 0, {}, HeroProgress{10, 3300});
    EXPECT_EQ(shown("exp_bg_ico/percent_tx"), "11.8%") << "a gain of 0 shows the hero unchanged";
    closePopup();
    // The seat gave 1000: 3300 -> 4300, level 11 (4050 to 5000).
    ShowRoleUpdatePanel(2, 1000, {}, HeroProgress{10, 3300});
    EXPECT_EQ(shown("lv_num_bg_ico/lv_tx"), "10");
    host_.advance(1);
    EXPECT_EQ(shown("lv_num_bg_ico/lv_tx"), "11");
    EXPECT_EQ(shown("exp_bg_ico/percent_tx"), "26%");
    EXPECT_TRUE(uses().empty());
}

}  // namespace
}  // namespace vestrano
