/*
 * Drives the district screen by taps and scripted server replies, and checks the pits, the bar of
 * the selected pit and the requests sent. A reply is scripted before the tap that asks for it, and
 * the clock is then advanced so that it can arrive. Selecting a pit fills the bar, whose one
 * button occupies, plunders or retreats depending on who holds the pit. Results go into MineData,
 * which is shared with the screen and must be filled before the screen is shown.
 */
#include "vestrano/features/mines/mine_list_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/battle_data.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"
#include "vestrano/features/mines/mine_fixture.h"
#include "vestrano/features/mines/mine_rules.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace mine_select_panel_test {

// District 4 (grade 4: Cost 40, ProtectTime 900): pit 3 held by another player for an hour,
// pit 5 by another for five minutes (protected), the rest free; the player holds nothing and
// has the day's free occupation.
class MineSelectPanelScreen : public testing::MineTest {
protected:
    // store() empties the player's own holding first, then the second parse adds the two rivals
    // without touching the other pits. The screen is shown last, so it opens on this state.
    void SetUp() override {
        MineTest::SetUp();
        store(4, 0, 0, 0);
        MineData::parseGetData(Json{{"page", 4}, {"mines", {{"3", pit(20520, 3600, "Brant", 10)}, {"5", pit(20600, 300, "Moss")}}}});
        requireModule(MineSelectPanel::kModulePath);
        MineSelectPanel::show(4);
        ASSERT_TRUE(present(kDistrict));
    }
    // The n-th pit's widget: the pits are the picture's children in the order they were placed.
    host::Widget pitWidget(int n, const std::string& part) {
        // The picture has other children too, such as the arrows and the title's background, so
        // only those named "mine_pl" are counted. A number past the last pit gives an empty
        // widget.
        int seen = 0;
        for (const host::Widget& child : widget(kDistrict, "goldmine_bg_img").getChildren())
            if (child.getName() == "mine_pl" && ++seen == n) return child.getChildByName(part);
        return {};
    }
    void select(int n) { ASSERT_EQ(host_.touch().tap(pitWidget(n, "mine_ico")), ""); }
    std::string bar(const std::string& path) { return text(kDistrict, "goldmine_di_img/" + path); }
    // Another screen over the district, then gone: the district shows again.
    void coverAndUncover() {
        // The covering screen is made up for the test, so its layout has to be registered and its
        // name allowed before it can be created. Hiding it again is what makes the district show a
        // second time.
        host_.layouts().add("panel/cover.json", Json{{"kind", "Layout"}, {"name", "cover_bg"}});
        allowUnlistedScreens({"cover-vst"});
        const host::SceneObject cover = host_.windows().createObj("panel/cover.json", "cover-vst");
        host_.windows().ShowObject(cover, 0, 1);
        host_.advance(0.1);
        host_.windows().HideObject(cover, 0);
        host_.advance(0.1);
    }
    std::string title() { return text(kDistrict, "goldmine_bg_img/left_bg_img/district_label"); }
};

TEST_F(MineSelectPanelScreen, PagingWrapsAndMovesOnlyOnceThePageHasCome) {
    EXPECT_EQ(title(), "Commoners' Mine");
    refuse("get");
    ASSERT_EQ(tap(kDistrict, "goldmine_bg_img/right_btn"), "");
    // The request already names the next district, 5, while the title has to wait for the answer.
    EXPECT_EQ(lastArgs("get"), (Json{{"id", 5}}));
    host_.advance(0.5);
    EXPECT_EQ(title(), "Commoners' Mine") << "a refused page keeps the district on screen";

    MineSelectPanel::show(1);  // single instance: nothing
    // The open district has to be hidden and the clock advanced before show(1) can take effect,
    // because a second show while it is open does nothing.
    UiMan::hide(host_.windows().findShown(kDistrict));
    host_.advance(0.5);
    MineSelectPanel::show(1);
    // Left from district 1 wraps to 10, and right from 10 wraps back to 1.
    reply("get", Json{{"page", 10}});
    ASSERT_EQ(tap(kDistrict, "goldmine_bg_img/left_btn"), "");
    EXPECT_EQ(lastArgs("get"), (Json{{"id", 10}}));
    host_.advance(0.5);
    EXPECT_EQ(title(), "Refugees' Mine VI");
    // The districts from the fifth on share one picture, so the tenth is compared with the picture
    // of 5.
    EXPECT_EQ(pitWidget(1, "mine_ico").getTexture(), mine::mineImage(5));
    reply("get", Json{{"page", 1}});
    ASSERT_EQ(tap(kDistrict, "goldmine_bg_img/right_btn"), "");
    EXPECT_EQ(lastArgs("get"), (Json{{"id", 1}}));
}

TEST_F(MineSelectPanelScreen, PitsShowTheirHoldingsAndProtection) {
    EXPECT_TRUE(pitWidget(3, "zhan_ico").isVisible());
    EXPECT_FALSE(pitWidget(3, "mianzhan_ico").isVisible());
    EXPECT_TRUE(pitWidget(3, "time_bg_ico").isVisible());
    // The holding lasts 8 hours and one has passed, so the countdown stands at 7 * 3600 = 25200
    // seconds. The tolerance of one second allows for the clock moving on while the screen is
    // built.
    EXPECT_NEAR(host::UICDLabel(pitWidget(3, "time_bg_ico").getChildByTag(999)).getTime(), 7 * 3600, 1);
    EXPECT_TRUE(pitWidget(5, "mianzhan_ico").isVisible());
    for (const char* part : {"zhan_ico", "mianzhan_ico", "time_bg_ico", "quan_ico", "full_ico"})
        EXPECT_FALSE(pitWidget(1, part).isVisible()) << part;
}

TEST_F(MineSelectPanelScreen, TheBarShowsWhatAPlunderWouldTakeAndSlidesOnlyWhenItWasHidden) {
    select(3);
    // 400 an hour x 2.2 = 880 over 8 hours; one hour gone: 110 + 10, then 40 % of it.
    host_.advance(0.3);
    EXPECT_EQ(bar("role_name_tx"), "Brant");
    // The extra 10 is the output in Brant's record: (110 + 10) * 0.4 = 48.
    EXPECT_EQ(bar("addup_gold_tx"), "48");
    EXPECT_EQ(bar("times_gold_tx"), "880");
    EXPECT_EQ(widget(kDistrict, "goldmine_di_img/rob_btn/rob_ico").getTexture(), "uires/ui_3rd/common/function/goldmine/plunder.png");
    EXPECT_EQ(widget(kDistrict, "goldmine_di_img").getPosition().y, 0) << "slid in";
    // The number of actions started so far is remembered; it must not grow while the bar is
    // already up, whether the same pit or another one is tapped.
    const std::size_t moves = host_.actions().size();
    select(3);  // the same pit: nothing
    select(1);  // another: filled again, no slide
    EXPECT_EQ(host_.actions().size(), moves);
    EXPECT_FALSE(widget(kDistrict, "goldmine_di_img/role_name_tx").isVisible());
    EXPECT_EQ(widget(kDistrict, "goldmine_di_img/rob_btn/rob_ico").getTexture(), "uires/ui_3rd/common/function/goldmine/occupy.png");
    // The selected pit is lit up, and the light must leave pit 3 when pit 1 is chosen.
    EXPECT_EQ(pitWidget(1, "mine_ico").getAmbient().r, 0.15);
    EXPECT_EQ(pitWidget(3, "mine_ico").getAmbient().r, 0);
    // A tap on the picture beside the pits drops the selection, which slides the bar out and puts
    // out the light. Later tests use it to start the next round with nothing selected.
    ASSERT_EQ(tap(kDistrict, "goldmine_bg_img"), "");
    host_.advance(0.3);
    EXPECT_LT(widget(kDistrict, "goldmine_di_img").getPosition().y, 0) << "slid out";
    EXPECT_EQ(pitWidget(1, "mine_ico").getAmbient().r, 0);
}

TEST_F(MineSelectPanelScreen, OccupyingAFreePitOnceAndTellingTheOverview) {
    select(2);
    // The reply carries the new count, the player's own holding and the pit's record together, as
    // the screen needs all three to redraw the mark, the number left and the button.
    reply("occupy", Json{{"occupied", 1}, {"occupying", {{"id", 4}, {"level", 12}, {"pos", 2}}}, {"page", 4},
                         {"mines", {{"2", pit(kUid, 0, "Wanderer")}}}});
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    // The second tap comes before the clock is advanced, while the first request is still
    // unanswered, and must send nothing.
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    EXPECT_EQ(sent("occupy"), 1u) << "one in flight";
    EXPECT_EQ(lastArgs("occupy"), (Json{{"id", 4}, {"pos", 2}, {"cash", 0}, {"occupy", 1}}));
    host_.advance(0.5);
    EXPECT_TRUE(pitWidget(2, "zhan_ico").isVisible());
    // VIP 1 has one free occupation a day and the reply reports it as used, 1 - 1 = 0.
    EXPECT_EQ(text(kDistrict, "goldmine_bg_img/right_bg_img/number_tx"), "0");
    EXPECT_EQ(widget(kDistrict, "goldmine_di_img/rob_btn/rob_ico").getTexture(), "uires/ui_3rd/common/function/goldmine/retreat.png");
    EXPECT_EQ(MineData::getQuality(), 4);
    // Taken: another pit is refused before anything is sent.
    select(1);
    // The count of requests stays at 1 below, which shows that the refusal came from the data held
    // here and not from the server.
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    EXPECT_EQ(lastPrompt(), "You already hold a mine pit.");
    EXPECT_EQ(sent("occupy"), 1u);
}

TEST_F(MineSelectPanelScreen, ALostRaceIsToldAndSendsNothingOnTheBus) {
    for (const char* race : {"already_go", "already"}) {
        select(2);
        // Neither answer carries an occupation or a pit record, so the player still holds nothing
        // and the same pit can be tried again in the second round.
        reply("occupy", Json{{race, 1}});
        ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(boxText(), std::string(race) == "already" ? "Someone took this pit just before you."
                                                             : "Its holder left this pit just before you came.");
        ok();
        // The selection is dropped because select(2) on a pit that is still selected would do
        // nothing.
        ASSERT_EQ(tap(kDistrict, "goldmine_bg_img"), "");
    }
}

TEST_F(MineSelectPanelScreen, APlunderRefusedByProtectionOrTooLittleGold) {
    select(5);
    // Moss has held pit 5 for 300 seconds, less than the ProtectTime of 900.
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    EXPECT_EQ(lastPrompt(), "This pit is still under protection.");
    select(3);
    // One gold short of the cost of 40. This refusal opens a screen of its own instead of a prompt
    // line, and neither attempt reaches the server.
    values().gold = 39;
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_EQ(sent("occupy"), 0u);
}

// The fight plays; its result is told, once, when the district shows again after it.
TEST_F(MineSelectPanelScreen, APlunderPlaysItsBattleAndTellsTheResultWhenTheDistrictReturns) {
    struct Case {
        std::int64_t gold;
        const char* told;
    };
    for (const Case& c : {Case{150, "Plunder won: you took 150 gold."}, Case{-90, "Plunder lost: you lost 90 gold."}}) {
        SCOPED_TRACE(c.gold);
        // Each round starts with no holding, no income left over and the day's free occupation
        // unused.
        MineData::clearMyData();
        MineData::parseGetData(Json{{"occupied", 0}});
        // The gold is compared with what was there before the tap, because the first round has
        // already changed it by 150.
        const std::int64_t gold = values().gold;
        select(3);
        reply("occupy", Json{{"gold", c.gold}, {"battle", {{"success", c.gold > 0 ? 1 : 0}}}, {"page", 4}});
        ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
        // The same request as for a free pit, except that occupy is 0 for a plunder.
        EXPECT_EQ(lastArgs("occupy"), (Json{{"id", 4}, {"pos", 3}, {"cash", 0}, {"occupy", 0}}));
        host_.advance(0.5);
        EXPECT_EQ(values().gold, gold + c.gold);
        EXPECT_EQ(MineData::getIncome().income, 0) << "a plunder's gold is no occupation's end";
        ASSERT_FALSE(host_.battle().calls().empty());
        EXPECT_EQ(host_.battle().calls().back().args[1], 4) << "no skipping a fight against a player";
        EXPECT_EQ(host_.battle().calls().back().args[2], 9);
        // The loss goes into the awards with its sign, as -90, just as the win goes in as 150.
        EXPECT_EQ(BattleData::getBattleData()["awards"], Json::parse(R"([["user", "gold", )" + std::to_string(c.gold) + "]]"));
        EXPECT_EQ(boxText(), "");
        EXPECT_NE(tap(kDistrict, "goldmine_bg_img"), "") << "the battle field covers it";
        // The fight ends and its result screen returns.
        host_.battle().finish();
        host_.advance(0.1);
        const bool won = c.gold > 0;
        const char* result = won ? BattleVictoryPanel::kScreenName : BattleFailedPanel::kScreenName;
        ASSERT_TRUE(present(result));
        EXPECT_EQ(boxText(), "") << "told only once the district is back";
        ASSERT_EQ(tap(result, won ? "victory_bg_img/return_btn" : "failed_bg_img/return_btn"), "");
        host_.advance(0.1);
        EXPECT_EQ(boxText(), c.told);
        ok();
        // The district is shown a second time to prove that the result was dropped after it had
        // been told.
        coverAndUncover();
        EXPECT_EQ(boxText(), "") << "told once";
        // Pit 3 is deselected so that select(3) in the next round counts as a new choice.
        ASSERT_EQ(tap(kDistrict, "goldmine_bg_img"), "");
    }
}

TEST_F(MineSelectPanelScreen, APlunderWithoutAReadableBattlePlaysNothing) {
    // Null stands for a reply without the battle key; the other two are a text that is no JSON and
    // a plain number.
    for (const Json& battle : {Json(), Json("{not json"), Json(7)}) {
        select(3);
        Json data{{"gold", 20}};
        if (!battle.is_null()) data["battle"] = battle;
        reply("occupy", data);
        const std::size_t played = host_.battle().calls().size();
        ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(host_.battle().calls().size(), played) << battle.dump();
        ASSERT_EQ(tap(kDistrict, "goldmine_bg_img"), "");
    }
    EXPECT_TRUE(host_.console().contains("the battle report cannot be read"));
}

TEST_F(MineSelectPanelScreen, ARetreatAsksWhileTheHoldingRunsAndNotAfter) {
    // The player has held pit 8 for one of its 8 hours, with the free occupation used. Leaving now
    // would cut the holding short, so a question comes first.
    store(4, 8, 3600, 1);
    select(8);
    reply("leave", Json{{"gold", 300}});
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    // Nothing may be sent until the box has been confirmed.
    EXPECT_EQ(sent("leave"), 0u);
    ok();
    EXPECT_EQ(lastArgs("leave"), Json::object());
    host_.advance(0.5);
    EXPECT_EQ(boxText(), "Your troops came back with 300 gold.");
    ok();
    EXPECT_EQ(MineData::getQuality(), -1);

    // Nine hours are past the holding time of 8, so the same button now sends at once. The count
    // of 2 below includes the retreat of the first part.
    store(4, 8, 9 * 3600, 1);
    select(8);
    // The name holds markup characters and must appear in the box exactly as it was sent, not be
    // taken as part of the box's own formatting.
    reply("leave", Json{{"gold", 880}, {"lost", true}, {"leave", "Brant</font><img src=\"x.png\"/>"}});
    ASSERT_EQ(tap(kDistrict, "goldmine_di_img/rob_btn"), "");
    EXPECT_EQ(sent("leave"), 2u) << "time over: no question";
    host_.advance(0.5);
    EXPECT_EQ(boxText(), "Brant</font><img src=\"x.png\"/> drove you out of your mine. You kept 880 gold.");
}

}  // namespace
}  // namespace vestrano
