/*
 * Tests the view of another arena player: paged hero cards, the texts about that player, and the
 * ways to start a fight from there. A test builds a view record, opens the screen with it and
 * advances the clock before widgets are read. Fights start from the challenge button, from the
 * tutorial's message or by way of the formation screen, and these routes end in the same
 * rank/fight request. Whether one may be sent depends on the record's canFight and on attempts and
 * tickets.
 */
#include "vestrano/features/arena/opponent_view_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/tutorial/guide_table.h"

namespace vestrano {
namespace rank_look_roles_panel_test {

using testing::kArenaMain;
using testing::kArenaView;

class RankLookRolesPanelScreen : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        requireModule(RankLookRolesPanel::kModulePath);
    }
    // Ids run through 1001 to 1005 and start again, so a count of 7 repeats the first two; the
    // fight force grows by 100 a hero.
    static Json heroes(int n) {
        Json out = Json::array();
        for (int i = 0; i < n; ++i) out.push_back({{"id", 1001 + i % 5}, {"monster", 1}, {"fight_force", 100 * (i + 1)}});
        return out;
    }
    // The given fields replace whole top-level entries of the sample record, so a test that passes
    // infos gets exactly its own heroes.
    static Json view(const Json& fields = Json::object()) {
        Json v = {{"name", "Bandit Warden"}, {"rank", 52}, {"fightForce", 16000}, {"canFight", true}, {"uid", 5012},
                  {"infos", heroes(3)}};
        v.update(fields);
        return v;
    }
    void open(const Json& v = view()) {
        RankLookRolesPanel::show(v, intField(v, "uid"));
        host_.advance(0.1);
        ASSERT_TRUE(present(kArenaView));
    }
    host::ui::PageView pages() { return host::ui::as<host::ui::PageView>(widget(kArenaView, "roles_pv")); }
    std::string dot(int i) {
        return host::ui::as<host::ui::ImageView>(widget(kArenaView, "page_dot_" + std::to_string(i))).getTexture();
    }
    static constexpr const char* kOn = "uires/ui_3rd/common/button/page_1_selected.png";
    static constexpr const char* kOff = "uires/ui_3rd/common/button/page_1_unselected.png";
};

TEST_F(RankLookRolesPanelScreen, HeroesGoSixToAPageWithADotAPage) {
    struct Case {
        int heroes;
        std::size_t pages;
        int lastPageCards;
    };
    // Seven heroes fill one page and start a second with a single card, six fill exactly one, and
    // none makes no page at all.
    for (const Case c : {Case{7, 2, 1}, Case{6, 1, 6}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.heroes);
        open(view({{"infos", heroes(c.heroes)}}));
        ASSERT_EQ(pages().getPages().size(), c.pages);
        if (c.pages > 0) {
            EXPECT_EQ(pages().getPages().back().getChildrenCount(), c.lastPageCards);
        }
        // The last page has a dot and the number after it has none. With no pages this asks for
        // page_dot_0, which must not exist either.
        EXPECT_EQ(widget(kArenaView, "page_dot_" + std::to_string(c.pages)).alive(), c.pages > 0);
        EXPECT_FALSE(widget(kArenaView, "page_dot_" + std::to_string(c.pages + 1)).alive());
        closeScreen(kArenaView);
    }
    // Six slots in two rows of three, the top row first; the seventh starts the next page.
    open(view({{"infos", heroes(7)}}));
    const host::Widget first = pages().getPages().front();
    // Index 2 ends the top row; index 3 drops from y 220 to 95 and returns to the left edge at x
    // 140.
    EXPECT_EQ(first.getChildren()[2].getPosition(), (host::Point{673, 220}));
    EXPECT_EQ(first.getChildren()[3].getPosition(), (host::Point{140, 95}));
    EXPECT_EQ(pages().getPages().back().getChildren()[0].getPosition(), (host::Point{140, 220}));
    // The dots: the shown page's lit, placed a little left of the middle as they always were.
    EXPECT_EQ(dot(1), kOn);
    EXPECT_EQ(dot(2), kOff);
    // With two pages the first dot stands at 400 - 25 = 375 and the second 30 further on at 405.
    EXPECT_EQ(widget(kArenaView, "page_dot_1").getPosition(), (host::Point{400 - 0.5 * 50, 20}));
    EXPECT_EQ(widget(kArenaView, "page_dot_2").getPosition().x, 400 - 0.5 * 50 + 30);
    ASSERT_EQ(tap(kArenaView, "right_btn"), "");
    // Turning a page takes time, so the index and dots are read after the clock has moved on.
    host_.advance(0.5);
    EXPECT_EQ(pages().getCurPageIndex(), 1);
    EXPECT_EQ(dot(2), kOn);
    EXPECT_EQ(dot(1), kOff);
    ASSERT_EQ(tap(kArenaView, "right_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(pages().getCurPageIndex(), 1) << "no page beyond the last";
    ASSERT_EQ(tap(kArenaView, "left_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(dot(1), kOn);
}

TEST_F(RankLookRolesPanelScreen, ACardShowsItsHeroOrMonsterAndHidesAnUnknownFightForce) {
    // A monster value of 1 takes the name and picture of a monster, 0 looks the id up among the
    // heroes. The third id has no row, and the fourth shows that the cards after it still get
    // filled.
    open(view({{"infos", Json::array({{{"id", 1003}, {"monster", 1}, {"fight_force", 0}},
                                      {{"id", 18}, {"monster", 0}, {"fight_force", 32000}},
                                      {{"id", 9999}, {"monster", 0}, {"fight_force", 5}},
                                      {{"id", 1002}, {"monster", 1}, {"fight_force", 1200}}})}}));
    const std::string page = "roles_pv/#1/";
    EXPECT_EQ(text(kArenaView, page + "#1/name_tx"), "Raider Chief");
    // A fight force of 0 means unknown here and is shown as question marks.
    EXPECT_EQ(text(kArenaView, page + "#1/fight_force_tx"), "????");
    EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kArenaView, page + "#1/frame_img")).getTexture(),
              "uires/ui_3rd/common/bg/frame_4.png");
    EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kArenaView, page + "#1/frame_img/photo_img")).getTexture(),
              "uires/ui_3rd/icon/monster/1003_icon.png");
    EXPECT_EQ(text(kArenaView, page + "#2/name_tx"), "Scarlet General");
    EXPECT_EQ(text(kArenaView, page + "#2/fight_force_tx"), "32000");
    EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kArenaView, page + "#2/frame_img")).getTexture(),
              "uires/ui_3rd/common/bg/frame_orange.png");
    // A hero the tables do not know: an empty card in its place, one log line; the rest show.
    EXPECT_EQ(text(kArenaView, page + "#3/name_tx"), "");
    EXPECT_FALSE(visible(kArenaView, page + "#3/frame_img/photo_img"));
    EXPECT_EQ(linesHolding("role.dat has no row 9999"), 1);
    EXPECT_EQ(text(kArenaView, page + "#4/name_tx"), "Hill Shaman");
}

TEST_F(RankLookRolesPanelScreen, TheTextsAndTheRankRewardOfTheViewedPlayer) {
    open(view({{"rank", 11}}));
    EXPECT_EQ(text(kArenaView, "player_info_tx"), "Player: Bandit Warden");
    EXPECT_EQ(text(kArenaView, "player_rank_tx"), "Rank 11");
    EXPECT_EQ(text(kArenaView, "enemy_fight_force_tx"), "Their power: 16000");
    EXPECT_EQ(text(kArenaView, "my_fight_force_tx"), "Your power: " + numberText(static_cast<double>(PlayerCoreData::getPlayerFightForce())));
    // Each reward is followed by a space, the last one included, so the expected text ends in one.
    EXPECT_EQ(text(kArenaView, "player_rank_reward_tx"),
              "Daily reward: Cash*<font color=\"#24ff00\">200</font> Arena experience*<font color=\"#24ff00\">30</font> ");
}

TEST_F(RankLookRolesPanelScreen, OnlyAChallengeViewOffersTheFight) {
    const char* fightOnly[] = {"enemy_fight_force_tx", "my_fight_force_tx", "challenge_btn", "embattle_btn",
                               "enemy_bg_image", "player_bg_image"};
    for (bool canFight : {true, false}) {
        open(view({{"canFight", canFight}}));
        for (const char* w : fightOnly) EXPECT_EQ(visible(kArenaView, w), canFight) << w;
        // The tutorial's fight message runs the tap's own checks: no fight from a view without one.
        replyFight(Json::object());
        // The count is taken anew in each round because messages of the earlier round stay
        // counted; only the round with canFight adds one.
        const std::size_t before = sent("rank", "fight");
        UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_RANK_DORANK);
        EXPECT_EQ(sent("rank", "fight"), before + (canFight ? 1 : 0));
        host_.server().clear("rank", "fight");
        host_.advance(0.1);
        closeScreen(kArenaView);
    }
}

TEST_F(RankLookRolesPanelScreen, TheChallengeNeedsAnAttemptOrATicketOnEveryTap) {
    // Five fights use up the day's attempts, so without a ticket the tap only prompts.
    RankData::setMyData(record({{"fight_count", 5}}));
    open();
    ASSERT_EQ(tap(kArenaView, "challenge_btn"), "");
    EXPECT_EQ(lastPrompt(), "No challenges left today.");
    EXPECT_EQ(sent("rank", "fight"), 0u);
    // The view stays open while the ticket arrives: the second tap goes through because the check
    // runs anew on each tap.
    holdTickets(1);
    host_.server().fail("rank", "fight", 7, "busy");
    ASSERT_EQ(tap(kArenaView, "challenge_btn"), "");
    // Both arguments describe the viewed player: rank 52 and uid 5012 of the sample record.
    EXPECT_EQ(host_.messages().last("rank", "fight")->args, (Json{{"rank", 52}, {"target", 5012}}));
    host_.advance(0.1);
    EXPECT_TRUE(present(kArenaView)) << "a refused fight leaves the view open";
}

TEST_F(RankLookRolesPanelScreen, TheFormationRouteFightsWithoutSavingAnUnchangedTeam) {
    logInSamplePlayer();  // a stored formation
    open();
    ASSERT_EQ(tap(kArenaView, "embattle_btn"), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(EmBattlePanel::kScreenName));
    replyFight(Json{{"honor", 3}});
    ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
    // The formation was not changed, so the fight goes out with no save request before it.
    EXPECT_EQ(sent("battle", "save_team"), 0u);
    EXPECT_EQ(sent("rank", "fight"), 1u);
    host_.advance(0.1);
    EXPECT_FALSE(present(EmBattlePanel::kScreenName));
    EXPECT_FALSE(present(kArenaView)) << "the fight's reply closes the view";
}

TEST_F(RankLookRolesPanelScreen, TheTutorialPointsAtTheChallengeAndTheHideLeavesThePointer) {
    // A step pointing at the challenge that the closing does not end.
    testing::useGuide("1\t\t\t53\tRankBattle,1\t2\t\t\t0\n", 1);
    listen(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    open();
    ASSERT_TRUE(present(PlayerGuidePanel::kScreenName));
    // The pointer has to stand at the button's own origin in world coordinates, since the two
    // widgets belong to different screens.
    EXPECT_EQ(widget(PlayerGuidePanel::kScreenName, "grid_3_img").getPosition(),
              widget(kArenaView, "challenge_btn").convertToWorldSpace({0, 0}));
    closeScreen(kArenaView);
    EXPECT_EQ(heard(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL), 0) << "the view's hide closes no pointer";
    EXPECT_TRUE(present(PlayerGuidePanel::kScreenName));

    // Its closing is reported all the same.
    testing::useGuide("1\t\t\t\tCloseInterface,14\t2\t\t\t0\n", 1);
    open();
    closeScreen(kArenaView);
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
}

}  // namespace rank_look_roles_panel_test
}  // namespace vestrano
