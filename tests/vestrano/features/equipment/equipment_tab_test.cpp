/*
 * Opens the equipment details tab in a headless host and checks what it draws, what a take-off
 * sends and what the reply changes. Tests that expect a reply queue it first, tap, and only then
 * advance the clock, since the reply takes effect during that advance. Broadcasts are read from
 * heard_, where both content and order count. The god block is also built directly, without a tab,
 * from an item and a hero.
 */
#include "vestrano/features/equipment/equipment_tab.h"

#include <gtest/gtest.h>

#include "equip_tab_fixture.h"
#include "vestrano/state/role.h"

namespace vestrano {
namespace equip_details_panel_test {

// The default hero 2 wears the god blade 503 and the belt 504; the quality 1 helm 501 is opened
// for hero 1.
class EquipDetailsTab : public testing::EquipTabTest {
protected:
    EquipDetailsTab() : EquipTabTest(EquipDetailsPanel::kModulePath) {}
    void open(std::int64_t eid, std::int64_t rid = 2) { make(EquipDetailsPanel::create, eid, rid); }
    bool shows(const std::string& path) { return part(path).isVisible(); }
    // Steps on by one character after a hit, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // Joins the texts of the scroll view's direct children in child order with nothing between
    // them, so a search can match across the seam of two widgets. Text held deeper down is not
    // read.
    std::string description() {
        std::string all;
        for (const host::Widget& w : host::ui::as<host::ui::ScrollView>(part("attribute_sv")).getInnerContainer().getChildren())
            all += w.getText();
        return all;
    }
};

TEST_F(EquipDetailsTab, AnEmptySlotOrAnItemGoneShowsOnlyTheNotice) {
    for (std::int64_t eid : {0, 999}) {
        open(eid);
        EXPECT_TRUE(shows("default_notice_ta")) << eid;
        EXPECT_FALSE(shows("bottom_pl")) << eid;
        screen_->drop();
    }
    EXPECT_TRUE(logged("no find equipObj 999"));
}

TEST_F(EquipDetailsTab, ButtonsFollowQualityAndGodStatus) {
    open(501, 1);  // Iron Helm, quality 1
    EXPECT_FALSE(shows("wash_btn"));
    EXPECT_FALSE(shows("swallow_btn"));
    EXPECT_FALSE(shows("inherit_btn"));
    EXPECT_TRUE(shows("take_off_btn"));
    // Compares from the first " +" on, leaving the stat's name out. Without a " +" in the text,
    // find returns npos and substr throws, which fails the test too.
    EXPECT_EQ(part("base_stat_tx").getText().substr(part("base_stat_tx").getText().find(" +")), " +20");
    // The prefix matches star_1 and star_2 alike, so zero rules out both star images.
    EXPECT_EQ(count(description(), "star_"), 0u) << "no god block";
    // Retargets the tab already open, so the buttons hidden for the helm must be shown again by
    // the update itself.
    screen_->tab->updateByRoleId(2, 503);  // the god Moon Blade
    EXPECT_TRUE(shows("wash_btn"));
    EXPECT_TRUE(shows("swallow_btn"));
    EXPECT_TRUE(shows("inherit_btn"));
    EXPECT_NE(part("equip_fight_force_tx").getText().find("Fight force: "), std::string::npos);
    EXPECT_EQ(count(description(), "star_1.png"), 3u);
}

// The Moon Blade's god row 1: critical damage 0.02 and force 0.01 a star.
TEST_F(EquipDetailsTab, TheGodBlockWeighsTheHerosStrengthening) {
    struct Case {
        std::int64_t strength;
        std::vector<std::string> holds, lacks;
    };
    // At level 0 the blade's three stars give 3 x 0.02 = 6%, and 2% is one star's worth, named
    // with level 1. Level 2 counts two stars, 4%, and points on to level 3. Level 5 is held to the
    // three stars, so the text says level 3 and announces nothing further.
    const Case cases[] = {
        {0, {"Critical damage +6%", "Critical damage +2%", "strengthening level 1"}, {"Active while", "All god stars"}},
        {2, {"Critical damage +4%", "Active while the hero's strengthening level is 2", "strengthening level 3"},
         {"All god stars"}},
        {5, {"Active while the hero's strengthening level is 3", "All god stars are active"}, {"Opens at"}},
    };
    for (const Case& c : cases) {
        host_.objectStore().role(2)->SetStrengthLv(c.strength);
        const Role hero = *Role::findById(2);
        const std::string block = equipGodBlock(piece(503), &hero);
        EXPECT_EQ(count(block, "star_1.png"), 3u);
        EXPECT_EQ(count(block, "star_2.png"), 7u);
        for (const std::string& text : c.holds) EXPECT_NE(block.find(text), std::string::npos) << c.strength << ": " << text;
        for (const std::string& text : c.lacks) EXPECT_EQ(block.find(text), std::string::npos) << c.strength << ": " << text;
    }
    EXPECT_NE(equipGodBlock(piece(503), nullptr).find("strengthening level 1"), std::string::npos) << "no hero: no bonus";
}

TEST_F(EquipDetailsTab, HolesShowTheirGemsAndAPlusOnlyForAKindNotYetSet) {
    piece(504).setGemIdByPos(1, 1);  // a Ruby, kind 0
    setGems(601, 0);                 // only Rubies left loose
    open(504);
    EXPECT_TRUE(shows("gem_frame_1"));
    EXPECT_TRUE(shows("gem_frame_2"));
    EXPECT_FALSE(shows("gem_frame_3")) << "the belt opens two holes";
    EXPECT_FALSE(shows("gem_frame_4"));
    EXPECT_EQ(part("gem_frame_1/corner_label").getText(), "Lv1");
    EXPECT_EQ(part("gem_frame_1").getTexture(), "uires/ui_3rd/common/bg/frame_green.png");
    EXPECT_FALSE(shows("gem_frame_2/photo_ico")) << "no loose gem of another kind";
    EXPECT_FALSE(shows("gem_frame_2/corner_label"));
    EXPECT_NE(description().find("Ruby "), std::string::npos);
    // One loose Onyx is of another kind than the Ruby in hole 1, so hole 2 gets its plus at the
    // next update.
    setGems(601, 1);
    screen_->tab->updateByRoleId(2, 504);
    EXPECT_TRUE(shows("gem_frame_2/photo_ico"));
    EXPECT_EQ(part("gem_frame_2/photo_ico").getTexture(), "uires/ui_3rd/common/image/add_ico_4.png");
    // A gem without a gem.dat row draws an empty hole.
    piece(504).setGemIdByPos(1, 950);
    screen_->tab->updateByRoleId(2, 504);
    EXPECT_EQ(part("gem_frame_1").getTexture(), "uires/ui_3rd/common/bg/gird_3.png");
    EXPECT_TRUE(logged("holds gem 950, which has no gem.dat row"));
}

TEST_F(EquipDetailsTab, ATakeOffWithAFullBagIsRefusedInWhite) {
    // With room for 0 items the bag counts as full whatever it holds. The client itself refuses:
    // even after the clock advances, no take_off message has gone out.
    PlayerCoreData::setEquipMaxSize(0);
    open(504);
    ASSERT_EQ(tapPart("take_off_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("role", "take_off"), 0u);
    ASSERT_FALSE(host_.prompts().batches().empty());
    const host::headless::PromptLine line = host_.prompts().batches().back().lines.back();
    EXPECT_EQ(line.text, "The equipment bag is full");
    EXPECT_EQ(line.colour, (host::Color{255, 255, 255}));
}

TEST_F(EquipDetailsTab, ATakeOffGoesOnceAndEmptiesTheSlot) {
    PlayerCoreData::setEquipMaxSize(100);
    piece(504).setGemIdByPos(1, 601);
    open(504);
    answer("role", "take_off", R"({"code": 0, "data": {}})");
    ASSERT_EQ(tapPart("take_off_btn"), "");
    // The clock has not moved, so the first request is still unanswered and this tap must not send
    // another.
    ASSERT_EQ(tapPart("take_off_btn"), "");
    ASSERT_EQ(sent("role", "take_off"), 1u);
    EXPECT_EQ(host_.messages().last("role", "take_off")->args, (Json{{"id", 504}, {"erid", 2}}));
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(2)->getEquipIdByType("belt"), 0);
    EXPECT_EQ(piece(504).getOwnerId(), 0);
    EXPECT_EQ(piece(504).getGemIdByPos(1), 601) << "the item keeps its gems";
    // The whole vector is compared, so a missing, extra or reordered broadcast fails: the general
    // update comes before the hero's list entry.
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(roleBuildingEvent_updateAll {"forceUpdate":true,"isDirty":true})",
                                                R"(update_RoleListItem {"rid":2})"}));
}

TEST_F(EquipDetailsTab, AFailedTakeOffChangesNothingAndALateOneDrawsNothing) {
    PlayerCoreData::setEquipMaxSize(100);
    open(504);
    answer("role", "take_off", R"({"code": 1, "desc": "busy"})");
    ASSERT_EQ(tapPart("take_off_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(2)->getEquipIdByType("belt"), 504);
    EXPECT_TRUE(heard_.empty());
    // The tab goes before the reply: the server's change still lands, nothing is said.
    answer("role", "take_off", R"({"code": 0, "data": {}})");
    // This request has to get out after the failed one, so an error reply must also end the wait
    // that blocks double taps.
    ASSERT_EQ(tapPart("take_off_btn"), "");
    screen_->drop();
    host_.advance(0.5);
    EXPECT_EQ(Role::findById(2)->getEquipIdByType("belt"), 0);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EquipDetailsTab, AReleasedTabLeavesNoSubscriptionBehind) {
    // A baseline, because the count is not tied to this tab: the checks look at the difference, 3
    // with the tab and 0 after its release.
    const std::size_t before = UiMan::liveSubscriptions();
    open(503);
    const std::size_t withTab = UiMan::liveSubscriptions();
    EXPECT_EQ(withTab, before + 3) << "its three tutorial messages";
    screen_->drop();
    open(503);
    // Subscriptions left behind by the first tab would make this before + 6.
    EXPECT_EQ(UiMan::liveSubscriptions(), withTab) << "a tab made again answers each message once";
    screen_->drop();
    EXPECT_EQ(UiMan::liveSubscriptions(), before);
    EXPECT_EQ(linesHolding("[EquipDetailsPanel release]"), 2);
}

}  // namespace equip_details_panel_test
}  // namespace vestrano
