/*
 * Drives the patrol map by taps against scripted server replies, then checks the widgets, the
 * requests sent and the shared patrol store. A reply has to be set before the tap that asks for
 * it, and the clock has to be advanced before its effect is checked. Several tests first open the
 * own area and then visit a mate through the guild list. The store's friendUid tells whose area is
 * on the map, and own.count holds the day's suppressions in both.
 */
#include <gtest/gtest.h>

#include "host/typed_widget.h"
#include "vestrano/features/challenges/patrol_commands.h"
#include "vestrano/features/challenges/patrol_fixture.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace patrol_map_screen_test {

constexpr const char* kMap = PatrolMainPanel::kScreenName;
constexpr const char* kCity = PatrolMainPanel::kCityScreenName;

class PatrolMainPanelScreen : public testing::PatrolTest {
protected:
    // City 1 runs for 60 s more, city 2 waits to be collected, city 3 is idle and in riot.
    static Json ownArea(std::int64_t count = 0) {
        // Type 1 lasts 2 h, that is 7200 s. City 1 started at kNow - 7140 and so ends at kNow +
        // 60; city 2 ended at kNow - 9000 + 7200, 1800 s ago. The riot list mixes a number and a
        // string, and both count.
        return area({{"1", {{"state", 1}, {"rid", 1}, {"time", kNow - 7200 + 60}, {"type", 1}}},
                     {"2", {{"state", 1}, {"rid", 2}, {"time", kNow - 9000}, {"type", 1}}},
                     {"3", {{"state", 0}}}},
                    Json::array({3, "1"}), count);
    }
    static Json mateArea() {
        // This gives three cases to tap: city 1 has an entry and no riot, city 2 has both, and
        // city 4 has a riot but no entry.
        return area({{"1", {{"state", 1}}}, {"2", {{"state", 0}}}}, Json::array({2, 4}));
    }
    // The battle's result screen, gone back from.
    void leaveResult() {
        // Four seconds bring the battle to its result. Either panel may then be up, so both are
        // looked for. The result has to be left before the map is tapped again.
        host_.advance(4);
        if (present("BattleVictoryPanel")) {
            ASSERT_EQ(tap("BattleVictoryPanel", "victory_bg_img/return_btn"), "");
        }
        if (present("BattleFailedPanel")) {
            ASSERT_EQ(tap("BattleFailedPanel", "return_btn"), "");
        }
        host_.advance(0.5);
    }
    // Needs the map open. The scripted list holds only mate 20001, so uid must be 20001: it
    // chooses nobody and is only compared with the id in the request. Both replies are set before
    // the taps that ask for them.
    void visit(std::int64_t uid, const Json& reply) {
        host_.server().reply("patrol", "patrol_get_legion_member",
                             ok({{"members", {{"20001", {{"un", "Moss"}, {"level", 20}}}}}}));
        host_.server().reply("patrol", "patrol_enter_other_area", reply);
        // A guild is needed before the button fetches the mates at all.
        LegionData::setData(Json{{"id", 12}});
        ASSERT_EQ(tap(kMap, "btn_pl/friend_btn"), "");
        host_.advance(0.5);
        ASSERT_EQ(tap(PatrolMainPanel::kMatesScreenName, "list_sv/#1/friend_card_img/goto_btn"), "");
        // The request goes out with the tap itself; the advance after it brings the reply in.
        EXPECT_EQ(lastArgs("patrol_enter_other_area"), (Json{{"id", uid}}));
        host_.advance(0.5);
    }
};

TEST_F(PatrolMainPanelScreen, TheOwnAreaShowsEachCitysState) {
    openMap(ownArea());
    ASSERT_TRUE(present(kMap));
    EXPECT_EQ(lastArgs("patrol_get"), Json::object());
    EXPECT_EQ(text(kMap, city(1, "name_tx")), "Riverhold");
    EXPECT_EQ(widget(kMap, city(1, "limit_tx")).getChildren().size(), 1u) << "the countdown";
    EXPECT_TRUE(visible(kMap, city(1, "war_tips_txt_ico")));
    EXPECT_FALSE(visible(kMap, city(1, "award_tips_txt_ico")));
    EXPECT_TRUE(visible(kMap, city(2, "award_tips_txt_ico")));
    EXPECT_TRUE(visible(kMap, city(3, "add_ico")));
    EXPECT_TRUE(visible(kMap, city(3, "war_tips_txt_ico")));
    // Cities 1 to 3 have entries, so 4 is the lowest one without and shows the bubble, though it
    // cannot be touched yet. City 5 lies past it and shows none.
    EXPECT_TRUE(visible(kMap, city(4, "open_tips_bg_ico"))) << "the next city";
    EXPECT_FALSE(widget(kMap, city(4)).isTouchEnabled());
    EXPECT_FALSE(visible(kMap, city(5, "open_tips_bg_ico")));
    // The sample player is level 12, below the 30 this city needs.
    EXPECT_EQ(text(kMap, city(7, "limit_tx")), "Opens at level 30");
    EXPECT_EQ(widget(kMap, city(7)).getTexture(), "uires/ui_3rd/common/function/patrol/patrol_7_1.png");
    EXPECT_FALSE(visible(kMap, "btn_pl/back_btn"));

    // The countdown ends on the map alone: the awards wait, the riot mark goes, nothing is asked.
    const std::size_t cities = sent("patrol_get_city");
    // City 1 had 60 s left and opening the map took 0.5 s of them, so 61 s pass the end for
    // certain.
    host_.advance(61);
    EXPECT_TRUE(visible(kMap, city(1, "award_tips_txt_ico")));
    EXPECT_FALSE(visible(kMap, city(1, "war_tips_txt_ico")));
    EXPECT_EQ(sent("patrol_get_city"), cities);
}

TEST_F(PatrolMainPanelScreen, ATapActsByTheCitysEntryWhateverItsLevel) {
    patrolState().own = {};
    // City 7 is above the player's level yet has an entry with state 0, which separates the two
    // conditions: the entry alone decides what the tap does.
    openMap(area({{"7", {{"state", 0}}}, {"1", {{"state", 1}, {"rid", 1}, {"time", kNow}, {"type", 1}}}}));
    // City 7, locked by level, is idle by its entry: the city screen opens at once.
    ASSERT_EQ(tap(kMap, city(7)), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kCity));
    EXPECT_EQ(sent("patrol_get_city"), 0u);
    ASSERT_EQ(tap(kCity, "frame_bg_img/close_btn"), "");
    host_.advance(0.5);
    // A city without an entry past the next one flashes its bubble for 2 s and a 1 s fade.
    ASSERT_EQ(tap(kMap, city(5)), "");
    EXPECT_TRUE(visible(kMap, city(5, "open_tips_bg_ico")));
    host_.advance(3.1);
    EXPECT_EQ(widget(kMap, city(5, "open_tips_bg_ico")).getOpacity(), 0);
    // A running patrol asks for its log first; a refused one opens nothing.
    host_.server().reply("patrol", "patrol_get_city", Json{{"code", 2}, {"desc", "no"}});
    ASSERT_EQ(tap(kMap, city(1)), "");
    EXPECT_EQ(lastArgs("patrol_get_city"), (Json{{"id", 1}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kCity));
}

TEST_F(PatrolMainPanelScreen, CodeFiveOpensItsBoxAndOtherFailuresOnlyLog) {
    // The number of boxes is compared with this start value, so boxes opened during set-up do not
    // matter.
    const std::size_t before = boxes();
    openMap(Json{{"code", 5}, {"desc", "changed"}});
    EXPECT_FALSE(present(kMap));
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(host_.messageBoxes().boxes().back().text, "The patrol has changed on the server. Please open it again.");
    openMap(Json{{"code", 3}, {"desc", "closed"}});
    EXPECT_FALSE(present(kMap));
    EXPECT_EQ(boxes(), before + 1);
    // The code reports success, but the patrol is a number where an object is needed, so the map
    // must stay shut.
    openMap(Json{{"code", 0}, {"data", {{"patrol", 7}}}});
    EXPECT_FALSE(present(kMap)) << "an area that cannot be read";
}

TEST_F(PatrolMainPanelScreen, AVisitThatFailsLeavesTheOwnAreaAndNamesNoMate) {
    openMap(ownArea());
    visit(20001, Json{{"code", 5}, {"desc", "changed"}});
    // This uid decides whether tapping a riot city means a fight. If the mate's uid stayed behind
    // after the failed visit, the tap on city 3 below would attack that mate.
    EXPECT_EQ(patrolState().friendUid, 0);
    EXPECT_FALSE(visible(kMap, "btn_pl/back_btn"));
    EXPECT_TRUE(visible(kMap, city(3, "add_ico")));
    // A riot city of the own map then opens the own city, never a fight with that mate.
    ASSERT_EQ(tap(kMap, city(3)), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kCity));
    EXPECT_EQ(sent("patrol_fight"), 0u);
}

TEST_F(PatrolMainPanelScreen, AMatesAreaAndItsSuppressionsUpToTheDailyLimit) {
    // One of three suppressions is used at the start. The count goes 1, then 2 after the win, and
    // stays 2 through the lost, refused and malformed fights; it is then set to 3 by hand to reach
    // the limit.
    openMap(ownArea(1));
    visit(20001, mateArea());
    EXPECT_EQ(patrolState().friendUid, 20001);
    EXPECT_TRUE(visible(kMap, "btn_pl/back_btn"));
    EXPECT_EQ(text(kMap, "friend_name_pl/friend_name_bg_ico/friend_name_tx"), "Moss");
    EXPECT_EQ(widget(kMap, city(1)).getTexture(), "uires/ui_3rd/common/function/patrol/patrol_1_2.png");
    // The picture follows the entry and the touch follows the riot as well: city 4 keeps picture 1
    // for want of an entry but can still be tapped.
    EXPECT_EQ(widget(kMap, city(4)).getTexture(), "uires/ui_3rd/common/function/patrol/patrol_4_1.png");
    EXPECT_TRUE(widget(kMap, city(4)).isTouchEnabled()) << "a riot city without an entry";
    EXPECT_FALSE(widget(kMap, city(5)).isTouchEnabled());
    EXPECT_FALSE(visible(kMap, city(7, "limit_tx")));
    EXPECT_FALSE(visible(kMap, city(3, "add_ico")));

    ASSERT_EQ(tap(kMap, city(1)), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This city is calm: there is no riot to put down.");
    EXPECT_EQ(sent("patrol_fight"), 0u);
    sendCommand(patrol::Suppress(1, 20001, false), UiMan::systemRef());  // a sender that is not the map
    EXPECT_EQ(sent("patrol_fight"), 0u);

    // Won: the count rises at once and the area is asked for again; a second tap while the
    // fight is out sends nothing.
    host_.server().reply("patrol", "patrol_fight",
                         ok({{"battle", {{"success", 1}}}, {"awards", Json::array({Json::array({"user", "gold", 40})})}}));
    // The area is fetched again after the fight, so its reply is set up along with the fight's.
    host_.server().reply("patrol", "patrol_enter_other_area", mateArea());
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    ASSERT_EQ(tap(kMap, city(2)), "");
    // No time passes between the two taps, so the first fight is still waiting for its reply when
    // the second tap comes.
    ASSERT_EQ(tap(kMap, city(2)), "");
    EXPECT_EQ(sent("patrol_fight"), 1u);
    EXPECT_EQ(lastArgs("patrol_fight"), (Json{{"city", 2}, {"id", 20001}}));
    host_.advance(0.2);
    // This is the player's own count. The mate's area arrives with a count of 0, which must not
    // replace it.
    EXPECT_EQ(patrolState().own.count, 2);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 40);
    EXPECT_EQ(GameController::lastBattleType(), static_cast<int>(BATTLE_TYPE::PATROL));
    EXPECT_EQ(BattleData::getBattleData()["awards"], Json::parse(R"([["user", "gold", 40]])"));
    // One request came from the visit and one from the win.
    EXPECT_EQ(sent("patrol_enter_other_area"), 2u);
    leaveResult();

    // Lost, and put down already: the count stays.
    host_.server().reply("patrol", "patrol_fight", ok({{"battle", {{"success", 0}}}, {"already", 1}}));
    host_.server().reply("patrol", "patrol_enter_other_area", mateArea());
    ASSERT_EQ(tap(kMap, city(4)), "");
    host_.advance(0.2);
    EXPECT_EQ(patrolState().own.count, 2);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "This riot was already put down.");
    // The awards of the fight won before must not linger in the battle data.
    EXPECT_EQ(BattleData::getBattleData(), Json::object());
    leaveResult();

    // A refused or malformed fight changes nothing and fetches nothing.
    for (const Json& reply : {Json{{"code", 5}, {"desc", "x"}}, ok({{"battle", 3}})}) {
        // The second reply has code 0 but a battle that is no object, and is treated like a
        // refusal. The area requests stay at 3: the visit, the win and the loss.
        host_.server().reply("patrol", "patrol_fight", reply);
        ASSERT_EQ(tap(kMap, city(2)), "");
        host_.advance(0.2);
        EXPECT_EQ(patrolState().own.count, 2) << reply;
        EXPECT_EQ(sent("patrol_enter_other_area"), 3u);
    }

    // The last one of the day; then the limit is refused before a request.
    patrolState().own.count = 3;
    // The two failed fights did send their requests, so the number is taken afresh here.
    const std::size_t fights = sent("patrol_fight");
    ASSERT_EQ(tap(kMap, city(2)), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "You have put down all the riots you may today.");
    EXPECT_EQ(sent("patrol_fight"), fights);

    // Back home.
    host_.server().reply("patrol", "patrol_get", ownArea(0));
    ASSERT_EQ(tap(kMap, "btn_pl/back_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(patrolState().friendUid, 0);
    // On the own area the server's count wins: 0 replaces the 3 set by hand.
    EXPECT_EQ(patrolState().own.count, 0) << "the server's count";
    EXPECT_FALSE(visible(kMap, "btn_pl/back_btn"));
    EXPECT_TRUE(visible(kMap, city(3, "add_ico")));
}

TEST_F(PatrolMainPanelScreen, AFightWonAfterTheMapClosedStillCountsAndDrawsNothing) {
    openMap(ownArea(1));
    visit(20001, mateArea());
    host_.server().reply("patrol", "patrol_fight", ok({{"battle", {{"success", 1}}}}));
    ASSERT_EQ(tap(kMap, city(2)), "");
    // The map is closed before the clock moves, so the reply to the fight finds no map. The win
    // still takes the count from 1 to 2.
    ASSERT_EQ(tap(kMap, "close_btn"), "");
    EXPECT_EQ(patrolState().friendUid, 0) << "the close button leaves the mate's area";
    host_.advance(0.5);
    EXPECT_FALSE(present(kMap));
    EXPECT_EQ(patrolState().own.count, 2);
    // The one request is the visit's own.
    EXPECT_EQ(sent("patrol_enter_other_area"), 1u) << "no area fetched for a map that is gone";
    // The next opening shows the own area.
    openMap(ownArea(2));
    EXPECT_FALSE(visible(kMap, "btn_pl/back_btn"));
    EXPECT_TRUE(visible(kMap, city(3, "add_ico")));
}

TEST_F(PatrolMainPanelScreen, TheMatesListNeedsAGuild) {
    openMap(ownArea());
    // An id of -1 stands for no guild, and the refusal comes before any request.
    LegionData::setData(Json{{"id", -1}});
    ASSERT_EQ(tap(kMap, "btn_pl/friend_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Join a guild to help your guild mates.");
    EXPECT_EQ(sent("patrol_get_legion_member"), 0u);
}

}  // namespace patrol_map_screen_test
}  // namespace vestrano
