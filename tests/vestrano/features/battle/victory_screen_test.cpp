/*
 * Plays won fights through to the victory screen and checks what it shows, sounds and sends. A
 * battle record goes into the shared BattleData, a winning report is played on the host's battle
 * player, and once the clock has passed the playback the tests read the widgets by path. They
 * follow the record into labels, award slots and stars, then press return or replay and look at
 * the record, the music, the host's battle calls and the messages other screens would receive. The
 * timing checks count from the moment the fixture's win helper returns, so a change to its margin
 * shifts them.
 */
#include "vestrano/features/battle/victory_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battlefield_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace battle_victory_panel_test {

constexpr const char* kName = BattleVictoryPanel::kScreenName;
constexpr const char* kWon = R"({"success": 1})";
constexpr double kPlayback = 3.0;  // the host's battle player plays a report this long

class BattleVictoryPanelScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
        // Listens for the messages that the return button sends to the screen a fight began on.
        // The handler stores the name and the dumped payload as one string, so a null payload
        // reads "name null" and an empty object reads "name {}"; the return test relies on that
        // difference.
        for (UiMan::Msg m : {UiMan::MSG::UPDATE_DUPLICATESCENE, UiMan::MSG::SECRET_ROOM_UPDATE,
                             UiMan::MSG::PROTECT_MAIN_UPDATE_ALL, UiMan::MSG::ROLE_STORY_UPDATE,
                             UiMan::MSG::LEGION_WAR_UPDATE_FIELD})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json& param) {
                heard_.push_back(name + " " + param.dump());
            });
    }
    // A fight won on the host's battle player, as a fight screen starts it: the record first.
    void win(BATTLE_TYPE kind, const Json& record) {
        BattleData::saveBattleData(record);
        GameController::playBattle(kWon, 0, kind);
        // The extra 0.05 s carries the clock just past the end of the 3 s playback, so the screen
        // has been open for about 0.05 s when a test takes over. The fade and star timings start
        // from that figure.
        host_.advance(kPlayback + 0.05);
        // A fatal assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(present(kName));
    }
    // Slots count from 1 in the layout, while award lists in the tests count from 0, hence the +1
    // where a list index is passed.
    std::string slotPath(int i) { return "victory_bg_img/item_" + std::to_string(i); }
    // Returns slot numbers, not a count, so a hole in the row stays visible to the caller: with
    // slot 2 hidden between two shown ones the result is {1, 3}.
    std::vector<int> shownSlots() {
        std::vector<int> out;
        for (int i = 1; i <= 5; ++i)
            if (visible(kName, slotPath(i))) out.push_back(i);
        return out;
    }
    // Textures of the sprites the title effect added to the background.
    std::vector<std::string> sprites() {
        std::vector<std::string> out;
        // Looks at direct children of the background only, and the kind filter drops the buttons
        // and labels that live beside the effect's sprites.
        for (const host::Widget& w : widget(kName, "victory_bg_img").getChildren())
            if (w.isKind(host::WidgetKind::Sprite)) out.push_back(w.getTexture());
        return out;
    }
    std::vector<std::string> sounds(const char* kind = "sound") { return host_.sound().played(kind); }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

TEST_F(BattleVictoryPanelScreen, TheRecordFillsTheLabelsAndTheAwardRow) {
    struct Case {
        const char* what;
        Json record;
        std::string gold, xp;
        std::vector<int> slots;
        std::vector<std::string> names;  // "" where the test pack has no name to show
    };
    // In the second case the record's own 10 gold and the award of 100 make the expected 110. In
    // the third, awards, score and equips give one entry each and fill slots 1, 2 and 3 in that
    // order, which is why the sword's name is looked for in slot 3.
    const Case cases[] = {
        {"an empty record", Json::object(), "0", "0", {}, {}},
        {"gold and experience add up; food and stars are dropped",
         Json{{"gold", 10},
              {"awards", Json::array({Json::array({"user", "gold", 100}), Json::array({"user", "xp", 50}),
                                      Json::array({"user", "food", 5}), Json::array({"user", "star", 1})})}},
         "110", "50", {}, {}},
        {"items, the score and the new equipment, in that order",
         Json{{"awards", Json::array({Json::array({"material", 38, 2})})},
              {"score", Json::array({Json::array({"user", "legion_duplicate_score", 30})})},
              {"equips", Json{{"9001", Json{{"id", 2}}}}}},
         "0", "0", {1, 2, 3}, {"", "", "Bronze Sword"}},
        {"a list keyed by number reads as a list",
         Json{{"awards", Json{{"1", Json::array({"material", 38, 1})}, {"2", Json::array({"user", "gold", 7})}}}},
         "7", "0", {1}, {}},
        {"fields of the wrong form are skipped, the rest shows",
         Json{{"gold", "lots"},
              {"awards", Json::array({Json::array({"material", 38, "two"}), Json::array({"user", "xp", 5}), 7})},
              {"score", "none"},
              {"equips", Json::array({1, 2})}},
         "0", "5", {}, {}},
        {"a count below zero leaves a gap",
         Json{{"awards", Json::array({Json::array({"material", 38, 1}), Json::array({"material", 6, -1}),
                                      Json::array({"material", 38, 3})})}},
         "0", "0", {1, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win(BATTLE_TYPE::RANK, c.record);
        // The level comes from the player's data, not from the record, so it is compared with the
        // live value and holds for whatever level the sample player has.
        EXPECT_EQ(text(kName, "lv_tx"), std::to_string(PlayerCoreData::getPlayerLevel()));
        EXPECT_EQ(text(kName, "gold_tx"), c.gold);
        EXPECT_EQ(text(kName, "exp_tx"), c.xp);
        EXPECT_EQ(shownSlots(), c.slots);
        for (std::size_t i = 0; i < c.names.size(); ++i)
            if (!c.names[i].empty()) {
                EXPECT_EQ(text(kName, slotPath(int(i) + 1) + "/name_tx"), c.names[i]);
            }
        // Return closes the screen and empties the record, so the next case starts from its own
        // data; the short advance after it lets the closing finish.
        ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
        host_.advance(0.1);
    }
    // These counts span the whole loop, yet each line is expected once: the fifth case alone has
    // the bad forms. Award entries are numbered from 1 there: entry 1 has a word for its count,
    // entry 2 is the valid 5 experience, and entry 3 is a bare number.
    EXPECT_EQ(linesHolding("battle result: 'score' is not a list, skipped"), 1);
    EXPECT_EQ(linesHolding("battle result: 'equips' is not a record, skipped"), 1);
    EXPECT_EQ(linesHolding("battle result: awards entry 1 is not an award triple"), 1);
    EXPECT_EQ(linesHolding("battle result: awards entry 3 is not an award triple"), 1);
}

TEST_F(BattleVictoryPanelScreen, TheRowIsCentredOnAllItsEntriesAndFadesInOneByOne) {
    Json awards = Json::array();
    // The counts run from 1 to 7, so the number on a slot tells which entry it holds; slot i
    // showing i proves that the order is kept.
    for (int i = 0; i < 7; ++i) awards.push_back(Json::array({"material", 38, i + 1}));
    win(BATTLE_TYPE::RANK, Json{{"awards", awards}});
    // Five slots of seven entries: placed as the first five of a row of seven, left of centre.
    const host::Size box = widget(kName, "victory_bg_img").getSize();
    for (int i = 1; i <= 5; ++i) {
        const host::Point at = widget(kName, slotPath(i)).getPosition();
        // Entries stand 105 apart, and half a step for each of the seven shifts the row to the
        // centre. Slot 1 gets 0 + 52.5 - 367.5 = -315, slot 5 gets 420 + 52.5 - 367.5 = 105, and
        // the fourth entry sits at 0.
        EXPECT_DOUBLE_EQ(at.x - box.width / 2, 105.0 * (i - 1) + 52.5 - 52.5 * 7) << i;
        EXPECT_DOUBLE_EQ(at.y - box.height / 2, -110) << i;
        EXPECT_EQ(text(kName, slotPath(i) + "/num_tx"), std::to_string(i));
    }
    // A single entry in a row of one lands exactly in the middle: 52.5 - 52.5 = 0.
    EXPECT_EQ(battle_result::awardSlotOffset(1, 1).x, 0);
    // Opened 0.05 s ago: slot 1 waits 0.4 s, slot 5 1.2 s, each then fades in over 0.2 s.
    EXPECT_EQ(widget(kName, slotPath(1)).getOpacity(), 0);
    // Now 0.65 s after the opening: slot 1 finished at 0.4 + 0.2 = 0.6 s, while slot 5 does not
    // start before 1.2 s.
    host_.advance(0.6);
    EXPECT_EQ(widget(kName, slotPath(1)).getOpacity(), 255);
    EXPECT_EQ(widget(kName, slotPath(5)).getOpacity(), 0);
    // At 1.45 s slot 5 is done too, since its fade ends at 1.2 + 0.2 = 1.4 s.
    host_.advance(0.8);
    EXPECT_EQ(widget(kName, slotPath(5)).getOpacity(), 255);
}

TEST_F(BattleVictoryPanelScreen, AnIconOpensTheTipOfItsOwnAwardString) {
    // The equipment piece 9001 is the player's; its tip names the piece.
    win(BATTLE_TYPE::LEGIONDUPLICATE, Json{{"score", Json::array({Json::array({"user", "legion_duplicate_score", 30})})},
                                           {"equips", Json{{"9001", Json{{"id", 2}}}}}});
    // This record has no awards list, so the score entry takes slot 1 and the equipment follows in
    // slot 2; the tap therefore lands on the score's icon.
    ASSERT_EQ(tap(kName, slotPath(1) + "/photo"), "");
    EXPECT_TRUE(present("material-tips-vst"));
    // Covered by the tip, the victory keeps its silence: no city music yet.
    EXPECT_NE(host_.sound().currentBgm(), host::Bgm::E_CITY_BGM);
    // The guild dungeon's victory shows the battle-over title.
    host_.advance(0.1);
    EXPECT_NE(std::find(sprites().begin(), sprites().end(), battle_result::TitleEffect::kBattleOverTitle), sprites().end());
}

TEST_F(BattleVictoryPanelScreen, StarsShowForCampaignAndTrialBattlesOnly) {
    struct Case {
        BATTLE_TYPE kind;
        Json star;
        std::vector<bool> stars;
    };
    // The third case is a campaign fight whose record has no star field, since a null star builds
    // an empty record. The last has three stars in the record but a battle kind that does not show
    // them, so the kind decides before the number does.
    const Case cases[] = {
        {BATTLE_TYPE::DUPLICATE, 2, {true, true, false}},
        {BATTLE_TYPE::SHILIAN, 3, {true, true, true}},
        {BATTLE_TYPE::DUPLICATE, nullptr, {false, false, false}},
        {BATTLE_TYPE::TOWER, 3, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Drops the sounds of the fight before, so the star sounds counted below belong to this
        // case alone.
        host_.sound().clear();
        win(c.kind, c.star.is_null() ? Json::object() : Json{{"star", c.star}});
        // Long enough for the last star to have appeared, as the stars come one after another and
        // not with the screen.
        host_.advance(2);
        std::size_t lit = 0;
        for (int i = 0; i < 3; ++i) {
            const std::string star = "star_" + std::to_string(i + 1) + "_ico";
            EXPECT_EQ(visible(kName, star), c.stars[i]) << star;
            // Counted from the expected flags and not from the widgets, so the sound check below
            // does not lean on what the screen happened to show.
            lit += c.stars[i] ? 1 : 0;
        }
        const auto played = sounds();
        EXPECT_EQ(static_cast<std::size_t>(std::count(played.begin(), played.end(), "E_STAT_EFFECT")), lit);
        EXPECT_EQ(sprites().front(), "uires/ui_3rd/common/function/battle_result/victory_bg.png");
        EXPECT_NE(std::find(sprites().begin(), sprites().end(), battle_result::TitleEffect::kVictoryTitle), sprites().end());
        ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
        host_.advance(0.1);
    }
}

TEST_F(BattleVictoryPanelScreen, TheStarsComeAtTheirTicks) {
    // Counts the particle effects hanging on one star. They are children of the star widget, so
    // the number rises when the burst starts and falls back to 0 once it has removed itself.
    const auto effects = [this](const char* star) {
        int n = 0;
        for (const host::Widget& w : widget(kName, star).getChildren()) n += w.isKind(host::WidgetKind::Effect) ? 1 : 0;
        return n;
    };
    win(BATTLE_TYPE::DUPLICATE, Json{{"star", 2}});  // 0.05 s after the opening
    // Ticks run at sixty a second, and the noted number is one below the frame count: 0.05 + 0.55
    // = 0.6 s is 36 frames, hence tick 35. The same sum gives 41 at 0.7 s, 47 at 0.8 s and 65 at
    // 1.1 s.
    host_.advance(0.55);                             // tick 35
    EXPECT_FALSE(visible(kName, "star_1_ico"));
    host_.advance(0.1);  // tick 41: star 1, no particles yet
    EXPECT_TRUE(visible(kName, "star_1_ico"));
    EXPECT_EQ(effects("star_1_ico"), 0);
    host_.advance(0.1);  // tick 47
    EXPECT_EQ(effects("star_1_ico"), 1);
    EXPECT_FALSE(visible(kName, "star_2_ico"));
    host_.advance(0.3);  // tick 65
    EXPECT_TRUE(visible(kName, "star_2_ico"));
    EXPECT_DOUBLE_EQ(widget(kName, "star_1_ico").getScaleX(), 0.8);
    host_.advance(5);  // the particles leave when finished; the third star never comes
    EXPECT_EQ(effects("star_1_ico"), 0);
    EXPECT_FALSE(visible(kName, "star_3_ico"));
    EXPECT_DOUBLE_EQ(widget(kName, "star_2_ico").getScaleX(), 1);
}

TEST_F(BattleVictoryPanelScreen, ReturnTellsWhereTheFightBeganAndClearsTheRecord) {
    struct Case {
        BATTLE_TYPE kind;
        Json record;
        std::vector<std::string> heard;
    };
    // A campaign fight whose record lacks the first-kill fields still sends both, as false and 0.
    // The last two kinds send none of the watched messages, so their expected list is empty.
    const Case cases[] = {
        {BATTLE_TYPE::DUPLICATE, Json::object(), {"updateDuplicateScene {\"first_kill\":false,\"first_kill_bid\":0}"}},
        {BATTLE_TYPE::DUPLICATE, Json{{"first_kill", true}, {"first_kill_bid", 7}},
         {"updateDuplicateScene {\"first_kill\":true,\"first_kill_bid\":7}"}},
        {BATTLE_TYPE::ROLESTORY, Json{{"first_kill", true}, {"first_kill_bid", 3}},
         {"role_story_update {\"first_kill\":true,\"first_kill_bid\":3}"}},
        {BATTLE_TYPE::SECRETROOM, Json::object(), {"secret_room_update {}"}},
        {BATTLE_TYPE::PROTECT, Json::object(), {"protect_main_update_all null"}},
        {BATTLE_TYPE::LEGIONWAR, Json::object(), {"legion_war_update_field {}"}},
        {BATTLE_TYPE::ONERIDE, Json::object(), {}},
        {BATTLE_TYPE::TOWER, Json::object(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        heard_.clear();
        win(c.kind, c.record);
        // Taken before the tap, this is the index of the first call that the return itself makes,
        // whatever the fight's start has already logged.
        const std::size_t hidden = host_.battle().calls().size();
        ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
        EXPECT_FALSE(present(kName));
        EXPECT_EQ(heard_, c.heard);
        EXPECT_EQ(host_.battle().calls().at(hidden).op, "HideBattleFieldPanel");
        EXPECT_TRUE(BattleData::getBattleData().empty());
        EXPECT_EQ(host_.sound().currentBgm(), host::Bgm::E_CITY_BGM);
        // A search from the back limited to position 0 matches only at the start, so this is a
        // prefix test: the line must begin with the kind's number and may go on freely.
        EXPECT_EQ(shown().back().rfind("BattleVictoryPanel:doReturn = " + std::to_string(static_cast<int>(c.kind)), 0), 0u);
        host_.advance(0.1);
    }
}

TEST_F(BattleVictoryPanelScreen, ALevelUpFlagIsClearedOnReturnAndTheCityFunctionsRefresh) {
    win(BATTLE_TYPE::RANK, Json::object());
    // Set after the fight has been won, so the flag is on at the moment the return button reads
    // it.
    PlayerCoreData::setShowLvUp(true);
    ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
    EXPECT_FALSE(PlayerCoreData::getShowLvUp());
    EXPECT_EQ(host_.city().functionOpenedTimes().size(), 1u);
    win(BATTLE_TYPE::RANK, Json::object());
    ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
    // The second return finds the flag already cleared and adds no refresh: the count stays at the
    // 1 left by the first.
    EXPECT_EQ(host_.city().functionOpenedTimes().size(), 1u);
}

TEST_F(BattleVictoryPanelScreen, AReplayShowsTheSameAwardsAndTheReturnAfterItTellsOnce) {
    win(BATTLE_TYPE::DUPLICATE, Json{{"star", 1}, {"awards", Json::array({Json::array({"user", "gold", 40})})}});
    // The screen has just opened, so only the victory sound has played; the single star's sound
    // comes later with its tick.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"E_BATTLE_VICTORY_EFFECT"}));
    ASSERT_EQ(tap(kName, "victory_bg_img/playback_btn"), "");
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.battle().calls().back().op, "PlayBack");
    EXPECT_EQ(host_.sound().currentBgm(), host::Bgm::E_BATTLE_BGM);
    // A replay is not a return: the screen closes, but the place where the fight began hears
    // nothing yet.
    EXPECT_TRUE(heard_.empty());
    host_.advance(kPlayback + 0.05);
    ASSERT_TRUE(present(kName));
    // The gold shows again because the record outlives the replay; only the return empties it.
    EXPECT_EQ(text(kName, "gold_tx"), "40");
    ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
    EXPECT_EQ(heard_.size(), 1u);
    EXPECT_TRUE(BattleData::getBattleData().empty());
}

TEST_F(BattleVictoryPanelScreen, OnTheSystemsOwnPlayerTheBattleManagerClosesAndReplays) {
    // Sends the fight to the battle manager's own battlefield in place of the host's player. The
    // win helper is not used here, because it waits for the host's playback.
    BATTLE_MODE::instance().FROM_VST = 1;
    BattleData::saveBattleData(Json::object());
    GameController::playBattle(R"({"success": 1, "atk_team": {"0": {"id": 1}}, "def_team": {}})", 0, BATTLE_TYPE::RANK);
    // Jumps to the result, so the test need not know how long this battlefield takes to play the
    // report.
    BattleManager::skipPlay();
    ASSERT_TRUE(present(kName));
    auto* field = dynamic_cast<SlayFieldPanel*>(BattleManager::slayField());
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->playerState, PLAYER_STATE::PAUSED);
    ASSERT_EQ(tap(kName, "victory_bg_img/playback_btn"), "");
    EXPECT_EQ(field->playerState, PLAYER_STATE::ABOUTTOPLAY);  // the battlefield plays it again
    // Brings the result up again without waiting for the replay to end, so that the return button
    // can be pressed.
    BattleManager::showResult(true, false);
    ASSERT_EQ(tap(kName, "victory_bg_img/return_btn"), "");
    // From here on the field pointer must not be used, as the manager has let go of the
    // battlefield; the last check asks for the panel by name instead.
    EXPECT_EQ(BattleManager::slayField(), nullptr);
    host_.advance(0.1);
    EXPECT_FALSE(present(SlayFieldPanel::kScreen.name));
}

TEST_F(BattleVictoryPanelScreen, TheTutorialPointsAtTheReturnButton) {
    win(BATTLE_TYPE::ONERIDE, Json::object());
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_WIN_OKBTN, Json{{"word", "Back to town"}, {"x", 300}, {"y", 300}, {"direction", 1}});
    constexpr const char* kPointer = PlayerGuidePanel::kScreenName;
    ASSERT_TRUE(present(kPointer));
    EXPECT_EQ(text(kPointer, "talk_panel_img/word_label"), "Back to town");
    const host::Widget back = widget(kName, "victory_bg_img/return_btn");
    // The pointer and the button sit under different parents, so the button's own origin is turned
    // into world coordinates before the two are compared.
    EXPECT_EQ(widget(kPointer, "grid_3_img").getPosition(), back.convertToWorldSpace({0, 0}));
}

}  // namespace
}  // namespace vestrano
