#include "vestrano/features/tavern/tavern_screen.h"
#include "vestrano/features/formation/formation_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/json.h"
#include "host/typed_widget.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace embattle_panel_test {

using embattle::Slots;
constexpr const char* kName = "EmBattlePanel";

// The sample pack's player: level 12 (five heroes allowed, more from level 20), the Warden (1,
// blade and shield) in slot 0 and the Archer (2, pikemen) in slot 1; the Strategist (3) owned
// but not placed; the campaign passed up to stage 12. Stage 5 is a boss stage with monsters in
// slots 0, 1, 3, 4 (Raider Chief, a god form) and 6.
class EmBattlePanelScreen : public testing::ScreenTest {
protected:
    EmBattlePanelScreen() : ScreenTest(EmBattlePanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // What the simulator reads: the catalogue names the heroes.
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        seams::reset();
    }
    void open(std::int64_t battleId = 5, const std::string& from = "duplicate", const Json& args = Json()) {
        EmBattlePanel::show(battleId, from, [this] { ++fights_; }, args);
        host_.advance(0.5);
        ASSERT_TRUE(present(kName));
    }
    host::Widget layer() { return widget(kName, "legion_layer"); }
    // The units on the layer: own ones are named after their hero, enemy ones after their slot.
    std::vector<host::Widget> units(const std::string& prefix) {
        std::vector<host::Widget> out;
        for (const host::Widget& w : layer().getChildren())
            if (w.getName().rfind(prefix, 0) == 0) out.push_back(w);
        return out;
    }
    host::Widget unitOf(std::int64_t hero) { return widget(kName, "legion_layer/legion_" + std::to_string(hero)); }
    int slotOf(std::int64_t hero) { return unitOf(hero).getSlotIndex(); }
    // Where a unit is grabbed (its touch rectangle's centre), and where a slot's unit stands.
    host::Point grip(const host::Widget& unit) {
        const host::Rect r = unit.getBgRect();
        return {unit.getPosition().x + r.x + r.width / 2, unit.getPosition().y + r.y + r.height / 2};
    }
    host::Point slotPoint(int slot) {
        const host::Point panel = widget(kName, "legion_pl").getPosition();
        const host::Point own = widget(kName, "legion_pl/item_left_" + std::to_string(slot) + "_ico").getPosition();
        return {panel.x + own.x, panel.y + own.y};
    }
    // Drags the unit by its grip so that it ends at `to` (a unit position), then lets the flights end.
    void drag(const host::Widget& unit, host::Point to) {
        const host::Point from = grip(unit);
        const host::Point start = unit.getPosition();
        const host::Point end{from.x + to.x - start.x, from.y + to.y - start.y};
        ASSERT_EQ(host_.touch().windowTouch(host::TouchEvent::Began, from), "");
        host_.touch().windowTouch(host::TouchEvent::Moved, {(from.x + end.x) / 2, (from.y + end.y) / 2});
        host_.touch().windowTouch(host::TouchEvent::Moved, end);
        host_.touch().windowTouch(host::TouchEvent::Ended, end);
        host_.advance(0.3);
    }
    // The sample bag is full, so a campaign Fight asks first; OK goes on.
    void fight() {
        ASSERT_EQ(tap(kName, "fight_btn"), "");
        const auto* box = host_.messageBoxes().top();
        if (box && box->text == kBagFull) host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    }
    static constexpr const char* kBagFull =
        "The bag is full: new equipment will be lost. Fight anyway?";
    std::size_t saves() { return host_.messages().find("battle", "save_team").size(); }
    Json lastSaved() {
        const auto* sent = host_.messages().last("battle", "save_team");
        return sent ? sent->args : Json();
    }
    void replySave() { host_.server().reply("battle", "save_team", {{"code", 0}, {"data", Json::object()}}); }
    Slots stored() { return PlayerCoreData::getTeamData().heroes; }
    std::vector<std::string> seamsNamed(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& c : seams::calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    std::string lastPrompt() {
        const auto all = host_.prompts().shownTexts();
        return all.empty() ? std::string() : all.back();
    }

    void setLevel(std::int64_t level) { host_.player().mutableValues().level = level; }

    int fights_ = 0;
};

TEST_F(EmBattlePanelScreen, EveryKindOpensWithItsEnemyLineUp) {
    struct Case {
        const char* from;
        std::int64_t battleId;
        const char* args;
        std::size_t enemies;
        const char* enemyForce;
    };
    const Case cases[] = {
        {"duplicate", 5, "null", 5, "11900"},
        {"", 5, "null", 5, "11900"},  // no kind: the campaign
        {"protect", 301, "null", 4, "5300"},
        {"rank", 0, "null", 0, "?????"},
        {"legion_war", 0, "null", 0, "?????"},
        {"one_ride", 1, R"({"num": 3})", 3, "4500"},
        {"one_ride", 1, "null", 0, "?????"},
        {"tower", 2, "null", 4, "8500"},
        {"shilian", 401, "{}", 4, "9600"},  // the battle row's own fight force
        {"secretroom", 501, "null", 3, "5000"},
        {"role_story", 2, "null", 2, "2000"},
        {"legion_duplicate", 1, "null", 2, "2000"},
        {"duplicate", 999, "null", 0, "?????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.battleId));
        const bool trial = std::string(c.from) == "shilian";
        if (trial) replySave();  // the trial saves even an unchanged formation
        open(c.battleId, c.from, json::decode(c.args));
        EXPECT_EQ(units("enemy_").size(), c.enemies);
        EXPECT_EQ(text(kName, "info_pl/right_fight_force_tx"), c.enemyForce);
        EXPECT_EQ(units("legion_").size(), 2u);
        EXPECT_EQ(slotOf(1), 0);
        EXPECT_EQ(slotOf(2), 1);
        ASSERT_EQ(tap(kName, "close_btn"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kName)) << "an unchanged formation closes at once";
    }
    EXPECT_EQ(saves(), 1u);
    EXPECT_EQ(fights_, 0);
    EmBattlePanel::show(5, "arena");
    EXPECT_FALSE(present(kName)) << "a kind no caller has opens nothing";
}

TEST_F(EmBattlePanelScreen, TheFightForcesTheDeployCountAndTheOrderNumbers) {
    open();
    const std::int64_t own = Role::findById(1)->getFightForce() + Role::findById(2)->getFightForce();
    EXPECT_EQ(text(kName, "info_pl/left_fight_force_tx"), std::to_string(own));
    EXPECT_TRUE(visible(kName, "notice_pl/notice_1_tx_bg"));
    EXPECT_FALSE(visible(kName, "notice_pl/notice_2_tx_bg"));
    EXPECT_EQ(text(kName, "notice_pl/notice_1_tx_bg/cur_num_ta"), "2");
    EXPECT_EQ(text(kName, "notice_pl/notice_1_tx_bg/total_num_ta"), "5");
    EXPECT_EQ(text(kName, "notice_pl/notice_1_tx_bg/level_ta"), "20");
    EXPECT_EQ(text(kName, "legion_layer/legion_1/num_tx"), "1st");
    EXPECT_EQ(text(kName, "legion_layer/legion_2/num_tx"), "2nd");
    EXPECT_NE(text(kName, "legion_layer/legion_1/name_tx").find("Warden of the North Gate"), std::string::npos) << text(kName, "legion_layer/legion_1/name_tx");
    // Filled slots hide their plus; empty ones show it while more heroes are allowed.
    EXPECT_FALSE(visible(kName, "legion_pl/add_left_0_icon"));
    EXPECT_TRUE(visible(kName, "legion_pl/add_left_2_icon"));
    // Enemy units stand on the enemy slots, god forms at full size.
    EXPECT_EQ(widget(kName, "legion_layer/enemy_4").getScaleX(), 1.0);
    EXPECT_EQ(widget(kName, "legion_layer/enemy_0").getScaleX(), 0.8);
}

TEST_F(EmBattlePanelScreen, EachRowShowsWhoCountersWhom) {
    // Stage 5's leaders: row 0 Hill Shaman (counsellor), row 1 Storm Seer (female troop), row 2
    // none. Own: row 0 the Warden (blade and shield), row 1 the Archer (pikemen), row 2 none.
    open();
    const auto arrows = [this](int row) {
        const std::string base = "legion_pl/restrain_" + std::to_string(row) + "_bg";
        std::string shown;
        for (const char* arrow : {"arrow_img", "arrow_left_img", "arrow_right_img"})
            if (visible(kName, base + "/" + arrow)) shown += arrow;
        return visible(kName, base) ? shown : "hidden";
    };
    EXPECT_EQ(arrows(1), "arrow_img");
    EXPECT_EQ(arrows(2), "arrow_img");
    EXPECT_EQ(arrows(3), "hidden") << "no leader on either side";
    EXPECT_GT(widget(kName, "legion_pl/restrain_1_bg/arrow_img").getNumberOfRunningActions(), 0) << "it pulses";

    // The Strategist (counsellor) against the Shaman: the box without an arrow.
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.5);
    PlayerCoreData::saveTeamData(Formation{{3, 1, 2, 0, 0, 0, 0, 0, 0}});
    open();
    EXPECT_EQ(arrows(1), "") << "counsellor against counsellor: the box without an arrow";
    EXPECT_EQ(arrows(2), "arrow_img");
    // Tower battle 2 leads row 2 with the Bandit Scout (blade and shield).
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.5);
    open(2, "tower");
    EXPECT_EQ(arrows(3), "arrow_left_img") << "the Archer's pikemen are countered by blade and shield";
}

TEST_F(EmBattlePanelScreen, DraggingTradesFilledSlotsMovesToEmptyOnesAndFliesBackOutside) {
    open();
    drag(unitOf(1), slotPoint(1));
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(slotOf(2), 0) << "the unit standing there takes the dragged one's slot";
    EXPECT_EQ(unitOf(2).getPosition().x, slotPoint(0).x);
    EXPECT_EQ(text(kName, "legion_layer/legion_2/num_tx"), "1st") << "order numbers follow the slots";

    drag(unitOf(1), slotPoint(4));
    EXPECT_EQ(slotOf(1), 4);
    EXPECT_TRUE(visible(kName, "legion_pl/add_left_1_icon")) << "the old slot is empty again";
    EXPECT_EQ(unitOf(1).getZOrder(), embattle::zOrderOfSlot(4)) << "the slot's drawing order once it landed";

    // Dropped off the field (the enemy's side): back to its slot, nothing changes.
    drag(unitOf(1), {slotPoint(4).x + 400, slotPoint(4).y});
    EXPECT_EQ(slotOf(1), 4);
    EXPECT_EQ(unitOf(1).getPosition().x, slotPoint(4).x);

    // A cancelled touch is a drop outside the area.
    const host::Point from = grip(unitOf(2));
    ASSERT_EQ(host_.touch().windowTouch(host::TouchEvent::Began, from), "");
    EXPECT_EQ(unitOf(2).getZOrder(), embattle::kDraggedZOrder);
    host_.touch().windowTouch(host::TouchEvent::Moved, {from.x - 100, from.y});
    host_.touch().windowTouch(host::TouchEvent::Canceled, {from.x - 100, from.y});
    host_.advance(0.3);
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_EQ(unitOf(2).getPosition().x, slotPoint(0).x);
    EXPECT_EQ(unitOf(2).getZOrder(), embattle::zOrderOfSlot(0));

    // Enemy units and empty ground are not taken.
    EXPECT_NE(host_.touch().windowTouch(host::TouchEvent::Began, grip(widget(kName, "legion_layer/enemy_0"))), "");

    // The working formation went with the units: Fight saves it.
    replySave();
    fight();
    host_.advance(0.5);
    EXPECT_EQ(lastSaved(), (Json{{"team", embattle::formationRecord({2, 0, 0, 0, 1, 0, 0, 0, 0})}}));
    EXPECT_EQ(stored(), (Slots{2, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(fights_, 1);
}

// A step pointing at the fifth slot (target 19) shows its pointer only while that slot is empty,
// and a drop that fills it closes the pointer.
TEST_F(EmBattlePanelScreen, TheTutorialPointsAtAnEmptyGuidedSlotAndADropThatFillsItClosesThePointer) {
    requireModule(PlayerGuidePanel::kModulePath);
    const auto pointer = [this] { return present(PlayerGuidePanel::kScreenName); };
    testing::useGuide("1\t\t\t19,0,0,Here,0,0,1\tPoint,3\t2\t\t\t0\n", 1);
    open();
    ASSERT_TRUE(pointer());
    drag(unitOf(2), slotPoint(4));
    ASSERT_EQ(slotOf(2), 4);
    EXPECT_FALSE(pointer());
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.5);

    PlayerCoreData::saveTeamData(Formation{{1, 0, 0, 0, 2, 0, 0, 0, 0}});
    open();
    EXPECT_FALSE(pointer()) << "the guided slot is filled already";
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_EMBATTLE_FIGHTBTN, Json::object());
    host_.advance(0.1);
    EXPECT_TRUE(pointer()) << "the fight button's message points at it";
}

TEST_F(EmBattlePanelScreen, AnEmptySlotOpensTheHeroListOnACopyAndTheScreenFollowsWhatItStores) {
    open();
    ASSERT_EQ(tap(kName, "legion_pl/item_left_5_ico"), "");
    EXPECT_TRUE(present(ExchangeRoleListPanel::kScreenName)) << "the card list, fielding into slot 5";
    EXPECT_FALSE(host::ui::as<host::ui::TouchLayer>(layer()).isLayerTouchEnabled()) << "the list lies over it";
    host_.windows().HideObject(host_.windows().findShown(ExchangeRoleListPanel::kScreenName), 0);
    host_.advance(0.1);
    ASSERT_EQ(tap(kName, "legion_pl/item_left_0_ico"), "");
    EXPECT_FALSE(present(ExchangeRoleListPanel::kScreenName)) << "a filled slot opens nothing";

    // The list stored the Strategist in slot 5 and moved the Warden to slot 2, then said so.
    PlayerCoreData::saveTeamData(Formation{{0, 2, 1, 0, 0, 3, 0, 0, 0}});
    UiMan::sendMessage(UiMan::MSG::EMBATTLE_ADD_ROLE);
    host_.advance(0.3);
    EXPECT_EQ(slotOf(1), 2) << "flown to its new slot";
    EXPECT_EQ(slotOf(3), 5) << "made on its slot";
    EXPECT_EQ(units("legion_").size(), 3u) << "one unit per filled slot";
    EXPECT_EQ(text(kName, "notice_pl/notice_1_tx_bg/cur_num_ta"), "3");

    // A hero taken off by the list loses his unit.
    PlayerCoreData::saveTeamData(Formation{{0, 0, 1, 0, 0, 3, 0, 0, 0}});
    UiMan::sendMessage(UiMan::MSG::EMBATTLE_ADD_ROLE);
    host_.advance(0.3);
    EXPECT_EQ(units("legion_").size(), 2u);
    EXPECT_FALSE(unitOf(2).alive());
    // Stored already: closing saves nothing.
    ASSERT_EQ(tap(kName, "close_btn"), "");
    EXPECT_EQ(saves(), 0u);
}

TEST_F(EmBattlePanelScreen, FollowingAFormationLeavesOneUnitPerFilledSlot) {
    open();
    // The Archer moves onto the Warden's slot and the Warden leaves the team.
    PlayerCoreData::saveTeamData(Formation{{2, 0, 0, 0, 0, 0, 0, 0, 0}});
    UiMan::sendMessage(UiMan::MSG::EMBATTLE_ADD_ROLE);
    host_.advance(0.3);
    ASSERT_EQ(units("legion_").size(), 1u);
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_EQ(text(kName, "legion_layer/legion_2/num_tx"), "1st");
    // Dragged, the one unit left answers for its slot.
    drag(unitOf(2), slotPoint(3));
    EXPECT_EQ(slotOf(2), 3);
    EXPECT_TRUE(visible(kName, "legion_pl/add_left_0_icon"));
}

TEST_F(EmBattlePanelScreen, AFullFormationTakesNoTapsOnEmptySlots) {
    PlayerCoreData::saveTeamData(Formation{{1, 2, 3, 0, 0, 0, 0, 0, 0}});
    setLevel(1);  // level 1 allows three heroes
    open();
    EXPECT_FALSE(visible(kName, "legion_pl/add_left_3_icon"));
    EXPECT_NE(tap(kName, "legion_pl/item_left_3_ico"), "");
    EXPECT_FALSE(present(ExchangeRoleListPanel::kScreenName));
}

TEST_F(EmBattlePanelScreen, FightWithAnUnchangedTeamFightsWithoutSaving) {
    PlayerCoreData::setEquipMaxSize(0);  // a bag with no room bought: full
    open();
    // The full bag asks first; Cancel stays.
    ASSERT_EQ(tap(kName, "fight_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, kBagFull);
    host_.messageBoxes().press(host::headless::BoxButton::Cancel);
    host_.advance(0.5);
    EXPECT_EQ(fights_, 0);
    EXPECT_TRUE(present(kName));
    fight();
    host_.advance(0.5);
    EXPECT_EQ(fights_, 1);
    EXPECT_EQ(saves(), 0u);
    EXPECT_FALSE(present(kName));
}

TEST_F(EmBattlePanelScreen, ASaveIsSentOnceAtATimeAndAFailedOneKeepsTheScreen) {
    open();
    drag(unitOf(2), slotPoint(4));
    host_.server().fail("battle", "save_team", 7, "busy");
    fight();
    fight();
    ASSERT_EQ(tap(kName, "close_btn"), "");
    EXPECT_EQ(saves(), 1u) << "Fight and close wait for the save that is out";
    host_.advance(0.5);
    EXPECT_TRUE(present(kName));
    EXPECT_EQ(fights_, 0);
    EXPECT_EQ(stored(), (Slots{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(linesHolding("request error : busy"), 1);

    // A reply that cannot be read is a failure too.
    host_.server().malformed("battle", "save_team", "{not json");
    fight();
    host_.advance(0.5);
    EXPECT_TRUE(present(kName));
    EXPECT_EQ(fights_, 0);

    replySave();
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(saves(), 3u);
    EXPECT_EQ(stored(), (Slots{1, 0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(lastPrompt(), "Formation saved");
    EXPECT_EQ(fights_, 0) << "close saves without fighting";
    EXPECT_FALSE(present(kName));
}

TEST_F(EmBattlePanelScreen, TheTrialSendsItsHiredHeroesAlwaysAndKeepsOnlyTheOwnOnes) {
    open(401, "shilian", Json{{"1018", {{"soldier_level", 4}}}});
    EXPECT_EQ(text(kName, "notice_pl/notice_2_tx_bg/total_num_ta"), "7") << "five allowed, two more hired";
    EXPECT_TRUE(visible(kName, "notice_pl/notice_2_tx_bg"));
    EXPECT_EQ(widget(kName, "go_tavern_btn/go_tavern_tx_ico").getTexture(), EmBattlePanel::kTrialCaption);

    // The second button stores the trial formation and opens the hire picker, which places
    // the Scarlet General (card 18) hired as 1018 in slot 2.
    ASSERT_EQ(tap(kName, "go_tavern_btn"), "");
    EXPECT_EQ(host_.messages().find("mercenary", "get_mercenary_list").size(), 1u) << "the hire picker's list is asked for";
    PlayerCoreData::saveShiLianTeamData(Formation{{1, 2, 1018, 0, 0, 0, 0, 0, 0}});
    UiMan::sendMessage(UiMan::MSG::EMBATTLE_ADD_ROLE);
    host_.advance(0.3);
    const host::Widget hired = widget(kName, "legion_layer/hired_1018");
    ASSERT_TRUE(hired.alive());
    EXPECT_EQ(hired.getSlotIndex(), 2);
    EXPECT_EQ(hired.GetRoleId(), 18);
    EXPECT_EQ(hired.getSoliderType(), 3);

    replySave();
    ASSERT_EQ(tap(kName, "fight_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastSaved(), (Json{{"team", embattle::formationRecord({1, 2, 1018})}}));
    EXPECT_EQ(stored(), (Slots{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PlayerCoreData::getShiLianTeamData().heroes, stored()) << "the trial formation is cleared";
    EXPECT_EQ(fights_, 1);

    // Unchanged, the trial saves all the same.
    replySave();
    open(401, "shilian", Json::object());
    ASSERT_EQ(tap(kName, "fight_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(saves(), 2u);
}

TEST_F(EmBattlePanelScreen, ElsewhereTheSecondButtonOpensTheTavernAndAHeroOf1000IsSavedAsEmpty) {
    PlayerCoreData::saveTeamData(Formation{{1, 2, 1000, 0, 0, 0, 0, 0, 0}});
    setLevel(static_cast<std::int64_t>(getGlobalIntegerValue("GetGodRoleOpenLevel", 0)));
    open();
    ASSERT_EQ(tap(kName, "go_tavern_btn"), "");
    ASSERT_TRUE(present(TavernMainPanel::kScreenName));
    UiMan::hide(host_.windows().findShown(TavernMainPanel::kScreenName));
    host_.advance(0.1);
    replySave();
    fight();
    host_.advance(0.5);
    EXPECT_EQ(lastSaved(), (Json{{"team", embattle::formationRecord({1, 2, 0})}}));
}

TEST_F(EmBattlePanelScreen, APassedBossStageNeedsItsFood) {
    host_.player().mutableValues().food = 0;
    open();
    ASSERT_EQ(tap(kName, "fight_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Not enough food. Buy some?");
    EXPECT_EQ(fights_, 0);
    EXPECT_EQ(saves(), 0u);
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_TRUE(present("buyfood-in-vst"));
}

TEST_F(EmBattlePanelScreen, BelowTheFoodLevelTheShortageIsOnlySaid) {
    host_.player().mutableValues().food = 0;
    setLevel(1);
    open();
    ASSERT_EQ(tap(kName, "fight_btn"), "");
    EXPECT_EQ(lastPrompt(), "Not enough food.");
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(fights_, 0);
}

TEST_F(EmBattlePanelScreen, AStageNotYetPassedNeedsNoFood) {
    host_.player().mutableValues().food = 0;
    open(15);  // a boss stage not reached yet
    fight();
    host_.advance(0.5);
    EXPECT_EQ(fights_, 1);
}

}  // namespace
}  // namespace vestrano
