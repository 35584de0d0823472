/*
 * Tests the hero list of the formation in two layers: pickHero alone, on plain slot arrays, and
 * then the screen built around it. The screen works on a copy of the team it is given; taps edit
 * that copy, and OK passes it to the callback, which the fixture keeps in handed_.
 */
#include "vestrano/features/formation/formation_hero_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "host/headless/objects.h"
#include "host/json.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace embattle_list_panel_test {

using embattle::Pick;
using embattle::Slots;
constexpr const char* kName = "embattle-role-list-panel";

TEST(EmBattlePickHero, ATapPlacesOrRemovesWithinTheLimitAndNeverPushesAnotherOut) {
    // copy is the formation being edited, origin the one at opening, fromIndex the slot the list
    // was opened for, and rid the hero tapped. Slots left out of a list are 0, which means empty.
    struct Case {
        const char* what;
        Slots copy, origin;
        int fromIndex, max;
        std::int64_t rid;
        Pick pick;
        Slots after;
    };
    // A hero not in the copy first meets the limit, then tries his slot in origin, then searches
    // from fromIndex and wraps round: from 7, with 7 and 8 filled, he lands in 0. The last case
    // has a limit of 12 but nine filled slots, so room under the limit is not enough.
    const Case cases[] = {
        {"in the copy: his first slot empties", {0, 3, 0, 3}, {}, 0, 5, 3, Pick::Removed, {0, 0, 0, 3}},
        {"no room allowed", {1, 2}, {}, 0, 2, 3, Pick::Full, {1, 2}},
        {"a limit of 0 takes no one", {}, {}, 0, 0, 3, Pick::Full, {}},
        {"back to his slot at opening", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 3}, 0, 5, 3, Pick::Placed, {1, 0, 0, 0, 3}},
        {"from slot 7 with 7 and 8 filled: slot 0", {0, 0, 0, 0, 0, 0, 0, 1, 2}, {}, 7, 5, 3, Pick::Placed,
         {3, 0, 0, 0, 0, 0, 0, 1, 2}},
        {"his old slot taken: the first free from the slot opened", {1, 0, 0, 0, 2}, {0, 0, 0, 0, 3}, 2, 5, 3,
         Pick::Placed, {1, 0, 3, 0, 2}},
        {"his old slot taken and none free: not placed", {1, 2, 4, 5, 6, 7, 8, 9, 10}, {0, 3}, 0, 12, 3,
         Pick::NoFreeSlot, {1, 2, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slots copy = c.copy;
        // pickHero edits its first argument in place, so the refused cases also prove that the
        // slots stay as they were.
        EXPECT_EQ(embattle::pickHero(copy, c.origin, c.fromIndex, c.max, c.rid), c.pick);
        EXPECT_EQ(copy, c.after);
    }
}

// The sample player's heroes: the Warden (1), the Archer (2) and the Strategist (3).
class EmBattleRoleListPanelScreen : public testing::ScreenTest {
protected:
    EmBattleRoleListPanelScreen() : ScreenTest(EmBattleRoleListPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
    void open(const Slots& team, int fromIndex, int max) {
        EmBattleRoleListPanel::show(team, fromIndex, max, [this](const Slots& copy) { handed_ = copy; });
        host_.advance(0.5);
        ASSERT_TRUE(present(kName));
    }
    static std::int64_t force(std::int64_t rid) { return Role::findById(rid)->getFightForce(); }
    static std::string rowOf(int n) { return "list_bg_img/rank_sv/#" + std::to_string(n); }
    static std::string row(int n, const std::string& part) { return rowOf(n) + "/" + part; }
    // The total under the list: the root's own label (each row has one of the name too).
    std::string totalForce() {
        for (const host::Widget& w : host_.windows().findShown(kName).getPanelObj().GetRawPanel().getChildren())
            if (w.getName() == "fight_force_tx") return w.getText();
        // A text no number can equal, so a missing label fails the comparison.
        return "none";
    }
    std::string lastPrompt() {
        const auto all = host_.prompts().shownTexts();
        return all.empty() ? std::string() : all.back();
    }
    // Empty until the callback runs, which tells "nothing handed back" apart from an empty
    // formation.
    std::optional<Slots> handed_;
};

TEST_F(EmBattleRoleListPanelScreen, ListsTheHeroesStrongestFirstMarkingThoseInTheFormation) {
    open({1, 2}, 0, 5);
    std::vector<std::int64_t> forces;
    for (int n = 1; n <= 3; ++n) forces.push_back(std::stoll(text(kName, row(n, "fight_force_tx"))));
    // Read from the last row up, the forces must not fall; equal forces pass.
    EXPECT_TRUE(std::is_sorted(forces.rbegin(), forces.rend())) << "strongest first";
    int marked = 0;
    for (int n = 1; n <= 3; ++n) marked += visible(kName, row(n, "select_mark_ico")) ? 1 : 0;
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(totalForce(), std::to_string(force(1) + force(2)));
}

TEST_F(EmBattleRoleListPanelScreen, TapsEditTheCopyAndOnlyOkHandsItBack) {
    open({1, 2}, 0, 3);
    // Find the Strategist's row by its name.
    int strategist = 0;
    // Rows are ordered by fight force, so a hero's row number is not his id.
    for (int n = 1; n <= 3; ++n)
        if (text(kName, row(n, "name_tx")) == Role::findById(3)->getName()) strategist = n;
    ASSERT_NE(strategist, 0);
    ASSERT_EQ(tap(kName, rowOf(strategist)), "");
    EXPECT_TRUE(visible(kName, row(strategist, "select_mark_ico")));
    EXPECT_EQ(totalForce(), std::to_string(force(1) + force(2) + force(3)));
    ASSERT_EQ(tap(kName, rowOf(strategist)), "");
    EXPECT_FALSE(visible(kName, row(strategist, "select_mark_ico")));
    EXPECT_FALSE(handed_) << "nothing goes back before OK";

    ASSERT_EQ(tap(kName, rowOf(strategist)), "");
    ASSERT_EQ(tap(kName, "list_bg_img/ok_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(handed_);
    // The list was opened for slot 0, but 0 and 1 are filled, so the Strategist takes 2, the first
    // free slot.
    EXPECT_EQ(*handed_, (Slots{1, 2, 3}));
    EXPECT_FALSE(present(kName));
}

TEST_F(EmBattleRoleListPanelScreen, AFullCopyRefusesMoreAndAnEmptyOneRefusesOk) {
    open({1, 2}, 0, 2);
    for (int n = 1; n <= 3; ++n) {
        // Both places are taken by marked heroes, so only the unmarked one is tapped and refused.
        if (visible(kName, row(n, "select_mark_ico"))) continue;
        ASSERT_EQ(tap(kName, rowOf(n)), "");
        EXPECT_EQ(lastPrompt(), "最多只可上阵2人");
        EXPECT_FALSE(visible(kName, row(n, "select_mark_ico")));
    }
    // Taking heroes off still works at the limit; this empties the copy, which OK then refuses
    // while the list stays open.
    for (int n = 1; n <= 3; ++n)
        if (visible(kName, row(n, "select_mark_ico"))) { ASSERT_EQ(tap(kName, rowOf(n)), ""); }
    ASSERT_EQ(tap(kName, "list_bg_img/ok_btn"), "");
    EXPECT_EQ(lastPrompt(), "Keep at least one hero in the formation.");
    EXPECT_TRUE(present(kName));
    ASSERT_EQ(tap(kName, "list_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kName));
    EXPECT_FALSE(handed_) << "close hands nothing back";
}

}  // namespace
}  // namespace vestrano
