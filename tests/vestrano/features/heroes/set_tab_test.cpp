/*
 * Checks the set panel of one hero: the worn items, the tabs for stars, equipment levels and gems,
 * and the goal ladder of each. The tabs are built when the panel opens, so texts on a hidden tab
 * can be read by path without switching to it. After that the tests change the stored items and
 * send a message: an equipment message redraws the first two tabs, a gem message the gem tab. The
 * player's level gates the tab buttons, so some tests raise it first.
 */
#include "vestrano/features/heroes/set_tab.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace suit_panel_test {

using M = UiMan::MSG;
constexpr const char* kSuit = SuitPanel::kScreenName;
const std::string kStars = "bg_img/equip_pl/";
const std::string kLevels = "bg_img/level_pl/";
const std::string kGems = "bg_img/gem_pl/";

// The Archer (2) wears the three-star god Moon Blade 503 (level 20, four holes) and the Leather
// Belt 504 (level 5, two holes); the set ladders open at levels 30 (stars), 40 (levels) and 35 (gems).
class SuitPanelScreen : public testing::ScreenTest {
protected:
    SuitPanelScreen() : ScreenTest(SuitPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
    void open() {
        SuitPanel::show(2, 3);
        host_.advance(0.1);
        ASSERT_TRUE(present(kSuit));
    }
    // The level is set before the fight force is recomputed, so that the recomputation works on
    // the new level.
    void atLevel(std::int64_t level) {
        host_.player().setPlayerLevel(level);
        PlayerCoreData::updatePlayerFightForce();
    }
    // Rows count the ladder's tiers from 1.
    host::Color goalColour(const std::string& tab, int row) {
        return widget(kSuit, tab + "goals_sv/#" + std::to_string(row) + "/goal_label").getColor();
    }
    // Like Role, Equip acts as a handle: setters on the returned copy change the stored item,
    // which the panel reads on its next redraw.
    static Equip piece(std::int64_t id) { return *Equip::findById(id); }
};

// The active tier's goal text is yellow; the other rows are cream, whether already passed or still
// ahead.
constexpr host::Color kYellow{255, 234, 0};
constexpr host::Color kCream{255, 250, 211};

TEST_F(SuitPanelScreen, TheSlotsShowTheWornItemsTheirStarsAndWhatTheBagOffers) {
    open();
    EXPECT_TRUE(visible(kSuit, "bg_img/equip_pl"));
    EXPECT_FALSE(visible(kSuit, "bg_img/level_pl"));
    EXPECT_EQ(widget(kSuit, "bg_img/equip_btn/btn_name_img").getTexture(), "uires/ui_3rd/common/font/shenqitaozhuang_2.png");
    EXPECT_EQ(text(kSuit, kStars + "cur_total_label"), "God stars worn: 3");
    EXPECT_EQ(text(kSuit, kLevels + "cur_total_label"), "Equipment levels worn: 25");
    // Weapon: the three-star god blade; belt: a plain piece; hat: empty, nothing to offer;
    // the Jade Belt 505 in the bag is no use to a slot that is filled.
    const std::string weapon = kStars + "equip_bg_img/grid_2_img/";
    // In the slot paths grid_1 is the hat, grid_2 the weapon and grid_3 the belt.
    EXPECT_EQ(text(kSuit, weapon + "star_label"), "3");
    EXPECT_TRUE(visible(kSuit, weapon + "star_label"));
    // The child with this tag is present on the god blade's slot and absent on the plain belt's.
    EXPECT_TRUE(widget(kSuit, kStars + "equip_bg_img/grid_2_img").getChildByTag(2015));
    EXPECT_EQ(text(kSuit, weapon + "corner_label"), "Lv20");
    EXPECT_FALSE(visible(kSuit, kStars + "equip_bg_img/grid_3_img/star_label"));
    EXPECT_FALSE(widget(kSuit, kStars + "equip_bg_img/grid_3_img").getChildByTag(2015));
    // An empty slot shows the picture of its own kind and no item icon. Its status picture is
    // equip_2 while the bag has nothing for it and equip_1 once a fitting item is there.
    const std::string hat = kStars + "equip_bg_img/grid_1_img";
    EXPECT_EQ(widget(kSuit, hat).getTexture(), "uires/ui_3rd/common/bg/grid_hat.png");
    EXPECT_FALSE(visible(kSuit, hat + "/icon_img"));
    EXPECT_EQ(widget(kSuit, hat + "/status_img").getTexture(), "uires/ui_3rd/common/image/equip_2.png");
    EXPECT_FALSE(visible(kSuit, hat + "/add_img"));
    // A one-star god item shows the star icon alone.
    piece(503).setGodStar(1);
    // The message makes the panel read the blade again: the total falls from 3 to 1, and the star
    // label stays visible with an empty text.
    UiMan::sendMessage(M::WEAR_EQUIP, Json{{"rid", 2}, {"eType", "weapon"}});
    EXPECT_EQ(text(kSuit, weapon + "star_label"), "");
    EXPECT_TRUE(visible(kSuit, weapon + "star_label"));
    EXPECT_EQ(text(kSuit, kStars + "cur_total_label"), "God stars worn: 1");
}

TEST_F(SuitPanelScreen, TheLaddersOpenAtTheirLevelsAndTheActiveTierAloneIsYellow) {
    open();
    ASSERT_EQ(tap(kSuit, "bg_img/level_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 40.");
    EXPECT_TRUE(visible(kSuit, "bg_img/equip_pl")) << "the tab stays";
    EXPECT_EQ(goalColour(kStars, 1), kCream) << "below the opening level no tier is active";
    // Closes before the level and the stars change, so that the next opening builds the ladders
    // from the new values.
    SuitPanel::close();
    host_.advance(0.5);
    atLevel(50);
    piece(503).setGodStar(13);  // past tiers 1 and 2 (6, 12), short of 18
    PlayerCoreData::updatePlayerFightForce();
    open();
    EXPECT_EQ(goalColour(kStars, 1), kCream);
    // 13 stars pass the goals of 6 and 12, and the highest tier passed is the active one. Tier 1
    // therefore stays cream although its goal is met.
    EXPECT_EQ(goalColour(kStars, 2), kYellow);
    EXPECT_EQ(goalColour(kStars, 3), kCream);
    EXPECT_EQ(text(kSuit, kStars + "goals_sv/#2/goal_label"), "12 god stars worn");
    ASSERT_EQ(tap(kSuit, "bg_img/level_btn"), "");
    EXPECT_TRUE(visible(kSuit, "bg_img/level_pl"));
    EXPECT_FALSE(visible(kSuit, "bg_img/equip_pl"));
    EXPECT_EQ(widget(kSuit, "bg_img/level_btn/btn_name_img").getTexture(),
              "uires/ui_3rd/common/font/zhuangbeitaozhuang_2.png");
    EXPECT_EQ(goalColour(kLevels, 1), kCream) << "25 levels: short of the first tier";
}

// Only the pair before the first "|" is shown. For a magic hero the attack key takes the magic
// name, and the key miss reads as dodge. An unknown key such as speed keeps its value behind an
// empty name, giving " +5", while an empty text or a pair without a value gives nothing.
TEST_F(SuitPanelScreen, ATiersBonusReadsTheFirstPairByTheHerosClass) {
    struct Case {
        const char* increase;
        bool magic;
        std::string shown;
    } cases[] = {{"attack:100|defence:50", false, getLocalString("E_STR_ATTR_ATTACK_NAME") + " +100"},
                 {"attack:100", true, getLocalString("E_STR_ATTR_MAGIC_NAME") + " +100"},
                 {"miss:7", false, getLocalString("E_STR_ATTR_DODGE_NAME") + " +7"},
                 {"speed:5|attack:3", false, " +5"},
                 {"", false, ""},
                 {"attack", false, ""}};
    for (const Case& c : cases) EXPECT_EQ(suitBonusText(c.increase, c.magic), c.shown) << c.increase;
}

TEST_F(SuitPanelScreen, AWearRedrawsItsSlotOnTheFirstTwoTabsAndLeavesTheGemTab) {
    // The helm goes into the store with no owner and before the panel opens, so the empty hat slot
    // is built with something to offer.
    host::headless::EquipState helm;
    helm.id = 901;
    helm.tableId = 1;
    host_.objectStore().putEquip(helm);
    open();
    ASSERT_EQ(tap(kSuit, kStars + "equip_bg_img/grid_1_img"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(EquipSelectPanel::kScreenName)) << "an empty slot opens the picker";
    EXPECT_EQ(widget(kSuit, kStars + "equip_bg_img/grid_1_img/status_img").getTexture(),
              "uires/ui_3rd/common/image/equip_1.png") << "the bag now offers a helm";
    host_.windows().HideObject(host_.windows().findShown(EquipSelectPanel::kScreenName), 0);
    host_.advance(0.1);
    // Wearing is recorded on both sides, the owner on the item and the item id on the hero, before
    // the message goes out, because the redraw reads the stored state.
    piece(901).setOwnerId(2);
    Role::findById(2)->setEquipIdByType("hat", 901);
    UiMan::sendMessage(M::WEAR_EQUIP, Json{{"rid", 2}, {"eType", "hat"}});
    for (const std::string& tab : {kStars, kLevels}) {
        EXPECT_TRUE(visible(kSuit, tab + "equip_bg_img/grid_1_img/icon_img"));
        EXPECT_EQ(text(kSuit, tab + "equip_bg_img/grid_1_img/corner_label"), "Lv1");
    }
    // The blade's 20, the belt's 5 and the new helm's 1 make 26.
    EXPECT_EQ(text(kSuit, kLevels + "cur_total_label"), "Equipment levels worn: 26");
    EXPECT_FALSE(widget(kSuit, kGems + "gem_bg_img/gem_sv/#3")) << "the gem tab keeps the blocks it was built with";
}

TEST_F(SuitPanelScreen, TheGemTabCountsEveryGemOfTheWornItemsAndOffersEmptyHoles) {
    open();
    // Blocks stand for worn items and skip empty slots: the hat slot is empty, so the blade takes
    // block 1 and the belt block 2.
    const std::string belt = kGems + "gem_bg_img/gem_sv/#2/";
    EXPECT_NE(text(kSuit, kGems + "gem_bg_img/gem_sv/#1/equip_name_label").find("Moon Blade"), std::string::npos);
    EXPECT_NE(text(kSuit, belt + "equip_name_label").find("Leather Belt"), std::string::npos);
    EXPECT_TRUE(visible(kSuit, belt + "grid_2_img"));
    EXPECT_FALSE(visible(kSuit, belt + "grid_3_img")) << "two open holes";
    EXPECT_TRUE(visible(kSuit, belt + "grid_1_img/add_img")) << "the bag holds gems of kinds the belt lacks";
    EXPECT_EQ(text(kSuit, kGems + "cur_total_label"), "Gem levels set: 0");
    // A Ruby set in hole 1, and a level-2 ruby left in the closed hole 4: both count, as the tier does.
    piece(504).setGemIdByPos(1, 1);
    // The total adds gem levels, not the number of gems: level 1 in hole 1 and level 2 in hole 4
    // make 3. The message that follows redraws the belt's block and the total.
    piece(504).setGemIdByPos(4, 2);
    UiMan::sendMessage(M::WEAR_GEM, Json{{"gid", 1}, {"eid", 504}, {"pos", 1}});
    EXPECT_EQ(text(kSuit, belt + "grid_1_img/corner_label"), "Lv1");
    EXPECT_TRUE(visible(kSuit, belt + "grid_1_img/icon_img"));
    EXPECT_EQ(text(kSuit, kGems + "cur_total_label"), "Gem levels set: 3");
    EXPECT_EQ(suitGemTotal(*Role::findById(2)), 3);
    // A filled hole does nothing; an empty one opens the gem picker on its hole.
    atLevel(35);
    // Level 35 is exactly the opening level of the gem ladder, so the button must already switch
    // the tab.
    ASSERT_EQ(tap(kSuit, "bg_img/gem_btn"), "");
    ASSERT_TRUE(visible(kSuit, "bg_img/gem_pl"));
    // The tap on the filled hole is accepted but opens nothing, whereas the same tap on hole 2
    // brings up the picker.
    ASSERT_EQ(tap(kSuit, belt + "grid_1_img"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(GemSelectPanel::kScreenName));
    ASSERT_EQ(tap(kSuit, belt + "grid_2_img"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(GemSelectPanel::kScreenName));
}

}  // namespace suit_panel_test
}  // namespace vestrano
