/*
 * Tests the tab that passes a god piece's status to another piece for gold. open() builds the tab
 * on a source piece and pick() chooses the target through the real picker; the inherit button then
 * sends an equip/god_inherit request, whose reply carries the gold change. From there the tests
 * follow the two pieces, the gold, the fight force of a target's wearer, the messages to other
 * screens and the return to the picker.
 */
#include "vestrano/features/equipment/inheritance_tab.h"

#include <gtest/gtest.h>

#include "equip_tab_fixture.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/state/role.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/picker_row_pool.h"

namespace vestrano {
namespace equip_god_inherit_panel_test {

using M = UiMan::MSG;
constexpr const char* kPicker = EquipSelectPanel::kScreenName;
constexpr const char* kGoldPrompt = "vip-prompt-tips-vst";

// The source is the Archer's three-star god Moon Blade 503 (shown level 20, 30000 gold to pass
// onto a higher piece); the bag holds the Bronze Sword 502 (level 5) and gets the Storm Saber
// 601 (level 25).
class EquipGodInheritTab : public testing::EquipTabTest {
protected:
    EquipGodInheritTab() : EquipTabTest(EquipGodInheritPanel::kModulePath) {}
    void SetUp() override {
        EquipTabTest::SetUp();
        // Only the id and the table row are set; the other fields keep their defaults. A test that
        // needs the saber worn sets its owner itself.
        host::headless::EquipState saber;
        saber.id = 601;
        saber.tableId = 11;
        host_.objectStore().putEquip(saber);
        // This message joins the ones the base fixture already records in heard_, so its place
        // among them can be checked. Its name is stored without the payload.
        UiMan::registerMessage(M::UPDATE_EQUIP_BAG, spy_, [this](const std::string& name, const Json&) {
            heard_.push_back(name);
        });
    }
    void open(std::int64_t eid = 503, std::int64_t rid = 2) { make(EquipGodInheritPanel::createInHub, eid, rid); }
    // The target picked (or, when it is the current one, cancelled) in the picker.
    void pick(std::int64_t id) {
        // The short wait lets the picker open before a row is looked up in it. The longer one lets
        // it close and the tab take the choice, which the checks after pick() rely on.
        ASSERT_EQ(tapPart("target_equip_frame"), "");
        host_.advance(0.1);
        ASSERT_TRUE(present(kPicker));
        ASSERT_EQ(host_.touch().tap(SelectItemPool::instance().rowOf(id).getChildByName("item_img")), "");
        host_.advance(0.5);
        ASSERT_FALSE(present(kPicker));
    }
};

TEST_F(EquipGodInheritTab, WithoutATargetTheGoldLineIsEmptyAndTheButtonDisabled) {
    // Id 0 shows the first default text, 504 the second, and the god piece 503 the info block. 503
    // comes last because the checks after the loop read the tab with it as the source.
    struct Case {
        std::int64_t eid;
        bool one, two, info;
    } cases[] = {{0, true, false, false}, {504, false, true, false}, {503, false, false, true}};
    // With this much gold the disabled button can come only from the missing target, not from the
    // price.
    setGold(1000000);
    // Strength level 1 on a three-star piece gives n = 4, and at 2% a point the critical damage
    // below reads +8%.
    Role::findById(2)->setStrengthLevel(1);
    open();
    for (const Case& c : cases) {
        // One tab serves all three cases, so each update must also hide what the case before it
        // showed.
        screen_->tab->updateByRoleId(2, c.eid);
        EXPECT_EQ(part("default_one_ta").isVisible(), c.one) << c.eid;
        EXPECT_EQ(part("default_two_ta").isVisible(), c.two) << c.eid;
        EXPECT_EQ(part("info_bg_img").isVisible(), c.info) << c.eid;
    }
    EXPECT_EQ(part("gold_tx").getText(), "");
    EXPECT_FALSE(part("inherit_btn").isEnabled());
    EXPECT_EQ(part("target_equip_frame/photo_ico").getTexture(), "uires/ui_3rd/common/image/click_select.png");
    // Child 2015 is the god flare: the source carries it, while the targets picked in the next
    // test do not.
    EXPECT_TRUE(part("origin_equip_frame/photo_ico").getChildByTag(2015));
    EXPECT_NE(part("inherit_attr_tx").getText().find("Critical damage +8%"), std::string::npos) << "n = 3 + 1";
}

TEST_F(EquipGodInheritTab, ThePriceIsTheFloorUpToTheSourcesLevelAndItsOwnPriceAbove) {
    // The source's level is 20. Target 502 at level 5 lies below it and costs the floor of 10000;
    // 601 at level 25 lies above it and costs the source's own 30000. With 20000 gold the first
    // can be paid and the second cannot.
    struct Case {
        std::int64_t target;
        const char* price;
    } cases[] = {{502, "10000"}, {601, "30000"}};
    setGold(20000);
    open();
    for (const Case& c : cases) {
        pick(c.target);
        EXPECT_EQ(part("gold_tx").getText(), std::string("Cost: ") + c.price + " gold (you have 20000)") << c.target;
        // This holds for 601 as well, although the gold is short: the shortage is answered on the
        // tap, by the gold prompt, and not by disabling the button.
        EXPECT_TRUE(part("inherit_btn").isEnabled());
        EXPECT_EQ(part("target_equip_frame/level_tx").getText(), c.target == 502 ? "Lv5" : "Lv25");
        EXPECT_FALSE(part("target_equip_frame/photo_ico").getChildByTag(2015));
    }
    // The loop ends on 601, so this is the colour of a price the player cannot pay.
    EXPECT_EQ(part("gold_tx").getColor(), (host::Color{230, 45, 40}));
    ASSERT_EQ(tapPart("inherit_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kGoldPrompt)) << "short of gold: the shortage prompt";
    EXPECT_EQ(sent("equip", "god_inherit"), 0u);
    ASSERT_EQ(tap(kGoldPrompt, "cancel_btn"), "");
    host_.advance(0.5);
    // Picking the current target again cancels it.
    pick(601);
    EXPECT_EQ(part("gold_tx").getText(), "");
    EXPECT_FALSE(part("inherit_btn").isEnabled());
    EXPECT_TRUE(logged("selectEquipID = 0"));
}

TEST_F(EquipGodInheritTab, AnInheritanceInTheHubMovesTheStatusAndReopensThePickerOnTheSlot) {
    setGold(50000);
    open();
    pick(502);
    answer("equip", "god_inherit", R"({"code": 0, "data": {"gold": -10000}})");
    // Both taps land, but the clock has not moved between them, so the first request is still
    // unanswered and the second tap sends nothing.
    ASSERT_EQ(tapPart("inherit_btn"), "");
    ASSERT_EQ(tapPart("inherit_btn"), "");
    ASSERT_EQ(sent("equip", "god_inherit"), 1u) << "one inheritance in flight";
    EXPECT_EQ(host_.messages().last("equip", "god_inherit")->args, (Json{{"from", 503}, {"to", 502}}));
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 40000);
    const Equip source = piece(503), target = piece(502);
    EXPECT_EQ(std::vector<std::int64_t>({source.getGodID(), source.getGodStar(), source.getCurGodExp(), source.getUpGodExp()}),
              std::vector<std::int64_t>({0, 0, 0, 0}));
    EXPECT_EQ(target.getGodID(), 1);
    EXPECT_EQ(target.getGodStar(), 3);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "The god status was passed on");
    EXPECT_EQ(heard_, (std::vector<std::string>{"updateEquipBag",
                                                R"(roleBuildingEvent_updateAll {"forceUpdate":true,"isDirty":true})",
                                                "roleBuildingEvent_goBackToEquipDetails"}));
    // The tab goes back once and logs its release. The further 0.1 below gives the picker time to
    // open on the slot.
    EXPECT_EQ(screen_->goBacks, 1);
    EXPECT_TRUE(logged("[EquipGodInheritPanel release]"));
    host_.advance(0.1);
    ASSERT_TRUE(present(kPicker)) << "the picker opens in its wear mode on the source's slot";
    EXPECT_TRUE(SelectItemPool::instance().rowOf(601).getParent()) << "the weapons to wear are listed";
}

TEST_F(EquipGodInheritTab, ARefusalKeepsTheTargetAndChangesNothing) {
    setGold(50000);
    open();
    pick(502);
    // A code other than 0 is a refusal. The enabled button proves that the target was kept, since
    // without one it is disabled.
    answer("equip", "god_inherit", R"({"code": 3, "desc": "no"})");
    ASSERT_EQ(tapPart("inherit_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(piece(503).getGodID(), 1);
    EXPECT_EQ(piece(502).getGodID(), 0);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 50000);
    EXPECT_TRUE(part("inherit_btn").isEnabled()) << "the target stays chosen";
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EquipGodInheritTab, ATargetWornByAnotherHeroRecomputesThatWearerToo) {
    // The Warden (1) wears the Storm Saber; the tab is the Archer's.
    piece(601).setOwnerId(1);
    // The wearing is set by hand on both sides, the piece's owner and the hero's weapon slot. The
    // forces are then recomputed, so the values saved as before already include the saber and a
    // later difference comes from the inheritance.
    Role::findById(1)->setEquipIdByType("weapon", 601);
    PlayerCoreData::updatePlayerFightForce();
    const Json before = attrFlowRecord(1);
    const std::int64_t forceBefore = Role::findById(1)->getFightForce();
    setGold(50000);
    open();
    pick(601);
    answer("equip", "god_inherit", R"({"code": 0, "data": {"gold": -30000}})");
    ASSERT_EQ(tapPart("inherit_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(piece(601).getGodStar(), 3);
    EXPECT_NE(attrFlowRecord(1), before) << "the Warden's god layer follows the piece he wears";
    EXPECT_NE(Role::findById(1)->getFightForce(), forceBefore);
    std::int64_t total = 0;
    // The player's force must equal the sum over his heroes, which catches a hero's force changing
    // without the total following.
    for (const Role& hero : Role::getRolesWithSort()) total += hero.getFightForce();
    EXPECT_EQ(PlayerCoreData::getPlayerFightForce(), total);
}

}  // namespace equip_god_inherit_panel_test
}  // namespace vestrano
