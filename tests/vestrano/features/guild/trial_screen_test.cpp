/*
 * Walks the guild trial's screens from opening to closing, with scripted server replies and a
 * clock moved by hand. The road leads from the trial screen to the formation with the mercenary
 * picker over it; confirming saves the trial team, and the fight button saves again and then asks
 * for the fight. The picks, the day's record and the trial team live outside the panels, so they
 * survive a closed picker or a failed fight, and the tests check when each is changed or cleared.
 * Replies are queued before the tap that needs them.
 */
#include "vestrano/features/guild/trial_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/formation/formation.h"
#include "vestrano/features/guild/employ_screen.h"
#include "vestrano/features/guild/red_envelope_awards.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace trial_screen_test {

using embattle::Slots;
constexpr const char* kTrial = ShiLianPanel::kScreenName;
constexpr const char* kPicker = ShiLianPanel::kPickerScreenName;
constexpr const char* kFormation = EmBattlePanel::kScreenName;
constexpr const char* kAward = RedBagAwardPanel::kScreenName;

// The sample player (the Warden in slot 0, the Archer in slot 1; cards of the Ember Monk, 4, and
// the Scarlet General, 18), the trial at fight 4 of 5 (stages 404 and 405 next), and the guild's
// mercenaries: Moss's General (20018), Fern's Monk (30004) and Elm's Archer (50002, used).
class ShiLianPanelScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        requireModule(ShiLianPanel::kModulePath);
    }
    // count is the number of fights already made, so the next one is count + 1: with 3 it is fight
    // 4, stage 404. The five stages are the same for any count.
    static Json record(std::int64_t count) {
        return {{"code", 0}, {"data", {{"count", count}, {"monster", {{"1", 401}, {"2", 402}, {"3", 403}, {"4", 404}, {"5", 405}}}}}};
    }
    static Json list() {
        return {{"code", 0},
                {"data",
                 {{"mercenary_info",
                   {{"20018", {{"fight_force", 6400}, {"level", 28}, {"owner", "Moss"}, {"soldier_level", 2}}},
                    {"30004", {{"fight_force", 5900}, {"level", 27}, {"owner", "Fern"}, {"soldier_level", 2}}},
                    {"50002", {{"fight_force", 5200}, {"level", 26}, {"owner", "Elm"}, {"soldier_level", 1}}}}},
                  {"used", {"50002"}}}}};
    }
    void openTrial(std::int64_t count = 3) {
        host_.server().reply("testplace", "get", record(count));
        openShiLianPanel();
        host_.advance(0.1);
        ASSERT_TRUE(present(kTrial));
    }
    // The fight road: the list, the formation and the picker over it.
    void road() {
        // A single tap on the trial's button brings up both panels, because the picker opens over
        // the formation once the list is there.
        host_.server().reply("mercenary", "get_mercenary_list", list());
        ASSERT_EQ(tap(kTrial, "shilian_bg_img/open_btn"), "");
        host_.advance(0.5);
        ASSERT_TRUE(present(kFormation));
        ASSERT_TRUE(present(kPicker));
    }
    // Rows count from 1 and follow the picker's order, strongest first and used ones last: row 1
    // is 20018 (6400), row 2 is 30004 (5900), row 3 the used 50002.
    std::string card(int row) { return "shilian_list_img/card_bg_img/card_sv/#" + std::to_string(row) + "/card_img/"; }
    void pick(int row) {
        ASSERT_EQ(tap(kPicker, card(row) + "photo_ico"), "");
        host_.advance(0.5);
    }
    // Confirms; the save of the trial team is answered with `saved`.
    void confirm(const Json& saved = {{"code", 0}, {"data", Json::object()}}) {
        // Confirming makes two requests, the list of hired ids and then the team, so both replies
        // must be waiting. Only the second can be varied by a test.
        host_.server().reply("mercenary", "use_mercenary", {{"code", 0}, {"data", Json::object()}});
        host_.server().reply("battle", "save_team", saved);
        ASSERT_EQ(tap(kPicker, "shilian_list_img/ok_btn"), "");
        host_.advance(0.5);
    }
    // The formation's fight button: its save, then the trial's fight answered with `reply`.
    void fight(const Json& reply) {
        host_.server().reply("battle", "save_team", {{"code", 0}, {"data", Json::object()}});
        host_.server().reply("testplace", "fight", reply);
        ASSERT_EQ(tap(kFormation, "fight_btn"), "");
        host_.advance(0.5);
    }
    // The trial screen covered and shown again, as after a battle.
    void coverAndReturn() {
        requireModule(EmployPanel::kModulePath);
        EmployPanel::showHelp();
        host_.advance(0.5);
        EmployPanel::close();
        host_.advance(0.5);
    }
    Slots trialTeam() { return PlayerCoreData::getShiLianTeamData().heroes; }
    std::size_t sent(const char* module, const char* act) { return host_.messages().find(module, act).size(); }
    // Gives an empty text when nothing was sent, so a missing request fails as a plain mismatch
    // instead of reading through a null pointer.
    std::string lastArgsText(const char* module, const char* act) {
        const auto* r = host_.messages().last(module, act);
        return r ? r->argsText : "";
    }
    // A win of fight 4 on a record of 3, hence the count of 4. Fields in `more` replace those of
    // the same name. The second star award has a count of 0, so the cash 20 before it is the one
    // to be told.
    static Json won(const Json& more = Json::object()) {
        Json data = {{"awards", {{"user", "gold", 800}}}, {"star", 3}, {"count", 4}, {"battle", {{"success", 1}}},
                     {"star_awards", {{"user", "cash", 20}, {"material", 6, 0}}}};
        data.update(more);
        return {{"code", 0}, {"data", data}};
    }
};

TEST_F(ShiLianPanelScreen, OpensOnTheDaysRecordWithTheFightsLeftAndTheNextDrops) {
    // A refused record request must leave the trial closed; the next opening then starts afresh
    // with a good reply.
    host_.server().reply("testplace", "get", {{"code", 3}, {"desc", "no"}});
    openShiLianPanel();
    host_.advance(0.1);
    EXPECT_FALSE(present(kTrial));

    openTrial(3);
    EXPECT_EQ(text(kTrial, "shilian_bg_img/open_btn/times_tx"), "Fights left today: 2");
    EXPECT_TRUE(visible(kTrial, "shilian_bg_img/award_bg_1_ico"));
    EXPECT_EQ(widget(kTrial, "shilian_bg_img/award_bg_1_ico/photo_ico/award_ico").getTexture(), UserData::getAward("user.gold:5000").icon)
        << "stage 404's drop";
    const host::Size win = host_.director().getWinSize();
    const host::Widget bg = widget(kTrial, "shilian_bg_img");
    EXPECT_DOUBLE_EQ(bg.getPosition().x, (win.width - bg.getSize().width) / 2) << "centred in the window";
}

TEST_F(ShiLianPanelScreen, AWonFightPlaysItsBattleTellsItsStarAwardOnTheReturnAndClearsThePicks) {
    openTrial(3);
    road();
    EXPECT_EQ(host_.messages().last("mercenary", "get_mercenary_list")->args, Json::object());
    pick(1);
    confirm();
    // The empty second site is left out of the list instead of being sent as 0. Checking the text
    // also fixes the id as a number.
    EXPECT_EQ(lastArgsText("mercenary", "use_mercenary"), R"({"yids":[20018]})");
    EXPECT_EQ(trialTeam(), (Slots{1, 2, 20018, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(widget(kFormation, "legion_layer/hired_20018").alive()) << "placed through EMBATTLE_ADD_ROLE";

    fight(won());
    const auto& played = host_.battle().calls().back();
    ASSERT_EQ(played.op, "LoadBattleForVstPlay");
    // The reply has already moved the count to 4, so asking the record for the next fight at this
    // point would give 405. The stage played has to be the one chosen before the count moved.
    EXPECT_EQ(intField(json::decode(played.args[0].get<std::string>()), "battleId"), 404) << "the fight just made";
    EXPECT_EQ(played.args[1], 5);
    EXPECT_EQ(played.args[2], static_cast<int>(BATTLE_TYPE::SHILIAN));
    // Only the awards and the stars are handed on for the result screen; count, battle and star
    // awards stay out of it.
    EXPECT_EQ(BattleData::getBattleData(), (Json{{"awards", {{"user", "gold", 800}}}, {"star", 3}}));
    EXPECT_EQ(ShiLianPanel::record().count, 4);
    EXPECT_EQ(ShiLianPanel::picks().picked(), std::vector<std::int64_t>{}) << "a win clears the picks";
    EXPECT_EQ(trialTeam(), PlayerCoreData::getTeamData().heroes) << "and the trial team";
    EXPECT_FALSE(present(kAward)) << "told on the return, not before";

    host_.advance(4);  // the host's player shows its result screen over the trial
    ASSERT_TRUE(present("BattleVictoryPanel"));
    // Leaving the result screen uncovers the trial, and that return is what tells the star award.
    // Covering and showing the trial once more further down proves that the award was dropped
    // after being told.
    ASSERT_EQ(tap("BattleVictoryPanel", "victory_bg_img/return_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kAward));
    EXPECT_EQ(text(kAward, "red_bag_award_img/main_bg_img/award_bg_img/photo_ico/number_tx"), "x20");
    EXPECT_EQ(text(kTrial, "shilian_bg_img/open_btn/times_tx"), "Fights left today: 1");
    RedBagAwardPanel::close();
    host_.advance(0.5);
    coverAndReturn();
    EXPECT_FALSE(present(kAward)) << "told once";
}

TEST_F(ShiLianPanelScreen, AFightWithoutABattleIsNoWinAndABrokenOneChangesNothing) {
    openTrial(3);
    road();
    pick(1);
    pick(2);
    confirm();
    EXPECT_EQ(trialTeam(), (Slots{1, 2, 20018, 30004, 0, 0, 0, 0, 0}));

    // Unreadable star awards: nothing applied, nothing played.
    const std::size_t battles = host_.battle().calls().size();
    // "many" is no count, so the whole reply is refused: the count stays at 3, no battle is played
    // and both picks are kept.
    fight(won({{"star_awards", {{"user", "cash", "many"}}}}));
    EXPECT_EQ(ShiLianPanel::record().count, 3);
    EXPECT_EQ(host_.battle().calls().size(), battles);
    EXPECT_EQ(ShiLianPanel::picks().picked(), (std::vector<std::int64_t>{20018, 30004}));

    // Answered without a battle: the count moves, no stars, the picks stay, one log line.
    road();
    // No card is tapped this time. The picks survived the failed fight, so confirming hires the
    // same two again.
    confirm();
    Json data = won()["data"];
    // The reply is still a success with its count of 4, so the day's fight is used up. Without a
    // battle it is not a win, which is why the picks are not cleared and no stars are stored.
    data.erase("battle");
    data.erase("star_awards");
    fight({{"code", 0}, {"data", data}});
    EXPECT_EQ(ShiLianPanel::record().count, 4);
    EXPECT_EQ(host_.battle().calls().size(), battles);
    EXPECT_FALSE(BattleData::getBattleData().contains("star"));
    EXPECT_EQ(ShiLianPanel::picks().picked(), (std::vector<std::int64_t>{20018, 30004}));
    EXPECT_EQ(linesHolding("holds no battle"), 1);
    coverAndReturn();
    EXPECT_FALSE(present(kAward));
}

TEST_F(ShiLianPanelScreen, ThePickerFillsSiteOneFirstRefusesAThirdAndKeepsItsPicksWhenClosed) {
    openTrial(3);
    road();
    EXPECT_TRUE(visible(kPicker, card(3) + "grey_img/employed_ico")) << "the used one stands last, greyed";
    EXPECT_FALSE(widget(kPicker, card(3) + "photo_ico").isTouchEnabled());
    EXPECT_FALSE(widget(kFormation, "legion_layer").isTouchEnabled()) << "the formation's layer is off under the picker";
    // The head flies 0.2 s after its 0.01 s fade-in; the site shows the pick when it lands.
    ASSERT_EQ(tap(kPicker, card(2) + "photo_ico"), "");
    // The flight ends 0.21 s after the tap. At 0.1 s the head is still on its way and the site is
    // empty; another 0.15 s makes 0.25 s, and it has landed.
    host_.advance(0.1);
    EXPECT_FALSE(visible(kPicker, "shilian_list_img/site_1_ico/photo_ico"));
    EXPECT_TRUE(visible(kPicker, "shilian_list_img/card_bg_img/fly_head")) << "on its way";
    EXPECT_FALSE(widget(kPicker, card(2) + "photo_ico").isTouchEnabled()) << "a card in flight takes no second tap";
    host_.advance(0.15);
    EXPECT_TRUE(visible(kPicker, "shilian_list_img/site_1_ico/photo_ico"));
    EXPECT_FALSE(visible(kPicker, "shilian_list_img/card_bg_img/fly_head"));
    pick(1);
    EXPECT_EQ(ShiLianPanel::picks().yid, (std::array<std::int64_t, 2>{30004, 20018}));
    EXPECT_EQ(text(kPicker, "shilian_list_img/site_1_ico/photo_ico/role_ico/lv_tx"), "27");
    EXPECT_TRUE(visible(kPicker, card(2) + "grey_img/checkmark_ico"));
    ASSERT_EQ(tap(kPicker, card(3) + "photo_ico"), "'photo_ico' takes no taps: not touchable") ;
    // Site 1 cancelled: its card is free again; the next pick takes site 1.
    ASSERT_EQ(tap(kPicker, "shilian_list_img/site_1_ico"), "");
    EXPECT_FALSE(visible(kPicker, "shilian_list_img/site_1_ico/photo_ico")) << "emptied at once";
    // Leaving a site runs the other way round from a pick: the site empties on the tap and the
    // head flies afterwards, so the card is checked only after a further 0.4 s.
    host_.advance(0.1);
    EXPECT_TRUE(visible(kPicker, "shilian_list_img/card_bg_img/fly_head")) << "flying back";
    host_.advance(0.4);
    EXPECT_FALSE(visible(kPicker, card(2) + "grey_img"));
    // 20018 stays in site 2 and does not move up. The gap matters for the team, because each site
    // belongs to its own free slot.
    EXPECT_EQ(ShiLianPanel::picks().yid, (std::array<std::int64_t, 2>{0, 20018}));
    EXPECT_FALSE(widget(kPicker, "shilian_list_img/site_1_ico").isTouchEnabled());
    // Closed without confirming: reopened from the formation, the sites are as they were.
    ASSERT_EQ(tap(kPicker, "shilian_list_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
    // The picker asks for the list each time it opens from the formation, so the reply is queued
    // again.
    host_.server().reply("mercenary", "get_mercenary_list", list());
    ASSERT_EQ(tap(kFormation, "go_tavern_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kPicker));
    EXPECT_FALSE(visible(kPicker, "shilian_list_img/site_1_ico/photo_ico"));
    EXPECT_TRUE(visible(kPicker, "shilian_list_img/site_2_ico/photo_ico"));
    EXPECT_TRUE(visible(kPicker, card(1) + "grey_img/checkmark_ico"));
    // Site 2 only: its mercenary takes the second free slot.
    confirm();
    // Slots 2 and 3 are the first two free ones. Site 1 is empty and keeps slot 2 at 0, so 20018
    // stands in slot 3.
    EXPECT_EQ(trialTeam(), (Slots{1, 2, 0, 20018, 0, 0, 0, 0, 0}));
}

TEST_F(ShiLianPanelScreen, ConfirmingNoPickSendsAnEmptyListAndAFailedSaveChangesNoTeam) {
    openTrial(3);
    road();
    // An earlier mercenary is put straight into the stored trial team. With no picks, the team to
    // send loses 50002 from slot 1, while the stored team may change only after the server has
    // accepted it.
    PlayerCoreData::saveShiLianTeamData(Formation{{1, 50002, 2, 0, 0, 0, 0, 0, 0}});
    confirm({{"code", 7}, {"desc", "locked"}});
    EXPECT_EQ(lastArgsText("mercenary", "use_mercenary"), R"({"yids":[]})");
    EXPECT_EQ(host_.messages().last("battle", "save_team")->args,
              (Json{{"team", {{"0", 1}, {"1", 0}, {"2", 2}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}, {"8", 0}}}}));
    EXPECT_EQ(trialTeam(), (Slots{1, 50002, 2, 0, 0, 0, 0, 0, 0})) << "refused: the trial team stays";
}

TEST_F(ShiLianPanelScreen, NoFightIsSentOnceFiveAreMadeAndClosingSavesTheMainFormation) {
    openTrial(5);
    EXPECT_EQ(text(kTrial, "shilian_bg_img/open_btn/times_tx"), "Fights left today: 0");
    EXPECT_FALSE(visible(kTrial, "shilian_bg_img/award_bg_1_ico"));
    EXPECT_FALSE(visible(kTrial, "shilian_bg_img/award_bg_2_ico"));
    // With five fights made the tap stops at the prompt, before the mercenary list is asked for;
    // the drops of a next fight are hidden as there is none.
    ASSERT_EQ(tap(kTrial, "shilian_bg_img/open_btn"), "");
    EXPECT_EQ(host_.prompts().shownTexts().back(), "No tries left today.");
    EXPECT_EQ(sent("mercenary", "get_mercenary_list"), 0u);

    // The picks are set directly, since the picker cannot be reached any more today.
    ShiLianPanel::picks().yid = {20018, 0};
    host_.server().reply("battle", "save_team", {{"code", 4}, {"desc", "busy"}});
    // Closing clears the picks first, then saves the main formation, and the screen goes only when
    // that save is accepted. After the refusal a second tap has to be possible, and it sends the
    // main team (1 and 2) without any mercenary.
    ASSERT_EQ(tap(kTrial, "shilian_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kTrial)) << "a refused save keeps it open";
    EXPECT_EQ(ShiLianPanel::picks().picked(), std::vector<std::int64_t>{}) << "the picks are cleared at once";
    host_.server().reply("battle", "save_team", {{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kTrial, "shilian_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(host_.messages().last("battle", "save_team")->args,
              (Json{{"team", {{"0", 1}, {"1", 2}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}, {"8", 0}}}}));
    EXPECT_FALSE(present(kTrial));
}

}  // namespace trial_screen_test
}  // namespace vestrano
