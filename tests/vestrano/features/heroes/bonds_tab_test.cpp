/*
 * Checks how hero bonds are worded, shown and switched on by helpers. Apart from one test of the
 * value text, each test sets a player level, opens the bonds screen and reads its slots, because
 * the level decides how many helper slots are open. Taking a helper off or placing one goes
 * through a scripted server reply, after which both the helper team in the player's data and the
 * screen are compared. The team's array is indexed by slot number, and 0 stands for an empty slot.
 */
#include "vestrano/features/heroes/bonds_tab.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/bond_texts.h"
#include "vestrano/features/heroes/helper_list.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_yuanfen_panel_test {

constexpr const char* kBonds = RoleYuanFenPanel::kScreenName;
constexpr const char* kHelpers = RoleHelperListPanel::kScreenName;

TEST(BondTexts, AValueAboveOneIsBareElseAPercent) {
    // The border lies just above 1: 1 is still a share and reads 100%, while 1.5 is taken as an
    // amount and stays 1.5. Zero falls on the percent side.
    const std::pair<double, const char*> cases[] = {{0.1, "10%"}, {0.05, "5%"}, {1, "100%"}, {50, "50"}, {1.5, "1.5"}, {0, "0%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(bondValueText(value), text) << value;
}

// The sample player: the Warden, the Archer and the Strategist owned, the Strategist placed in
// helper slot 1, a card of the Ember Monk (who would help bonds of the Warden and of the
// Strategist). One helper slot opens every ten levels.
class RoleYuanFenPanelScreen : public testing::ScreenTest {
protected:
    RoleYuanFenPanelScreen() : ScreenTest(RoleYuanFenPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
    // The level is set before the screen opens, since the open slots follow from it: level 5 gives
    // none, 12 gives one and 25 gives two.
    void open(std::int64_t level) {
        host_.player().setPlayerLevel(level);
        openRoleYuanFenPanel();
        host_.advance(0.1);
        ASSERT_TRUE(present(kBonds));
    }
    // An empty part names the cell itself, without a trailing slash, which is what a tap on the
    // whole slot needs.
    static std::string helper(int n, const std::string& part) {
        return "yuanfen_bg_img/helper_pl/item_" + std::to_string(n) + "_img" + (part.empty() ? "" : "/" + part);
    }
    static std::string fielded(int i, const std::string& part) {
        return "yuanfen_bg_img/online_pl/item_" + std::to_string(i) + "_img" + (part.empty() ? "" : "/" + part);
    }
    // Side 1 lists the bonds of a selected fielded hero and side 2 the bonds that a selected
    // helper supports. The rows count from 1.
    static std::string bond(int side, int n, const std::string& part) {
        return "yuanfen_bg_img/left_" + std::to_string(side) + "_img/yuanfen_sv/#" + std::to_string(n) + "/" + part;
    }
    // Joins the text of all runs and drops their colours, so the expected strings need no markup.
    std::string plain(const std::string& screen, const std::string& path) {
        std::string out;
        for (const auto& run : widget(screen, path).getRichRuns()) out += run.text;
        return out;
    }
    std::vector<const host::headless::RequestRecord*> sent(const char* act) { return host_.messages().find("role", act); }
};

TEST_F(RoleYuanFenPanelScreen, TheHelperSlotsOpenWithTheLevel) {
    open(5);
    // Level 5 is below the first step of 10, so one lock panel replaces the whole row of slots.
    EXPECT_TRUE(visible(kBonds, "yuanfen_bg_img/lock_pl"));
    EXPECT_FALSE(visible(kBonds, "yuanfen_bg_img/helper_pl"));
    EXPECT_EQ(text(kBonds, "yuanfen_bg_img/lock_pl/open_lv_tx"), "10");
}

TEST_F(RoleYuanFenPanelScreen, FilledLockedAndOpenSlotsAndTheNewHelperMark) {
    open(25);
    EXPECT_EQ(plain(kBonds, helper(1, "name_tx")), "River Strategist");
    EXPECT_FALSE(visible(kBonds, helper(1, "lock_img")));
    // Slot 2 is open and empty: the Monk would activate bonds, so it carries the mark.
    EXPECT_EQ(widget(kBonds, helper(2, "photo_img")).getTexture(), "uires/ui_3rd/common/image/add_ico_3.png");
    EXPECT_TRUE(visible(kBonds, helper(2, "new_point_ico")));
    EXPECT_TRUE(visible(kBonds, helper(2, "light_ico")));
    // Level 25 opens slots 1 and 2; slot 3 names the level it waits for, 3 x 10 = 30.
    EXPECT_TRUE(visible(kBonds, helper(3, "lock_img")));
    EXPECT_EQ(text(kBonds, helper(3, "lock_img/open_lv_tx")), "30");
    EXPECT_FALSE(visible(kBonds, helper(3, "new_point_ico"))) << "only the first open empty slot";
    // Three heroes fielded: the other four cells are hidden.
    EXPECT_TRUE(visible(kBonds, fielded(3, "")));
    EXPECT_FALSE(visible(kBonds, fielded(4, "")));
    // Without a card that helps, no mark.
    host_.vxTools().ParseAwardJson(R"([["card", 4, -1]])");
    // Removing the card changes the player's data alone. The message makes the open screen work
    // its marks out again.
    UiMan::sendMessage(UiMan::MSG::EXCHANGE_HELPER_ROLE, Json::object());
    EXPECT_FALSE(visible(kBonds, helper(2, "new_point_ico")));
}

TEST_F(RoleYuanFenPanelScreen, TheBondListOfTheSelectedHeroAndTheButtonsOfAHelper) {
    // The Archer gone: the Warden's bond with the Archer's origin is inactive.
    host_.objectStore().DeleteVXObject(2, host::OBJECT_TYPE_ROLE);
    open(12);
    // The screen opens on the first hero of the sorted list, so the name is taken from that list
    // instead of being fixed here.
    const std::string first = Role::getRolesWithSort().front().getName();
    EXPECT_EQ(text(kBonds, "yuanfen_bg_img/left_1_img/role_yuanfen_tx"), first + " bonds");
    EXPECT_FALSE(visible(kBonds, "yuanfen_bg_img/exchange_btn")) << "a fielded hero selected: no helper to act on";
    EXPECT_FALSE(visible(kBonds, "yuanfen_bg_img/take_off_btn"));
    // Select the Warden wherever he stands.
    int warden = 0;
    // The cells follow the sort order, so the Warden is looked up by name. Should he not be found,
    // warden stays 0 and the assertion below stops the test before a tap on a cell that does not
    // exist.
    for (int i = 1; i <= 3; ++i)
        if (plain(kBonds, fielded(i, "name_tx")) == "Warden of the North Gate") warden = i;
    ASSERT_GT(warden, 0);
    ASSERT_EQ(tap(kBonds, fielded(warden, "")), "");
    // The Strategist stands in a helper slot, so this row shows that a helper is enough to make
    // the bond active.
    EXPECT_EQ(plain(kBonds, bond(1, 1, "attr_ta")), "With River Strategist, Warden of the North Gate Health +10%")
        << "active bonds first";
    EXPECT_EQ(plain(kBonds, bond(1, 2, "attr_ta")), "With Crimson Archer, Warden of the North Gate Attack +10%（inactive）");
    EXPECT_TRUE(widget(kBonds, bond(1, 2, "frame_img")).isGrey());
    // The helper in slot 1: its bonds for others, and the two buttons.
    ASSERT_EQ(tap(kBonds, helper(1, "")), "");
    EXPECT_TRUE(visible(kBonds, "yuanfen_bg_img/left_2_img"));
    EXPECT_FALSE(visible(kBonds, "yuanfen_bg_img/left_1_img"));
    EXPECT_EQ(text(kBonds, "yuanfen_bg_img/left_2_img/role_yuanfen_tx"), "River Strategist helps these bonds");
    EXPECT_TRUE(visible(kBonds, "yuanfen_bg_img/take_off_btn"));
    // Taken off: slot "1" as text, the team written without awards, the strongest selected.
    host_.server().reply("role", "move_helper", Json{{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kBonds, "yuanfen_bg_img/take_off_btn"), "");
    host_.advance(0.5);
    ASSERT_EQ(sent("move_helper").size(), 1u);
    // Taking off sends the slot as text, whereas placing a helper, tested further down, sends it
    // as a number. The comparison is strict about the type.
    EXPECT_EQ(sent("move_helper")[0]->args, (Json{{"pos", "1"}}));
    EXPECT_EQ(PlayerCoreData::getHelperTeamData()->heroes[1], 0);
    // With the slot empty, the selection goes back to a fielded hero: the button disappears and
    // the first bond list returns.
    EXPECT_FALSE(visible(kBonds, "yuanfen_bg_img/take_off_btn"));
    EXPECT_TRUE(visible(kBonds, "yuanfen_bg_img/left_1_img"));
}

TEST_F(RoleYuanFenPanelScreen, AHelperIsPlacedFromTheListAndTheBondsFollow) {
    open(25);
    // A tap on an open, empty slot leads to the helper list, and the slot tapped is the one later
    // sent as pos.
    ASSERT_EQ(tap(kBonds, helper(2, "")), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kHelpers));
    const std::string card = "list_bg_img/list_sv/#1/";
    EXPECT_EQ(plain(kHelpers, card + "name_label"), "Ember Monk");
    // The two bonds are those of the Warden and the Strategist, the same two that are announced
    // after the placing.
    EXPECT_EQ(text(kHelpers, card + "fate_num_label"), "( bonds+2)");
    EXPECT_FALSE(widget(kHelpers, "list_bg_img/list_sv/#2/name_label")) << "the General's origin is fielded";
    // Refused: the list stays.
    host_.server().reply("role", "add_helper", Json{{"code", 3}, {"desc", "no"}});
    // The refusal must leave the list usable, because the same card is tapped once more for the
    // accepted try.
    ASSERT_EQ(tap(kHelpers, card + "help_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kHelpers));
    EXPECT_EQ(PlayerCoreData::getHelperTeamData()->heroes[2], 0);
    // Placed: the list closes, the team holds the Monk, the bonds screen shows him.
    host_.server().reply("role", "add_helper", Json{{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kHelpers, card + "help_btn"), "");
    host_.advance(0.5);
    // The refused try is on record too, so the last request is the one to compare. It carries the
    // hero's id 4 and slot 2, both as numbers.
    EXPECT_EQ(sent("add_helper").back()->args, (Json{{"rid", 4}, {"pos", 2}}));
    EXPECT_FALSE(present(kHelpers));
    EXPECT_EQ(PlayerCoreData::getHelperTeamData()->heroes[2], 4);
    EXPECT_EQ(plain(kBonds, helper(2, "name_tx")), "Ember Monk");
    const auto prompts = host_.prompts().shownTexts();
    ASSERT_FALSE(prompts.empty());
    // Each line is searched for anywhere among the prompts, so neither their order nor further
    // prompts matter.
    for (const char* line : {"Bond with 【River Strategist】 active: Magic defence +10%",
                             "Bond with 【Warden of the North Gate】 active: Health +10%"})
        EXPECT_NE(std::find(prompts.begin(), prompts.end(), line), prompts.end()) << line << " (plain text, no colour marks)";
}

}  // namespace
}  // namespace vestrano
