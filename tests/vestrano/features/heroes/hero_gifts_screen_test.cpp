/*
 * Checks the screen that gives heroes for collected stars, and the choice that opens when a gift
 * offers two of them. Gift rows are grouped by key, the server's state says how many stars the
 * player has and which rows are taken, and the list shows the groups still open. Taking a gift
 * sends the id of one row; the reply brings a new state and the awards, from which list and stock
 * are updated. Each test sets the server's answer first, then opens or taps, then lets time pass
 * for the reply to arrive.
 */
#include "vestrano/features/heroes/hero_gifts_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_gift_choice.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace give_god_role_panel_test {

constexpr const char* kGifts = "give-god-role-panel";
constexpr const char* kSelect = "select-god-role-in-panel";
constexpr const char* kMap = "duplicate-scene-vst";

// The state as the server sends it: the stars, and the marks of taken rows, which are an empty
// list unless a test passes some.
Json god(double star, const Json& got = Json::array()) { return {{"star", star}, {"got_god", got}}; }

// Rows count from 1 by their place in the shown list, not by gift id. When a gift leaves the list,
// the ones below move up and the same path then reaches another gift.
std::string item(int row, const std::string& path) { return "list_sv/#" + std::to_string(row) + "/" + path; }

// The sample gifts: the warden alone (10 stars), the archer or the strategist (30), the scarlet
// general (60), the ember monk (90); rows 1 to 5 in that order.
class RoleGiveGodRolePanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(RoleGiveGodRolePanel::kModulePath);
    }
    // The reply must be set before the screen is asked for, because the screen opens only once the
    // state has been fetched. The ASSERT inside ends this helper but not the calling test.
    void openGifts(const Json& state, GIVE_GOD_ROLE_ENTER_TYPE from = GIVE_GOD_ROLE_ENTER_TYPE::CITY) {
        host_.server().reply("god", "get", {{"code", 0}, {"data", {{"god", state}}}});
        showGiveGodRole(from);
        host_.advance(0.5);
        ASSERT_TRUE(present(kGifts));
    }
    void replyTaken(const Json& state, std::int64_t material, std::int64_t count) {
        host_.server().reply("god", "get_god",
                             {{"code", 0}, {"data", {{"god", state}, {"awards", Json::array({Json::array({"material", material, count})})}}}});
    }
    std::string detail(const std::string& path) { return text(kGifts, "left_bg_img/" + path); }
};

TEST_F(RoleGiveGodRolePanelScreen, GiftsAreGroupedByKeyInTheOrderTheyFirstAppear) {
    const std::vector<GiftGroup> groups = RoleGiveGodRolePanel::loadData();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[1].key, "2");
    // Five rows make four groups because the archer's and the strategist's rows share the key 2.
    ASSERT_EQ(groups[1].heroes.size(), 2u);
    EXPECT_EQ(groups[1].heroes[1].name, "River Strategist");
    EXPECT_EQ(groups[1].heroes[1].count, 30);
    EXPECT_EQ(groups[1].requiredStar(), 30);

    // Rows out of order, an award that does not read, a piece whose hero has no row, and a third
    // row of a group: each bad row is left out with a log line, the group shown without it.
    overlay("givehero.dat",
            "gifts\nId\tRewardType\tGodRequiredStar\tAward\tWords\n"
            "1\tb\t5\tmaterial.1001:10\tone\n"
            "2\ta\t8\tgold:500\ttwo\n"
            "3\tb\t6\tmaterial.1002:20\tthree\n"
            "4\tb\t6\tmaterial.1003:30\tfour\n"
            "5\ta\t8\tmaterial.1099:10\tfive\n"
            "6\tc\t9\tmaterial.1004:x\tsix\n"
            "7\ta\t8\tmaterial.1004:50\tseven\n");
    // Key b keeps ids 1, 3 and 4 but offers only the heroes of rows 1 and 3. Key a loses row 2 to
    // its award and row 5 to its missing hero, which leaves row 7. Key c had only row 6 and
    // disappears.
    const std::vector<GiftGroup> odd = RoleGiveGodRolePanel::loadData();
    ASSERT_EQ(odd.size(), 2u) << "the group of only a bad row is not offered";
    EXPECT_EQ(odd[0].key, "b");
    EXPECT_EQ(odd[0].ids, (std::vector<std::int64_t>{1, 3, 4}));
    ASSERT_EQ(odd[0].heroes.size(), 2u);
    // The id of an offered hero is its gift row's id, here 3 for the row that awards material
    // 1002. This is the id that a take request sends.
    EXPECT_EQ(odd[0].heroes[1].id, 3);
    EXPECT_EQ(odd[0].requiredStar(), 6) << "the last offered row's requirement";
    EXPECT_EQ(odd[1].key, "a");
    ASSERT_EQ(odd[1].heroes.size(), 1u);
    EXPECT_EQ(odd[1].heroes[0].name, "Ember Monk");
    EXPECT_EQ(linesHolding("award 'gold:500' cannot be read"), 1);
    EXPECT_EQ(linesHolding("award 'material.1004:x' cannot be read"), 1);
    EXPECT_EQ(linesHolding("===rConf is nil=== 99"), 1);
}

TEST_F(RoleGiveGodRolePanelScreen, TheBarCountsTheStarsAndTheGetButtonWaitsForTheRequirement) {
    struct Case {
        double star, required, percent;
    };
    // The share is held between 0 and 100: 45 of 30 stays at 100 and -2 of 10 at 0. A requirement
    // of 0 or below counts as met, which also avoids a division by 0.
    for (const Case& c : {Case{29, 30, 29.0 / 30 * 100}, Case{30, 30, 100}, Case{45, 30, 100}, Case{3, 0, 100}, Case{3, -5, 100},
                          Case{-2, 10, 0}})
        EXPECT_DOUBLE_EQ(RoleGiveGodRolePanel::starPercent(c.star, c.required), c.percent) << c.star << "/" << c.required;

    // One star short of the second gift's 30 but well over the first one's 10, so a single screen
    // shows both states of the button.
    openGifts(god(29));
    EXPECT_EQ(text(kGifts, item(2, "star_per_tx")), "29/30");
    EXPECT_EQ(text(kGifts, item(2, "tips_label")), "Needs 30 stars");
    EXPECT_FALSE(visible(kGifts, item(2, "get_btn")));
    EXPECT_TRUE(visible(kGifts, item(1, "get_btn")));
    EXPECT_EQ(text(kGifts, item(2, "role_frame_2_bg/name_label")), "River Strategist");
    EXPECT_EQ(text(kGifts, item(2, "role_frame_2_bg/corner_label")), "x30");
    EXPECT_FALSE(visible(kGifts, item(1, "role_frame_2_bg"))) << "a one-hero gift has one frame";
    // The first gift's hero stands beside the list.
    EXPECT_EQ(detail("role_name_tx"), "Warden of the North Gate");
    EXPECT_EQ(detail("talk_label"), "I keep the north gate.");
    closeScreen(kGifts);

    openGifts(god(30));
    EXPECT_TRUE(visible(kGifts, item(2, "get_btn")));

    // A requirement of 0 fills the bar and offers the gift.
    closeScreen(kGifts);
    overlay("givehero.dat", "gifts\nId\tRewardType\tGodRequiredStar\tAward\tWords\n1\t1\t0\tmaterial.1001:10\thi\n");
    openGifts(god(0));
    EXPECT_EQ(widget(kGifts, item(1, "star_bar")).getPercent(), 100);
    EXPECT_TRUE(visible(kGifts, item(1, "get_btn")));
}

TEST_F(RoleGiveGodRolePanelScreen, ATakenRowOfEitherHeroHidesItsGift) {
    // The marks come as a list, where place 1 stands for row 1, or as an object keyed by row id.
    // The three samples mark row 2, row 3 and row 3 again, and each one removes the whole two-hero
    // gift, so the general moves up to place 2.
    for (const Json& got : {Json::array({0, 1}), Json::array({0, 0, 1}), Json{{"3", 1}}}) {
        SCOPED_TRACE(got.dump());
        openGifts(god(100, got));
        EXPECT_EQ(text(kGifts, item(2, "role_frame_1_bg/name_label")), "Scarlet General");
        closeScreen(kGifts);
    }
    // The text "1" and the number 2 are not the number 1, so rows 2 and 3 still count as open and
    // their gift stays.
    openGifts(god(100, Json::array({0, "1", 2})));
    EXPECT_EQ(text(kGifts, item(2, "role_frame_1_bg/name_label")), "Crimson Archer") << "only a 1 marks a row taken";
}

TEST_F(RoleGiveGodRolePanelScreen, AOneHeroGiftIsTakenOnceAndLeavesTheList) {
    openGifts(god(30));
    const std::int64_t held = PlayerCoreData::getMaterialCount(1001);
    replyTaken(god(30, Json::array({1})), 1001, 10);
    // Two taps with no time between them: the first request is still waiting for its reply, so the
    // second tap must send nothing, or the gift would be asked for twice.
    ASSERT_EQ(tap(kGifts, item(1, "get_btn")), "");
    ASSERT_EQ(tap(kGifts, item(1, "get_btn")), "");
    EXPECT_EQ(sent("god", "get_god"), 1u);
    EXPECT_EQ(host_.messages().last("god", "get_god")->args, (Json{{"id", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), held + 10);
    EXPECT_EQ(text(kGifts, item(1, "role_frame_1_bg/name_label")), "Crimson Archer");
    EXPECT_EQ(detail("role_name_tx"), "Crimson Archer") << "the first untaken gift is beside the list";
    EXPECT_FALSE(prompts().empty()) << "the awards flow as green text";
}

TEST_F(RoleGiveGodRolePanelScreen, AFailedOrLateTakeChangesNothingOnScreen) {
    openGifts(god(30));
    const std::int64_t held = PlayerCoreData::getMaterialCount(1001);
    host_.server().fail("god", "get_god", 3, "already taken");
    ASSERT_EQ(tap(kGifts, item(1, "get_btn")), "");
    // After the failure the button has to work again; the second take below depends on the wait
    // for a reply being lifted by an error too.
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), held);
    EXPECT_EQ(text(kGifts, item(1, "role_frame_1_bg/name_label")), "Warden of the North Gate");
    EXPECT_EQ(linesHolding("request error : already taken"), 1);

    replyTaken(god(30, Json::array({1})), 1001, 10);
    ASSERT_EQ(tap(kGifts, item(1, "get_btn")), "");
    // Closed directly after the tap, with no wait for the reply first. The award is still booked
    // because the stock belongs to the player and not to the screen; only the green text is
    // dropped.
    closeScreen(kGifts);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1001), held + 10) << "the server has given it";
    EXPECT_TRUE(prompts().empty());
}

TEST_F(RoleGiveGodRolePanelScreen, AFailedFetchOpensNothing) {
    host_.server().fail("god", "get", 1, "closed");
    showGiveGodRole(GIVE_GOD_ROLE_ENTER_TYPE::CITY);
    host_.advance(0.5);
    EXPECT_FALSE(present(kGifts));
    // Code 0 alone is not enough: the stars must be a number, and text in their place makes the
    // whole state unreadable.
    host_.server().reply("god", "get", {{"code", 0}, {"data", {{"god", {{"star", "many"}}}}}});
    showGiveGodRole(GIVE_GOD_ROLE_ENTER_TYPE::CITY);
    host_.advance(0.5);
    EXPECT_FALSE(present(kGifts)) << "a state that does not read opens nothing";
}

TEST_F(RoleGiveGodRolePanelScreen, WithEveryGiftTakenTheListIsEmptyAndGoBattleFollowsTheEntrance) {
    openGifts(god(200, Json::array({1, 1, 1, 1, 1})), GIVE_GOD_ROLE_ENTER_TYPE::DUPLICATE);
    // With all five rows marked no list entry is built at all, so the button does not exist, which
    // is more than being hidden.
    EXPECT_FALSE(widget(kGifts, item(1, "get_btn")).alive());
    EXPECT_EQ(detail("role_name_tx"), "") << "the panel as the layout has it";
    ASSERT_EQ(tap(kGifts, "go_battle_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kGifts));
    EXPECT_FALSE(present(kMap)) << "from the map only the gifts close";

    // The same state from the city: now the button has to open the map as well, since the player
    // did not come from there.
    openGifts(god(200, Json::array({1, 1, 1, 1, 1})), GIVE_GOD_ROLE_ENTER_TYPE::CITY);
    ASSERT_EQ(tap(kGifts, "go_battle_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kGifts));
    EXPECT_TRUE(present(kMap));
}

TEST_F(RoleGiveGodRolePanelScreen, TheTutorialPointsAtTheFirstGiftWhileThereIsOne) {
    requireModule(PlayerGuidePanel::kModulePath);
    // Asks for the pointer, notes whether the guide panel came up, and closes it again, so that
    // the second call does not see a panel left over from the first.
    const auto pointed = [this] {
        UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_GODROLE_FIRSTPOSBTN, Json::object());
        host_.advance(0.1);
        const bool shown = present(PlayerGuidePanel::kScreenName);
        UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
        host_.advance(0.1);
        return shown;
    };
    openGifts(god(30));
    EXPECT_TRUE(pointed());
    closeScreen(kGifts);
    openGifts(god(200, Json::array({1, 1, 1, 1, 1})));
    EXPECT_FALSE(pointed()) << "no gift, no pointer";
}

// The choice of a two-hero gift, opened by the gift screen's get button.
class SelectGodRolePanelScreen : public RoleGiveGodRolePanelScreen {
protected:
    // 30 stars meet the second gift's requirement exactly, so its button is there. That gift has
    // two heroes, so the tap opens the choice and takes nothing yet.
    void openChoice() {
        openGifts(god(30));
        ASSERT_EQ(tap(kGifts, item(2, "get_btn")), "");
        host_.advance(0.5);
        ASSERT_TRUE(present(kSelect));
    }
    // Without a path this names the choice itself, select_2_img, which takes the tap; with one it
    // reaches inside, as in select_2_img/icon_img, the mark of the chosen hero.
    std::string choice(int k, const std::string& path = "") {
        return "select_" + std::to_string(k) + "_img" + (path.empty() ? "" : "/" + path);
    }
};

TEST_F(SelectGodRolePanelScreen, TheChosenHeroIsShownBesideTheListAndTaken) {
    openChoice();
    EXPECT_EQ(text(kSelect, "role_frame_1_bg/name_label"), "Crimson Archer");
    EXPECT_EQ(text(kSelect, "role_frame_2_bg/corner_label"), "x30");
    EXPECT_FALSE(visible(kSelect, choice(1, "icon_img")));
    EXPECT_FALSE(visible(kSelect, choice(2, "icon_img")));
    // No hero is chosen at the start, so the button only prompts. Sending here would leave the
    // request without a row id.
    ASSERT_EQ(tap(kSelect, "get_btn"), "");
    EXPECT_EQ(lastPrompt(), "Choose a hero first");
    EXPECT_EQ(sent("god", "get_god"), 0u);

    ASSERT_EQ(tap(kSelect, choice(2)), "");
    EXPECT_TRUE(visible(kSelect, choice(2, "icon_img")));
    EXPECT_FALSE(visible(kSelect, choice(1, "icon_img")));
    // The choice also writes to the gift screen underneath: its side panel changes as soon as a
    // hero is picked, before anything is taken.
    EXPECT_EQ(detail("role_name_tx"), "River Strategist");
    EXPECT_EQ(detail("talk_label"), "The river shows the way.");

    const std::int64_t held = PlayerCoreData::getMaterialCount(1003);
    replyTaken(god(30, Json::array({0, 0, 1})), 1003, 30);
    ASSERT_EQ(tap(kSelect, "get_btn"), "");
    ASSERT_EQ(tap(kSelect, "get_btn"), "");
    EXPECT_EQ(sent("god", "get_god"), 1u);
    // The id sent is 3, the strategist's own row, and neither the group's key 2 nor the hero's
    // place in the choice.
    EXPECT_EQ(host_.messages().last("god", "get_god")->args, (Json{{"id", 3}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kSelect));
    EXPECT_EQ(PlayerCoreData::getMaterialCount(1003), held + 30);
    EXPECT_EQ(text(kGifts, item(2, "role_frame_1_bg/name_label")), "Scarlet General") << "the whole gift left the list";
}

TEST_F(SelectGodRolePanelScreen, AFailedTakeKeepsTheChoiceOpenAndABackgroundTapCloses) {
    openChoice();
    ASSERT_EQ(tap(kSelect, choice(1)), "");
    host_.server().fail("god", "get_god", 3, "too few stars");
    ASSERT_EQ(tap(kSelect, "get_btn"), "");
    host_.advance(0.5);
    // A failed take leaves both screens as they were, so the player can try again or leave; the
    // choice closes by itself only after a take that succeeds.
    EXPECT_TRUE(present(kSelect));
    EXPECT_EQ(text(kGifts, item(2, "role_frame_1_bg/name_label")), "Crimson Archer");
    // A tap on the grey background closes the choice alone, and the gift screen below stays open.
    ASSERT_EQ(tap(kSelect, "grey_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kSelect));
    EXPECT_TRUE(present(kGifts));
}

}  // namespace give_god_role_panel_test
}  // namespace vestrano
