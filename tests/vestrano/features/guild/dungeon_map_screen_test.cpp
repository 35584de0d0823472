/*
 * Drives the map and chapter screens headlessly: a test sets the dungeon record, opens a screen,
 * and reads the widgets back by path. The map opens on the server's reply, and tapping a reached
 * chapter leads to its cards, where the current card asks for the stage's state and opens the
 * challenge. Closing the chapter screen redraws the map beneath it from the same shared record. A
 * reply has to be queued before the tap or open that sends its request, and time advanced before
 * the result is checked.
 */
#include "vestrano/features/guild/dungeon_map_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/dungeon_fixture.h"

namespace vestrano {
namespace dungeon_map_screen_test {

using testing::kChapter;
using testing::kMap;

const std::string kMapPl = "world_sv/map_pl/";
// The rest is joined without a separator, so chapterPath(2, "_btn") gives
// world_sv/map_pl/chapter_2_btn.
std::string chapterPath(int n, const std::string& rest) { return kMapPl + "chapter_" + std::to_string(n) + rest; }

class LegionDuplicateMainPanelScreen : public testing::DungeonTest {
protected:
    bool buttonShown(int n) { return visible(kMap, chapterPath(n, "_btn")); }
    std::string count(int n) { return text(kMap, chapterPath(n, "_btn/exp_bg_ico/exp_num_tx")); }
    std::string light(int n) { return kMapPl + "chapter_title_" + std::to_string(n) + "_ico/light_ico"; }
    // Taps the chapter's panel, not its button: the button is hidden on a chapter not yet reached,
    // and such a tap still has to bring up the prompt. An empty result means the tap went through.
    std::string tapChapter(int n) { return tap(kMap, chapterPath(n, "_pl")); }
};

TEST_F(LegionDuplicateMainPanelScreen, ARefusedFetchOpensNothingAndKeepsTheRecord) {
    // A known progress is stored first, so that a refused reply overwriting the record would show.
    store(6);
    host_.server().reply("legionduplicate", "legion_duplicate_get", refused());
    openLegionDuplicateMain();
    host_.advance(0.5);
    EXPECT_FALSE(present(kMap));
    EXPECT_EQ(record().progress, 6);
    EXPECT_EQ(linesHolding("request error : no"), 1);
}

// Progress is the stage to fight next, not the last one beaten. At 9, stages 1 to 8 are cleared,
// which fills both chapters of four and leaves 0 of 3 in the third.
TEST_F(LegionDuplicateMainPanelScreen, OnTheFirstStageOfChapterThreeTheEarlierChaptersAreFull) {
    openMap(9);
    ASSERT_TRUE(present(kMap));
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_get"), Json::object());
    EXPECT_EQ(count(1), "4/4");
    EXPECT_EQ(count(2), "4/4");
    EXPECT_EQ(count(3), "0/3");
    EXPECT_DOUBLE_EQ(widget(kMap, chapterPath(3, "_btn/exp_bg_ico/exp_bar")).getPercent(), 0);
    EXPECT_TRUE(visible(kMap, light(1)));
    EXPECT_TRUE(visible(kMap, light(2)));
    EXPECT_FALSE(visible(kMap, light(3))) << "the current chapter never shows the light";
    ASSERT_EQ(tapChapter(2), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(kChapter));
}

TEST_F(LegionDuplicateMainPanelScreen, AChapterBeyondTheCurrentOneShowsNoButtonAndAnswersWithThePrompt) {
    // At 6 only stage 5 of chapter 2 is cleared, hence 1/4. Chapter 1 is full, so only its claimed
    // chest can keep the light off.
    openMap(6, {{"pass_got", {{"1", 0}}}});
    EXPECT_TRUE(buttonShown(2));
    EXPECT_FALSE(buttonShown(3));
    EXPECT_EQ(count(2), "1/4");
    EXPECT_FALSE(visible(kMap, light(1))) << "a key of pass_got claims the chest whatever its value";
    ASSERT_EQ(tapChapter(3), "");
    host_.advance(0.1);
    EXPECT_EQ(lastPrompt(), "Pass the previous stage first.");
    EXPECT_FALSE(lastPromptRed());
    EXPECT_FALSE(present(kChapter));
}

TEST_F(LegionDuplicateMainPanelScreen, RedrawsLeaveEachLightTurningOnceAndTheChapterScreenRedrawsTheMap) {
    openMap(99);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(visible(kMap, light(n))) << n;
    // A redraw that started a new turn without stopping the old one would push the count of
    // running actions above one.
    for (int i = 0; i < 5; ++i) LegionDuplicateMainPanel::update();
    host_.advance(1.2);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(turning(kMap, light(n)), 1) << n;
    ASSERT_EQ(tapChapter(1), "");
    host_.advance(0.1);
    // The claim is written straight into the record, with no reply involved, so the light can only
    // go out through the redraw made on closing.
    record().pass_got = {{"1", 1}};
    LegionDuplicateChapterPanel::close();
    host_.advance(0.5);
    EXPECT_FALSE(visible(kMap, light(1))) << "closing the chapter redraws the map";
    EXPECT_EQ(turning(kMap, light(1)), 0);
}

TEST_F(LegionDuplicateMainPanelScreen, ALayoutWithoutAChaptersWidgetsDrawsTheOthers) {
    // The replaced table has four chapters of one stage each, while the layout has widgets for
    // three. Progress 4 clears stages 1 to 3, so chapter 3 reads 1/1, and chapter 4 is logged
    // instead of stopping the draw.
    overlay("legionduplicatebattles.dat", "stages\nId\tBattle\tBattleName\tBoss\n1\t1\tA\t1001\n2\t2\tB\t1001\n3\t3\tC\t1001\n4\t4\tD\t1001\n");
    openMap(4);
    ASSERT_TRUE(present(kMap));
    EXPECT_EQ(count(3), "1/1");
    EXPECT_EQ(linesHolding("has no widgets for chapter 4"), 1);
}

// ---- the chapter ----
class LegionDuplicateChapterPanelScreen : public testing::DungeonTest {
protected:
    bool touchable(int k) { return widget(kChapter, card(k, "card_btn")).isTouchEnabled(); }
};

// Chapter 2 starts at stage 5, so card k is stage 4 + k. With progress 6, card 1 is cleared, card
// 2 current and card 3 locked. Cleared and locked cards both refuse taps; grey, with the hidden
// photo and name, tells them apart.
TEST_F(LegionDuplicateChapterPanelScreen, CardsAreClearedGreyCurrentBobbingOrLocked) {
    openChapter(2, 6);
    ASSERT_TRUE(present(kChapter));
    EXPECT_TRUE(widget(kChapter, card(1, "card_btn")).isGrey());
    EXPECT_FALSE(touchable(1));
    EXPECT_FALSE(widget(kChapter, card(2, "card_btn")).isGrey());
    EXPECT_TRUE(touchable(2));
    EXPECT_EQ(text(kChapter, card(2, "card_btn/name_tx")), "Reed Fort");
    EXPECT_EQ(turning(kChapter, card(2, "card_btn/photo_ico")), 1);
    EXPECT_FALSE(touchable(3));
    EXPECT_FALSE(visible(kChapter, card(3, "card_btn/photo_ico")));
    EXPECT_FALSE(visible(kChapter, card(3, "card_btn/name_tx")));
    EXPECT_FALSE(widget(kChapter, card(3, "card_btn")).isGrey());
    EXPECT_EQ(widget(kChapter, card(2, "card_btn/photo_ico/role_ico")).getTexture(), "uires/ui_3rd/icon/hero/18_icon.png");
    EXPECT_TRUE(widget(kChapter, "left_arrow_btn").isEnabled());
    EXPECT_FALSE(widget(kChapter, "right_arrow_btn").isEnabled()) << "the current chapter";
    // The current card opens the challenge on the stage's state.
    host_.server().reply("legionduplicate", "legion_duplicate_get_hurt", ok({{"have_dead", false}, {"health_rate", 64}}));
    ASSERT_EQ(tap(kChapter, card(2, "card_btn")), "");
    host_.advance(0.5);
    // The request carries the stage id 6, not the card's position 2.
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_get_hurt"), (Json{{"id", 6}}));
    EXPECT_TRUE(present(testing::kChallenge));
}

TEST_F(LegionDuplicateChapterPanelScreen, ArrowsPageUpToTheCurrentChapterAndTheLightsNeverStack) {
    openChapter(2, 6, {{"hurt", 10000}, {"hurt_got", {{"1", 0}}}});
    EXPECT_FALSE(visible(kChapter, "box_light_ico")) << "chapter 2 is not cleared";
    EXPECT_TRUE(visible(kChapter, "hurt_light_ico")) << "a milestone met exactly waits";
    ASSERT_EQ(tap(kChapter, "left_arrow_btn"), "");
    EXPECT_FALSE(widget(kChapter, "left_arrow_btn").isEnabled());
    EXPECT_TRUE(widget(kChapter, "right_arrow_btn").isEnabled());
    EXPECT_TRUE(visible(kChapter, "box_light_ico"));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(touchable(k)) << k;
    // Each pass turns the page twice and ends on chapter 1 again, so the lights are redrawn eight
    // times before their actions are counted.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(tap(kChapter, "right_arrow_btn"), "");
        ASSERT_EQ(tap(kChapter, "left_arrow_btn"), "");
    }
    LegionDuplicateChapterPanel::updateEffect();
    EXPECT_EQ(turning(kChapter, "box_light_ico"), 1);
    EXPECT_EQ(turning(kChapter, "hurt_light_ico"), 1);
    EXPECT_EQ(widget(kChapter, "title_ico").getTexture(), "uires/ui_3rd/common/font/chapter_title_1.png");
}

TEST_F(LegionDuplicateChapterPanelScreen, AfterTheLastStageNoCardTakesATap) {
    // The last stage is 11, so progress 12 leaves no current card: stages 9 to 11 are all cleared.
    openChapter(3, 12);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(touchable(k)) << k;
        EXPECT_TRUE(widget(kChapter, card(k, "card_btn")).isGrey()) << k;
    }
    EXPECT_FALSE(widget(kChapter, "right_arrow_btn").isEnabled());
}

}  // namespace dungeon_map_screen_test
}  // namespace vestrano
