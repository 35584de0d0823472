/*
 * Tests the tab that rerolls a piece's extra attributes for gold, with a last test for the
 * strengthening tab. A tap on the wash button weighs the gold against the price and sends either
 * equip/wash or nothing but a gold prompt; a good reply may carry the gold change and the new
 * roll. Answers are scripted before the tap and delivered by advancing the clock, after which the
 * tests read the gold, the piece, the prompts and the messages in heard_.
 */
#include "vestrano/features/equipment/wash_tab.h"

#include <gtest/gtest.h>

#include "equip_tab_fixture.h"
#include "vestrano/features/equipment/strengthening_tab.h"

namespace vestrano {
namespace equip_wash_panel_test {

using M = UiMan::MSG;
constexpr const char* kGoldPrompt = "vip-prompt-tips-vst";

// The Leather Belt 504 washes for 2000 gold.
class EquipWashTab : public testing::EquipTabTest {
protected:
    EquipWashTab() : EquipTabTest(EquipWashPanel::kModulePath) {}
    void open(std::int64_t eid = 504, std::int64_t rid = 2) { make(EquipWashPanel::create, eid, rid); }
};

TEST_F(EquipWashTab, TheConditionAgainstTheGoldDecidesBetweenWashAndBuyingGold) {
    // The price is 2000, so the cases sit on both sides of the limit: exactly 2000 is enough and
    // 1999 is one short.
    struct Case {
        std::int64_t gold;
        host::Color colour;
        bool washes;
    } cases[] = {{2000, {255, 255, 255}, true}, {1999, {230, 45, 40}, false}};
    for (const Case& c : cases) {
        setGold(c.gold);
        open();
        EXPECT_EQ(part("condition_tx").getColor(), c.colour) << c.gold;
        EXPECT_EQ(part("condition_tx").getText(),
                  "Cost: 2000 gold (you have " + std::to_string(c.gold) + ")");
        EXPECT_TRUE(part("wash_btn").isEnabled()) << "the button stays enabled";
        // Sent requests add up over both cases, so each case compares against the count from
        // before its own tap.
        const std::size_t before = sent("equip", "wash");
        answer("equip", "wash", R"({"code": 0, "data": {}})");
        ASSERT_EQ(tapPart("wash_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(sent("equip", "wash") - before, c.washes ? 1u : 0u) << c.gold;
        EXPECT_EQ(present(kGoldPrompt), !c.washes) << c.gold;
        if (present(kGoldPrompt)) {
            ASSERT_EQ(tap(kGoldPrompt, "cancel_btn"), "");
            host_.advance(0.5);
        }
        // Each case builds its own tab, so the old one is dropped before the next open().
        screen_->drop();
    }
}

TEST_F(EquipWashTab, AWashTakesTheGoldAndTheNewRollAndTellsTheHub) {
    setGold(5000);
    open();
    answer("equip", "wash", R"({"code": 0, "data": {"gold": -2000, "attr_id": 6}})");
    ASSERT_EQ(tapPart("wash_btn"), "");
    // This second tap comes before the clock moves, while the first wash is still unanswered, so
    // it must not send another request.
    ASSERT_EQ(tapPart("wash_btn"), "");
    ASSERT_EQ(sent("equip", "wash"), 1u);
    EXPECT_EQ(host_.messages().last("equip", "wash")->args, (Json{{"eid", 504}}));
    host_.advance(0.5);
    // The reply's gold is added to the balance, 5000 - 2000 = 3000, while attr_id replaces the old
    // roll.
    EXPECT_EQ(PlayerCoreData::getGoldValue(), 3000);
    EXPECT_EQ(piece(504).getAttrID(), 6);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Washed: new extra attributes");
    // Roll 6 has only a health value: one line.
    const std::string extra = part("extra_attr_tx").getText();
    EXPECT_NE(extra.find("+90"), std::string::npos) << extra;
    // An attribute the roll does not have must be left out, not printed as +0.
    EXPECT_EQ(extra.find("+0"), std::string::npos) << extra;
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneEquip {"id":504})",
                                                R"(roleBuildingEvent_updateAll {"forceUpdate":true,"isDirty":true})",
                                                "playerguide_goal_equipwash"}));
}

TEST_F(EquipWashTab, FieldsLeftOutOrOfTheWrongKindChangeNothingButTheWashStillSucceeds) {
    setGold(5000);
    // The piece starts from a roll other than 0, so an untouched field can be told from one reset
    // to 0.
    piece(504).setAttrID(2);
    open();
    // The first reply leaves both fields out; the second sends a text and a list where whole
    // numbers belong. Such fields are skipped without failing the wash, so the success prompt
    // still appears.
    for (const char* data : {R"({})", R"({"gold": "lots", "attr_id": [6]})"}) {
        answer("equip", "wash", std::string(R"({"code": 0, "data": )") + data + "}");
        ASSERT_EQ(tapPart("wash_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(PlayerCoreData::getGoldValue(), 5000) << data;
        EXPECT_EQ(piece(504).getAttrID(), 2) << data;
        EXPECT_EQ(host_.prompts().shownTexts().back(), "Washed: new extra attributes") << data;
    }
    EXPECT_TRUE(logged("wash: gold \"lots\" is not a whole number; skipped"));
    answer("equip", "wash", R"({"code": 5, "desc": "no"})");
    ASSERT_EQ(tapPart("wash_btn"), "");
    host_.advance(0.5);
    // Two successful washes at three messages each make 6, and the refused third adds none.
    EXPECT_EQ(heard_.size(), 6u) << "a refused wash tells nobody";
}

TEST_F(EquipWashTab, TheTutorialsWashGoesWithoutTheGoldCheck) {
    // A tap with no gold would open the gold prompt. The tutorial's message sends the request
    // regardless and leaves the refusal to the server, so the roll stays at 0.
    setGold(0);
    open();
    answer("equip", "wash", R"({"code": 9, "desc": "no gold"})");
    UiMan::sendMessage(M::PLAYERGUIDE_XILIAN_DOXILIANE);
    host_.advance(0.5);
    EXPECT_EQ(sent("equip", "wash"), 1u);
    EXPECT_FALSE(present(kGoldPrompt));
    EXPECT_EQ(piece(504).getAttrID(), 0);
    UiMan::sendMessage(M::PLAYERGUIDE_XILIAN_CLOSE);
    EXPECT_EQ(screen_->goBacks, 1);
}

TEST_F(EquipWashTab, NoItemOrAnItemGoneShowsTheDefaultText) {
    // Id 0 means no item. The same tab then goes to 504 and on to 999, which shows that the
    // default text both goes away and comes back.
    open(0);
    EXPECT_TRUE(part("default_ta").isVisible());
    EXPECT_FALSE(part("bottom_pl").isVisible());
    screen_->tab->updateByRoleId(2, 504);
    EXPECT_FALSE(part("default_ta").isVisible());
    EXPECT_TRUE(logged("updateByRoleId self.equipID = 504"));
    // An item sold meanwhile: the default text again.
    screen_->tab->updateByRoleId(2, 999);
    EXPECT_TRUE(part("default_ta").isVisible());
    EXPECT_TRUE(logged("EquipWashPanel: no find equipObj 999"));
}

// The strengthening tab in its least form: its item and the way back.
TEST_F(EquipWashTab, TheStrengtheningTabShowsItsItemAndGoesBack) {
    // The fixture's constructor names the wash tab's module only, so this test requires the
    // strengthening tab's module itself.
    requireModule(EquipStrengthPanel::kModulePath);
    make(EquipStrengthPanel::create, 503, 2);
    EXPECT_NE(part("info_tx").getText().find("Moon Blade"), std::string::npos);
    EXPECT_TRUE(part("equip_frame_img/photo_ico").getChildByTag(2015)) << "a god item's flare";
    screen_->tab->updateByRoleId(2, 0);
    EXPECT_TRUE(part("default_ta").isVisible());
    // The way back works with no item shown, and leaving logs the release.
    ASSERT_EQ(tapPart("return_btn"), "");
    EXPECT_EQ(screen_->goBacks, 1);
    EXPECT_TRUE(logged("[EquipStrengthPanel release]"));
}

}  // namespace equip_wash_panel_test
}  // namespace vestrano
