/*
 * Tests the reveal of ten drawn heroes: the cards land one after another, and then the player
 * closes, dismisses all ten or draws ten more. Buttons refuse touches during a landing, so tests
 * advance the clock by kLanded before tapping. show() displays a list and grants nothing; cards
 * change in the store through a dismissal or a new draw, and SetUp supplies the ones held
 * beforehand. Server replies are prepared before the tap that asks for them.
 */
#include "vestrano/features/tavern/ten_recruit_screen.h"

#include <gtest/gtest.h>

#include "host/effects.h"
#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/features/tavern/tavern_commands.h"
#include "vestrano/features/tavern/tavern_screen.h"

namespace vestrano {
namespace tavern_ten_solicit_panel_test {

constexpr const char* kName = TavernTenSolicitPanel::kScreenName;
constexpr const char* kAt = "tavern_solicit_cash_img/";
// Ten times 0.15 is 1.5, and the remaining 0.1 makes sure the last landing has ended.
constexpr double kLanded = 1.6;  // ten landings of 0.15 s

// Sample role.dat: 1 green, 2 blue, 3 purple, 18 orange, 4 red.
class TavernTenSolicitPanelScreen : public testing::ScreenTest {
protected:
    TavernTenSolicitPanelScreen() : ScreenTest(TavernTenSolicitPanel::kModulePath) {}
    // Two cards of each of four heroes are held, fewer than the three times some of them appear in
    // a reveal, so lowering the counts has to stop at zero. Hero 18 is not held at all.
    void SetUp() override {
        ScreenTest::SetUp();
        host_.player().makeSelf({});
        host_.player().mutableValues().cash = 3000;
        host::headless::Fixture fx(host_.objectStore());
        for (const std::int64_t id : {1, 2, 3, 4}) fx.card(id, 2);
    }
    void open(std::vector<std::int64_t> heroes) { TavernTenSolicitPanel::show(std::move(heroes)); }
    std::string card(int n, const std::string& part = "") {
        return std::string(kAt) + "result_pl/result_role_bg_" + std::to_string(n) + (part.empty() ? "" : "/" + part);
    }
    std::string tapButton(const char* name) { return tap(kName, std::string(kAt) + name); }
    // The count held; a card whose count reached 0 leaves the store.
    std::int64_t cards(std::int64_t id) {
        const auto card = host_.objectStore().card(id);
        return card ? card->GetCount() : 0;
    }
    std::size_t dismissals() { return host_.messages().find("inventory", "kill_role_card").size(); }
    std::size_t draws() { return host_.messages().find("tavern", "temple").size(); }
    // The glow is found by tag 101 under the card's role panel, where it exists even when hidden;
    // visibility is what differs.
    bool glowShown(int n) { return widget(kName, card(n, "role_panel")).getChildByTag(101).isVisible(); }
    // No red hero is in this list, so dismissing it needs no confirmation.
    const std::vector<std::int64_t> kTen{1, 2, 3, 1, 2, 3, 1, 2, 3, 18};
};

// After 0.2 seconds the first card, due at 0.15, is opaque and the tenth, due at 1.5, is still
// clear. The buttons stay locked at that point too and open once the whole landing is over.
TEST_F(TavernTenSolicitPanelScreen, TenCardsLandInTurnWithTheButtonsLockedUntilTheLast) {
    open({1, 2, 3, 4, 18, 1, 2, 3, 1, 2});
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(widget(kName, card(4)).getTexture(), "uires/ui_3rd/common/bg/tavern_solicit_red.png");
    EXPECT_EQ(text(kName, card(2, "name_label")), "Crimson Archer");
    EXPECT_EQ(widget(kName, card(2, "name_label")).getColor(), COLOR_TYPE::BLUE);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(glowShown(n), n == 4) << n;  // only the red hero glows
    EXPECT_EQ(host::EffectNode(widget(kName, card(1, "role_panel")).getChildByTag(101)).widget().getAttribute("animation"),
              "red_light");
    for (const char* b : {"close_btn", "kill_btn", "continue_btn"}) EXPECT_NE(tapButton(b), "") << b;
    host_.advance(0.2);
    EXPECT_EQ(widget(kName, card(1)).getOpacity(), 255) << "the first card has landed";
    EXPECT_EQ(widget(kName, card(10)).getOpacity(), 0) << "the last is still to come";
    EXPECT_NE(tapButton("close_btn"), "");
    host_.advance(kLanded);
    EXPECT_EQ(widget(kName, card(10)).getOpacity(), 255);
    EXPECT_EQ(tapButton("close_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
}

// Nine cards have no hero to show: 999 in the second place and the eight places after it. They
// keep the look of the layout, and the landing runs through them, since otherwise the buttons
// would stay locked.
TEST_F(TavernTenSolicitPanelScreen, AShortListLogsTheCardsWithoutAHeroAndLeavesTheirLook) {
    open({2, 999});
    host_.advance(kLanded);
    EXPECT_EQ(linesHolding("condition no meet ... "), 9) << "one without a row, eight without an id";
    EXPECT_EQ(widget(kName, card(2)).getTexture(), "uires/ui_3rd/common/bg/tavern_solicit_green.png");
    EXPECT_EQ(text(kName, card(3, "name_label")), "");
    EXPECT_EQ(tapButton("kill_btn"), "") << "the landing still ends";
}

// Cancel sends nothing and leaves the reveal usable, so the same button can ask again. Hero 1 is
// listed three times but held twice, so its count ends at 0, while hero 4 goes from 2 to 1. The
// request names no heroes: rid and num are 0 and the ten flag is set.
TEST_F(TavernTenSolicitPanelScreen, DismissingARedHeroAsksFirstAndCancelKeepsTheCards) {
    open({4, 1, 2, 3, 1, 2, 3, 1, 2, 3});
    host_.advance(kLanded);
    tapButton("kill_btn");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "A red hero is among them. Dismiss all ten into soul?");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Cancel), "");
    host_.advance(0.5);
    EXPECT_EQ(dismissals(), 0u);
    EXPECT_EQ(cards(4), 2);
    host_.server().reply("inventory", "kill_role_card", {{"code", 0}, {"data", {{"soul", 120}}}});
    tapButton("kill_btn");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    ASSERT_EQ(dismissals(), 1u);
    EXPECT_EQ(host_.messages().last("inventory", "kill_role_card")->args, (host::Json{{"rid", 0}, {"num", 0}, {"ten", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(cards(4), 1);
    EXPECT_EQ(cards(1), 0) << "an id three times is lowered three times, never below none";
    EXPECT_EQ(host_.player().mutableValues().soul, 120);
    EXPECT_EQ(host_.prompts().batches().back().lines.back().text, "Soul +120");
    EXPECT_FALSE(present(kName));
}

TEST_F(TavernTenSolicitPanelScreen, WithoutARedHeroTheDismissalGoesAtOnceAndASoullessReplyShowsNoPrompt) {
    open(kTen);
    host_.advance(kLanded);
    // The delay keeps the first dismissal in flight while the button is tapped a second time.
    host_.server().reply("inventory", "kill_role_card", {{"code", 0}, {"data", host::Json::object()}}).latency = 1.0;
    const std::size_t prompts = host_.prompts().batches().size();
    tapButton("kill_btn");
    tapButton("kill_btn");  // one dismissal at a time
    EXPECT_EQ(dismissals(), 1u);
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    host_.advance(1.5);
    EXPECT_EQ(cards(2), 0);
    EXPECT_EQ(host_.prompts().batches().size(), prompts);
    EXPECT_FALSE(present(kName));
}

// Cards are lowered after a successful reply and not on the tap, so a failure has nothing to undo.
// The buttons must unlock again, or the player could not leave the reveal.
TEST_F(TavernTenSolicitPanelScreen, AFailedDismissalChangesNothingAndTheRevealStays) {
    open(kTen);
    host_.advance(kLanded);
    host_.server().fail("inventory", "kill_role_card", 4, "busy");
    tapButton("kill_btn");
    host_.advance(0.5);
    EXPECT_EQ(cards(1), 2);
    EXPECT_EQ(host_.player().mutableValues().soul, 0);
    EXPECT_TRUE(present(kName));
    EXPECT_EQ(tapButton("continue_btn"), "") << "the buttons take touches again";
}

// The reply is applied at once, while the picture lags behind. At 0.1 seconds hero 4 already
// counts 2 + 10 = 12 but the first card still names the old hero; by 0.5 the new faces are in
// place. The buttons stay locked through both the fade and the second landing.
TEST_F(TavernTenSolicitPanelScreen, DrawingTenAgainFadesTheOldCardsAndLandsTheNewTenLocked) {
    open(kTen);
    host_.advance(kLanded);
    // Too little cash: refused, the reveal stays.
    host_.player().mutableValues().cash = 2599;
    tapButton("continue_btn");
    EXPECT_EQ(draws(), 0u);
    EXPECT_EQ(host_.prompts().batches().back().lines.back().text, "Not enough cash.");
    host_.player().mutableValues().cash = 2600;
    host_.server().reply("tavern", "temple",
                         {{"code", 0}, {"data", {{"costs", host::Json::array({host::Json::array({"user", "cash", -2600})})},
                                                 {"cash_ten", host::Json::array({4, 4, 4, 4, 4, 4, 4, 4, 4, 4})}}}});
    tapButton("continue_btn");
    ASSERT_EQ(draws(), 1u);
    EXPECT_EQ(host_.messages().last("tavern", "temple")->args, (host::Json{{"type", "cash"}, {"ten", 1}}));
    host_.advance(0.1);
    EXPECT_EQ(cards(4), 12) << "the new ten count as soon as the reply is in";
    EXPECT_EQ(host_.player().mutableValues().cash, 0);
    EXPECT_EQ(text(kName, card(1, "name_label")), "Warden of the North Gate") << "fading, not yet refilled";
    EXPECT_NE(tapButton("close_btn"), "");
    host_.advance(0.4);
    EXPECT_EQ(text(kName, card(1, "name_label")), "Ember Monk");
    EXPECT_TRUE(glowShown(10));
    EXPECT_NE(tapButton("continue_btn"), "");
    host_.advance(kLanded);
    EXPECT_EQ(tapButton("close_btn"), "");
    EXPECT_EQ(cards(1), 2) << "the previous ten stay with the player";
}

}  // namespace tavern_ten_solicit_panel_test
}  // namespace vestrano
