/*
 * Tests the tab that shows an item's gem holes. A tap on a hole goes by what it holds: an empty
 * one opens the gem picker, a filled one the upgrade screen of its gem, and the tutorial's message
 * takes the same branch. Taking all gems out waits for the success reply, then returns them to the
 * loose counts and broadcasts the change, which redraws the tab. Going back is left to the
 * container, which releases the tab.
 */
#include "vestrano/features/equipment/gems_tab.h"

#include <gtest/gtest.h>

#include "equip_tab_fixture.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
#include "vestrano/features/equipment/gem_picker.h"

namespace vestrano {
namespace equip_gems_panel_test {

using M = UiMan::MSG;

class EquipGemsTab : public testing::EquipTabTest {
protected:
    EquipGemsTab() : EquipTabTest(EquipGemsPanel::kModulePath) {}
    void open(std::int64_t eid, std::int64_t rid = 2) { make(EquipGemsPanel::create, eid, rid); }
    // Closes whichever of the two screens is open and advances the clock so that the close is
    // finished before the next check. A failed ASSERT leaves this helper, not the calling test.
    void closeScreens() {
        for (const char* name : {GemSelectPanel::kScreenName, GemUpgradeScreen::kScreenName})
            if (present(name)) {
                ASSERT_EQ(tap(name, "close_btn"), "");
                host_.advance(0.5);
            }
    }
};

TEST_F(EquipGemsTab, NoItemOrAnItemGoneShowsTheDefaultTextOnly) {
    for (std::int64_t eid : {0, 999}) {
        open(eid);
        EXPECT_TRUE(part("default_ta").isVisible()) << eid;
        EXPECT_FALSE(part("gems_bg_img").isVisible()) << eid;
        screen_->drop();
    }
    EXPECT_TRUE(logged("EquipGemsPanel: no find equipObj 999"));
}

TEST_F(EquipGemsTab, AHoleTapOpensThePickerOrTheUpgradeOfItsGem) {
    piece(504).setGemIdByPos(2, 601);
    setGems(601, 0);
    setGems(1, 0);  // nothing left to offer: no plus, the tap still opens the picker
    open(504);
    EXPECT_FALSE(part("gem_frame_1/photo_ico").isVisible());
    EXPECT_EQ(part("gem_frame_2/name_tx").getText(), "Onyx");
    EXPECT_NE(part("gem_frame_2/attr_tx").getText().find("+5"), std::string::npos);
    // The belt 504 opens two holes, so the third frame stays hidden.
    EXPECT_FALSE(part("gem_frame_3").isVisible());
    ASSERT_EQ(tapPart("gem_frame_1"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(GemSelectPanel::kScreenName));
    closeScreens();
    ASSERT_EQ(tapPart("gem_frame_2"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(GemUpgradeScreen::kScreenName));
    EXPECT_EQ(text(GemUpgradeScreen::kScreenName, "gem_name_label"), "Onyx");
    closeScreens();
}

TEST_F(EquipGemsTab, TheTutorialsFirstHoleGoesThroughTheHoleTap) {
    piece(504).setGemIdByPos(1, 1);
    open(504);
    UiMan::sendMessage(M::PLAYERGUIDE_GEM_FIRSTHOLE);
    host_.advance(0.1);
    EXPECT_FALSE(present(GemSelectPanel::kScreenName)) << "never a gem over the one set";
    EXPECT_TRUE(present(GemUpgradeScreen::kScreenName));
    closeScreens();
    // The hole is emptied without a call to update the tab, so the same message has to go by what
    // the hole holds now.
    piece(504).setGemIdByPos(1, 0);
    UiMan::sendMessage(M::PLAYERGUIDE_GEM_FIRSTHOLE);
    host_.advance(0.1);
    EXPECT_TRUE(present(GemSelectPanel::kScreenName));
    closeScreens();
}

TEST_F(EquipGemsTab, TakingAllOutReturnsEveryHoleInOrderEvenTheClosedOnes) {
    piece(504).setGemIdByPos(1, 601);
    piece(504).setGemIdByPos(3, 701);  // beyond the two open holes, and no Jade loose
    open(504);
    EXPECT_TRUE(part("all_take_off_btn").isEnabled());
    answer("equip", "gem_out_all", R"({"code": 0, "data": {}})");
    ASSERT_EQ(tapPart("all_take_off_btn"), "");
    // Tapped again before the reply has been handled; still only one message may go out.
    ASSERT_EQ(tapPart("all_take_off_btn"), "");
    ASSERT_EQ(sent("equip", "gem_out_all"), 1u);
    EXPECT_EQ(host_.messages().last("equip", "gem_out_all")->args, (Json{{"eid", 504}}));
    host_.advance(0.5);
    EXPECT_EQ(piece(504).getGemIdByPos(1), 0);
    EXPECT_EQ(piece(504).getGemIdByPos(3), 0);
    // One Onyx was loose and one comes back from hole 1, which makes two.
    EXPECT_EQ(gemsHeld(601), 2);
    // No Jade was loose, so its entry must come into being with the returned gem; this is checked
    // before its count is read.
    ASSERT_TRUE(Gem::findById(701));
    EXPECT_EQ(gemsHeld(701), 1);
    ASSERT_FALSE(host_.prompts().batches().empty());
    std::vector<std::string> lines;
    for (const auto& line : host_.prompts().batches().back().lines) lines.push_back(line.text);
    // Both losses share one batch, with a line for each hole that held a gem.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("-5"), std::string::npos) << "hole 1's Onyx first, as a loss";
    EXPECT_EQ(lines[0].find('+'), std::string::npos);
    // The gems are announced in hole order, then the item, and last the forced general update that
    // redraws the tab.
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":601,"type":"gem"})", R"(updateOneItem {"id":701,"type":"gem"})",
                                                R"(updateOneEquip {"id":504})",
                                                R"(roleBuildingEvent_updateAll {"forceUpdate":true,"isDirty":true})"}));
    EXPECT_FALSE(part("all_take_off_btn").isEnabled()) << "the forced update redrew the tab";
}

TEST_F(EquipGemsTab, AFailedTakeOutChangesNothing) {
    piece(504).setGemIdByPos(1, 601);
    open(504);
    answer("equip", "gem_out_all", R"({"code": 3, "desc": "no"})");
    ASSERT_EQ(tapPart("all_take_off_btn"), "");
    host_.advance(0.5);
    // The refused request leaves the gem in its hole and the loose count at the one Onyx it
    // started with.
    EXPECT_EQ(piece(504).getGemIdByPos(1), 601);
    EXPECT_EQ(gemsHeld(601), 1);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EquipGemsTab, TheReturnButtonAndTheTutorialsCloseGoBackOnce) {
    open(504);
    ASSERT_EQ(tapPart("return_btn"), "");
    EXPECT_EQ(screen_->goBacks, 1);
    EXPECT_FALSE(screen_->tab) << "the container released it";
    open(504);
    screen_->drop();
    open(504);  // made a third time: still one answer
    // One message must add one go-back, from 1 to 2; a subscription left by the dropped tab would
    // add another.
    UiMan::sendMessage(M::PLAYERGUIDE_GEM_CLOSE);
    EXPECT_EQ(screen_->goBacks, 2);
    // The three releases come from the return button, the drop and the tutorial's close.
    EXPECT_EQ(linesHolding("[EquipGemsPanel release]"), 3);
}

}  // namespace equip_gems_panel_test
}  // namespace vestrano
