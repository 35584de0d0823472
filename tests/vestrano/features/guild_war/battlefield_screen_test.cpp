/*
 * Each test queues a get reply built by war(), opens the battlefield through openField and then
 * reads textures, texts and visibility by widget path. Later replies are queued before the tap,
 * bus message or countdown that asks for them. Two kinds of time matter: setServerTime places the
 * server clock that end stamps are compared with, while host_.advance lets frames, slides and
 * replies run. The sent() counts include the get that opened the screen, so 1 means nothing
 * further was asked.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano::testing {
namespace {

const std::string kWar = "uires/ui_3rd/common/function/legion_war/";
const std::string kCity1 = "map_bg_img/city_1_pl/";

class LegionWarBattleFieldPanelScreen : public GuildWarTest {
protected:
    std::string image(const std::string& path) { return widget(kField, path).getTexture(); }
    double mapY() { return widget(kField, "map_bg_img").getPosition().y; }
    // One touch from fromY to toY with a single move at the midpoint. The finger also travels 80
    // to the right, so each drag carries sideways movement that the map has to ignore.
    void drag(double fromY, double toY, double x = 480) {
        host_.touch().windowTouch(host::TouchEvent::Began, {x, fromY});
        host_.touch().windowTouch(host::TouchEvent::Moved, {x + 40, (fromY + toY) / 2});
        host_.touch().windowTouch(host::TouchEvent::Ended, {x + 80, toY});
    }
};

TEST_F(LegionWarBattleFieldPanelScreen, TheGarrisonShowsTheOwnSideOnlyWithItsGuards) {
    openField(war("guard"));
    EXPECT_FALSE(visible(kField, "left_arrow_btn"));
    EXPECT_FALSE(visible(kField, "right_arrow_btn"));
    EXPECT_FALSE(visible(kField, "info_pl"));
    EXPECT_FALSE(visible(kField, "war_report_btn"));
    EXPECT_TRUE(visible(kField, "title_pl/item_3_pl"));
    EXPECT_FALSE(visible(kField, "title_pl/item_1_pl"));
    EXPECT_EQ(text(kField, "title_pl/item_3_pl/legion_name_tx"), "Dawn Riders");
    EXPECT_EQ(text(kField, "title_pl/item_3_pl/health_num_tx"), "24");
    // A full bar stands for 30: 24 / 30 gives 80 percent. The 45 of the other guild would give
    // 150, hence the clamp checked in the battle phase.
    EXPECT_DOUBLE_EQ(widget(kField, "title_pl/item_3_pl/bar").getPercent(), 80);
    EXPECT_EQ(image("title_pl/stage_name_ico"), "uires/ui_3rd/common/font/zhushoujieduan.png");
    // The player's own guard in green, a fallen one marked, the third slot empty.
    EXPECT_EQ(image(kCity1 + "shield_1"), kWar + "dun_1.png");
    EXPECT_EQ(text(kField, kCity1 + "name_shield_1/name_tx"), "<font color=\"#24ff00\">Wanderer</font>");
    EXPECT_FALSE(visible(kField, kCity1 + "name_shield_1/lose_ico"));
    EXPECT_EQ(image(kCity1 + "shield_2"), kWar + "dun_2.png");
    EXPECT_EQ(text(kField, kCity1 + "name_shield_2/name_tx"), "<font color=\"#EEE8AA\">Moss</font>");
    EXPECT_TRUE(visible(kField, kCity1 + "name_shield_2/lose_ico"));
    EXPECT_EQ(image(kCity1 + "shield_3"), kWar + "dun_2.png");
    EXPECT_FALSE(visible(kField, kCity1 + "name_shield_3"));
    // my_city in the reply holds only the key "1", so one line is logged for each of the nine
    // other cities.
    EXPECT_EQ(linesHolding("failed to get cityInfo"), 9) << "cities the map does not hold";
}

TEST_F(LegionWarBattleFieldPanelScreen, TheBattlePhaseShowsBothGuildsAttacksAndGains) {
    openField(war("fire"));
    EXPECT_TRUE(visible(kField, "title_pl/item_2_pl/weapon_ico"));
    EXPECT_EQ(text(kField, "title_pl/item_1_pl/attack_num_tx"), "5");
    EXPECT_EQ(text(kField, "title_pl/item_2_pl/legion_name_tx"), "Iron Vale");
    EXPECT_DOUBLE_EQ(widget(kField, "title_pl/item_2_pl/health_bar").getPercent(), 100) << "45 of 30 is clamped";
    EXPECT_TRUE(visible(kField, "info_pl/type_2_pl"));
    EXPECT_FALSE(visible(kField, "info_pl/type_1_pl"));
    EXPECT_EQ(text(kField, "info_pl/type_2_pl/gain_gold_tx"), "Gold * 1200");
    EXPECT_EQ(text(kField, "info_pl/type_2_pl/gain_leigon_honor_tx"), "Guild honour * 40");
    // my_info counts what is already spent: fight_count 1 of 2 leaves 1 attack, spy_count 4 of 10
    // leaves 6 strikes.
    EXPECT_EQ(text(kField, "info_pl/type_2_pl/left_attack_times_tx"), "Attacks left: 1");
    EXPECT_EQ(text(kField, "info_pl/type_2_pl/left_strike_times_tx"), "Strikes left: 6");
    EXPECT_TRUE(visible(kField, "right_arrow_btn"));
    EXPECT_FALSE(visible(kField, "left_arrow_btn"));
}

TEST_F(LegionWarBattleFieldPanelScreen, NamesAreEscapedInTheirColourAndShownAsTheyAreInPlainLabels) {
    Json data = war("prepare");
    // City 2 gets a guard who is not the player, so the name takes the pale colour. The name tries
    // to close the font tag early and to open an image tag.
    data["my_city"]["2"] = Json::array({{{"uid", 20003}, {"name", "Fern</font><img src='x'/>"}}});
    data["report"]["12"]["name"] = "<b>Dawn</b>";
    openField(data);
    // Only "<" is replaced, by "&lt;"; ">" and the quotes stay. That is enough to keep the name
    // from opening or closing a tag inside the coloured text.
    EXPECT_EQ(text(kField, "map_bg_img/city_2_pl/name_shield_1/name_tx"),
              "<font color=\"#EEE8AA\">Fern&lt;/font>&lt;img src='x'/></font>");
    // The plain label takes the name unescaped, since an escaped one would show "&lt;" to the
    // player.
    EXPECT_EQ(text(kField, "title_pl/item_1_pl/legion_name_tx"), "<b>Dawn</b>");
}

TEST_F(LegionWarBattleFieldPanelScreen, TheCountdownShowsThePhasesEndAndAsksOnceWhenItHasPassed) {
    struct Case {
        const char* what;
        std::int64_t end;  // from now
        bool shown;
        const char* text;
    };
    // From a day upwards the text has hours and minutes only, so the 9 odd seconds of the first
    // case are dropped. Below a day it is HH:MM:SS, with 86399 seconds as the largest value. Zero
    // and negative rests hide the label.
    const Case cases[] = {
        {"30 hours 5 minutes", 30 * 3600 + 5 * 60 + 9, true, "30 h 5 min"},
        {"under a day", 23 * 3600 + 59 * 60 + 59, true, "23:59:59"},
        {"a second", 1, true, "00:00:01"},
        {"ending now", 0, false, ""},
        {"already past", -30, false, ""},
    };
    for (const Case& c : cases) {
        // Each pass starts at kWarNow again, so c.end is exactly the time left when the reply is
        // asked for.
        host_.userDataHost().setServerTime(kWarNow);
        openField(war("guard", kWarNow + c.end));
        EXPECT_EQ(visible(kField, "title_pl/time_tx"), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(text(kField, "title_pl/time_tx"), c.text) << c.what;
        }
        LegionWarBattleFieldPanel::close(ZUQ_HIDE::HIDE_NORMAL);
        host_.advance(0.5);
    }
    // An end stamp of 0 (a reply without left_time) starts no countdown.
    host_.userDataHost().setServerTime(kWarNow);
    openField(war("guard", 0));
    EXPECT_FALSE(visible(kField, "title_pl/time_tx"));
    // Earlier passes have sent gets of their own, so the count is compared with this starting
    // value rather than with a fixed number.
    const std::size_t gets = sent("get");
    host_.advance(5);
    EXPECT_EQ(sent("get"), gets);
}

TEST_F(LegionWarBattleFieldPanelScreen, TheCountdownsEndSendsExactlyOneGetAndTheNextStateRestartsIt) {
    openField(war("guard", kWarNow + 2));
    EXPECT_EQ(text(kField, "title_pl/time_tx"), "00:00:02");
    // The next state: the preparation, ending later.
    replyGet(war("prepare", kWarNow + 100));
    // The clock stands exactly on the end stamp: the label reads zero, but the request goes out
    // only once the end has passed.
    host_.userDataHost().setServerTime(kWarNow + 2);
    host_.advance(1);
    EXPECT_EQ(text(kField, "title_pl/time_tx"), "00:00:00");
    EXPECT_EQ(sent("get"), 1u);
    host_.userDataHost().setServerTime(kWarNow + 3);
    host_.advance(1.5);
    EXPECT_EQ(sent("get"), 2u);
    // A further second with the clock past the old end would expose a countdown that repeats its
    // request.
    host_.advance(1);
    EXPECT_EQ(sent("get"), 2u) << "one request from the countdown";
    EXPECT_TRUE(visible(kField, "title_pl/time_tx"));
    EXPECT_TRUE(visible(kField, "info_pl/type_1_pl"));
    // The new end is kWarNow + 100 and the clock was set to kWarNow + 3, so at most 97 seconds are
    // left. The prefix accepts 90 to 99 seconds, which keeps frame timing out of the check.
    EXPECT_EQ(text(kField, "title_pl/time_tx").rfind("00:01:3", 0), 0u) << "about 95 seconds left";
}

TEST_F(LegionWarBattleFieldPanelScreen, TheMapDragsVerticallyWithinItsEnds) {
    openField(war("guard"));
    // The map is 1280 high in a window of 640, so its y runs from -640 to 0.
    const double top = -(1280 - 640);
    EXPECT_DOUBLE_EQ(mapY(), top) << "the map's top edge at the window's top";
    const double x = widget(kField, "map_bg_img").getPosition().x;
    drag(100, 300);
    EXPECT_DOUBLE_EQ(mapY(), top + 200);
    EXPECT_DOUBLE_EQ(widget(kField, "map_bg_img").getPosition().x, x) << "horizontal movement is ignored";
    // Unclamped, this drag of 800 would take the map from -440 to 360.
    drag(100, 900);
    EXPECT_DOUBLE_EQ(mapY(), 0) << "stopped at its lower end";
    // One drag of 600 from 0 reaches only -600; the second is needed to run into the end at -640.
    drag(600, 0);
    drag(600, 0);
    EXPECT_DOUBLE_EQ(mapY(), top) << "stopped at its upper end";
    // A tap on a city switches the drag off until the screen is shown again.
    host_.server().reply("legionwar", "get_city", {{"code", 0}, {"data", {{"city_info", Json::object()}}}});
    // tap returns an empty text when the widget took the tap, and a non-empty one when it could
    // not. The own guild's id goes out as the number 12.
    ASSERT_EQ(tap(kField, kCity1 + "city_1_btn"), "");
    EXPECT_EQ(lastArgs("get_city"), (Json{{"lid", 12}, {"city", 1}}));
    drag(100, 300);
    EXPECT_DOUBLE_EQ(mapY(), top);
}

TEST_F(LegionWarBattleFieldPanelScreen, TheEnemySideSlidesInAndAnAbsentEnemyMapKeepsTheCities) {
    openField(war("prepare"));
    // The enemy's map fails: the side changes at the tap, the cities keep their content.
    host_.server().fail("legionwar", "get_enemy", 101, "");
    ASSERT_EQ(tap(kField, "right_arrow_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastBox(), "Your guild is not signed up for this war.");
    // The bus message now asks for the enemy side.
    replyEnemy({{"enemy_city", {{"1", Json::array({{{"uid", 40001}, {"name", "Brand"}, {"state", 1}}})}}},
                {"report", war("prepare")["report"]}});
    // The same message serves both sides: it asks get_enemy while the enemy is shown and get at
    // home. The first get_enemy was the failed one from the arrow, so this one makes two.
    UiMan::sendMessage(UiMan::MSG::LEGION_WAR_UPDATE_FIELD, Json::object());
    EXPECT_EQ(sent("get_enemy"), 2u);
    host_.advance(0.5);
    EXPECT_EQ(text(kField, kCity1 + "name_shield_1/name_tx"), "<font color=\"#EEE8AA\">Brand</font>");
    EXPECT_EQ(image("map_bg_img"), kWar + "battlefield/legion_war_map_2.jpg");
    EXPECT_TRUE(visible(kField, "left_arrow_btn"));

    // Back home with the slide: for its second only the report button takes taps.
    replyGet(war("prepare"));
    ASSERT_EQ(tap(kField, "left_arrow_btn"), "");
    host_.advance(0.3);
    EXPECT_NE(tap(kField, "close_btn"), "");
    EXPECT_NE(tap(kField, kCity1 + "city_1_btn"), "");
    EXPECT_EQ(widget(kField, "war_report_btn").isTouchEnabled(), true);
    // With the 0.3 before it, this passes the end of the slide, after which the buttons take taps
    // again.
    host_.advance(1.5);
    EXPECT_EQ(image("map_bg_img"), kWar + "battlefield/legion_war_map_1.jpg");
    EXPECT_EQ(text(kField, kCity1 + "name_shield_1/name_tx"), "<font color=\"#24ff00\">Wanderer</font>");
    EXPECT_TRUE(widget(kField, "close_btn").isTouchEnabled());
    UiMan::sendMessage(UiMan::MSG::LEGION_WAR_UPDATE_FIELD, Json::object());
    // Three gets: the opening, the left arrow and this message.
    EXPECT_EQ(sent("get"), 3u) << "the own side asks get";
}

TEST_F(LegionWarBattleFieldPanelScreen, TheCountdownEndsWithTheScreen) {
    openField(war("guard", kWarNow + 60));
    ASSERT_EQ(tap(kField, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kField));
    // The clock is put 60 seconds past the end, so a countdown that outlived its screen would send
    // a second get within the next three seconds.
    host_.userDataHost().setServerTime(kWarNow + 120);
    host_.advance(3);
    EXPECT_EQ(sent("get"), 1u);
}

}  // namespace
}  // namespace vestrano::testing
