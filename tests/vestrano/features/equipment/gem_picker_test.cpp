/*
 * Tests the picker that sets a loose gem into a hole of an item: which gems it lists, in what
 * order, and what one tap changes. A tap sends gem_in; the success reply takes one gem from the
 * loose count, fills the hole, sends the broadcasts and closes the picker, while a refusal leaves
 * all of that alone. The tutorial's message does the same with the first cell. The gem ids used
 * here read as kind times 100 plus level, so 112 is kind 1 at level 12.
 */
#include "vestrano/features/equipment/gem_picker.h"

#include <gtest/gtest.h>

#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/gem.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace gem_select_panel_test {

using M = UiMan::MSG;
constexpr const char* kPicker = GemSelectPanel::kScreenName;

// The sample player: four Rubies (1) and one Onyx (601) loose; the Archer wears the belt 504.
class GemSelectPanelScreen : public testing::ScreenTest {
protected:
    GemSelectPanelScreen() : ScreenTest(GemSelectPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        // Subscribed after the log-in, so heard_ holds none of the messages sent while the sample
        // player is set up.
        for (UiMan::Msg m : {M::UPDATE_ONE_ITEM, M::UPDATE_ONE_EQUIP, M::WEAR_GEM, M::ROLEBUILDING_UPDATEALL})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json& p) { heard_.push_back(name + " " + p.dump()); });
    }
    void open(std::int64_t eid = 504, int pos = 1) {
        GemSelectPanel::show(eid, pos);
        host_.advance(0.1);
    }
    void gems(std::int64_t gid, std::int64_t count) { host_.objectStore().setCount(host::OBJECT_TYPE_GEM, gid, count); }
    std::size_t gemIns() { return host_.messages().find("equip", "gem_in").size(); }
    // The id must belong to an existing item, because the result is dereferenced unchecked.
    static Equip piece(std::int64_t id) { return *Equip::findById(id); }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

TEST_F(GemSelectPanelScreen, ListsByLevelThenKindHighestFirstWithoutKindsAlreadySet) {
    gems(1, 0);
    gems(601, 0);
    // Level decides first, so 112 and 110 lead although 305 is the larger id. At level 5 the
    // higher kind wins, and 305 comes before 205.
    for (std::int64_t gid : {305, 112, 205, 110}) gems(gid, 1);
    EXPECT_EQ(gemCandidates(504), (std::vector<std::int64_t>{112, 110, 305, 205}));
    piece(504).setGemIdByPos(2, 103);  // kind 1 is set: no gem of kind 1 at any level
    EXPECT_EQ(gemCandidates(504), (std::vector<std::int64_t>{305, 205}));
    gems(305, 0);  // a count of 0 gets no cell
    EXPECT_EQ(gemCandidates(504), (std::vector<std::int64_t>{205}));
    EXPECT_TRUE(gemCandidates(999).empty());
}

TEST_F(GemSelectPanelScreen, ATapSetsTheGemOnceAndClosesThePicker) {
    open(504, 2);
    ASSERT_TRUE(present(kPicker));
    EXPECT_EQ(text(kPicker, "gems_sv/#1/name_tx"), "Onyx") << "level 1 of kind 6 before level 1 of kind 0";
    EXPECT_EQ(text(kPicker, "gems_sv/#2/count_tx"), "4");
    host_.server().reply("equip", "gem_in", host::parseJsonText(R"({"code": 0, "data": {}})"));
    ASSERT_EQ(tap(kPicker, "gems_sv/#1/gem_frame_img"), "");
    // The first request is still open, as the clock has not moved, so this tap must be dropped.
    ASSERT_EQ(tap(kPicker, "gems_sv/#1/gem_frame_img"), "");
    ASSERT_EQ(gemIns(), 1u);
    EXPECT_EQ(host_.messages().last("equip", "gem_in")->args, (Json{{"slot", 2}, {"gid", 601}, {"eid", 504}}));
    host_.advance(0.5);
    EXPECT_EQ(gemsHeld(601), 0);
    EXPECT_EQ(piece(504).getGemIdByPos(2), 601);
    EXPECT_FALSE(present(kPicker));
    // The order is part of the check: gem count, item, the gem being set, and the general update
    // last.
    EXPECT_EQ(heard_, (std::vector<std::string>{R"(updateOneItem {"id":601,"type":"gem"})", R"(updateOneEquip {"id":504})",
                                                R"(wear_gem {"eid":504,"gid":601,"pos":2})",
                                                R"(roleBuildingEvent_updateAll {"isDirty":true})"}));
    EXPECT_NE(host_.prompts().shownTexts().back().find("+5"), std::string::npos) << "the gem's attribute, in green";
}

TEST_F(GemSelectPanelScreen, AFailedSetKeepsThePickerAndTheCounts) {
    open();
    host_.server().reply("equip", "gem_in", host::parseJsonText(R"({"code": 2, "desc": "taken"})"));
    ASSERT_EQ(tap(kPicker, "gems_sv/#1/gem_frame_img"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kPicker));
    // The count goes down on a success reply, not on the tap, so a refusal has nothing to give
    // back.
    EXPECT_EQ(gemsHeld(601), 1);
    EXPECT_EQ(piece(504).getGemIdByPos(1), 0);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GemSelectPanelScreen, AnItemGoneOpensAnEmptyPicker) {
    open(999, 1);
    ASSERT_TRUE(present(kPicker));
    // The missing item is logged once, and the screen still opens, without a single cell.
    EXPECT_EQ(linesHolding("no find eObj 999"), 1);
    EXPECT_FALSE(widget(kPicker, "gems_sv/#1").alive());
    ASSERT_EQ(tap(kPicker, "select_bg_img"), "");  // the background closes it
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
}

TEST_F(GemSelectPanelScreen, OpenedAndClosedAgainTheTutorialSetsOneGem) {
    // Had one of these closed pickers kept its subscription, the tutorial's message below would be
    // answered more than once.
    for (int i = 0; i < 3; ++i) {
        open();
        ASSERT_EQ(tap(kPicker, "close_btn"), "");
        host_.advance(0.5);
    }
    open();
    host_.server().reply("equip", "gem_in", host::parseJsonText(R"({"code": 0, "data": {}})"));
    UiMan::sendMessage(M::PLAYERGUIDE_GEMSELECT_FIRST);
    // Checked before the clock moves: the request goes out while the message is being sent.
    EXPECT_EQ(gemIns(), 1u);
    EXPECT_EQ(host_.messages().last("equip", "gem_in")->args.at("gid"), 601) << "the first cell's gem";
    host_.advance(0.5);
    // Three pickers closed by hand and one closed by the successful set make four.
    EXPECT_EQ(linesHolding("[ GemSelectPanel release ]"), 4);
}

}  // namespace gem_select_panel_test
}  // namespace vestrano
