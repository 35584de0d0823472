// The hub's growth training and troop-class advance tabs on the sample pack.
#include <gtest/gtest.h>

#include "host/headless/prompts.h"
#include "host/json.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/advance_tab.h"
#include "vestrano/features/heroes/advance_result_popup.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/features/heroes/pills_tab.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_growth_tabs_test {

constexpr const char* kHub = "RoleBuildingPanel";
// Both tabs live inside the one hub screen, so their widgets are reached by a prefix:
// train("num_tx") reads train_info_bg/num_tx of the hub.
const std::string kTrain = "train_info_bg/";
const std::string kAdvance = "advance_bg_img/";
using M = UiMan::MSG;

// The sample player past the training's open level (14). The Warden (1): green, troop class 1
// at level 2, growth 4 (cap 40), hero level 12; 12 training pills (51) and 5 troop tallies (26)
// held; advancing to level 3 costs 4 tallies and needs hero level 12.
class RoleGrowthTabsScreen : public testing::ScreenTest {
protected:
    RoleGrowthTabsScreen() : ScreenTest(RoleBuilding::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        PlayerCoreData::setPlayerLevel(14);
    }
    // The half second lets the hub open and draw the tab; reads made straight after show() could
    // come too early.
    void open(std::int64_t rid, std::string_view tab) {
        RoleBuilding::show(rid, tab);
        host_.advance(0.5);
    }
    // Returned by value, yet setters called on the result reach the stored hero: the tests below
    // call warden().setLevel(7) on a temporary and then see the hub follow it. A change that made
    // Role a deep copy would break them.
    static Role warden() { return *Role::findById(1); }
    // A material without an entry counts as 0, so callers need not tell "none left" from "never
    // held".
    static std::int64_t held(std::int64_t id) {
        const auto m = Material::findById(id);
        return m ? m->getCount() : 0;
    }
    // Keeps the order of sending and returns only the arguments, so a test can check both how many
    // requests went out and what each one asked for.
    std::vector<host::Json> sent(const char* action) {
        std::vector<host::Json> out;
        for (const auto& r : host_.messages().requests())
            if (r.module == "role" && r.action == action) out.push_back(r.args);
        return out;
    }
    std::string train(const std::string& path) { return text(kHub, kTrain + path); }
    std::string advance(const std::string& path) { return text(kHub, kAdvance + path); }
    // Has to be called before the tap that sends the request, since it sets the answer the server
    // will give. Code 0 marks success, and the action name must match the request's spelling
    // exactly.
    void replyTrain(const host::Json& data) { host_.server().reply("role", "upgrade_grouth", host::Json{{"code", 0}, {"data", data}}); }
    void closeHub() {
        UiMan::hide(host_.windows().findShown(kHub));
        host_.advance(0.5);
    }
    std::string box() { return host_.messageBoxes().top() ? host_.messageBoxes().top()->text : ""; }
};

TEST_F(RoleGrowthTabsScreen, TheTrainingTabShowsGrowthCapPreviewAndMaterial) {
    open(1, ROLE_SUB_FUNC_NAME::TRAIN);
    EXPECT_EQ(train("grouth_tx"), "4");
    EXPECT_EQ(train("max_grouth_tx"), "40");
    // 120 base + 12 of class level 2 + floor(1.2 x 4 x 20 / 20) of growth.
    EXPECT_EQ(train("attack_tx"), "136");
    EXPECT_EQ(train("attack_bg/attr_tx"), "Force");
    // Pills held over the price of one training: 12 in stock, 1 needed.
    EXPECT_EQ(train("num_tx"), "12/1");
    EXPECT_EQ(train("name_tx"), "Training pill");
    // A hero of strategy (the Strategist, type 4) shows the magic icon; no pill held reads 0/1.
    Material::findById(51)->setCount(0);
    closeHub();
    open(3, ROLE_SUB_FUNC_NAME::TRAIN);
    EXPECT_EQ(widget(kHub, kTrain + "attack_bg/ico").getTexture(), "uires/ui_3rd/common/image/icon_mattack.png");
    EXPECT_EQ(train("num_tx"), "0/1");
}

TEST_F(RoleGrowthTabsScreen, TrainingOnceAppliesTheReplyAndTheHubRedrawsTheTab) {
    open(1, ROLE_SUB_FUNC_NAME::TRAIN);
    // The growth in a reply is the new total and not a gain: 4 becomes 6. The pill that was spent
    // comes back as an award of -1, which takes the stock from 12 to 11.
    replyTrain({{"grouth", 6}, {"awards", host::Json::array({host::Json::array({"material", 51, -1})})}});
    ASSERT_EQ(tap(kHub, kTrain + "train_btn"), "");
    host_.advance(0.5);
    ASSERT_EQ(sent("upgrade_grouth").size(), 1u);
    EXPECT_EQ(sent("upgrade_grouth")[0], (host::Json{{"rid", 1}, {"times", 1}}));
    EXPECT_EQ(warden().getGrowth(), 6);
    EXPECT_EQ(held(51), 11);
    EXPECT_EQ(train("grouth_tx"), "6");
    EXPECT_EQ(train("num_tx"), "11/1");
    EXPECT_EQ(text(kHub, "left_img/grouth_tx"), "6") << "the hub redrew itself";
    // A reply without growth writes none and still applies its awards.
    replyTrain({{"awards", host::Json::array({host::Json::array({"material", 51, -1})})}});
    ASSERT_EQ(tap(kHub, kTrain + "train_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(warden().getGrowth(), 6);
    EXPECT_EQ(held(51), 10);
}

TEST_F(RoleGrowthTabsScreen, TenTrainingsAskForWhatIsHeldAndNoneWithoutPills) {
    struct Case {
        bool ten;
        std::int64_t held, times;
    };
    // Ten trainings ask for the smaller of 10 and the pills held, so 3 gives 3 and 25 gives 10. A
    // single training asks for 1 however many are held, and either button gives 0 when there are
    // none.
    for (const Case& c : {Case{true, 3, 3}, Case{true, 10, 10}, Case{true, 25, 10}, Case{false, 7, 1},
                          Case{true, 0, 0}, Case{false, 0, 0}})
        EXPECT_EQ(RoleTrainPanel::trainTimes(c.ten, c.held), c.times) << c.ten << " " << c.held;
    open(1, ROLE_SUB_FUNC_NAME::TRAIN);
    Material::findById(51)->setCount(3);
    // This reply has no awards, so the stock stays at 3 after the training; the test has to set it
    // to 0 itself for the second half.
    replyTrain({{"grouth", 9}});
    ASSERT_EQ(tap(kHub, kTrain + "ten_train_btn"), "");
    host_.advance(0.5);
    ASSERT_EQ(sent("upgrade_grouth").size(), 1u);
    EXPECT_EQ(sent("upgrade_grouth")[0]["times"], 3);
    Material::findById(51)->setCount(0);
    ASSERT_EQ(tap(kHub, kTrain + "ten_train_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("upgrade_grouth").size(), 1u) << "nothing held: nothing sent";
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Not enough training pills.");
}

TEST_F(RoleGrowthTabsScreen, AtTheCapTheTabOffersTheAdvanceAndAReplyReachingItSwitchesOnOk) {
    open(1, ROLE_SUB_FUNC_NAME::TRAIN);
    // 40 is the cap of the Warden's present class, so this reply reaches it exactly and brings up
    // the box straight after the training.
    replyTrain({{"grouth", 40}});
    ASSERT_EQ(tap(kHub, kTrain + "train_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(box(), "Growth is at its cap. Advance the troop class to train further.");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    host_.advance(0.1);
    EXPECT_TRUE(widget(kHub, "role_advance_panel").isVisible());
    EXPECT_FALSE(widget(kHub, "roleinfo_train_panel").isVisible());
    // Back on the training tab at the cap: the tap offers the advance and sends nothing.
    RoleBuilding::switchFunc(ROLE_SUB_FUNC_NAME::TRAIN);
    // With growth already at the cap the check comes before the request, and the box has another
    // wording than the one after a training. The request count therefore stays at the 1 sent
    // earlier.
    ASSERT_EQ(tap(kHub, kTrain + "train_btn"), "");
    EXPECT_EQ(box(), "Growth has reached this class's cap. Advance the troop class to raise it.");
    EXPECT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Cancel), "");
    EXPECT_EQ(sent("upgrade_grouth").size(), 1u);
    EXPECT_TRUE(widget(kHub, "roleinfo_train_panel").isVisible()) << "later: the tab stays";
}

TEST_F(RoleGrowthTabsScreen, TheAdvanceTabShowsBothClassesTheDeltasAndTheCost) {
    open(1, ROLE_SUB_FUNC_NAME::ADVANCE);
    // In the widget names 1 stands for the present class and 2 for the next one: stage_1_ico shows
    // level 2, and soldier_2_ico shows troop type 1 at level 3.
    EXPECT_EQ(widget(kHub, kAdvance + "stage_1_ico").getTexture(), "uires/ui_3rd/common/bg/stage_2.png");
    EXPECT_EQ(widget(kHub, kAdvance + "soldier_2_ico").getTexture(), "uires/ui_3rd/icon/soldier_1_3.png");
    // Attack 136 at level 2; level 3 adds 24 - 12. The cap goes from 40 to 60.
    EXPECT_EQ(advance("attr_img/attack_tx"), "136 (+12)");
    EXPECT_EQ(advance("attr_img/mdefence_tx"), "64 (+0)") << "no magic defence in the class's bonus";
    EXPECT_EQ(advance("attr_img/grouth_tx"), "40 (+20)");
    // The Warden holds 5 tallies for a price of 4 and has exactly the hero level 12 that is
    // needed, so the button is shown and neither the level line nor the top notice is.
    EXPECT_EQ(advance("item_img/num_tx"), "5/4");
    EXPECT_TRUE(visible(kHub, kAdvance + "transfer_btn"));
    EXPECT_FALSE(visible(kHub, kAdvance + "lv_limit_tx"));
    EXPECT_FALSE(visible(kHub, kAdvance + "max_notice_tx"));
}

TEST_F(RoleGrowthTabsScreen, LinesShowTheirDifferenceWhileTheAfterValueIsAboveZero) {
    struct Case {
        RoleAdvancePanel::Line line;
        const char* text;
    };
    // The difference is after minus before, 148 - 136 = 12, and a difference of 0 is still
    // written. An after value of 0 means there is nothing to compare with, so {2100, 0} reads
    // "2100" and not "2100 (-2100)".
    for (const Case& c : {Case{{136, 148}, "136 (+12)"}, Case{{80, 80}, "80 (+0)"}, Case{{2100, 0}, "2100"}})
        EXPECT_EQ(RoleAdvancePanel::lineText(c.line), c.text);
    const RowPtr green = Role::getGrouthData("green");
    ASSERT_TRUE(green);
    // The cap is looked up for the level after the one passed in: level 2 gives the 60 of level 3.
    // At level 5 that lookup finds no column, and the after value stays at 100.
    EXPECT_EQ(RoleAdvancePanel::growthCapLine(green, 2).after, 60);
    EXPECT_EQ(RoleAdvancePanel::growthCapLine(green, 5).after, 100) << "no column Max6: no change";
}

TEST_F(RoleGrowthTabsScreen, AdvancingPlaysTheResultAndSwitchesBackToTraining) {
    open(1, ROLE_SUB_FUNC_NAME::ADVANCE);
    // As with training, the price arrives as a negative award: 5 tallies - 4 leave 1. The level is
    // the new level itself, not a step up.
    host_.server().reply("role", "upgrade_army",
                         host::Json{{"code", 0},
                                    {"data", {{"soldier_level", 3}, {"awards", host::Json::array({host::Json::array({"material", 26, -4})})}}}});
    ASSERT_EQ(tap(kHub, kAdvance + "transfer_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(sent("upgrade_army"), (std::vector<host::Json>{{{"rid", 1}}}));
    EXPECT_EQ(warden().getSoldier().level, 3);
    EXPECT_EQ(held(26), 1);
    EXPECT_TRUE(present(RoleAdvanceResultPanel::kScreenName));
    EXPECT_TRUE(widget(kHub, "roleinfo_train_panel").isVisible()) << "the hub went back to training";
    // The hero is already at level 3 here, so the 136 must come from a snapshot taken before the
    // reply was applied. Taking it afterwards would show 148 on both sides.
    EXPECT_EQ(text(RoleAdvanceResultPanel::kScreenName, "cur_attr_pl/attack_tx"), "136");
    EXPECT_EQ(text(RoleAdvanceResultPanel::kScreenName, "next_attr_pl/attack_tx"),
              "148<img src=\"uires/ui_3rd/common/image/arrow_up.png\"/>");
}

TEST_F(RoleGrowthTabsScreen, ShortOfTalliesOrLevelTheAdvanceSendsNothing) {
    // One tally short of the price of 4, while the hero level still suffices, so the material
    // alone stops the advance.
    Material::findById(26)->setCount(3);
    open(1, ROLE_SUB_FUNC_NAME::ADVANCE);
    EXPECT_EQ(advance("item_img/num_tx"), "3/4");
    EXPECT_EQ(widget(kHub, kAdvance + "item_img/num_tx").getColor(), COLOR_TYPE::RED);
    ASSERT_EQ(tap(kHub, kAdvance + "transfer_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(sent("upgrade_army").empty());
    EXPECT_TRUE(present("vip-prompt-tips-vst")) << "the VIP prompt offers the way to the tallies";
    // The Archer (2, troop class 1, hero level 10) needs level 8 for class 2: shown; hero level
    // too low hides the button behind the red requirement.
    warden().setLevel(7);
    RoleBuilding::switchFunc(ROLE_SUB_FUNC_NAME::ADVANCE);
    // Setting the hero's level does not by itself redraw the tab; the message makes the hub read
    // level 7 and swap the button for the requirement line.
    UiMan::sendMessage(M::ROLEBUILDING_UPDATEALL);
    EXPECT_FALSE(visible(kHub, kAdvance + "transfer_btn"));
    EXPECT_TRUE(visible(kHub, kAdvance + "lv_limit_tx"));
    EXPECT_EQ(advance("lv_limit_tx"), "Needs hero level 12");
}

// The Archer's troop type 2 has no level 6 in soldier.dat: nothing to advance to.
TEST_F(RoleGrowthTabsScreen, WithoutANextClassRowTheAdvanceIsHiddenAndAReplyWithoutALevelKeepsIt) {
    Role::findById(2)->setSoldierLevel(5);
    open(2, ROLE_SUB_FUNC_NAME::ADVANCE);
    EXPECT_FALSE(visible(kHub, kAdvance + "transfer_btn"));
    EXPECT_FALSE(visible(kHub, kAdvance + "item_img"));
    // At least one line and not exactly one, because the tab may look the missing row up more than
    // once while drawing.
    EXPECT_GE(linesHolding("soldier.dat has no level 6 of troop type 2"), 1);
    closeHub();
    open(1, ROLE_SUB_FUNC_NAME::ADVANCE);
    // Each field of the reply is applied on its own: the growth is written although the level is
    // absent. A missing level must not be read as 0, which would throw the hero back.
    host_.server().reply("role", "upgrade_army", host::Json{{"code", 0}, {"data", {{"grouth", 41}}}});
    ASSERT_EQ(tap(kHub, kAdvance + "transfer_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(warden().getSoldier().level, 2) << "no soldier_level: none written";
    EXPECT_EQ(warden().getGrowth(), 41);
}

TEST_F(RoleGrowthTabsScreen, AtLevelFifteenTheTabShowsTheTopOfTheClass) {
    warden().setSoldierLevel(15);
    open(1, ROLE_SUB_FUNC_NAME::ADVANCE);
    EXPECT_TRUE(visible(kHub, kAdvance + "max_notice_tx"));
    // With no next class, everything that belongs to one goes: its pictures, the arrow, the price,
    // the button and the level requirement.
    for (const char* hidden : {"soldier_2_ico", "stage_2_ico", "arrow_ico", "upgrade_succ_ico", "item_img", "transfer_btn",
                               "lv_limit_tx"})
        EXPECT_FALSE(visible(kHub, kAdvance + hidden)) << hidden;
    EXPECT_EQ(advance("attr_img/attack_tx"), std::to_string(warden().getAttack())) << "every layer, no difference";
}

}  // namespace role_growth_tabs_test
}  // namespace vestrano
