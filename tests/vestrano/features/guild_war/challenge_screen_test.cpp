/*
 * Feeds the challenge screen ready-made data through showChallengePanel, without a get_user
 * request, and checks the hero pages, the reward preview and the request sent by the fight button.
 * heroes() makes the hero list, and challenge() wraps it with the target and the kind of fight,
 * "attack" or "strike". That kind decides both the preview text and the act sent to the server.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/challenge_screen.h"

namespace vestrano::testing {
namespace {

constexpr const char* kDotOn = "uires/ui_3rd/common/button/page_1_selected.png";
constexpr const char* kList = "look_bg_img/role_list_bg_img/";

Json heroes(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"id", i == 1 ? 1001 : 2}, {"monster", i == 1 ? 1 : 0}, {"fight_force", i == 0 ? 0 : 900 + i}});
    return list;
}
// `more` is merged at the top level, beside infos and args; enemy_level is passed this way.
Json challenge(const Json& infos, const char* type, const Json& more = Json::object()) {
    Json d = {{"infos", infos},
              {"args", {{"uid", 40001}, {"name", "Brand"}, {"fight_force", 5100}, {"city_id", 3}, {"legion_id", "31"}, {"type", type}}}};
    d.update(more);
    return d;
}

class LegionWarChallengePanelScreen : public GuildWarTest {
protected:
    void open(const Json& data) {
        LegionWarController::showChallengePanel(data);
        host_.advance(0.2);
        ASSERT_TRUE(present(kChallenge));
    }
    host::Widget pages() { return widget(kChallenge, std::string(kList) + "roles_pv"); }
    // Dots are numbered from 1, while getPages counts from 0.
    std::string dot(int i) { return widget(kChallenge, std::string(kList) + "page_dot_" + std::to_string(i)).getTexture(); }
};

TEST_F(LegionWarChallengePanelScreen, HeroesGoSixToAPageWithADotEach) {
    open(challenge(heroes(7), "attack"));
    const auto all = pages().getPages();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].getChildren().size(), 6u);
    ASSERT_EQ(all[1].getChildren().size(), 1u);
    // The seventh hero starts the second page at the position of a first card, not at a place
    // continued from the page before.
    EXPECT_EQ(all[1].getChildren()[0].getPosition().x, 140);
    EXPECT_EQ(all[1].getChildren()[0].getPosition().y, 220);
    EXPECT_EQ(dot(1), kDotOn);
    EXPECT_NE(dot(2), kDotOn);
    // A hidden power, a monster's table, a hero's table.
    EXPECT_EQ(host_.touch().find(all[0].getChildren()[0], "fight_force_tx").getText(), "????");
    EXPECT_EQ(host_.touch().find(all[0].getChildren()[1], "name_tx").getText(), "Bandit Scout");
    EXPECT_EQ(host_.touch().find(all[0].getChildren()[1], "photo_img").getTexture(), "uires/ui_3rd/icon/monster/1001_icon.png");
    EXPECT_EQ(host_.touch().find(all[0].getChildren()[2], "name_tx").getText(), "Crimson Archer");
    tap(kChallenge, "right_btn");
    // The page turn needs time to run before the dots are read.
    host_.advance(0.5);
    EXPECT_EQ(dot(2), kDotOn);
    EXPECT_EQ(text(kChallenge, "player_info_tx"), "Player: Brand");
    EXPECT_EQ(text(kChallenge, "enemy_fight_force_tx"), "Their power: 5100");
}

TEST_F(LegionWarChallengePanelScreen, NoHeroesNoPageAndNoDotAndAHeroWithoutARowAnEmptyCard) {
    open(challenge(Json::array(), "strike"));
    EXPECT_TRUE(pages().getPages().empty());
    EXPECT_FALSE(host_.touch().find(widget(kChallenge, "look_bg_img/role_list_bg_img"), "page_dot_1"));
    // The heroes as a record keyed "1".."n"; the second has no monsters.dat row.
    open(challenge({{"1", {{"id", 1}, {"monster", 0}, {"fight_force", 10}}}, {"2", {{"id", 9999}, {"monster", 1}, {"fight_force", 10}}}}, "strike"));
    const auto cards = pages().getPages().at(0).getChildren();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(host_.touch().find(cards[0], "name_tx").getText(), "Warden of the North Gate");
    // The card of the missing row is kept with an empty name and a hidden photo, so the number of
    // cards still matches the number of heroes.
    EXPECT_EQ(host_.touch().find(cards[1], "name_tx").getText(), "");
    EXPECT_FALSE(host_.touch().find(cards[1], "photo_img").isVisible());
    EXPECT_EQ(linesHolding("monsters.dat has no row 9999"), 1);
}

TEST_F(LegionWarChallengePanelScreen, ThePreviewNamesTheSupplyOrTheLevelsGoldAndHonour) {
    struct Case {
        Json data;
        const char* preview;
    };
    const std::string g = "<font color=\"#24ff00\">";
    // A strike names one chest whatever the level. An attack reads gold and honour by enemy_level;
    // without that key it still gets amounts, while a level that has no row gives 0 for both.
    const Case cases[] = {
        {challenge(Json::array(), "strike"), "Strike reward : Treasure chest * <font color=\"#24ff00\">1</font>"},
        {challenge(Json::array(), "attack", {{"enemy_level", 3}}),
         "Attack reward : Gold * <font color=\"#24ff00\">32500</font>  Guild honour * <font color=\"#24ff00\">16</font>"},
        {challenge(Json::array(), "attack"),
         "Attack reward : Gold * <font color=\"#24ff00\">27500</font>  Guild honour * <font color=\"#24ff00\">12</font>"},
        {challenge(Json::array(), "attack", {{"enemy_level", 1000}}),
         "Attack reward : Gold * <font color=\"#24ff00\">0</font>  Guild honour * <font color=\"#24ff00\">0</font>"},
    };
    // rewardPreview is static and works on the data alone, so no screen is opened here.
    for (const Case& c : cases) EXPECT_EQ(LegionWarChallengePanel::rewardPreview(c.data), c.preview);
    // Gold and honour both come out as 0 for level 1000, yet the missing row is logged once.
    EXPECT_EQ(linesHolding("level.dat has no row 1000"), 1);
}

TEST_F(LegionWarChallengePanelScreen, TheFightClosesTheScreenFirstAndSendsItsKind) {
    LegionWarData::setWarData(war("fire"));
    for (const char* type : {"attack", "strike"}) {
        const char* act = std::string(type) == "attack" ? "fight" : "spy_fight";
        open(challenge(heroes(1), type));
        host_.server().reply("legionwar", act, {{"code", 0}, {"data", Json::object()}});
        tap(kChallenge, "challenge_btn");
        // Checked before any advance: the screen must already count as closed when the tap
        // returns, not when the reply arrives.
        EXPECT_FALSE(LegionWarChallengePanel::isPanelOpening()) << type;
        host_.advance(0.5);
        // city comes from args.city_id and enemy_lid from args.legion_id, which keeps its string
        // form. Attack and strike send the same arguments and differ only in the act, fight or
        // spy_fight.
        EXPECT_EQ(lastArgs(act), (Json{{"uid", 40001}, {"city", 3}, {"enemy_lid", "31"}})) << type;
    }
}

}  // namespace
}  // namespace vestrano::testing
