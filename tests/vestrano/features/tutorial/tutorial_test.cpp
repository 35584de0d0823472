/*
 * Tests the tutorial's state machine: parsing guide.dat into steps, advancing on reported goals,
 * holding back on conditions, skipping steps already met, running actions and pointing at targets.
 * Tests load rows with useGuide and then report events directly, through the host's entry points
 * or through GuideReports. An advance closes the pointer and reports the new step to the server.
 * The fixture listens to the close and pointer messages and reads the server requests, so most
 * checks compare these records with the current step.
 */
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/effect_overlay.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_manager.h"

#include <map>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/left_bottom_frame.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/city/city_screen.h"
#include "vestrano/features/tutorial/dialogue_screen.h"
#include "vestrano/features/tutorial/new_function_popup.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/features/tutorial/rob_material_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace player_guide_data_test {

using P = PlayerGuideData;
using testing::guideTable;
using testing::useGuide;
// One fixed server time, so that training seats can be set to end before or after it.
constexpr std::int64_t kNow = 1767243600;

std::vector<std::string> keys(const std::vector<GuideEntry>& entries) {
    std::vector<std::string> out;
    // Writes an entry as its key and digits, for example "Hide 8". An entry without digits is the
    // bare key, so one with neither becomes an empty string.
    for (const GuideEntry& e : entries) out.push_back(e.key + (e.digits.empty() ? "" : " " + e.digits));
    return out;
}

class PlayerGuideTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host_.userDataHost().setServerTime(kNow);
        // The handlers capture this fixture and hang on spy_. They count closings and collect
        // pointers from here on, so tests clear the list or remember a count before the part they
        // measure.
        UiMan::registerMessage(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL, spy_, [this](const std::string&, const Json&) { ++closes_; });
        // Every pointer message, with the target and the fixed flag of the record it carries.
        for (const UiMan::Msg msg : UiMan::allMessages()) {
            const std::string text(msg.text());
            // Keeps the messages that ask for a pointer on a button, such as
            // playerguide_city_shopbtn; the closing message does not end in btn and is counted
            // above.
            if (text.rfind("playerguide_", 0) != 0 || !text.ends_with("btn")) continue;
            UiMan::registerMessage(msg, spy_, [this, text](const std::string&, const Json& record) {
                // A record is kept as text, for example "playerguide_city_shopbtn 2 fixed", which
                // lets a test compare message, target and flag in one go.
                pointers_.push_back(text + " " + textOf(field(record, "widgetID")) + (field(record, "ifFixed") == true ? " fixed" : ""));
            });
        }
    }
    static std::optional<std::int64_t> step() { return P::getCurStepDataId(); }
    // The steps reported to the server so far.
    std::vector<Json> reports() {
        std::vector<Json> out;
        for (const auto* r : host_.messages().find("user", "tutorial")) out.push_back(r->args);
        return out;
    }
    static std::vector<std::string> seamsOf(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& c : seams::calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    void hero(std::int64_t id, std::int64_t fightForce, double growth = 0, std::int64_t strength = 0) {
        host::headless::Fixture(host_.objectStore()).hero(id, "hero", {}, fightForce);
        Role::findById(id)->setGrowth(growth);
        Role::findById(id)->setStrengthLevel(strength);
    }
    // Slots map a place to a hero id, with 0 for an empty place. Input that cannot be read gives
    // an empty formation.
    void team(const Json& slots) { PlayerCoreData::saveTeamData(Formation::read(slots).value_or(Formation{})); }
    // Puts one seat in training that ends at the given time; whether a hero trains depends on that
    // time against the server's.
    void seatUntil(std::int64_t time) {
        host::headless::Self::State self;
        self.train = Json{{"0", {{"level", 1}, {"time", time}}}};
        host_.player().makeSelf(self);
    }
    void buildCity() {
        host_.city().OpenMainCity();
        host_.advance(0.1);
    }
    int closes_ = 0;
    std::vector<std::string> pointers_;
    std::vector<std::string> mapHides_;
    Lifetime spy_;
};

// ---- the table ----

TEST_F(PlayerGuideTest, RowsParseIntoSteps) {
    expectTrappedErrors(0);
    const GuideTable t = guideTable(
        "7\t\t\t\t;;;\t\t\t\t2\n"
        "3\tBattleEnd,4;;9HeroInTroop,2y;junk\tHide,8;Script,005\t2,10,20,Tap here,300,200;5\tBuyGood,3\tnext\tPoint,7\t9\t1\n"
        "x1\t\t\t\t\t\t\t\t\n"
        "7\t\tHide,8;Hide,18\t\t\t4\t\t\t1.0\n");
    // A row without a numeric Id is left out; the first row's id starts the tutorial.
    EXPECT_EQ(t.firstId, std::optional<std::int64_t>(7));
    ASSERT_EQ(t.steps.size(), 2u);
    const GuideStep& s3 = t.steps.at(3);
    ASSERT_TRUE(s3.condition);
    // Empty pieces between semicolons are dropped, the 9 before HeroInTroop and the y after 2 are
    // stripped, and a piece without a comma stays as an entry with an empty key.
    EXPECT_EQ(keys(*s3.condition), (std::vector<std::string>{"BattleEnd 4", "HeroInTroop 2", ""}));
    // A Show is added for each button from 7 to 18 that the cell does not hide: 12 less button 8
    // makes 11. They follow the cell's own entries, and the digits stay text, so 005 keeps its
    // zeros.
    EXPECT_EQ(keys(s3.actions), (std::vector<std::string>{"Hide 8", "Script 005", "Show 7", "Show 9", "Show 10", "Show 11", "Show 12",
                                                          "Show 13", "Show 14", "Show 15", "Show 16", "Show 17", "Show 18"}));
    ASSERT_TRUE(s3.showPlace);
    ASSERT_EQ(s3.showPlace->size(), 2u);
    // The parts of a target are, in order, id, width, height, word, x and y. A target given as an
    // id alone leaves the rest unset, as the 5 below shows.
    EXPECT_EQ((*s3.showPlace)[0].toJson(), (Json{{"widgetID", "2"},
                                                 {"width", "10"},
                                                 {"height", "20"},
                                                 {"word", "Tap here"},
                                                 {"x", "300"},
                                                 {"y", "200"},
                                                 {"complete", false},
                                                 {"ifFixed", false}}));
    EXPECT_EQ((*s3.showPlace)[1].widgetID, std::optional<std::string>("5"));
    EXPECT_FALSE((*s3.showPlace)[1].width);
    EXPECT_EQ(s3.goal->at(0).number, 3);
    EXPECT_FALSE(s3.nextID);  // not a number
    EXPECT_EQ(s3.next2ID, std::optional<std::int64_t>(9));
    EXPECT_TRUE(s3.ifFixed);
    // The later row 7 replaced the earlier: its own actions and the Shows it does not hide.
    const GuideStep& s7 = t.steps.at(7);
    // Two Hides and the 12 - 2 = 10 Shows that remain. With 18 hidden, the last Show is 17.
    EXPECT_EQ(keys(s7.actions).size(), 12u);
    EXPECT_EQ(s7.actions[2].key + s7.actions[2].digits, "Show7");
    EXPECT_EQ(s7.actions.back().digits, "17");
    EXPECT_FALSE(s7.goal);
    EXPECT_TRUE(s7.ifFixed);
    EXPECT_EQ(linesHolding("row 3 skipped, its Id 'x1'"), 1);
}

TEST_F(PlayerGuideTest, DefaultShowsAndFlagsByCell) {
    struct Case {
        const char* actions;
        const char* ifFixed;
        std::size_t shows;
        bool fixed;
        bool goalList;  // the Goal cell ";;" gives an empty list, an empty cell none
    };
    // A cell of mere separators gives all 12 Shows, while an empty Actions cell gives 11. The
    // fixed flag needs the number 1: spaces around it are accepted, 2 and words are not.
    const Case cases[] = {
        {"", "", 11, false, true}, {"Hide,8", "2", 11, false, false}, {"Point,1", "one", 12, false, true}, {";;", " 1 ", 12, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        const GuideStep s =
            guideTable(std::string("1\t\t") + c.actions + "\t\t" + (c.goalList ? ";;" : "") + "\t\t\t\t" + c.ifFixed + "\n").steps.at(1);
        std::size_t shows = 0;
        for (const GuideEntry& a : s.actions) shows += a.key == "Show" ? 1 : 0;
        EXPECT_EQ(shows, c.shows);
        EXPECT_EQ(s.ifFixed, c.fixed);
        // An absent goal and an empty list must stay apart: a step without a goal cannot be ended
        // by a report, but an empty list is met by the first one.
        EXPECT_EQ(s.goal.has_value(), c.goalList);
        if (s.goal) {
            EXPECT_TRUE(s.goal->empty());
        }
    }
}

TEST_F(PlayerGuideTest, TheHostSetsTheStep) {
    EXPECT_EQ(step(), std::optional<std::int64_t>(-1));
    EXPECT_EQ(P::getCurStepData(), nullptr);
    // Setting -1 asks for the start of the table, which is the row written first.
    useGuide("5\t\t\t\t\t\t\t\t\n2\t\t\t\t\t\t\t\t\n", -1);
    EXPECT_EQ(step(), std::optional<std::int64_t>(5));  // the first row, not the smallest id
    host_.callEntry("setPlayerGuideStepIDAPI", Json::array({"2"}));
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    host_.callEntry("setPlayerGuideStepIDAPI", Json::array({"two"}));
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    EXPECT_EQ(linesHolding("'two' is not a step id, ignored"), 1);
    // Step 0 ends the tutorial. Setting step 5 afterwards stores the id but does not start it
    // again: conditions still fail, and the hook animation is free to show.
    P::setStepId(Json(0));
    EXPECT_TRUE(P::isFinished());
    P::setStepId(Json(5));
    EXPECT_EQ(step(), std::optional<std::int64_t>(5));
    EXPECT_TRUE(P::isFinished());
    EXPECT_FALSE(P::checkCondition());
    EXPECT_TRUE(P::isHookAnmationShow());
    EXPECT_FALSE(P::isSkipToCity());
    // No rows: -1 leaves the machine idle.
    useGuide("", -1);
    EXPECT_EQ(step(), std::optional<std::int64_t>(-1));
    EXPECT_EQ(linesHolding("guide.dat has no rows"), 1);
    EXPECT_TRUE(reports().empty());
}

// ---- goals and the step advance ----

TEST_F(PlayerGuideTest, GoalKindsCompleteByTheirRule) {
    struct Case {
        const char* goal;
        std::vector<std::pair<GuideGoal, Json>> reports;
        bool advances;
    };
    // CashRecruit counts down by the reported amount, so 1 + 1 leaves 1 of 3 and 10 is more than
    // enough. OpenInterface needs the same id, as number or text; LightOneDragon needs at least
    // its number; ProtectBattleEnd takes any report. Several goals must all be met, in any order,
    // and both key and number have to fit.
    const Case cases[] = {
        {"CashRecruit,3", {{GuideGoal::CashRecruit, 1}, {GuideGoal::CashRecruit, 1}}, false},
        {"CashRecruit,3", {{GuideGoal::CashRecruit, 1}, {GuideGoal::CashRecruit, 1}, {GuideGoal::CashRecruit, 1}}, true},
        {"CashRecruit,3", {{GuideGoal::CashRecruit, 10}}, true},
        {"CashRecruit,3", {{GuideGoal::CashRecruit, "x"}}, false},
        {"OpenInterface,2", {{GuideGoal::OpenInterface, 12}}, false},
        {"OpenInterface,2", {{GuideGoal::OpenInterface, "2"}}, true},
        {"LightOneDragon,3", {{GuideGoal::LightOneDragon, 2}}, false},
        {"LightOneDragon,3", {{GuideGoal::LightOneDragon, 4}}, true},
        {"ProtectBattleEnd,9", {{GuideGoal::ProtectBattleEnd, 0}}, true},
        {"Point,5;Point,6", {{GuideGoal::Point, 6}, {GuideGoal::Point, 5}}, true},
        {"Point,5", {{GuideGoal::Point, 6}, {GuideGoal::BuyGood, 5}}, false},
        // Campaign progress 12 (the sample login is not played here: the store reads 0).
        {"BattleEnd,0", {{GuideGoal::Point, 1}}, true},
        {";;", {{GuideGoal::WearEquip, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // Step 2 has no goal of its own, so a report too many could not carry the machine past it.
        useGuide(std::string("1\t\t\t\t") + c.goal + "\t2\t\t\t\n2\t\t\t\t\t\t\t\t\n", 1);
        for (const auto& [key, value] : c.reports) P::updateGoal(key, value);
        EXPECT_EQ(step(), std::optional<std::int64_t>(c.advances ? 2 : 1));
    }
}

TEST_F(PlayerGuideTest, TwoCountdownsOfOneKey) {
    useGuide("1\t\t\t\tBuyGood,1;BuyGood,3\t2\t\t\t\n", 1);
    // A report stops at the first countdown it completes: 2 finishes BuyGood,1 and is used up.
    // Below it finishes neither entry, so both go down, 5 to 3 and 3 to 1.
    P::updateGoal(GuideGoal::BuyGood, 2);  // completes the first, the second untouched
    EXPECT_EQ(P::getCurStepData()->goal->at(1).number, 3);
    useGuide("1\t\t\t\tBuyGood,5;BuyGood,3\t2\t\t\t\n", 1);
    P::updateGoal(GuideGoal::BuyGood, 2);  // completes neither: both counted down
    EXPECT_EQ(P::getCurStepData()->goal->at(0).number, 3);
    EXPECT_EQ(P::getCurStepData()->goal->at(1).number, 1);
}

TEST_F(PlayerGuideTest, AnAdvanceResetsTheStepReportsItAndClosesThePointer) {
    // Step 1 has two ways out: its first goal leads to 2, its second to 3. There is no row 3, yet
    // the machine still takes the id and reports it.
    useGuide("1\t\t\t\tBuyGood,2\t2\tBuyGood,1\t3\t\n2\t\t\t\tPoint,9\t1\t\t\t\n", 1);
    P::updateGoal(GuideGoal::BuyGood, 1);  // the first goal does not pass: the second does
    EXPECT_EQ(step(), std::optional<std::int64_t>(3));
    // Leaving the step cleared its complete flags but did not restore its counts. The first goal
    // therefore needs one more, and as it is tested before the second, the way now leads to 2.
    P::setStepId(Json(1));
    P::updateGoal(GuideGoal::BuyGood, 1);  // re-entered: the countdown kept its 1 left
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    P::updateGoal(GuideGoal::Point, 9);
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));
    EXPECT_FALSE(P::getCurStepData()->goal->at(0).complete);  // reset when it was left
    EXPECT_EQ(closes_, 3);
    EXPECT_EQ(reports(), (std::vector<Json>{{{"step", 3}}, {{"step", 2}}, {{"step", 1}}}));
    // The reply stores the step on the player object; a refused one does not.
    host_.player().makeSelf({});
    host_.server().reply("user", "tutorial", Json{{"code", 0}, {"data", Json::object()}});
    useGuide("1\t\t\t\tPoint,1\t4\t\t\t\n4\t\t\t\tPoint,1\t\t\t\t\n", 1);
    P::updateGoal(GuideGoal::Point, 1);
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGuideStepID(), 4);
    host_.server().fail("user", "tutorial", 3, "busy");
    // Step 4 has no Next, so the machine is left without a step. The refused request leaves the
    // stored id at 4.
    P::updateGoal(GuideGoal::Point, 1);  // to no step: an empty step report
    host_.advance(0.5);
    EXPECT_EQ(reports().back(), Json::object());
    EXPECT_EQ(PlayerCoreData::getGuideStepID(), 4);
    EXPECT_EQ(step(), std::nullopt);
    EXPECT_EQ(P::getCurStepData(), nullptr);
}

TEST_F(PlayerGuideTest, ConditionsHoldTheStepBackAndAReportMeanwhileIsLost) {
    // Both conditions must hold before goals are listened to. OpenInterface is completed by a
    // report and stays so, while HeroInTroop is read from the formation at each check.
    useGuide("1\tOpenInterface,2;HeroInTroop,2\t\t\tPoint,3\t2\t\t\t\n", 1);
    hero(1, 100);
    hero(2, 100);
    // The 0 in place 1 is an empty seat, so this formation counts one hero although two are owned.
    team(Json{{"0", 1}, {"1", 0}});
    P::updateGoal(GuideGoal::Point, 3);
    P::updateCondition(GuideGoal::OpenInterface, 1);
    EXPECT_FALSE(P::checkCondition());
    P::updateCondition(GuideGoal::OpenInterface, 2);
    EXPECT_FALSE(P::checkCondition());  // one hero in the formation
    team(Json{{"0", 1}, {"1", 2}});
    EXPECT_TRUE(P::checkCondition());
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));  // the early report was not kept
    P::updateGoal(GuideGoal::Point, 3);
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    // An empty Goal cell: no report ends the step, whatever the second goal holds.
    useGuide("1\t\t\t\t\t2\tPoint,3\t3\t\n", 1);
    P::updateGoal(GuideGoal::Point, 3);
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));
}

// ---- the auto-skip ----

TEST_F(PlayerGuideTest, MetStepsAreSkippedWithOneReport) {
    struct Case {
        const char* what;
        const char* goals;  // Goal, Next, Goal2, Next2 of step 1
        std::int64_t stopsAt;
    };
    // Goals readable from the player's state let a step be skipped without a report. An ordinary
    // entry that is not complete ends the test, so BuyGood before TrainHero blocks it; among state
    // entries one that holds is enough. A met step still needs a next step to go to.
    const Case cases[] = {
        {"a hero trains", "TrainHero,1\t2\t\t", 3},
        {"an ordinary entry not complete ends the test", "BuyGood,1;TrainHero,1\t2\t\t", 1},
        {"one special held is enough", "OneRideBattleEnd,4;HeroInTroop,2\t2\t\t", 3},
        {"the second goal's arena fight", "Point,3\t2\tRankBattle,1\t4", 4},
        {"no next step, no skip", "TrainHero,1\t\t\t", 1},
    };
    seatUntil(kNow + 60);
    // Two owned heroes meet HeroInTroop,2 with no formation set: the skip counts the heroes owned,
    // unlike the condition, which counts those seated.
    hero(1, 10);
    hero(9, 10);
    RankData::setMyData(Json{{"fight_count", 1}});  // no "first": counts as 0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests pile up over the rounds, so each round measures from its own start.
        const std::size_t before = reports().size();
        // Step 2 is met too (two owned heroes), step 3 is not.
        useGuide(std::string("1\t\t\t\t") + c.goals +
                     "\t\n2\t\t\t\tHeroInTroop,2\t3\t\t\t\n3\t\t\t\tPoint,1\t\t\t\t\n"
                     "4\t\t\t\tPoint,1\t\t\t\t\n",
                 1);
        EXPECT_TRUE(P::checkCondition());
        EXPECT_EQ(step(), std::optional<std::int64_t>(c.stopsAt));
        const std::vector<Json> sent = reports();
        // In the first case the walk goes from 1 over 2 to 3 within one check and sends a single
        // report, for step 3. A step that stays sends none.
        ASSERT_EQ(sent.size(), before + (c.stopsAt != 1 ? 1 : 0));
        if (c.stopsAt != 1) {
            EXPECT_EQ(sent.back(), (Json{{"step", c.stopsAt}}));
        }
    }
}

TEST_F(PlayerGuideTest, StateTestsFailOnEmptyStores) {
    struct Case {
        const char* goal;
        std::function<void()> meet;
    };
    // Each goal comes with the least state that meets it, such as a seat ending one second from
    // now or an arena record whose first is 0. The same goal must fail while its store is empty.
    const Case cases[] = {
        {"TrainHero,1", [this] { seatUntil(kNow + 1); }},
        {"OneRideBattleEnd,3", [] { OneRideData::setProgress(3); }},
        {"ProtectBattleEnd,1",
         [] {
             ProtectData::setData(Json{{"count", 1}});
         }},
        {"CashRecruit,1",
         [this] {
             host::headless::Self::State self;
             self.tavernCashRound = 1;
             host_.player().makeSelf(self);
         }},
        {"RankBattle,1",
         [] {
             RankData::setMyData(Json{{"first", 0}});
         }},
        {"HeroInTroop,2",
         [this] {
             hero(1, 5);
             hero(2, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // The state set by the previous case would meet goals too early, so the system is started
        // anew. The server time goes with it and has to be set again.
        tearDownSystem();
        bootSystem();
        host_.userDataHost().setServerTime(kNow);
        const std::string rows = std::string("1\t\t\t\t") + c.goal + "\t2\t\t\t\n2\t\t\t\tPoint,1\t\t\t\t\n";
        useGuide(rows, 1);
        EXPECT_TRUE(P::checkCondition());
        EXPECT_EQ(step(), std::optional<std::int64_t>(1));
        // The step and table are untouched between the two checks, so the new state alone explains
        // the advance.
        c.meet();
        EXPECT_TRUE(P::checkCondition());
        EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    }
}

TEST_F(PlayerGuideTest, GrowthIsTheLeadHerosAndStrengtheningTheSumOfAll) {
    // Step 1 looks at one hero's growth, step 2 at the strength levels of all heroes together.
    const std::string rows = "1\t\t\t\tGrowth,30\t2\t\t\t\n2\t\t\t\tHeroStr,5\t3\t\t\t\n3\t\t\t\tPoint,1\t\t\t\t\n";
    useGuide(rows, 1);
    EXPECT_TRUE(P::checkCondition());  // no hero: nothing met
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));
    hero(9, 900, 30, 2);  // the strongest, not a lead hero
    // Hero 4 leads in spite of a fight force of 1 against 900. Its growth is 0, so the 30 of hero
    // 9 does not count.
    hero(4, 1, 0, 2);
    P::checkCondition();
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));
    Role::findById(4)->setGrowth(30);
    P::checkCondition();
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));  // strengthening 4 of 5
    // The levels now add up to 3 + 2 = 5; before it was 2 + 2 = 4, one short.
    Role::findById(9)->setStrengthLevel(3);
    P::checkCondition();
    EXPECT_EQ(step(), std::optional<std::int64_t>(3));
}

TEST_F(PlayerGuideTest, WithoutALeadHeroTheStrongestLeads) {
    hero(9, 900, 30);
    // Hero 8 is the stronger, 1000 against 900, so its growth of 0 decides and the 30 of hero 9 is
    // passed over.
    hero(8, 1000, 0);
    useGuide("1\t\t\t\tGrowth,30\t2\t\t\t\n2\t\t\t\tPoint,1\t\t\t\t\n", 1);
    P::checkCondition();
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));
    Role::findById(8)->setGrowth(30);
    P::checkCondition();
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
}

TEST_F(PlayerGuideTest, ACycleOfSkippedStepsStopsAtTheStepSeenTwice) {
    seatUntil(kNow + 60);
    // The walk goes 1, 2, 3 and back to 2. Without a memory of the steps seen it would never end,
    // since every goal in the ring is met.
    useGuide("1\t\t\t\tTrainHero,1\t2\t\t\t\n2\t\t\t\tTrainHero,1\t3\t\t\t\n3\t\t\t\tTrainHero,1\t2\t\t\t\n", 1);
    EXPECT_TRUE(P::checkCondition());
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    EXPECT_EQ(linesHolding("lead back to step 2"), 1);
    EXPECT_EQ(reports(), (std::vector<Json>{{{"step", 2}}}));
    // A walk that ends on a step whose conditions fail reports nothing.
    useGuide("1\t\t\t\tTrainHero,1\t2\t\t\t\n2\tOpenInterface,1\t\t\t\t\t\t\t\n", 1);
    EXPECT_FALSE(P::checkCondition());
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    EXPECT_EQ(reports().size(), 1u);
}

// ---- actions ----

TEST_F(PlayerGuideTest, ActionsRunImmediateOnesAndStartOnePendingAtATime) {
    // The city is needed because the Hide is checked on its own hero button.
    buildCity();
    UiMan::registerMessage(UiMan::MSG::DUPLICATE_HIDE_BTN, spy_,
                           [this](const std::string&, const Json& p) { mapHides_.push_back(textOf(field(p, "name"))); });
    // The Hides take effect on each run, while Script and OpenSystem wait for their reports one
    // after the other. Push,43 does not hold the sequence up. Target 2, the shop, is pointed at
    // once no action is pending.
    useGuide("1\t\tHide,8;Hide,13;Script,1;OpenSystem,3;Push,43\t2\t\t\t\t\t\n", 1);
    pointers_.clear();
    constexpr GuideWidget kTargets[] = {GuideWidget::CITY_SHOP};
    // The first run hides the button and opens the dialogue; the OpenSystem behind it has to wait
    // for that dialogue's report.
    P::runCheckSequence(kTargets);
    EXPECT_FALSE(getLeftBottomHeroBtn().isVisible());
    EXPECT_EQ(mapHides_, (std::vector<std::string>{"hero_btn"}));
    EXPECT_TRUE(present(DialogueGuidePanel::kScreenName));
    EXPECT_FALSE(present(OpenNewFunctionPanel::kScreenName));
    P::updateScript(Json(4));  // not this step's dialogue
    P::runCheckSequence(kTargets);
    EXPECT_FALSE(present(OpenNewFunctionPanel::kScreenName));
    // Reporting the dialogue completes the action but opens nothing by itself; the next run starts
    // the OpenSystem.
    P::updateScript(Json(1));
    P::runCheckSequence(kTargets);
    EXPECT_TRUE(present(OpenNewFunctionPanel::kScreenName));
    EXPECT_TRUE(pointers_.empty());
    P::updateOpenSystem(Json(3));
    P::runCheckSequence(kTargets);
    EXPECT_EQ(pointers_, (std::vector<std::string>{"playerguide_city_shopbtn 2"}));
    // The sequence has run four times, and each run sent the map one hide.
    EXPECT_EQ(mapHides_.size(), 4u);  // each run hides again
    EXPECT_TRUE(P::checkActions());
}

TEST_F(PlayerGuideTest, TheScriptedBattleStartsOnceAndItsEndCompletesIt) {
    useGuide("1\t\tUnrealBattle,1;HideHook,1\t\t\t\t\t\t\n", 1);
    EXPECT_FALSE(P::isHookAnmationShow());
    // Two calls in a row must lead to one battle: the action remembers that it has started,
    // although it is complete only when the end is reported.
    P::doActions();
    P::doActions();  // a screen under the battle runs the sequence while it plays
    int played = 0;
    for (const auto& call : host_.battle().calls()) played += call.op == "PlayBattleFromArchive" ? 1 : 0;
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(P::checkActions());
    host_.callEntry("setUnrealBattleEndAPI", Json::array());
    EXPECT_TRUE(P::checkActions());
    // On the system's own battle player the report is read from the pack.
    useGuide("1\t\tUnrealBattle,1\t\t\t\t\t\t\n", 1);
    // Switches to the system's own player, so this time the battle is looked for in BattleManager
    // and not among the host's calls. The step is loaded anew because its action was completed
    // above.
    BATTLE_MODE::instance().FROM_VST = 1;
    P::doActions();
    ASSERT_NE(BattleManager::slayField(), nullptr);
    const BattleReport* scripted = BattleManager::slayField()->battleReport();
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->rounds.size(), 2u);
    EXPECT_TRUE(present("battle-panel-vst"));
    EXPECT_FALSE(P::checkActions());
}

TEST_F(PlayerGuideTest, OpenSystemByFunctionId) {
    struct Case {
        const char* action;
        const char* opens;  // the screen that shows, or nullptr
        bool pending;
    };
    // In the second case functions 11 and 4 are both due, but one splash opens at a time and the
    // step stays pending. Function 2 needs a button in the city; until that exists it opens
    // nothing and is not given up.
    const Case cases[] = {
        {"OpenSystem,10", RobMaterialPanel::kScreenName, false},  // complete once it shows
        {"OpenSystem,11;OpenSystem,4", OpenNewFunctionPanel::kScreenName, true},
        {"OpenSystem,2", nullptr, true},  // no city yet: waits for its campaign button
        {"Hide,18;Hint,1", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        useGuide(std::string("1\t\t") + c.action + "\t\t\t\t\t\t\n", 1);
        seams::reset();
        P::doActions();
        if (c.opens != nullptr) {
            EXPECT_TRUE(present(c.opens));
        }
        EXPECT_TRUE(seams::calls().empty());
        EXPECT_EQ(P::checkActions(), !c.pending);
    }
    EXPECT_EQ(linesHolding("waits for the city's campaign button"), 1);
    buildCity();
    // The same action as in the third case, now with a city: its button exists, so the unlock
    // animation opens.
    useGuide("1\t\tOpenSystem,2\t\t\t\t\t\t\n", 1);
    seams::reset();
    P::doActions();
    EXPECT_TRUE(present(AnimationPanel::kScreenName));
    // The unlock's end frame reports the action before the overlay goes.
    host_.director().setAnimationInterval(ScreenBase::kFrameSeconds);
    // The clock is set to one step per frame, so the end is caught between frames 199 and 201. The
    // action is still open at the first and done at the second.
    host_.advance(199 * ScreenBase::kFrameSeconds);
    EXPECT_FALSE(P::checkActions());
    host_.advance(2 * ScreenBase::kFrameSeconds);
    EXPECT_FALSE(present(AnimationPanel::kScreenName));
    EXPECT_TRUE(P::checkActions());
}

// ---- the target dispatcher ----

TEST_F(PlayerGuideTest, TheDispatcherActsOnTheCurrentStepsTargetsOnly) {
    // Step 1 lists seven targets with the fixed flag, step 2 the shop alone without it. Nothing
    // here reports point 99, so the step stays put while pointers are asked for.
    useGuide("1\t\t\t2;49;73;28;9;8;80\tPoint,99\t2\t\t\t1\n2\t\t\t2\tPoint,99\t\t\t\t\n", 1);
    struct Case {
        Json id;
        std::vector<std::string> sent;
    };
    // A target has to be listed by the current step and have a button to point at; otherwise
    // nothing is sent. The id may come as number or text, and 49 and 73 share one message but keep
    // their own ids in the record.
    const Case cases[] = {
        {Json(2), {"playerguide_city_shopbtn 2 fixed"}},
        {Json("2"), {"playerguide_city_shopbtn 2 fixed"}},
        {Json(49), {"playerguide_duplicate_beautybtn 49 fixed"}},
        {Json(73), {"playerguide_duplicate_beautybtn 73 fixed"}},
        {Json(28), {"playerguide_roleequip_gembtn 28 fixed"}},  // sent, though no screen opens one for it
        {Json(9), {}},
        {Json(5), {}},   // a target, but not this step's
        {Json(80), {}},  // the activity hall gives no widget yet
        {Json(8), {}},   // the city's tray is not built: no pointer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.dump());
        pointers_.clear();
        P::showPanel(c.id);
        EXPECT_EQ(pointers_, c.sent);
    }
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName));
    buildCity();
    // The same target 8 that gave nothing above now finds its widget, and the pointer panel opens
    // for it.
    P::showPanel(Json(8));
    EXPECT_TRUE(present(PlayerGuidePanel::kScreenName));
    P::setStepId(Json(2));
    pointers_.clear();
    P::showPanel(Json(2));
    EXPECT_EQ(pointers_, (std::vector<std::string>{"playerguide_city_shopbtn 2"}));
    // Once the tutorial is finished, a target that the last step listed is no longer pointed at.
    P::setStepId(Json(0));  // finished
    pointers_.clear();
    P::showPanel(Json(2));
    EXPECT_TRUE(pointers_.empty());
}

// ---- entry points ----

TEST_F(PlayerGuideTest, EntryPointsReportAndRunTheSequence) {
    // The steps are chained so that each entry point can prove itself by an advance: a tap on the
    // tavern, ten recruits, then closing the new hero's screen. Step 4 keeps the unreachable
    // Point,99, so that its second entry can be watched without an advance.
    useGuide(
        "1\t\t\t5;2\tPoint,5\t2\t\t\t\n2\t\t\t16\tCashRecruit,10\t3\t\t\t\n3\t\t\t18\tCloseInterface,6\t4\t\t\t\n"
        "4\t\t\t\tPoint,99;HeroInTroop,2\t5\t\t\t\n",
        1);
    host_.callEntry("mainsceneOnClickAPI", Json::array({"embattle"}));  // names no target of this step
    host_.callEntry("mainsceneOnClickAPI", Json::array({"farm"}));      // outside the table
    EXPECT_EQ(step(), std::optional<std::int64_t>(1));
    seams::reset();
    host_.callEntry("mainsceneOnClickAPI", Json::array({"tavern"}));
    EXPECT_EQ(step(), std::optional<std::int64_t>(2));
    pointers_.clear();
    // The 10 is the amount recruited and meets CashRecruit,10 in one report.
    host_.callEntry("tavernDoCashSolicit", Json::array({10}));
    EXPECT_EQ(step(), std::optional<std::int64_t>(3));
    EXPECT_TRUE(pointers_.empty());  // the tavern's targets are not this step's
    const int before = closes_;
    // Step 3 lists target 18, the close button of the screen now shown, so showing it is enough to
    // send the pointer.
    host_.callEntry("gainroleOnShowAPI", Json::array());
    EXPECT_EQ(pointers_, (std::vector<std::string>{"playerguide_gainrole_closebtn 18"}));
    host_.callEntry("gainroleOnHideAPI", Json::array());
    EXPECT_EQ(step(), std::optional<std::int64_t>(4));
    EXPECT_EQ(closes_, before + 1);  // the advance's own; the hide leaves the pointer open
    // The formation's own heroes are counted: a hired one is not the player's.
    hero(1, 1);
    hero(2, 1);
    // Two places are taken, but 1500 is a hired hero, so the count is 1 of the 2 needed. With hero
    // 2 seated as well it reaches 2, whatever the hired one does.
    team(Json{{"0", 1}, {"1", 1500}});
    host_.callEntry("teammemberChangedAPI", Json::array());
    EXPECT_FALSE(P::getCurStepData()->goal->at(1).complete);
    team(Json{{"0", 1}, {"1", 2}, {"2", 1500}});
    host_.callEntry("teammemberChangedAPI", Json::array());
    // The entry is complete but the step stays at 4, because Point,99 beside it is still open.
    EXPECT_TRUE(P::getCurStepData()->goal->at(1).complete);
    host_.callEntry("mainsceneOnHideAPI", Json::array());
    EXPECT_EQ(closes_, before + 2);
    host_.callEntry("closePlayerGuidePanelAPI", Json::array());
    EXPECT_EQ(closes_, before + 3);
}

// Screens and stores below the tutorial reach it through its reports: while it is loaded, again
// after a reload, and not once it is destroyed (when a hide still closes the pointer).
TEST_F(PlayerGuideTest, TheReportsReachTheMachineOnlyWhileItIsLoaded) {
    // Steps 1 to 3 are left by different reports: a shown screen, collected food and a hidden
    // screen. Step 3 also has an action, so that the OpenSystem report can be seen to arrive.
    const std::string rows = "1\t\t\t\tOpenInterface,6\t2\t\t\t\n2\t\t\t\tCollectFood,1\t3\t\t\t\n"
                             "3\t\tOpenSystem,2\t\tCloseInterface,2\t4\t\t\t\n";
    auto openSystemDone = [] {
        // The step's list also holds the Shows added by default, so the entry is found by its key
        // and not by its place.
        for (const GuideEntry& action : P::getCurStepData()->actions)
            if (action.key == "OpenSystem") return action.complete;
        return false;
    };
    useGuide(rows, 1);
    const GuideWidget targets[] = {GuideWidget::GAIN_ROLE_CLOSE};
    GuideReports::reportShow(GuideUI::GETROLE, targets);
    GuideReports::updateGoal(GuideGoal::CollectFood, Json(1));
    EXPECT_EQ(step(), std::optional<std::int64_t>(3));
    P::load();  // a reload installs it again
    // The table is set again after the reload, at step 3, where the remaining two reports apply.
    useGuide(rows, 3);
    GuideReports::updateOpenSystem(Json(2));
    EXPECT_TRUE(openSystemDone());
    GuideReports::reportHide(GuideUI::CITY);
    // Hiding the city is reported as CloseInterface,2, which meets the goal of step 3.
    EXPECT_EQ(step(), std::optional<std::int64_t>(4));
    ASSERT_EQ(reports().size(), 3u);
    P::destroy();
    EXPECT_FALSE(GuideReports::installed());
    // From here on the calls must neither fail nor reach the machine. Of the five, one closes the
    // pointer, which is the hide, and the number of server reports stays at three.
    const int before = closes_;
    GuideReports::reportShow(GuideUI::GETROLE, targets);
    GuideReports::updateGoal(GuideGoal::CollectFood, Json(1));
    GuideReports::updateOpenSystem(Json(2));
    GuideReports::mainsceneOnShowAPI();
    GuideReports::reportHide(GuideUI::CITY);
    EXPECT_EQ(closes_, before + 1);
    EXPECT_EQ(reports().size(), 3u);
}

}  // namespace
}  // namespace vestrano
