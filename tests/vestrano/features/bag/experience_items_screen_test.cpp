/*
 * Checks the screen that spends experience items on a hero: the sums behind its hint, the choice
 * of hero and quantity, the use request, and the bar that climbs level by level afterwards. The
 * hero and the item count change as soon as the reply arrives, while the level label follows the
 * bar's timer. The use button is locked from the tap until the bar ends or the request fails.
 */
#include "vestrano/features/bag/experience_items_screen.h"

#include <gtest/gtest.h>

#include "bag_screens_fixture.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/item_info_screen.h"

namespace vestrano {
namespace use_exp_panel_test {

constexpr const char* kExp = UseExpPanel::kScreenName;

class UseExpPanelScreen : public testing::BagScreensTest {
protected:
    // Item 28 is the small experience scroll; each is worth 100 experience.
    void open(std::int64_t item = 28) {
        openUseExpPanel(item);
        host_.advance(0.1);
        ASSERT_TRUE(present(kExp));
    }
    host::Widget w(const std::string& path) { return widget(kExp, "use_exp_img/" + path); }
    // Counts the live timers whose owner names the bar; each match adds 1.
    int barTimers() {
        int n = 0;
        for (const auto& t : host_.loop().liveTimers()) n += t.owner.find("useExpItem bar") != std::string::npos;
        return n;
    }
    std::string level() { return w("selected_hero_lv_label").getText(); }
};

TEST_F(UseExpPanelScreen, NeedsAndItemsCountUpToTheCap) {
    // The player is at 12: the cap's threshold is level 11's Xp, 5000.
    EXPECT_EQ(UseExpPanel::experienceNeeded(12, 4100), 900);
    // 5000 less 5200 would be -200, and the result is held at 0.
    EXPECT_EQ(UseExpPanel::experienceNeeded(12, 5200), 0) << "never below 0";
    EXPECT_EQ(UseExpPanel::experienceNeeded(500, 0), 0) << "no row one below the player's level";
    EXPECT_EQ(UseExpPanel::itemsNeeded(900, "100"), 9);
    // Rounded up: 1 missing point still takes a whole scroll of 100.
    EXPECT_EQ(UseExpPanel::itemsNeeded(1, "100"), 1) << "taken upwards";
    EXPECT_EQ(UseExpPanel::itemsNeeded(0, "100"), 0);
    // A zero or empty effect cannot be divided by, so there is no count at all, which differs from
    // needing 0 items.
    EXPECT_EQ(UseExpPanel::itemsNeeded(900, "0"), std::nullopt);
    EXPECT_EQ(UseExpPanel::itemsNeeded(900, ""), std::nullopt);
}

TEST_F(UseExpPanelScreen, TheHeroesByLevelTheFirstSelectedAndTheHintForIt) {
    open();
    // The Warden (12), the Archer (10), the Strategist (8); four placeholders.
    EXPECT_EQ(w("role_card_1_btn/lv_num_tx").getText(), "12");
    EXPECT_EQ(w("role_card_3_btn/role_name_tx").getText(), "River Strategist");
    // Three heroes fill the first three of seven cells; from the fourth on the placeholder takes
    // the cell's place.
    EXPECT_FALSE(w("role_card_4_btn").isVisible());
    EXPECT_TRUE(w("no_role_card_7_img").isVisible());
    EXPECT_FALSE(w("no_role_card_1_img").isVisible());
    EXPECT_FALSE(w("role_card_1_btn").isTouchEnabled()) << "the selected cell takes no taps";
    EXPECT_EQ(level(), "12");
    EXPECT_EQ(w("help_tips_label").getText(), "Items used cannot take a hero beyond your level");
    EXPECT_EQ(w("item_count_label").getText(), "Small experience scroll owned: 5");
    // The Warden is selected first and already stands at the player's level 12, so the tap is
    // answered with a prompt and nothing is sent.
    ASSERT_EQ(tapOk(kExp, "use_exp_img/use_btn"), "");
    EXPECT_EQ(lastPrompt(), "This hero has reached your level");
    EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::GREEN);
    EXPECT_TRUE(sent("inventory", "use").empty());

    ASSERT_EQ(tapOk(kExp, "use_exp_img/role_card_2_btn"), "");
    EXPECT_EQ(level(), "10");
    // The Archer has 4100 of the 5000 needed: 900 missing at 100 each make nine scrolls, although
    // only five are held.
    EXPECT_NE(w("help_tips_label").getText().find("9 Small experience scroll"), std::string::npos);
    EXPECT_TRUE(w("role_card_1_btn").isTouchEnabled());
}

TEST_F(UseExpPanelScreen, TheQuantityStaysWithinWhatIsHeldAndRefusalsSendNothing) {
    open();
    // The Warden would be refused for his level before the quantity counted, so the Archer is
    // taken.
    ASSERT_EQ(tapOk(kExp, "use_exp_img/role_card_2_btn"), "");
    host::Widget box = w("number_bg_ico");
    EXPECT_EQ(box.getText(), "1");
    EXPECT_FALSE(w("left_btn").isEnabled());
    EXPECT_TRUE(w("right_btn").isEnabled());
    // 40 is cut down to the five held, and at that limit the right button goes off.
    ASSERT_EQ(host_.uiSvr().type(box, "40"), "");
    EXPECT_EQ(box.getText(), "5");
    EXPECT_FALSE(w("right_btn").isEnabled());
    // The store is changed behind the screen's back; typing into the box makes it compare with the
    // new count.
    setHeld(28, 1);
    ASSERT_EQ(host_.uiSvr().type(box, "1"), "");
    EXPECT_FALSE(w("left_btn").isEnabled());
    EXPECT_FALSE(w("right_btn").isEnabled()) << "one held: both off";
    setHeld(28, 0);
    // With none held the quantity falls to 0, not 1, and 0 is what the use button then refuses.
    ASSERT_EQ(host_.uiSvr().type(box, "3"), "");
    EXPECT_EQ(box.getText(), "0");
    ASSERT_EQ(tapOk(kExp, "use_exp_img/use_btn"), "");
    EXPECT_EQ(lastPrompt(), "Choose how many to use");
    EXPECT_TRUE(sent("inventory", "use").empty());
    EXPECT_TRUE(w("use_btn").isTouchEnabled()) << "a refusal unlocks";
}

TEST_F(UseExpPanelScreen, ThreeLevelsGainedStepTheBarThroughEachAndUnlockAtTheEnd) {
    open();
    ASSERT_EQ(tapOk(kExp, "use_exp_img/role_card_3_btn"), "");  // the Strategist, level 8 with 2500
    ASSERT_EQ(host_.uiSvr().type(w("number_bg_ico"), "4"), "");
    answer("inventory", "use", R"({"code": 0, "data": {"level": 11, "xp": 4500, "awards": [["material", 28, -4]]}})");
    heard_.clear();
    // Plain tap() keeps the clock still, so the lock can be seen before the reply arrives.
    ASSERT_EQ(tap(kExp, "use_exp_img/use_btn"), "");
    EXPECT_FALSE(w("use_btn").isTouchEnabled()) << "locked while the reply is out";
    // A locked button gives a refusal text, so the string is not empty.
    EXPECT_EQ(tap(kExp, "use_exp_img/use_btn").empty(), false);
    host_.advance(0.25);
    EXPECT_EQ(sent("inventory", "use").size(), 1u);
    EXPECT_EQ(sent("inventory", "use")[0], (Json{{"id", 28}, {"num", 4}, {"rid", 3}}));
    EXPECT_EQ(Role::findById(3)->getLevel(), 11);
    // Five less the four sent leaves 1. Applying the reply's -4 as well would take the same
    // scrolls twice.
    EXPECT_EQ(held(28), 1) << "the quantity sent, once: the reply's awards are not applied again";
    EXPECT_EQ(heard_, std::vector<std::string>{R"(updateOneItem {"id":28,"type":"material"})"});
    EXPECT_EQ(w("role_card_3_btn/lv_num_tx").getText(), "11");
    EXPECT_EQ(w("number_bg_ico").getText(), "1");
    std::vector<std::string> labels;
    // The hero is at 11 already, but the label starts from the old 8 and gains one level with each
    // 0.3 seconds.
    for (int tick = 0; tick < 4; ++tick) {
        host_.advance(0.3);
        labels.push_back(level());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"8", "9", "10", "11"}));
    host_.advance(0.35);
    EXPECT_TRUE(w("use_btn").isTouchEnabled()) << "unlocked at the end";
    // The bar runs from 0 to 100 and the hero's share from 0 to 1, hence the factor.
    EXPECT_NEAR(w("lv_loadingbar").getPercent(), Role::findById(3)->getExpPercent() * 100, 1e-6);
}

TEST_F(UseExpPanelScreen, ClosingDuringTheBarStopsItsTimerAndAFailureUnlocks) {
    open();
    ASSERT_EQ(tapOk(kExp, "use_exp_img/role_card_3_btn"), "");
    // A failed use leaves level 8 and all five scrolls, and frees the button for the second try
    // below.
    host_.server().fail("inventory", "use", 3, "no");
    ASSERT_EQ(tapOk(kExp, "use_exp_img/use_btn"), "");
    host_.advance(0.3);
    EXPECT_EQ(Role::findById(3)->getLevel(), 8);
    EXPECT_EQ(held(28), 5);
    EXPECT_TRUE(w("use_btn").isTouchEnabled());

    answer("inventory", "use", R"({"code": 0, "data": {"level": 10, "xp": 4100}})");
    ASSERT_EQ(tapOk(kExp, "use_exp_img/use_btn"), "");
    // Long enough for the reply to arrive and the bar to start, too short for it to finish.
    host_.advance(0.35);
    EXPECT_EQ(barTimers(), 1) << "the bar runs";
    ASSERT_EQ(tapOk(kExp, "use_exp_img/close_button"), "");
    // A full second gives a timer left behind the chance to show itself.
    host_.advance(1);
    EXPECT_FALSE(present(kExp));
    EXPECT_EQ(barTimers(), 0);
}

TEST_F(UseExpPanelScreen, BadReplyFieldsLeaveTheHeroAndAnItemWithoutEffectNeedsNone) {
    open();
    ASSERT_EQ(tapOk(kExp, "use_exp_img/role_card_2_btn"), "");
    answer("inventory", "use", R"({"code": 0, "data": {"level": "high", "xp": 4300}})");
    ASSERT_EQ(tapOk(kExp, "use_exp_img/use_btn"), "");
    // Waits longer than a bar would need, so a late change would be seen. The xp of 4300 is a good
    // number, yet it is dropped along with the bad level.
    host_.advance(1.5);
    EXPECT_EQ(Role::findById(2)->getLevel(), 10);
    EXPECT_EQ(Role::findById(2)->getExp(), 4100);
    EXPECT_EQ(linesHolding("level is not a whole number"), 1);
    ASSERT_EQ(tapOk(kExp, "use_exp_img/close_button"), "");
    host_.advance(0.5);

    // The effect is set to 0 before the screen opens. The Archer would otherwise get the
    // nine-scroll hint; now the general one is shown and the log says why.
    Material::getDataById(28)->set("UseEffect", "0");
    open();
    ASSERT_EQ(tapOk(kExp, "use_exp_img/role_card_2_btn"), "");
    EXPECT_EQ(w("help_tips_label").getText(), "Items used cannot take a hero beyond your level");
    EXPECT_GE(linesHolding("gives no experience"), 1);
}

}  // namespace
}  // namespace vestrano
