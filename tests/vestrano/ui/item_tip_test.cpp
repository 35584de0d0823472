/*
 * Asks for tips by award text through showTipsForAward, then reads back which of two panels,
 * kMaterial or kEquip, is present and what its widgets show. ItemTipsScreen loads the tips module
 * before each test, while ItemTipsFirstUse leaves it unloaded so that the call itself has to bring
 * it in. Tests that ask for several awards close the panels in between, since a leftover panel
 * would answer for the next award. The tests of owned pieces and of hero cards put an object in
 * the host's store before asking.
 */
#include "vestrano/ui/item_tip.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace item_tips_test {

constexpr const char* kMaterial = "material-tips-vst";
constexpr const char* kEquip = "equip-tips-vst";

class ItemTipsScreen : public testing::ScreenTest {
protected:
    ItemTipsScreen() : ScreenTest(ItemTips::kModulePath) {}
    // The layout root is chosen by comparing pointers, not text, so pass the kMaterial constant
    // itself; another string with the same letters may be looked up under equip_tips_img/. For
    // example, card(kMaterial, "info_tx") reads material_tips_img/info_tx.
    std::string card(const char* screen, const std::string& path) {
        return text(screen, std::string(screen == kMaterial ? "material_tips_img/" : "equip_tips_img/") + path);
    }
    // Hides one shown copy at a time and lets 0.1 s pass before looking again, so a name shown
    // more than once is cleared completely.
    void closeAll() {
        for (const char* name : {kMaterial, kEquip})
            while (present(name)) {
                UiMan::hide(host_.windows().findShown(name));
                host_.advance(0.1);
            }
    }
};

// The shops, the gift packs and the hero tabs show tips without loading the tips first.
class ItemTipsFirstUse : public testing::ScreenTest {};

TEST_F(ItemTipsFirstUse, ATipAskedBeforeTheTipsAreLoadedLoadsThemAndOpens) {
    // Guards the test's premise: with the module's state already made, the call below would not
    // have to load anything and would prove nothing about first use.
    ASSERT_FALSE(ModuleState<ItemTips>::exists());
    showTipsForAward("material.1001:2");
    EXPECT_TRUE(present(kMaterial));
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

TEST_F(ItemTipsScreen, TheAwardKindChoosesTheTip) {
    struct Case {
        const char* award;
        const char* opens;  // nullptr: none
    };
    // The word before the dot does not settle the outcome: user.cash opens the material tip but
    // user.gold none, and material.5555 and equip.999 open nothing although other ids of their
    // kinds do.
    const Case cases[] = {
        {"material.1001:2", kMaterial}, {"gem.1:1", kMaterial},           {"user.cash:5", kMaterial},
        {"user.soul:5", kMaterial},     {"user.smelt_value:5", kMaterial}, {"user.legion_duplicate_score:5", kMaterial},
        {"user.honor:5", kMaterial},    {"rank.xp:5", kMaterial},          {"equip.2:1", kEquip},
        {"user.gold:5", nullptr},       {"user.food:5", nullptr},          {"user.xp:5", nullptr},
        {"card.2:1", nullptr},          {"rank.level:1", nullptr},         {"soldier.1:1", nullptr},
        {"no award", nullptr},          {"material.5555:1", nullptr},      {"equip.999:1", nullptr},
    };
    for (const Case& c : cases) {
        showTipsForAward(c.award);
        // Both sides use the same constants, so comparing pointers is enough. For a nullptr row
        // both comparisons are false, which requires that neither panel opened.
        EXPECT_EQ(present(kMaterial), c.opens == kMaterial) << c.award;
        EXPECT_EQ(present(kEquip), c.opens == kEquip) << c.award;
        closeAll();
    }
}

TEST_F(ItemTipsScreen, ArenaExperienceShowsItsIconAndAnOrangeNameWithoutACount) {
    showTipsForAward("rank.xp:30");
    EXPECT_EQ(widget(kMaterial, "award_photo_ico/award_ico").getTexture(), "uires/ui_3rd/icon/item/arena_exp_icon.png");
    EXPECT_EQ(widget(kMaterial, "award_photo_ico").getTexture(), "uires/ui_3rd/common/bg/frame_orange.png");
    EXPECT_EQ(card(kMaterial, "award_name_tx"), R"(<font color="#FFA500">Arena experience</font>)");
    EXPECT_EQ(card(kMaterial, "info_tx"), "Arena experience raises the arena rank.");
    // The award asks for 30, yet the count label has to stay hidden for this kind.
    EXPECT_FALSE(visible(kMaterial, "award_photo_ico/award_num_tx"));
    EXPECT_FALSE(visible(kMaterial, "gem_info_tx"));
}

TEST_F(ItemTipsScreen, AGemShowsTheGemLineAMaterialHidesIt) {
    showTipsForAward("gem.2:1");
    EXPECT_TRUE(visible(kMaterial, "gem_info_tx"));
    EXPECT_EQ(card(kMaterial, "award_name_tx"), R"(<font color="#1BA6DA">Flawless Ruby</font>)");
    EXPECT_EQ(widget(kMaterial, "award_photo_ico/award_ico").getTexture(), "uires/ui_3rd/icon/gem/attack_2.png");
    closeAll();
    // The same panel is used again after a gem, so this also shows that the gem line does not stay
    // visible from the earlier tip.
    showTipsForAward("material.1003:1");
    EXPECT_FALSE(visible(kMaterial, "gem_info_tx"));
    EXPECT_EQ(card(kMaterial, "info_tx"), "Pieces of a purple hero.");
    EXPECT_EQ(widget(kMaterial, "info_tx").getTextAreaSize().width, 267);
    EXPECT_EQ(widget(kMaterial, "award_photo_ico").getTexture(), "uires/ui_3rd/common/bg/frame_purple.png");
}

TEST_F(ItemTipsScreen, AnOwnedPieceShowsItsFightForceAPieceNotOwnedTheTableRow) {
    // The 260 given here is the figure expected in the fight force line. It has to be stored
    // before the tip is asked for, because the tip looks for an owned piece when it opens.
    host::headless::Fixture(host_.objectStore()).equipment(2, 2, "weapon", 260);
    showTipsForAward("equip.2:1");
    EXPECT_TRUE(visible(kEquip, "fight_tx"));
    EXPECT_EQ(card(kEquip, "fight_tx"), "Fight force: 260");
    EXPECT_EQ(card(kEquip, "award_name_tx"), R"(<font color="#1BA6DA">Lv5 Bronze Sword</font>)");
    EXPECT_EQ(card(kEquip, "main_attr_tx"), "Force +40");
    EXPECT_EQ(card(kEquip, "info_tx"), "Worn by force heroes");
    closeAll();
    // No object was stored for this id, so the attribute and wearer texts come from the table and
    // the fight force line is hidden.
    showTipsForAward("equip.3:1");
    EXPECT_FALSE(visible(kEquip, "fight_tx"));
    EXPECT_EQ(card(kEquip, "main_attr_tx"), "Strategy +60");
    EXPECT_EQ(card(kEquip, "info_tx"), "Worn by strategy heroes");
}

TEST_F(ItemTipsScreen, WearersAndMainAttributesOfRowsNotOwned) {
    struct Case {
        const char* award;
        const char* wearers;
        const char* mainAttr;
    };
    // 1: defence:20 for every hero; 10: hit:15,health:30 for types 1,2 (the layout's own text).
    for (const Case& c : {Case{"equip.1:1", "Worn by every hero", "Defence +20"},
                          Case{"equip.10:1", "Worn by some heroes", " +15"}}) {
        showTipsForAward(c.award);
        EXPECT_EQ(card(kEquip, "info_tx"), c.wearers) << c.award;
        // For equip.10 the line holds the first attribute's 15 with no name before the plus, and
        // the second attribute, health, does not appear.
        EXPECT_EQ(card(kEquip, "main_attr_tx"), c.mainAttr) << c.award;
        closeAll();
    }
}

TEST_F(ItemTipsScreen, ATapAnywhereClosesATipAndAHeroCardOnlyLogs) {
    showTipsForAward("material.1001:1");
    // An empty string from tap means that the tap went through; otherwise it holds the refusal,
    // which the failed comparison prints.
    EXPECT_EQ(tap(kMaterial, "material_tips_bg_img"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kMaterial));
    showTipsForAward("equip.1:1");
    EXPECT_EQ(tap(kEquip, "equip_tips_bg_img"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kEquip));
    host::headless::Fixture(host_.objectStore()).card(2, 1, "ROLE_NAME_2");
    showTipsForAward("card.2:1");
    // A card award is checked by the newest logged line, which carries the name of the card stored
    // just above.
    EXPECT_EQ(shown().back(), "card tip: ROLE_NAME_2");
}

}  // namespace
}  // namespace vestrano
