/*
 * Drives the defeat screen from a lost fight to each way out of it. lose() stores a battle record,
 * starts the playback, saves the advice and runs the clock past the end, which brings the screen
 * up. The advice's keys pick rows of strong.dat, and the rows open at the player's level fill up
 * to four shortcut buttons. A shortcut leads to another screen or a server request, and the
 * results are read from widgets, recorded calls, messages and log lines. Tests that use the panel
 * without a lost fight load its module first.
 */
#include "vestrano/features/tavern/tavern_screen.h"
#include "vestrano/features/battle/defeat_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/features/shops/shop_screen.h"
#include "vestrano/ui/item_tip.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace battle_failed_panel_test {

constexpr const char* kName = BattleFailedPanel::kScreenName;
// The report as the battle player receives it, in JSON text; success 0 makes the fight a defeat.
constexpr const char* kLost = R"({"success": 0})";
constexpr double kPlayback = 3.0;  // the host's battle player plays a report this long

// The sample player is level 12; sample strong.dat opens "shop" at 5, "train" at 10, "tower"
// at 15.
class BattleFailedPanelScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
        // The listener notes the name of each legion war update in heard_, so that a test can tell
        // whether the return button sent one.
        UiMan::registerMessage(UiMan::MSG::LEGION_WAR_UPDATE_FIELD, spy_,
                               [this](const std::string& name, const Json&) { heard_.push_back(name); });
    }
    // A fight lost on the host's battle player, its reply's advice stored right after.
    void lose(BATTLE_TYPE kind, const Json& advice) {
        // A record is stored before the fight so that there is something to clear; the return test
        // checks that it is empty afterwards.
        BattleData::saveBattleData(Json{{"awards", Json::array()}});
        GameController::playBattle(kLost, 0, kind);
        // Saved while the playback still runs. It has to be there before the screen opens, because
        // the buttons are laid out at that point.
        GameController::saveLastBeStrongData(advice);
        // A little more than the report's length, so that the playback has surely ended. The
        // assertion below leaves just this helper when it fails, not the test that called it.
        host_.advance(kPlayback + 0.05);
        ASSERT_TRUE(present(kName));
    }
    std::string way(int i) { return "strong_way_" + std::to_string(i) + "_btn"; }
    // The numbers of the buttons on show, from 1 to 4. Comparing the whole list also proves that
    // the others are hidden: {1, 2} means 3 and 4 are not visible.
    std::vector<int> ways() {
        std::vector<int> out;
        for (int i = 1; i <= 4; ++i)
            if (visible(kName, way(i))) out.push_back(i);
        return out;
    }
    // True when a recorded call begins with the prefix. rfind with position 0 can match at the
    // start alone, so the call's arguments may follow freely.
    bool seamCalled(const std::string& prefix) {
        const auto& c = seams::calls();
        return std::any_of(c.begin(), c.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    // May be called whether or not the hub is up: without it just the clock moves on, by the 0.1 s
    // that a closed screen is given here.
    void closeHub() {
        if (present(RoleBuilding::kScreenName))
            host_.windows().HideObject(host_.windows().findShown(RoleBuilding::kScreenName), 0);
        host_.advance(0.1);
    }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

TEST_F(BattleFailedPanelScreen, TheAdviceTakesOneButtonPerWayOpenAtThePlayersLevel) {
    struct Case {
        const char* what;
        Json advice;
        std::vector<int> ways;
        std::vector<std::string> pictures;
    };
    // At level 12 shop (5) and train (10) are open and tower (15) is not, while "nothing" has no
    // row. The two that remain take buttons 1 and 2, with no gap for those dropped. Train counts
    // although its value is a string. Five open ways fill the four buttons and the fifth is left
    // out.
    const Case cases[] = {
        {"no advice kept", nullptr, {}, {}},
        {"one row above the level, one key without a row",
         Json{{"shop", 1}, {"tower", 1}, {"train", "2"}, {"nothing", 3}},
         {1, 2},
         {"uires/ui_3rd/common/function/strong/shop.png", "uires/ui_3rd/common/function/strong/train.png"}},
        {"more ways than buttons", Json{{"tavern", 1}, {"shop", 1}, {"train", 1}, {"grouth", 1}, {"assigned", 1}},
         {1, 2, 3, 4}, {}},
        {"advice that is not a record", Json::array({"shop"}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lose(BATTLE_TYPE::RANK, c.advice);
        EXPECT_TRUE(visible(kName, "shi_ico"));
        EXPECT_TRUE(visible(kName, "failed_bg_img/return_btn"));
        EXPECT_EQ(ways(), c.ways);
        // Buttons are numbered from 1 and the pictures from 0, hence the + 1. A case without
        // pictures checks the button numbers alone.
        for (std::size_t i = 0; i < c.pictures.size(); ++i)
            EXPECT_EQ(widget(kName, way(int(i) + 1) + "/photo_img").getTexture(), c.pictures[i]);
        // Leaving by the return button takes the screen down, so that the next case's fight opens
        // a new one.
        ASSERT_EQ(tap(kName, "failed_bg_img/return_btn"), "");
        host_.advance(0.1);
    }
    // One line over all cases: the array is reported, while missing advice (null) counts as normal
    // and is not.
    EXPECT_EQ(linesHolding("BattleFailedPanel: the advice is not a record, no shortcuts"), 1);
}

TEST_F(BattleFailedPanelScreen, ARowWithoutANumberOpenLevelIsSkipped) {
    // The row is changed in the loaded table, so the module has to be loaded first and the change
    // made before the fight that reads it.
    requireModule(BattleFailedPanel::kModulePath);
    BattleFailedPanel::instance().strongConf.find("shop")->set("OpenLevel", "soon");
    lose(BATTLE_TYPE::RANK, Json{{"shop", 1}, {"train", 1}});
    // Train moves up to the first button: a skipped row leaves no empty place.
    EXPECT_EQ(ways(), (std::vector<int>{1}));
    EXPECT_EQ(widget(kName, way(1) + "/desc_img").getTexture(), "uires/ui_3rd/common/font/strong_train.png");
    EXPECT_EQ(linesHolding("strong.dat row shop has no number OpenLevel, skipped"), 1);
}

TEST_F(BattleFailedPanelScreen, AShortcutClosesTheScreenAndTheFieldAndOpensItsTarget) {
    lose(BATTLE_TYPE::RANK, Json{{"train", 1}});
    host_.advance(1);  // faded in
    EXPECT_EQ(widget(kName, way(1)).getOpacity(), 255);
    // Reset after the fight, so that the check at the end sees just what the tap caused.
    seams::reset();
    // The number of host calls so far is also the index of the next one, so at(before) is the
    // first call the tap makes: the field is hidden before anything else.
    const std::size_t before = host_.battle().calls().size();
    ASSERT_EQ(tap(kName, way(1)), "");
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.battle().calls().at(before).op, "HideBattleFieldPanel");
    host_.advance(0.1);
    EXPECT_TRUE(present(TrainingSeatsScreen::kScreenName));
    EXPECT_TRUE(seams::calls().empty());
}

TEST_F(BattleFailedPanelScreen, EachLinkTypeOpensItsTarget) {
    struct Case {
        const char* link;
        const char* opens;  // the first call of the target, "" for none
        const char* screen = nullptr;  // the screen it opens instead
        const char* hubTab = nullptr;  // the built hub tab it shows
    };
    // RoleStrengthen opens the hub, GodSwallow a tab inside it. Elsewhere stands for a link type
    // the panel does not know: nothing opens and no call is recorded.
    const Case cases[] = {
        {"Tavern", "", TavernMainPanel::kScreenName},
        {"Shop", "", Shop::kScreenName},
        {"RoleTrain", "", TrainingSeatsScreen::kScreenName},
        {"RoleStrengthen", "", "RoleBuildingPanel"},
        {"GodSwallow", "", nullptr, "equip_god_swallow_img"},
        {"Elsewhere", ""},
    };
    requireModule(BattleFailedPanel::kModulePath);
    // The level is raised so that targets with an open level do not turn the player away. The
    // limit is read from the globals, with 0 if the row is absent, and not written here as a
    // number.
    host_.player().setPlayerLevel(static_cast<std::int64_t>(getGlobalIntegerValue("GetGodRoleOpenLevel", 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        seams::reset();
        BattleFailedPanel::goToTargetPanel(c.link, 1);
        // Looks at the first character: an empty string means that no recorded call is expected at
        // all, which is a check of its own.
        if (*c.opens) {
            EXPECT_TRUE(seamCalled(c.opens));
        } else {
            EXPECT_TRUE(seams::calls().empty());
        }
        if (c.hubTab) {
            EXPECT_TRUE(present(RoleBuilding::kScreenName));
            EXPECT_TRUE(widget(RoleBuilding::kScreenName, c.hubTab).isVisible());
        }
        if (c.screen) {
            EXPECT_TRUE(present(c.screen));
            // Closed before the next case, so that a screen found there was opened by that case's
            // own link.
            host_.windows().HideObject(host_.windows().findShown(c.screen), 0);
        }
        closeHub();
    }
    // The tower is built: its shortcut asks for the tower's record, past its open level.
    seams::reset();
    host_.player().setPlayerLevel(static_cast<std::int64_t>(getGlobalIntegerValue("TowerOpenLevel", 0)));
    BattleFailedPanel::goToTargetPanel("Tower", 1);
    // The request is what proves the shortcut here: the tower's record is asked for from the
    // server, and no recorded seam call stands in for it.
    EXPECT_TRUE(host_.messages().last("tower", "get"));
    EXPECT_TRUE(seams::calls().empty());
    // The arena is built: the god-equipment shortcut asks for the honour shop's goods.
    BattleFailedPanel::goToTargetPanel("GodEquipExchange", 1);
    EXPECT_TRUE(host_.messages().last("rank", "get_arena_reward"));
}

TEST_F(BattleFailedPanelScreen, GrowthAdviceOpensTheAdvancePageOnceTheGrowthIsFull) {
    requireModule(BattleFailedPanel::kModulePath);
    const std::optional<Role> hero = Role::findById(1);
    ASSERT_TRUE(hero);
    const double max = hero->getGrouthMax();
    // Makes sure that max - 1, used below, is still a growth above zero and under the cap.
    ASSERT_GT(max, 1);
    for (const char* link : {"RoleGrouth", "RoleAdvance"}) {
        SCOPED_TRACE(link);
        hero->setGrowth(max);
        seams::reset();
        // An advance tab logs this line when it is released. Counted before the first opening, the
        // number may rise by one over both visits; two would mean that the second visit built the
        // tab as well.
        const int released = linesHolding("[RoleAdvancePanel release]");
        BattleFailedPanel::goToTargetPanel(link, 1);
        EXPECT_TRUE(visible(RoleBuilding::kScreenName, "role_advance_panel"));
        closeHub();
        // Below the cap the hub asks for the train page, which opens at level 14.
        hero->setGrowth(max - 1);
        seams::reset();
        BattleFailedPanel::goToTargetPanel(link, 1);
        EXPECT_TRUE(present(RoleBuilding::kScreenName));
        // The level 12 player is turned away from the train page with a prompt, but the hub itself
        // has opened.
        EXPECT_EQ(host_.prompts().shownTexts().back(), "This building opens at level 14.");
        closeHub();
        EXPECT_EQ(linesHolding("[RoleAdvancePanel release]"), released + 1) << "no second advance tab was made";
        // A hero the player does not own: the hero list, no hub.
        seams::reset();
        // Id 99 is not among the player's heroes, so there is no growth to compare and the link
        // falls back to the list.
        BattleFailedPanel::goToTargetPanel(link, 99);
        EXPECT_TRUE(present(RoleListPanel::kScreenName));
        EXPECT_FALSE(present(RoleBuilding::kScreenName));
        host_.windows().HideObject(host_.windows().findShown(RoleListPanel::kScreenName), 0);
        host_.advance(0.1);
    }
}

TEST_F(BattleFailedPanelScreen, HelpersOpenTheHeroListAndNoneTheTavern) {
    requireModule(BattleFailedPanel::kModulePath);
    // The sample player holds hero cards.
    seams::reset();
    BattleFailedPanel::goToTargetPanel("RoleAssignedNum", 0);
    EXPECT_TRUE(present(RoleListPanel::kScreenName));
    EXPECT_TRUE(seams::calls().empty());
    host_.windows().HideObject(host_.windows().findShown(RoleListPanel::kScreenName), 0);
    host_.advance(0.1);
    // No card: nobody can help.
    host_.vxTools().ParseAwardJson(R"([["card", 4, -1], ["card", 18, -12]])");
    // Confirms that the negative awards above took the last cards away. The list comes as JSON
    // text, so empty is "[]" and not an empty string.
    ASSERT_EQ(PlayerCoreData::getAllCanHelpRolesId(), "[]");
    seams::reset();
    host_.player().setPlayerLevel(static_cast<std::int64_t>(getGlobalIntegerValue("GetGodRoleOpenLevel", 0)));
    BattleFailedPanel::goToTargetPanel("RoleAssignedNum", 0);
    EXPECT_TRUE(present(TavernMainPanel::kScreenName));
}

TEST_F(BattleFailedPanelScreen, TheReturnGoesBackWhereTheFightBegan) {
    struct Case {
        BATTLE_TYPE kind;
        std::vector<std::string> seams;
        std::vector<std::string> heard;
        std::size_t roomAsks = 0;  // the player's own secret room asked for
    };
    host_.player().mutableValues().level = 20;  // the secret room's open level
    // The return from a secret room fight asks for the room again, so an answer is prepared before
    // any case runs.
    host_.server().reply("room", "get", {{"code", 0}, {"data", Json::object()}});
    const Case cases[] = {
        {BATTLE_TYPE::SECRETROOM, {}, {}, 1},
        {BATTLE_TYPE::LEGIONWAR, {}, {"legion_war_update_field"}},
        {BATTLE_TYPE::DUPLICATE, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        lose(c.kind, nullptr);
        // Cleared after the fight, so that the comparisons below hold just what the return button
        // caused. The host's calls and messages are not cleared, so their counts are taken before
        // the tap instead.
        seams::reset();
        heard_.clear();
        const std::size_t before = host_.battle().calls().size();
        const std::size_t asked = host_.messages().find("room", "get").size();
        ASSERT_EQ(tap(kName, "failed_bg_img/return_btn"), "");
        EXPECT_FALSE(present(kName));
        EXPECT_EQ(host_.battle().calls().at(before).op, "HideBattleFieldPanel");
        EXPECT_EQ(seams::calls(), c.seams);
        EXPECT_EQ(heard_, c.heard);
        // The difference of the two counts: one request after a secret room fight and none after
        // the others.
        EXPECT_EQ(host_.messages().find("room", "get").size() - asked, c.roomAsks);
        // The screen has left the window list at once, but the music and the record are checked
        // after this step, when its release has been handled.
        host_.advance(0.1);
        // Gone: the city's music, and the record cleared.
        EXPECT_EQ(host_.sound().currentBgm(), host::Bgm::E_CITY_BGM);
        EXPECT_TRUE(BattleData::getBattleData().empty());
    }
}

TEST_F(BattleFailedPanelScreen, ASecondShowPlaysNoSecondSoundAndLaysTheWaysOutAgain) {
    lose(BATTLE_TYPE::RANK, Json{{"shop", 1}});
    // The first showing plays the defeat sound once and stops the battle music once; the sound is
    // compared again after the second showing.
    EXPECT_EQ(host_.sound().played("sound"), (std::vector<std::string>{"E_BATTLE_FAILURE"}));
    EXPECT_EQ(host_.sound().played("stop bgm").size(), 1u);
    // The tip covers it; the next advice shows when the defeat screen is in front again.
    GameController::saveLastBeStrongData(Json{{"train", 1}, {"tavern", 1}});
    requireModule(ItemTips::kModulePath);
    showTipsForAward("material.38:1");
    ASSERT_TRUE(present("material-tips-vst"));
    host_.windows().HideObject(host_.windows().findShown("material-tips-vst"), 0);
    host_.advance(0.1);
    EXPECT_EQ(host_.sound().played("sound"), (std::vector<std::string>{"E_BATTLE_FAILURE"}));
    // Shop alone filled one button before; now there are two. Tavern comes first although the
    // advice names train first.
    EXPECT_EQ(ways(), (std::vector<int>{1, 2}));
    EXPECT_EQ(widget(kName, way(1) + "/photo_img").getTexture(), "uires/ui_3rd/common/function/strong/tavern.png");
}

TEST_F(BattleFailedPanelScreen, AReplayPlaysTheFightAgainToTheBattleMusic) {
    lose(BATTLE_TYPE::RANK, nullptr);
    ASSERT_EQ(tap(kName, "failed_bg_img/playback_btn"), "");
    EXPECT_FALSE(present(kName));
    // The replay is asked of the host's player as its last call, after the defeat screen has gone.
    EXPECT_EQ(host_.battle().calls().back().op, "PlayBack");
    host_.advance(0.1);
    EXPECT_EQ(host_.sound().currentBgm(), host::Bgm::E_BATTLE_BGM);
    // The first screen was released, so the one that appears after the replay is a new one.
    EXPECT_EQ(linesHolding("[ BattleFailedPanel release ]"), 1);
    // The replay lasts as long as the fight did. With the 0.1 s above the clock is past its end,
    // and the defeat screen comes back.
    host_.advance(kPlayback);
    EXPECT_TRUE(present(kName));
}

}  // namespace
}  // namespace vestrano
