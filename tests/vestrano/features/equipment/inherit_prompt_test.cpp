/*
 * Drives the prompt raised when a plain weapon is picked to replace a worn god piece. Each test
 * starts with offer(), which opens the picker, taps a row and waits for the prompt; it then
 * scripts a server answer where it needs one, taps one of the prompt's buttons and advances the
 * clock so that the reply lands. The checks read the state such a reply changes: both pieces, the
 * gold, the wear requests sent and the messages heard.
 */
#include "vestrano/features/equipment/inherit_prompt.h"

#include <gtest/gtest.h>

#include "equip_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/ui/god_flare.h"

namespace vestrano {
namespace inherit_msg_panel_test {

// The Archer's god Moon Blade (503, three stars) gives way to a Bronze Sword (502).
class InheritMsgPanelScreen : public testing::EquipPickerTest {
protected:
    // Role 2 wears 503 in the weapon slot, so tapping another weapon's row raises the prompt
    // instead of wearing it at once. A failed ASSERT returns from this helper only, so the calling
    // test would still run on without a prompt.
    void offer(std::int64_t chosen = 502) {
        open(2, "weapon", 503);
        tapRow(chosen);
        host_.advance(0.1);
        ASSERT_TRUE(present(kPrompt));
    }
    static bool bagFlared(std::int64_t id) {
        return bool(BagItemPool::instance().equipCell(id).getChildByName("grid_img").getChildByTag(kGodFlareTag));
    }
};

TEST_F(InheritMsgPanelScreen, APlainWearLeavesTheGodPieceWholeAndClosesThePickerToo) {
    offer();
    EXPECT_EQ(widget(kPrompt, "cost_label").getColor(), (host::Color{255, 255, 255})) << "15800 gold is enough";
    // Gem 101 goes into position 1 of the old piece, and the answer's new_gems maps the same
    // position to it. The checks below can then tell a move from a copy: 502 must hold 101 and 503
    // must read 0.
    piece(503).setGemIdByPos(1, 101);
    answer(R"({"new_gems": {"1": 101}})");
    ASSERT_EQ(tap(kPrompt, "common_btn"), "");
    ASSERT_EQ(tap(kPrompt, "inherit_btn"), "");  // the prompt's two roads share one guard
    EXPECT_EQ(wears(), 1u);
    // The plain road names the role and the new piece; the inherit road adds god_eid, the piece
    // that gives its status.
    EXPECT_EQ(lastWear(), (Json{{"rid", 2}, {"id", 502}}));
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(2)->getEquipIdByType("weapon"), 502);
    EXPECT_EQ(piece(503).getOwnerId(), 0);
    EXPECT_EQ(piece(503).getGodID(), 1);
    EXPECT_EQ(piece(503).getGodStar(), 3);
    EXPECT_EQ(piece(503).getGemIdByPos(1), 0) << "the gems moved";
    EXPECT_EQ(piece(502).getGemIdByPos(1), 101);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 15800);
    host_.advance(0.5);
    EXPECT_FALSE(present(kPrompt));
    EXPECT_FALSE(present(kPicker));
    // Whole vectors are compared, so the order counts: update_RoleListItem comes before wear_equip
    // here and after it on the inherit road.
    EXPECT_EQ(heard_, (std::vector<std::string>{"roleBuildingEvent_updateAll", "update_RoleListItem", "wear_equip",
                                                "equip_select_close"}));
}

TEST_F(InheritMsgPanelScreen, AnInheritWearMovesTheWholeGodStatusForTheGold) {
    // Two different values, 40 and 90, make a swapped or lost field show in the four-value
    // comparison below.
    piece(503).setCurGodExp(40);
    piece(503).setUpGodExp(90);
    offer();
    // The reply's gold is a change and not a balance: 15800 - 10000 = 5800.
    answer(R"({"gold": -10000})");
    ASSERT_EQ(tap(kPrompt, "inherit_btn"), "");
    EXPECT_EQ(lastWear(), (Json{{"rid", 2}, {"god_eid", 503}, {"id", 502}}));
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 5800);
    const Equip target = piece(502), source = piece(503);
    EXPECT_EQ((std::vector<std::int64_t>{target.getGodID(), target.getGodStar(), target.getCurGodExp(), target.getUpGodExp()}),
              (std::vector<std::int64_t>{1, 3, 40, 90}));
    EXPECT_EQ((std::vector<std::int64_t>{source.getGodID(), source.getGodStar(), source.getCurGodExp(), source.getUpGodExp()}),
              (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_TRUE(bagFlared(502));
    EXPECT_FALSE(bagFlared(503));
    EXPECT_EQ(row(503).getSize().height, 150) << "the plain piece's picker row shrinks";
    EXPECT_EQ(heard_, (std::vector<std::string>{"roleBuildingEvent_updateAll", "wear_equip", "update_RoleListItem",
                                                "equip_select_close"}));
}

TEST_F(InheritMsgPanelScreen, ShortOfGoldTheInheritanceSendsNothingAndOffersGold) {
    offer(601);  // the Saber passes the Blade's level: its own price, 30000
    // With 15800 gold against 30000 the cost turns red. The button still takes the tap, but it
    // opens the gold prompt while this one stays.
    EXPECT_EQ(widget(kPrompt, "cost_label").getColor(), (host::Color{255, 0, 0}));
    ASSERT_EQ(tap(kPrompt, "inherit_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(wears(), 0u);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_TRUE(present(kPrompt));
}

TEST_F(InheritMsgPanelScreen, AFailedWearKeepsThePromptAndEverything) {
    offer();
    // A refusal must leave no half-done wear, so the god status, the owner and the gold are each
    // checked against their values from before the tap.
    host_.server().fail("role", "wear", 2, "no gold");
    ASSERT_EQ(tap(kPrompt, "inherit_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kPrompt));
    EXPECT_EQ(piece(503).getGodID(), 1);
    EXPECT_EQ(piece(502).getOwnerId(), 0);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 15800);
    EXPECT_EQ(linesHolding("request error : no gold"), 1);
}

}  // namespace
}  // namespace vestrano
